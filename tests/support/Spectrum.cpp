/*
 * Measures one frequency in a signal by correlating it with a cosine and a sine, and makes sines
 * to measure.
 */
#include "support/Spectrum.h"

#include <cmath>

namespace vaskebrin::test
{
namespace
{
constexpr double twoPi = 6.283185307179586;
}

double toneAmplitude (const float* samples, int count, double frequency, double sampleRate)
{
    double real = 0.0;
    double imaginary = 0.0;
    double windowSum = 0.0;

    for (int i = 0; i < count; ++i)
    {
        // Zero at i = 0 and one in the middle. count must be at least 2, or the sum that divides
        // the result is zero.
        const auto window = 0.5 - 0.5 * std::cos (twoPi * static_cast<double> (i) / static_cast<double> (count));
        const auto angle = twoPi * frequency * static_cast<double> (i) / sampleRate;
        real += window * static_cast<double> (samples[i]) * std::cos (angle);
        imaginary += window * static_cast<double> (samples[i]) * std::sin (angle);
        windowSum += window;
    }

    // A sine correlates to its amplitude times half the window sum, and hypot joins both parts so
    // that phase does not matter; the factor 2 undoes the half.
    return 2.0 * std::hypot (real, imaginary) / windowSum;
}

double toneAmplitude (const std::vector<float>& samples, double frequency, double sampleRate)
{
    return toneAmplitude (samples.data(), static_cast<int> (samples.size()), frequency, sampleRate);
}

double decibels (double ratio)
{
    // The factor 20 is for amplitudes: 0.5 gives about -6.02, and 0 gives minus infinity.
    return 20.0 * std::log10 (ratio);
}

std::vector<float> makeSine (double frequency, double sampleRate, int count, float amplitude)
{
    std::vector<float> sine (static_cast<size_t> (count));

    for (size_t i = 0; i < sine.size(); ++i)
        sine[i] = amplitude * static_cast<float> (std::sin (twoPi * frequency * static_cast<double> (i) / sampleRate));

    return sine;
}
} // namespace vaskebrin::test
