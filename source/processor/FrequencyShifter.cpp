/*
 * Shifts every frequency of a signal by the same number of hertz. Each sample, plus a share of the
 * previous output, runs through both all-pass chains, whose results are weighted with the cosine
 * and sine of a running phase and summed, which cancels one sideband. The filter coefficients and
 * phase step come from prepare(), so it must run before the first block; filter states, phase and
 * last output carry over between blocks.
 */
#include "processor/FrequencyShifter.h"

#include <cmath>

namespace vaskebrin
{
namespace
{
// Pole frequencies of the two chains (entries 0 to 5 chain A, 6 to 11 chain B), chosen so that
// the chains' outputs stay close to 90 degrees apart across the audio band.
constexpr double poleFrequencies[FrequencyShifter::numSections] = {
    0.3609, 2.7412, 11.1573, 44.7581, 179.6242, 798.4578,
    1.2524, 5.5671, 22.3423, 89.6271, 364.7914, 2770.1114
};

constexpr double fifteenPi = 47.12388980384689;
constexpr double tableAngleStep = 0.006135923151542565; // 2 pi / 1024
} // namespace

FrequencyShifter::FrequencyShifter() noexcept
{
    sinTable[0] = 0.0;
    cosTable[0] = 1.0;

    for (int i = 1; i < tableSize; ++i)
    {
        // The angle is rounded to float and the float sine is taken, so the tables hold
        // single-precision values; computing them in double would slightly change the output.
        const auto angle = static_cast<float> (static_cast<double> (i) * tableAngleStep);
        sinTable[i] = static_cast<double> (std::sin (angle));
        cosTable[i] = static_cast<double> (std::cos (angle));
    }
}

void FrequencyShifter::prepare (double newSampleRate) noexcept
{
    sampleRate = newSampleRate;

    const auto scale = fifteenPi / newSampleRate;

    for (int k = 0; k < numSections; ++k)
    {
        // At 44100 Hz the last entry gives x = 2.960 and a coefficient of 0.495. A positive x
        // keeps the coefficient between -1 and 1, which keeps the section stable.
        const auto x = poleFrequencies[k] * scale;
        allpassCoefficients[k] = (x - 1.0) / (x + 1.0);
    }

    phaseIncrement = (1.0 / newSampleRate) * twoPi;
    fullTurn = twoPi;
    inverseSampleRate = 1.0 / newSampleRate;
}

void FrequencyShifter::reset() noexcept
{
    phase = 0.0;

    for (auto& state : allpassStates)
        state = 0.0;

    lastOutput = 0.0;
}

void FrequencyShifter::process (const float* input,
                                const float* frequency,
                                const float* feedback,
                                const float* phaseOffset,
                                float* output,
                                int count) noexcept
{
    processSamples (input, frequency, feedback, phaseOffset, output, count);
    sanitiseState();
}

void FrequencyShifter::processSamples (const float* input,
                                       const float* frequency,
                                       const float* feedback,
                                       const float* phaseOffset,
                                       float* output,
                                       int count) noexcept
{
    for (int i = 0; i < count; ++i)
    {
        if (syncPosition >= 0.0)
            realign (frequency[0]);

        const auto x = static_cast<double> (input[i]) + static_cast<double> (feedback[i]) * feedbackGain * lastOutput;

        double chainOutputs[2];

        for (int chain = 0; chain < 2; ++chain)
        {
            auto u = x;

            for (int k = chain * numSectionsPerChain; k < (chain + 1) * numSectionsPerChain; ++k)
            {
                const auto a = allpassCoefficients[k];
                const auto s = allpassStates[k];
                const auto w = u - a * s;
                u = a * w + s;
                allpassStates[k] = w;
            }

            chainOutputs[chain] = u;
        }

        phase = wrapPhase (phase, fullTurn);

        auto lookupPhase = phase;

        // The offset moves only the lookup, never the running phase: 0.5 reads a quarter turn
        // ahead.
        if (phaseOffset != nullptr)
            lookupPhase = wrapPhase (phase + static_cast<double> (phaseOffset[i]) * pi, twoPi);

        // One turn spans 1024 entries, so a phase of pi / 2 gives index 256. A phase of exactly
        // one turn reads entries 1024 and 1025, which the second turn provides.
        const auto j = lookupPhase * tableIndexScale;
        const auto n = static_cast<int> (j);
        const auto r = j - static_cast<double> (n);
        const auto sine = sinTable[n] + (sinTable[n + 1] - sinTable[n]) * r;
        const auto cosine = cosTable[n] + (cosTable[n + 1] - cosTable[n]) * r;

        output[i] = static_cast<float> (sine * chainOutputs[1] + cosine * chainOutputs[0]);
        // Feeds back the value rounded to float, as the interleaved loop in ShifterPipeline.cpp
        // does; keeping the double here would make the two paths drift apart.
        lastOutput = static_cast<double> (output[i]);

        phase = phase + static_cast<double> (frequency[i]) * phaseIncrement;
    }
}

void FrequencyShifter::sanitiseState() noexcept
{
    // Once per block rather than per sample: blow-up and denormal-sized states are rare, and a
    // single non-finite input must not keep the output silent through the feedback for ever.
    for (auto& state : allpassStates)
    {
        const auto magnitude = std::abs (state);

        // Written as a negation because comparisons with NaN are false, so NaN is cleared too.
        if (! (magnitude > 1.0e-15 && magnitude < 1.0e15))
            state = 0.0;
    }

    if (! std::isfinite (lastOutput))
        lastOutput = 0.0;

    if (! std::isfinite (phase))
        phase = 0.0;
}

void FrequencyShifter::realign (float firstFrequency) noexcept
{
    const auto t = syncPosition * inverseSampleRate;
    const auto f = static_cast<double> (firstFrequency);

    // With syncPosition 22050 at 44100 Hz and a shift of 3 Hz, t is 0.5 s, the remainder 1/6 s and
    // the phase pi. A zero shift gives phase 0, and a negative one a negative phase that the next
    // wrapPhase lifts by a turn.
    phase = twoPi * f * std::fmod (t, 1.0 / f);
    syncPosition = -1.0;
}

double FrequencyShifter::wrapPhase (double value, double turn) noexcept
{
    if (value >= turn)
        value = value - turn;
    else if (value < 0.0)
        value = value + turn;

    // True for NaN as well as for a value still outside: 15 becomes 8.717 after one step and needs
    // the repair, which gives 2.434.
    if (! (value >= 0.0 && value <= turn))
        return bringIntoTurn (value, turn);

    return value;
}

double FrequencyShifter::bringIntoTurn (double value, double turn) noexcept
{
    value = std::fmod (value, turn);

    if (value < 0.0)
        value = value + turn;

    // The remainder of an infinite or NaN value is NaN, which fails this test and restarts the
    // phase at 0.
    return value >= 0.0 && value <= turn ? value : 0.0;
}
} // namespace vaskebrin
