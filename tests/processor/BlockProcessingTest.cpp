#include "processor/ParameterIdentifiers.h"
#include "support/ProcessorHarness.h"
#include "support/Spectrum.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

using namespace vaskebrin;
using namespace vaskebrin::test;

using Layout = ProcessorHarness::Layout;

namespace
{
constexpr float notANumber = std::numeric_limits<float>::quiet_NaN();
constexpr float infinity = std::numeric_limits<float>::infinity();

juce::AudioBuffer<float> noise (int numChannels, int numSamples, int seed = 1)
{
    juce::Random random (seed);
    juce::AudioBuffer<float> buffer (numChannels, numSamples);

    for (int channel = 0; channel < numChannels; ++channel)
        for (int i = 0; i < numSamples; ++i)
            buffer.setSample (channel, i, random.nextFloat() - 0.5f);

    return buffer;
}

juce::AudioBuffer<float> channelOf (const juce::AudioBuffer<float>& buffer, int channel)
{
    juce::AudioBuffer<float> single (1, buffer.getNumSamples());
    single.copyFrom (0, 0, buffer, channel, 0, buffer.getNumSamples());
    return single;
}

bool sameSamples (const float* a, const float* b, int numSamples)
{
    return std::memcmp (a, b, static_cast<size_t> (numSamples) * sizeof (float)) == 0;
}

bool allFinite (const juce::AudioBuffer<float>& buffer)
{
    for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
        for (int i = 0; i < buffer.getNumSamples(); ++i)
            if (! std::isfinite (buffer.getSample (channel, i)))
                return false;

    return true;
}

// Level at 0 leaves only (1 - Mix) x dry, so a constant input of 1 shows the Mix glide itself.
void showMixGlide (ProcessorHarness& harness)
{
    harness.set (kParameter_Level, 0.0f);
    harness.set (kParameter_Mix, 100.0f);
}
} // namespace

TEST (BlockProcessingTest, LayoutsDecideWhichChannelsAreProcessedAndWritten)
{
    const auto input = noise (2, 2048);

    // Mono in and out: the second channel of a wider buffer is not the plug-in's and stays.
    ProcessorHarness monoToMono (Layout::monoToMono);
    auto monoOut = monoToMono.run (input, 512);
    EXPECT_TRUE (sameSamples (monoOut.getReadPointer (1), input.getReadPointer (1), 2048));
    EXPECT_FALSE (sameSamples (monoOut.getReadPointer (0), input.getReadPointer (0), 2048));

    // Mono in, stereo out: whatever the host left in channel 1 is replaced by the processed mono
    // input, and with Stereo at 0 both channels carry exactly what mono out would.
    ProcessorHarness monoToStereo (Layout::monoToStereo);
    auto garbage = input;
    garbage.applyGain (1, 0, 2048, 40.0f);
    const auto widened = monoToStereo.run (garbage, 512);
    EXPECT_TRUE (sameSamples (widened.getReadPointer (0), monoOut.getReadPointer (0), 2048));
    EXPECT_TRUE (sameSamples (widened.getReadPointer (1), monoOut.getReadPointer (0), 2048));

    // Stereo in and out: each channel is processed from its own input.
    ProcessorHarness stereoToStereo (Layout::stereoToStereo);
    const auto stereoOut = stereoToStereo.run (input, 512);
    ProcessorHarness rightAlone (Layout::monoToMono);
    const auto rightReference = rightAlone.run (channelOf (input, 1), 512);

    EXPECT_TRUE (sameSamples (stereoOut.getReadPointer (0), monoOut.getReadPointer (0), 2048));

    for (int i = 0; i < 2048; ++i)
        ASSERT_NEAR (stereoOut.getSample (1, i), rightReference.getSample (0, i), 1.0e-6f) << i;
}

TEST (BlockProcessingTest, FirstBlockGlidesFromZeroAndTheNextJumps)
{
    struct Case
    {
        double sampleRate;
        float coefficient;
    };

    // A one-pole low-pass at 4 Hz.
    const Case cases[] = { { 44100.0, 0.0005697411f }, { 48000.0, 0.0005234617f } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.sampleRate);
        ProcessorHarness harness (Layout::stereoToStereo, c.sampleRate);
        showMixGlide (harness);

        auto first = harness.constantBlock (1.0f, 512);
        harness.process (first);

        EXPECT_NEAR (1.0f - first.getSample (0, 0), c.coefficient, 1.0e-7f);

        auto mix = 0.0f;

        for (int i = 0; i < 512; ++i)
        {
            mix += (1.0f - mix) * c.coefficient;
            ASSERT_NEAR (first.getSample (0, i), 1.0f - mix, 1.0e-6f) << i;
            ASSERT_EQ (first.getSample (1, i), first.getSample (0, i)) << i;
        }

        auto second = harness.constantBlock (1.0f, 512);
        harness.process (second);

        for (int i = 0; i < 512; ++i)
            ASSERT_EQ (second.getSample (0, i), 0.0f) << i;
    }
}

TEST (BlockProcessingTest, ABlockOfNoSamplesStillResetsAndPublishesTheTempo)
{
    ProcessorHarness harness;
    showMixGlide (harness);
    harness.playHead.set (97.0, 0.0, 0, false);

    juce::AudioBuffer<float> empty (2, 0);
    harness.process (empty);
    EXPECT_EQ (harness.processor->tempo.load(), 97.0f);

    // The reset of that empty block makes the smoothers jump at once.
    auto block = harness.constantBlock (1.0f, 256);
    harness.process (block);

    for (int i = 0; i < 256; ++i)
        ASSERT_EQ (block.getSample (0, i), 0.0f) << i;
}

TEST (BlockProcessingTest, MixAndLevelBlendTheWetSignalWithTheDryInput)
{
    struct Case
    {
        float mixPercent, levelPercent;
    };

    // Mix 0 gives the dry input exactly, and Level 0 leaves (1 - Mix) x dry.
    const Case cases[] = { { 0.0f, 50.0f }, { 0.0f, 100.0f }, { 30.0f, 0.0f }, { 100.0f, 0.0f } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.mixPercent) + " % mix, " + juce::String (c.levelPercent) + " % level");
        ProcessorHarness harness;
        harness.set (kParameter_Mix, c.mixPercent);
        harness.set (kParameter_Level, c.levelPercent);

        // The second block is the first at the targets.
        harness.run (noise (2, 512, 3), 512);
        const auto input = noise (2, 512, 4);
        const auto output = harness.run (input, 512);

        const auto mix = harness.processor->parameters.getRawParameterValue (kParameter_Mix)->load() * 0.01f;

        for (int channel = 0; channel < 2; ++channel)
            for (int i = 0; i < 512; ++i)
                ASSERT_EQ (output.getSample (channel, i), (1.0f - mix) * input.getSample (channel, i)) << channel << ", " << i;
    }
}

TEST (BlockProcessingTest, ChangingTheModeRestartsEveryUnit)
{
    // One processor ran three stages and switches to one; the other ran one stage all along and
    // is reset by its host. From then on both must be the same.
    ProcessorHarness switched, hostReset;

    for (auto* harness : { &switched, &hostReset })
    {
        harness->set (kParameter_Frequency, 3.0f);
        harness->set (kParameter_Stereo, 40.0f);
    }

    switched.set (kParameter_Mode, 2.0f);
    hostReset.set (kParameter_Mode, 0.0f);
    switched.run (noise (2, 4096, 5), 512);
    hostReset.run (noise (2, 4096, 6), 512);

    switched.set (kParameter_Mode, 0.0f);
    hostReset.processor->reset();

    const auto input = noise (2, 4096, 7);
    const auto a = switched.run (input, 512);
    const auto b = hostReset.run (input, 512);

    for (int channel = 0; channel < 2; ++channel)
        EXPECT_TRUE (sameSamples (a.getReadPointer (channel), b.getReadPointer (channel), 4096)) << channel;
}

TEST (BlockProcessingTest, BlocksLongerThanPreparedGiveTheSamplesOfAnUnsplitBlock)
{
    // Hosts do send more samples than they announced. A processor prepared for 64 samples must
    // write nothing past its buffers and sound exactly like one prepared for the whole block.
    ProcessorHarness small (Layout::stereoToStereo, 48000.0, 64);
    ProcessorHarness large (Layout::stereoToStereo, 48000.0, 4096);
    // A block of near silence leaves states below the sanitiser's bound in mid-block: those must
    // survive to the end of the block as they would unsplit.
    struct Block
    {
        int size;
        float gain;
    };

    const Block blocks[] = { { 1000, 1.0f }, { 64, 1.0f }, { 65, 1.0f }, { 4096, 1.0f }, { 1, 1.0f }, { 3000, 1.0e-16f }, { 777, 1.0f } };

    for (auto* harness : { &small, &large })
    {
        harness->set (kParameter_Sync, 1.0f);
        harness->set (kParameter_Stereo, -30.0f);
        harness->playHead.set (128.0, 3.5, 168000);
    }

    auto seed = 10;

    for (const auto& block : blocks)
    {
        SCOPED_TRACE (block.size);

        for (auto* harness : { &small, &large })
        {
            harness->set (kParameter_Mode, static_cast<float> (seed % 3));
            harness->set (kParameter_RateN, static_cast<float> (seed % 32));
        }

        auto input = noise (2, block.size, ++seed);
        input.applyGain (block.gain);
        const auto a = small.run (input, block.size);
        const auto b = large.run (input, block.size);

        for (int channel = 0; channel < 2; ++channel)
            ASSERT_TRUE (sameSamples (a.getReadPointer (channel), b.getReadPointer (channel), block.size)) << channel;
    }
}

TEST (BlockProcessingTest, OneNonFiniteInputSampleDoesNotSilenceTheOutputForEver)
{
    for (const auto bad : { notANumber, infinity, -infinity })
    {
        SCOPED_TRACE (bad);
        ProcessorHarness harness;
        harness.set (kParameter_Feedback, 0.0f);
        harness.run (noise (2, 1024), 512);

        auto poisoned = noise (2, 512, 2);
        poisoned.setSample (0, 100, bad);
        poisoned.setSample (1, 100, bad);
        harness.process (poisoned);

        const auto after = harness.run (noise (2, 4096, 3), 512);

        EXPECT_TRUE (allFinite (after));
        EXPECT_GT (after.getMagnitude (0, 2048, 2048), 0.01f);
        EXPECT_GT (after.getMagnitude (1, 2048, 2048), 0.01f);
    }
}

TEST (BlockProcessingTest, UnusableHostTempoCountsAsNotGiven)
{
    // With Sync on and the host playing, a tempo that is not a positive number used to leave the
    // realignment without a period and the audio thread in an endless loop.
    // 1e39 and 1e-50 are proper doubles but an infinite and a zero float, the tempo's published form.
    for (const auto bpm : { 0.0, -120.0, static_cast<double> (notANumber), static_cast<double> (infinity), -static_cast<double> (infinity), 1.0e39, 1.0e-50 })
    {
        SCOPED_TRACE (bpm);
        ProcessorHarness harness;
        harness.set (kParameter_Sync, 1.0f);
        harness.playHead.set (bpm, 3.0, 0);

        const auto output = harness.run (noise (2, 2048), 512);

        EXPECT_EQ (harness.processor->tempo.load(), 120.0f);
        EXPECT_TRUE (allFinite (output));
    }
}

TEST (BlockProcessingTest, AbsurdHostValuesNeitherHangNorReadOutsideTheTables)
{
    struct Case
    {
        double bpm, ppq;
        float frequency;
    };

    const Case cases[] = {
        { 1.0e30, 8.0, 0.5f },                                      // a synced shift far beyond audio
        { 1.0e-30, 8.0, 0.5f },                                     // a period far beyond a double
        { 120.0, -1.0e300, 0.5f },                                  // a position far before the start
        { 120.0, static_cast<double> (notANumber), 0.5f },                 // a position that is not a number
        { 120.0, static_cast<double> (-infinity), 0.5f },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.bpm) + " bpm at " + juce::String (c.ppq));
        ProcessorHarness harness;
        harness.set (kParameter_Sync, 1.0f);
        harness.set (kParameter_RateD, 16.0f);
        harness.playHead.set (c.bpm, c.ppq, 0);

        EXPECT_TRUE (allFinite (harness.run (noise (2, 2048), 512)));
    }

    // A parameter value that is not a number, as a careless host can send it.
    ProcessorHarness harness;
    harness.processor->parameters.getParameter (kParameter_Frequency)->setValueNotifyingHost (notANumber);
    harness.processor->parameters.getParameter (kParameter_Mode)->setValueNotifyingHost (notANumber);

    EXPECT_TRUE (allFinite (harness.run (noise (2, 2048), 512)));
}

TEST (BlockProcessingTest, AParameterValueThatIsNotANumberCountsAsItsLowerLimit)
{
    // A smoother that once took a value that is not a number would never leave it, and the
    // output would stay silent long after the host sent proper values again.
    for (const auto* identifier : { &kParameter_Feedback, &kParameter_Stereo, &kParameter_Level, &kParameter_Mix, &kParameter_Frequency })
    {
        SCOPED_TRACE (*identifier);
        ProcessorHarness harness;
        auto* parameter = harness.processor->parameters.getParameter (*identifier);
        const auto proper = parameter->getValue();

        parameter->setValueNotifyingHost (notANumber);
        const auto during = harness.run (noise (2, 1024), 512);

        parameter->setValueNotifyingHost (proper);
        const auto after = harness.run (noise (2, 4096, 3), 512);

        EXPECT_TRUE (allFinite (during));
        EXPECT_TRUE (allFinite (after));
        EXPECT_GT (after.getMagnitude (0, 2048, 2048), 0.01f);
    }

    // The lower limit, not a frozen oscillator: the shift resumes once Frequency is proper again.
    ProcessorHarness frozen, untouched;
    auto* frequency = frozen.processor->parameters.getParameter (kParameter_Frequency);
    const auto proper = frequency->getValue();
    frequency->setValueNotifyingHost (notANumber);
    frozen.run (noise (2, 512), 512);
    frequency->setValueNotifyingHost (proper);
    untouched.set (kParameter_Frequency, -20.0f);
    untouched.run (noise (2, 512), 512);
    untouched.set (kParameter_Frequency, frequency->convertFrom0to1 (proper));

    const auto resumed = frozen.run (noise (2, 48000, 5), 512);
    const auto reference = untouched.run (noise (2, 48000, 5), 512);

    for (int i = 0; i < resumed.getNumSamples(); ++i)
        ASSERT_EQ (resumed.getSample (0, i), reference.getSample (0, i)) << i;
}
