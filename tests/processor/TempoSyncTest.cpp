// Tempo sync as the host's transport drives it. The oscillator's phase is read from the output:
// with a constant input both allpass chains settle to 1, so one stage without feedback puts out
// sin(phase) + cos(phase) on the left, and with a stereo offset of a quarter turn
// cos(phase) - sin(phase) on the right.

#include "processor/FrequencyShifter.h"
#include "processor/ParameterIdentifiers.h"
#include "support/ProcessorHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

using namespace vaskebrin;
using namespace vaskebrin::test;

namespace
{
constexpr double pi = 3.141592653589793;
constexpr double sampleRate = 48000.0;
constexpr int blockSize = 512;
constexpr double phaseTolerance = 1.0e-4;
constexpr float smoothingAt48k = 0.0005234617f;

// The difference of two phases, in (-pi, pi].
double phaseDifference (double a, double b)
{
    return std::remainder (a - b, 2.0 * pi);
}

// The phase that a realignment to ppq gives at f hertz and bpm.
double alignedPhase (double ppq, double f, double bpm = 120.0)
{
    const auto seconds = ppq * 60.0 / bpm;
    return 2.0 * pi * f * std::fmod (seconds, 1.0 / f);
}

// The phase after a free run of numSamples from phase at f hertz.
double freeRun (double phase, double f, int numSamples)
{
    return phase + 2.0 * pi * f * numSamples / sampleRate;
}

// The first smoothed value of a glide: a realignment in that block uses it.
double glideStart (float from, float to)
{
    return static_cast<double> (from + (to - from) * smoothingAt48k);
}

// A processor set up to show its oscillator phase, with a rate and a stopped transport at bpm.
// It runs stopped for a second first, so that the chains settle and the smoothers sit exactly
// on their targets.
struct SyncProbe
{
    explicit SyncProbe (int numerator = 1, int denominator = 1, double bpm = 120.0, bool synced = true)
    {
        harness.set (kParameter_Mode, 0.0f);
        harness.set (kParameter_Feedback, 0.0f);
        harness.set (kParameter_Frequency, synced ? 13.0f : 0.5f);
        harness.set (kParameter_Stereo, 50.0f);
        harness.set (kParameter_Level, 100.0f);
        harness.set (kParameter_Mix, 100.0f);
        harness.set (kParameter_Sync, synced ? 1.0f : 0.0f);
        setRate (numerator, denominator);
        harness.playHead.set (bpm, 0.0, 0, false);

        for (int block = 0; block < 94; ++block)
            process();
    }

    // numerator -16 to 16 without 0, over denominator 1 to 16
    void setRate (int numerator, int denominator)
    {
        harness.set (kParameter_RateN, static_cast<float> (numerator < 0 ? numerator + 16 : numerator + 15));
        harness.set (kParameter_RateD, static_cast<float> (denominator));
    }

    // One block at the play head's position, which it does not move on; the phase per sample.
    std::vector<double> process (int numSamples = blockSize)
    {
        auto block = harness.constantBlock (1.0f, numSamples);
        harness.process (block);

        std::vector<double> phases;

        for (int i = 0; i < numSamples; ++i)
        {
            const auto left = static_cast<double> (block.getSample (0, i));
            const auto right = static_cast<double> (block.getSample (1, i));
            phases.push_back (std::atan2 (left - right, left + right));
        }

        return phases;
    }

    double phaseAtStartOfBlock (int numSamples = blockSize) { return process (numSamples).front(); }

    // The shift in hertz, measured over one block.
    double measuredFrequency()
    {
        const auto phases = process();
        return phaseDifference (phases.back(), phases.front()) / (2.0 * pi) * sampleRate / (blockSize - 1);
    }

    void play (double bpm, double ppq, juce::int64 time) { harness.playHead.set (bpm, ppq, time); }

    // Moves the time on but leaves the musical position: a realignment then shows as a jump back
    // to that position's phase, a free run as a steady advance.
    void moveTimeOnly (int numSamples)
    {
        auto& position = *harness.playHead.position;
        position.setTimeInSamples (*position.getTimeInSamples() + numSamples);
    }

    ProcessorHarness harness;
};
} // namespace

TEST (TempoSyncTest, RealignsWhenPlaybackStartsAndThenRunsFreely)
{
    SyncProbe probe;
    probe.play (120.0, 1.0, 24000);
    const auto start = probe.phaseAtStartOfBlock();
    EXPECT_NEAR (phaseDifference (start, alignedPhase (1.0, 0.5)), 0.0, phaseTolerance);

    // Contiguous blocks of constant length: no realignment.
    for (int block = 1; block <= 4; ++block)
    {
        probe.moveTimeOnly (blockSize);
        EXPECT_NEAR (phaseDifference (probe.phaseAtStartOfBlock(), freeRun (start, 0.5, block * blockSize)), 0.0, phaseTolerance) << block;
    }
}

TEST (TempoSyncTest, RealignsOnEveryChangeThatBreaksTheCycle)
{
    struct Case
    {
        const char* change;
        std::function<void (SyncProbe&)> apply;
        int numSamples;
        double bpm;
        double alignedFrequency;
    };

    const Case cases[] = {
        { "a jump of the host position", [] (SyncProbe& p) { p.moveTimeOnly (blockSize + 4800); }, blockSize, 120.0, 0.5 },
        // The expected advance is this block's length, so 512 then 256 counts as a jump.
        { "512 samples then 256", [] (SyncProbe& p) { p.moveTimeOnly (blockSize); }, 256, 120.0, 0.5 },
        { "a rate change", [] (SyncProbe& p) { p.moveTimeOnly (blockSize); p.setRate (1, 2); }, blockSize, 120.0, glideStart (0.5f, 1.0f) },
        { "a tempo change", [] (SyncProbe& p) { p.moveTimeOnly (blockSize); p.harness.playHead.position->setBpm (150.0); }, blockSize, 150.0, glideStart (0.5f, 0.625f) },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.change);
        SyncProbe probe;
        probe.play (120.0, 2.5, 96000);
        const auto first = probe.phaseAtStartOfBlock();
        ASSERT_NEAR (phaseDifference (first, alignedPhase (2.5, 0.5)), 0.0, phaseTolerance);

        c.apply (probe);
        const auto phase = probe.phaseAtStartOfBlock (c.numSamples);

        EXPECT_NEAR (phaseDifference (phase, alignedPhase (2.5, c.alignedFrequency, c.bpm)), 0.0, phaseTolerance);
        EXPECT_GT (std::abs (phaseDifference (phase, freeRun (first, 0.5, blockSize))), 100.0 * phaseTolerance);
    }
}

TEST (TempoSyncTest, RealignsWhenSyncIsSwitchedOnDuringPlayback)
{
    SyncProbe probe (1, 1, 120.0, false);
    probe.play (120.0, 5.0, 120000);
    probe.process();

    probe.moveTimeOnly (blockSize);
    probe.harness.set (kParameter_Sync, 1.0f);

    EXPECT_NEAR (phaseDifference (probe.phaseAtStartOfBlock(), alignedPhase (5.0, 0.5)), 0.0, phaseTolerance);
}

TEST (TempoSyncTest, StagesAddedByModeRealignFromThePositionTheyWereGivenWhileIdle)
{
    // With one stage running, the start of playback gives every unit the position of 2.5
    // quarter notes (60000 samples), but only the first one runs and realigns. Mode raised a
    // block later resets all units: the first restarts from phase 0, the second realigns from
    // the position it still holds.
    SyncProbe probe;
    probe.play (120.0, 2.5, 96000);
    probe.process();
    probe.moveTimeOnly (blockSize);
    probe.harness.set (kParameter_Mode, 1.0f);

    auto output = probe.harness.constantBlock (1.0f, blockSize);
    probe.harness.process (output);

    // Two fresh stages in series at the probe's settled 0.5 Hz without feedback.
    const auto twoStages = [] (double pendingPosition)
    {
        FrequencyShifter first, second;
        first.prepare (sampleRate);
        second.prepare (sampleRate);
        second.syncPosition = pendingPosition;

        std::vector<float> signal (blockSize, 1.0f), frequency (blockSize, 0.5f), feedback (blockSize, 0.0f);
        first.process (signal.data(), frequency.data(), feedback.data(), nullptr, signal.data(), blockSize);
        second.process (signal.data(), frequency.data(), feedback.data(), nullptr, signal.data(), blockSize);
        return signal;
    };

    const auto kept = twoStages (60000.0);
    const auto cleared = twoStages (-1.0);
    float largestDifferenceFromCleared = 0.0f;

    for (int i = 0; i < blockSize; ++i)
    {
        const auto index = static_cast<size_t> (i);
        ASSERT_NEAR (output.getSample (0, i), kept[index], 1.0e-5f) << i;
        largestDifferenceFromCleared = std::max (largestDifferenceFromCleared, std::abs (kept[index] - cleared[index]));
    }

    EXPECT_GT (largestDifferenceFromCleared, 0.1f) << "the position must make a difference that shows";
}

TEST (TempoSyncTest, AlignsToPositionsBeforeAndAfterTheStart)
{
    struct Case
    {
        double ppq;
        double expectedPhase;
    };

    // At 120 bpm and 48 kHz four beats last 96000 samples. With a 2/1 rate (0.25 Hz, eight
    // beats a cycle) 6 quarter notes are three quarters of a cycle; -2 quarter notes are -48000
    // samples, brought to +48000, a quarter of a cycle.
    const Case cases[] = { { 6.0, 1.5 * pi }, { -2.0, 0.5 * pi }, { 0.0, 0.0 } };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.ppq);
        SyncProbe probe (2, 1);
        probe.play (120.0, c.ppq, 0);

        EXPECT_NEAR (phaseDifference (probe.phaseAtStartOfBlock(), c.expectedPhase), 0.0, phaseTolerance);
    }
}

TEST (TempoSyncTest, SyncedShiftFollowsTempoAndRateWhileStopped)
{
    struct Case
    {
        double bpm;
        int numerator, denominator;
        double frequency;
    };

    // One cycle lasts numerator / denominator times four beats; the Frequency parameter (13 Hz
    // in the probe) has no say while Sync is on.
    const Case cases[] = {
        { 120.0, 1, 1, 0.5 },
        { 120.0, -1, 4, -2.0 },
        { 120.0, 16, 1, 0.03125 },
        { 120.0, 1, 16, 8.0 },
        { 300.0, 1, 16, 20.0 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.numerator) + "/" + juce::String (c.denominator) + " at " + juce::String (c.bpm));
        SyncProbe probe (c.numerator, c.denominator, c.bpm);

        EXPECT_NEAR (probe.measuredFrequency(), c.frequency, 1.0e-3 * std::abs (c.frequency));
        EXPECT_EQ (probe.harness.processor->tempo.load(), static_cast<float> (c.bpm));
    }
}

TEST (TempoSyncTest, StoppedHostRunsFreely)
{
    SyncProbe probe;
    probe.harness.playHead.set (120.0, 1.0, 24000, false);
    const auto start = probe.phaseAtStartOfBlock();

    probe.harness.playHead.set (120.0, 3.0, 0, false);
    EXPECT_NEAR (phaseDifference (probe.phaseAtStartOfBlock(), freeRun (start, 0.5, blockSize)), 0.0, phaseTolerance);
}

TEST (TempoSyncTest, MissingTransportValuesTakeTheirDefaults)
{
    struct Case
    {
        const char* description;
        std::function<void (FakePlayHead&)> setUp;
        bool realigns;
        double alignedPhase;
    };

    // 120 bpm, position 0, time 0 and not playing, each where the host does not say.
    const Case cases[] = {
        { "no position at all", [] (FakePlayHead& p) { p.position.reset(); }, false, 0.0 },
        { "no tempo", [] (FakePlayHead& p) { p.set (120.0, 1.0, 0); p.position->setBpm ({}); }, true, 0.5 * pi },
        { "no musical position", [] (FakePlayHead& p) { p.set (120.0, 1.0, 0); p.position->setPpqPosition ({}); }, true, 0.0 },
        { "no time", [] (FakePlayHead& p) { p.set (120.0, 3.0, 123); p.position->setTimeInSamples ({}); }, true, 1.5 * pi },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.description);
        SyncProbe probe;
        const auto before = probe.process().back();

        c.setUp (probe.harness.playHead);
        probe.harness.processor->tempo.store (77.0f);
        const auto phase = probe.phaseAtStartOfBlock();

        EXPECT_EQ (probe.harness.processor->tempo.load(), 120.0f);
        EXPECT_NEAR (phaseDifference (phase, c.realigns ? c.alignedPhase : freeRun (before, 0.5, 1)), 0.0, phaseTolerance);
    }
}

TEST (TempoSyncTest, WithoutAPlayHeadTheDefaultTempoHolds)
{
    SyncProbe probe;
    probe.harness.processor->setPlayHead (nullptr);
    probe.harness.processor->tempo.store (77.0f);
    const auto before = probe.process().back();

    EXPECT_EQ (probe.harness.processor->tempo.load(), 120.0f);
    EXPECT_NEAR (phaseDifference (probe.phaseAtStartOfBlock(), freeRun (before, 0.5, 1)), 0.0, phaseTolerance);
}
