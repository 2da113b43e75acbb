/*
 * Sends 1.6 seconds of a 1000 Hz sine through the hosted plug-in block by block and measures
 * single tones in what comes out. The parameters are set first; prepareToPlay, the blocks and
 * releaseResources follow in that order. Both channels get the same input and have to meet the
 * same limits.
 */
#include "support/BundleHost.h"
#include "support/Spectrum.h"

#include <gtest/gtest.h>

using namespace vaskebrin::test;

// The module as a host loads it: a tone comes back moved by the Frequency parameter.
TEST (HostedShiftTest, ShiftsASineUpByTheSetFrequency)
{
    constexpr double sampleRate = 48000.0;
    constexpr int blockSize = 512;
    constexpr int numBlocks = 150;

    BundleHost host;
    const auto instance = host.createInstance (sampleRate, blockSize);
    ASSERT_NE (instance, nullptr);

    const auto& parameters = instance->getParameters();
    ASSERT_GE (parameters.size(), 9);
    parameters[0]->setValueNotifyingHost (0.0f); // Mode: Single
    parameters[1]->setValueNotifyingHost (0.0f); // Feedback: 0 %
    parameters[2]->setValueNotifyingHost (1.0f); // Frequency: +20 Hz
    parameters[7]->setValueNotifyingHost (1.0f); // Level: 100 %

    instance->prepareToPlay (sampleRate, blockSize);

    const auto sine = makeSine (1000.0, sampleRate, blockSize * numBlocks);
    std::vector<float> output[2];
    juce::AudioBuffer<float> buffer (2, blockSize);
    juce::MidiBuffer midi;

    for (int block = 0; block < numBlocks; ++block)
    {
        // Refilled for each block, since processBlock leaves its output in the buffer.
        for (int channel = 0; channel < 2; ++channel)
            buffer.copyFrom (channel, 0, sine.data() + block * blockSize, blockSize);

        instance->processBlock (buffer, midi);

        for (int channel = 0; channel < 2; ++channel)
            output[channel].insert (output[channel].end(), buffer.getReadPointer (channel), buffer.getReadPointer (channel) + blockSize);
    }

    instance->releaseResources();

    // Of the 150 * 512 = 76800 samples, the first 28800, or 0.6 seconds, are not measured.
    for (const auto& channel : output)
    {
        // The last second, once the chains have settled.
        const std::vector<float> settled (channel.end() - 48000, channel.end());
        const auto shifted = toneAmplitude (settled, 1020.0, sampleRate);

        EXPECT_NEAR (decibels (shifted / 0.5), 0.0, 0.1);
        // 980 Hz is the tone moved the wrong way, 1000 Hz the tone not moved at all; -50 dB allows
        // each about 1/316 of the shifted amplitude.
        EXPECT_LT (decibels (toneAmplitude (settled, 980.0, sampleRate) / shifted), -50.0);
        EXPECT_LT (decibels (toneAmplitude (settled, 1000.0, sampleRate) / shifted), -50.0);
    }
}
