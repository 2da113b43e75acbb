/*
 * Counts heap allocations around the processor's calls: none may happen while processing, and a
 * fixed number while preparing again. The counter is created right before the measured call, after
 * the harness, buffers and parameter values are set up, so their allocations stay out of the
 * count.
 */
#include "processor/ParameterIdentifiers.h"
#include "support/AllocationCounter.h"
#include "support/ProcessorHarness.h"

#include <gtest/gtest.h>

using namespace vaskebrin;
using namespace vaskebrin::test;

using Layout = ProcessorHarness::Layout;

TEST (RealtimeSafetyTest, ProcessingAllocatesNothing)
{
    for (const auto layout : { Layout::monoToMono, Layout::monoToStereo, Layout::stereoToStereo })
    {
        ProcessorHarness harness (layout, 48000.0, 256);
        juce::MidiBuffer midi;
        juce::Random random (3);
        auto block = harness.constantBlock (0.0f, 1000);
        auto time = juce::int64 { 0 };
        auto allocations = 0;

        // Automation, mode changes, tempo sync with realignments, a stopped transport, a host
        // without a position, host resets, and blocks of every length up to beyond the prepared.
        for (int index = 0; index < 400; ++index)
        {
            // The periods differ, so the situations meet in changing combinations: each mode lasts
            // 40 blocks, while sync is on for 30 blocks of every 50.
            harness.set (kParameter_Mode, static_cast<float> (index / 40 % 3));
            harness.set (kParameter_Frequency, random.nextFloat() * 40.0f - 20.0f);
            harness.set (kParameter_Feedback, random.nextFloat() * 100.0f);
            harness.set (kParameter_Stereo, random.nextFloat() * 200.0f - 100.0f);
            harness.set (kParameter_Sync, index % 50 < 30 ? 1.0f : 0.0f);
            harness.set (kParameter_RateN, static_cast<float> (index % 32));

            if (index % 97 == 0)
                harness.processor->reset();

            if (index % 61 == 0)
                harness.playHead.position.reset();
            else
                harness.playHead.set (120.0 + index % 7, static_cast<double> (time) / 24000.0, time, index % 70 < 60);

            // The upper end is exclusive, so lengths reach 999, well beyond the 256 prepared and
            // within the 1000 samples of the block.
            const auto numSamples = index % 13 == 0 ? 0 : random.nextInt ({ 1, 1000 });
            // Every 23rd block moves the time by 7 samples instead of its own length, which the
            // processor takes as a jump of the transport.
            time += index % 23 == 0 ? 7 : numSamples;

            for (int channel = 0; channel < block.getNumChannels(); ++channel)
                for (int i = 0; i < numSamples; ++i)
                    block.setSample (channel, i, random.nextFloat() - 0.5f);

            juce::AudioBuffer<float> view (block.getArrayOfWritePointers(), block.getNumChannels(), numSamples);

            const AllocationCounter counter;
            harness.processor->processBlock (view, midi);
            allocations += counter.getAllocations();
        }

        EXPECT_EQ (allocations, 0);
    }
}

TEST (RealtimeSafetyTest, PreparingAgainReplacesTheElevenWorkBuffers)
{
    ProcessorHarness harness (Layout::stereoToStereo, 48000.0, 512);

    const AllocationCounter counter;
    harness.processor->prepareToPlay (44100.0, 1024);

    // Equal counts mean each buffer is exchanged once and nothing is left over; adding or removing
    // a work buffer changes both numbers.
    EXPECT_EQ (counter.getAllocations(), 11);
    EXPECT_EQ (counter.getReleases(), 11);
}
