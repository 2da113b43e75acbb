#pragma once

#include <vector>

namespace vaskebrin::test
{
// Amplitude of the sinusoid at frequency (Hz) in samples, through a Hann window: a sine of
// amplitude 1 on the analysed frequency reads 1, and leakage from a tone a few window bins
// away is negligible.
double toneAmplitude (const float* samples, int count, double frequency, double sampleRate);

double toneAmplitude (const std::vector<float>& samples, double frequency, double sampleRate);

double decibels (double ratio);

std::vector<float> makeSine (double frequency, double sampleRate, int count, float amplitude = 0.5f);
} // namespace vaskebrin::test
