// The effect as a listener hears it: tones move by the set number of hertz, the unwanted image
// stays far below, and feedback adds tones shifted again.

#include "processor/FrequencyShifter.h"
#include "processor/ParameterIdentifiers.h"
#include "support/ProcessorHarness.h"
#include "support/Spectrum.h"

#include <gtest/gtest.h>

#include <memory>

using namespace vaskebrin;
using namespace vaskebrin::test;

namespace
{
constexpr double sampleRate = 48000.0;
constexpr int settle = 24000;    // half a second for the allpass chains to settle
constexpr int analysed = 48000;  // one second: 1 Hz apart, tones 6 Hz apart do not leak into each other

// Across this band the two chains stay within a fraction of a degree of 90 degrees apart.
constexpr double imageRejectionDecibels = 50.0;

struct Tone
{
    double frequency, shift;
};

const Tone tones[] = {
    { 40.0, 20.0 },
    { 100.0, -20.0 },
    { 1000.0, 20.0 },
    { 1000.0, -3.0 },
    { 5000.0, 7.0 },
    { 10000.0, -20.0 },
};

juce::AudioBuffer<float> sineBuffer (int numChannels, double frequency, int numSamples)
{
    const auto sine = makeSine (frequency, sampleRate, numSamples);
    juce::AudioBuffer<float> buffer (numChannels, numSamples);

    for (int channel = 0; channel < numChannels; ++channel)
        buffer.copyFrom (channel, 0, sine.data(), numSamples);

    return buffer;
}

double amplitudeAt (const juce::AudioBuffer<float>& output, int channel, double frequency)
{
    return toneAmplitude (output.getReadPointer (channel, settle), analysed, frequency, sampleRate);
}
} // namespace

TEST (FrequencyShiftTest, OneStageMovesASineByTheShiftWithTheImageFarBelow)
{
    for (const auto& tone : tones)
    {
        SCOPED_TRACE (juce::String (tone.frequency) + " Hz shifted by " + juce::String (tone.shift));

        auto unit = std::make_unique<FrequencyShifter>();
        unit->prepare (sampleRate);

        auto samples = makeSine (tone.frequency, sampleRate, settle + analysed);
        const std::vector<float> frequency (samples.size(), static_cast<float> (tone.shift)), feedback (samples.size(), 0.0f);
        unit->process (samples.data(), frequency.data(), feedback.data(), nullptr, samples.data(), static_cast<int> (samples.size()));

        const auto* analysedPart = samples.data() + settle;
        const auto wanted = toneAmplitude (analysedPart, analysed, tone.frequency + tone.shift, sampleRate);
        const auto image = toneAmplitude (analysedPart, analysed, tone.frequency - tone.shift, sampleRate);
        const auto original = toneAmplitude (analysedPart, analysed, tone.frequency, sampleRate);

        EXPECT_NEAR (decibels (wanted / 0.5), 0.0, 0.1);
        EXPECT_LT (decibels (image / wanted), -imageRejectionDecibels);
        EXPECT_LT (decibels (original / wanted), -imageRejectionDecibels);
    }
}

TEST (FrequencyShiftTest, ThePluginShiftsBothChannelsAndTwoStagesShiftTwice)
{
    for (const auto stages : { 1, 2 })
    {
        SCOPED_TRACE (juce::String (stages) + " stages");

        ProcessorHarness harness;
        harness.set (kParameter_Mode, static_cast<float> (stages - 1));
        harness.set (kParameter_Feedback, 0.0f);
        harness.set (kParameter_Frequency, -15.0f);
        harness.set (kParameter_Level, 100.0f);

        const auto output = harness.run (sineBuffer (2, 1000.0, settle + analysed), 512);
        // Every stage adds an image of its own.
        const auto rejection = imageRejectionDecibels - 6.0 * (stages - 1);

        for (int channel = 0; channel < 2; ++channel)
        {
            const auto wanted = amplitudeAt (output, channel, 1000.0 - 15.0 * stages);
            EXPECT_NEAR (decibels (wanted / 0.5), 0.0, 0.1) << channel;

            for (const auto unwanted : { 1000.0, 1000.0 + 15.0 * stages })
                EXPECT_LT (decibels (amplitudeAt (output, channel, unwanted) / wanted), -rejection) << channel << ", " << unwanted << " Hz";
        }
    }
}

TEST (FrequencyShiftTest, FeedbackShiftsTheShiftedToneAgain)
{
    struct Case
    {
        float feedbackPercent;
        double minimumDecibels, maximumDecibels;
    };

    // The tone shifted twice, against the tone shifted once: absent without feedback, and at
    // about the loop gain of 0.69 (-3.2 dB) with full feedback.
    const Case cases[] = { { 0.0f, -200.0, -imageRejectionDecibels }, { 100.0f, -4.0, -2.5 } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.feedbackPercent) + " % feedback");

        ProcessorHarness harness (ProcessorHarness::Layout::monoToMono);
        harness.set (kParameter_Mode, 0.0f);
        harness.set (kParameter_Feedback, c.feedbackPercent);
        harness.set (kParameter_Frequency, 10.0f);
        harness.set (kParameter_Level, 100.0f);

        const auto output = harness.run (sineBuffer (1, 1000.0, settle + analysed), 512);
        const auto ratio = decibels (amplitudeAt (output, 0, 1020.0) / amplitudeAt (output, 0, 1010.0));

        EXPECT_GT (ratio, c.minimumDecibels);
        EXPECT_LT (ratio, c.maximumDecibels);
    }
}
