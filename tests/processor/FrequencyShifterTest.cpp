/*
 * Tests a bare FrequencyShifter, with no plug-in processor around it, by writing its phase, sync
 * position, last output and allpass states directly, processing a few samples and reading those
 * members back. The fixture prepares one unit at 48 kHz, and its run helper turns constant
 * settings into the per-sample arrays that process expects. State carries over from one run to the
 * next, so the tests reset the unit or assign its members before a case that needs a known start.
 * Where no exact value is at hand, a second unit reaches the same situation by another route and
 * serves as the reference.
 */
#include "processor/FrequencyShifter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

using namespace vaskebrin;

namespace
{
constexpr double pi = 3.141592653589793;
constexpr double sampleRate = 48000.0;

// GoogleTest constructs a new fixture for each test, so no phase or filter state leaks from one
// test into another; within a test it accumulates.
struct FrequencyShifterTest : testing::Test
{
    FrequencyShifterTest() { unit->prepare (sampleRate); }

    // Runs count samples of constant input, shift, feedback and (unless null) offset.
    std::vector<float> run (int count, float input, float frequency, float feedback = 0.0f, const float* offset = nullptr)
    {
        std::vector<float> in (static_cast<size_t> (count), input), out (in.size());
        const std::vector<float> frequencies (in.size(), frequency), feedbacks (in.size(), feedback);
        std::vector<float> offsets;

        // Without an offset the vector stays empty and process receives a null pointer, so both
        // ways of calling it can be exercised through this helper.
        if (offset != nullptr)
            offsets.assign (in.size(), *offset);

        unit->process (in.data(), frequencies.data(), feedbacks.data(), offset != nullptr ? offsets.data() : nullptr, out.data(), count);
        return out;
    }

    // The member initialiser runs before the constructor's body, which is why prepare can already
    // be called there.
    std::unique_ptr<FrequencyShifter> unit = std::make_unique<FrequencyShifter>();
};
} // namespace

TEST (FrequencyShifterConstruction, StartsSilentWithTablesOverTwoTurns)
{
    const auto unit = std::make_unique<FrequencyShifter>();

    EXPECT_EQ (unit->sinTable[0], 0.0);
    EXPECT_EQ (unit->cosTable[0], 1.0);
    EXPECT_EQ (unit->syncPosition, -1.0);
    EXPECT_EQ (unit->phase, 0.0);
    EXPECT_EQ (unit->lastOutput, 0.0);
    // This is 1024 / (2 pi), table entries per radian: a phase of pi times this scale gives index
    // 512, half a turn.
    EXPECT_EQ (unit->tableIndexScale, 162.97466172610083);

    for (const auto state : unit->allpassStates)
        EXPECT_EQ (state, 0.0);

    // Entry i is the single-precision sine and cosine of i x 2 pi / 1024 (the angle itself in
    // single precision), over two full turns.
    for (int i = 1; i < FrequencyShifter::tableSize; ++i)
    {
        // The reference angle is in double precision while the table's is rounded to float. Near
        // the end of the second turn, at about 12.5, that rounding alone can reach 4.8e-7, hence
        // the tolerance of 1e-6.
        const auto angle = static_cast<double> (i) * 2.0 * pi / 1024.0;
        ASSERT_NEAR (unit->sinTable[i], std::sin (angle), 1.0e-6) << i;
        ASSERT_NEAR (unit->cosTable[i], std::cos (angle), 1.0e-6) << i;
        // A double survives the trip through float unchanged only if it already held a
        // single-precision value, so this fails if the tables are filled in full double precision.
        ASSERT_EQ (unit->sinTable[i], static_cast<double> (static_cast<float> (unit->sinTable[i]))) << i;
        ASSERT_EQ (unit->cosTable[i], static_cast<double> (static_cast<float> (unit->cosTable[i]))) << i;
    }

    // A quarter, a half and a whole turn must be exact: so close to an extreme, the error of the
    // angle vanishes when the result is rounded to float.
    EXPECT_EQ (unit->sinTable[256], 1.0);
    EXPECT_EQ (unit->cosTable[512], -1.0);
    EXPECT_EQ (unit->cosTable[1024], 1.0);
}

TEST (FrequencyShifterPreparation, SetsTheRateAndKeepsTheSignalState)
{
    auto unit = std::make_unique<FrequencyShifter>();
    // Arbitrary nonzero values, set before prepare so that a prepare which also cleared the signal
    // state would be noticed below.
    unit->phase = 1.25;
    unit->lastOutput = 0.5;
    unit->allpassStates[3] = 0.125;
    unit->syncPosition = 480.0;

    unit->prepare (48000.0);

    // The increment is in radians per sample for a shift of 1 Hz, about 0.000131 at 48 kHz;
    // process scales it by the shift.
    EXPECT_DOUBLE_EQ (unit->phaseIncrement, 2.0 * pi / 48000.0);
    EXPECT_DOUBLE_EQ (unit->inverseSampleRate, 1.0 / 48000.0);
    EXPECT_EQ (unit->sampleRate, 48000.0);
    EXPECT_EQ (unit->fullTurn, 2.0 * pi);
    EXPECT_DOUBLE_EQ (unit->allpassCoefficients[0], -0.9992916254931916);
    EXPECT_DOUBLE_EQ (unit->allpassCoefficients[11], 0.4623006204674779);

    EXPECT_EQ (unit->phase, 1.25);
    EXPECT_EQ (unit->lastOutput, 0.5);
    EXPECT_EQ (unit->allpassStates[3], 0.125);
    EXPECT_EQ (unit->syncPosition, 480.0);

    // The same unit is prepared again for each rate, so the coefficients have to be replaced each
    // time. A magnitude of 1 or more would keep an allpass section from decaying.
    for (const auto rate : { 8000.0, 44100.0, 96000.0, 768000.0 })
    {
        unit->prepare (rate);

        for (const auto coefficient : unit->allpassCoefficients)
        {
            EXPECT_GT (coefficient, -1.0) << rate;
            EXPECT_LT (coefficient, 1.0) << rate;
        }
    }
}

TEST_F (FrequencyShifterTest, ResetClearsTheSignalButKeepsARealignmentPending)
{
    // Full feedback and a nonzero shift move the phase, the last output and the filter states away
    // from zero, giving reset something to clear.
    run (100, 0.5f, 10.0f, 1.0f);
    // Set after the run, because processing a sample would use up the pending position and put it
    // back to -1.
    unit->syncPosition = 1000.0;

    unit->reset();

    EXPECT_EQ (unit->phase, 0.0);
    EXPECT_EQ (unit->lastOutput, 0.0);

    for (const auto state : unit->allpassStates)
        EXPECT_EQ (state, 0.0);

    EXPECT_EQ (unit->syncPosition, 1000.0);
}

TEST_F (FrequencyShifterTest, RealignsToTheSyncPositionOnItsNextSample)
{
    struct Case
    {
        float frequency;
        double phaseBeforeAdvance;
    };

    // Three seconds into a 2-second cycle is half a turn; a negative shift lands on -pi, which
    // the wrap of the same sample turns into pi; no shift gives phase 0.
    const Case cases[] = { { 0.5f, pi }, { -0.5f, pi }, { 0.0f, 0.0 } };

    for (const auto& c : cases)
    {
        unit->reset();
        // A phase that none of the cases expects, so a skipped realignment cannot pass unnoticed.
        unit->phase = 2.0;
        // The position counts samples, not seconds: 3 x 48000 = 144000.
        unit->syncPosition = 3.0 * sampleRate;

        run (1, 0.0f, c.frequency);

        EXPECT_EQ (unit->syncPosition, -1.0) << c.frequency;
        // The phase advances once after the realigned sample. At 0.5 Hz it ends at pi + 0.0000654,
        // at -0.5 Hz the same amount below pi.
        EXPECT_NEAR (unit->phase, c.phaseBeforeAdvance + static_cast<double> (c.frequency) * unit->phaseIncrement, 1.0e-12) << c.frequency;
    }
}

TEST_F (FrequencyShifterTest, WithoutShiftThePhaseStandsStill)
{
    unit->phase = 1.0;
    // Exact equality holds because each sample adds zero times the increment, and a phase of 1
    // needs no wrapping. The constant input shows that the signal has no say in it.
    run (1000, 0.25f, 0.0f);

    EXPECT_EQ (unit->phase, 1.0);
}

TEST_F (FrequencyShifterTest, PhaseOffsetReadsTheTablesThatManyHalfTurnsAway)
{
    struct Case
    {
        float offset;
        double equivalentPhase;
    };

    // Offsets count half turns, so 0.5 adds pi / 2, while 1 and -1 land a whole turn apart and
    // read the same table entries.
    const Case cases[] = { { 0.0f, 1.0 }, { 1.0f, 1.0 + pi }, { -1.0f, 1.0 + pi }, { 0.5f, 1.0 + 0.5 * pi } };

    for (const auto& c : cases)
    {
        auto offsetUnit = std::make_unique<FrequencyShifter>();
        offsetUnit->prepare (sampleRate);
        offsetUnit->phase = 1.0;

        // This unit is reused for every case and must drop its filter states to match the newly
        // built offsetUnit. The phase is assigned afterwards because reset zeroes it.
        unit->reset();
        unit->phase = c.equivalentPhase;

        const float input[] = { 0.75f, -0.25f, 0.5f };
        const float frequency[] = { 0.0f, 0.0f, 0.0f };
        const float feedback[] = { 0.0f, 0.0f, 0.0f };
        const float offsets[] = { c.offset, c.offset, c.offset };
        float withOffset[3], withPhase[3];

        offsetUnit->process (input, frequency, feedback, offsets, withOffset, 3);
        unit->process (input, frequency, feedback, nullptr, withPhase, 3);

        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR (withOffset[i], withPhase[i], 1.0e-6f) << "offset " << c.offset << ", sample " << i;

        // The offset only changes where the tables are read, never the phase itself.
        EXPECT_EQ (offsetUnit->phase, 1.0);
    }
}

TEST_F (FrequencyShifterTest, SanitiserKeepsOnlyStatesStrictlyBetweenTheBounds)
{
    struct Case
    {
        double state;
        bool kept;
    };

    // The limits apply to the magnitude and are themselves excluded: 2e-15 stays, 1e-15 becomes 0.
    // Rejected values are replaced by zero, not clamped to the nearest limit.
    const Case cases[] = {
        { 2.0e-15, true },
        { -2.0e-15, true },
        { 0.5, true },
        { 9.0e14, true },
        { 1.0e-15, false },
        { -1.0e-15, false },
        { 1.0e15, false },
        { -1.0e15, false },
        { 1.0e-300, false },
        { std::numeric_limits<double>::infinity(), false },
        { std::numeric_limits<double>::quiet_NaN(), false },
    };

    for (const auto& c : cases)
    {
        for (auto& state : unit->allpassStates)
            state = c.state;

        unit->syncPosition = 100.0;
        // A sentinel: any write to the output despite the count of 0 would change it.
        float untouched = 7.0f;

        // No samples: nothing is written and the realignment stays pending, but the state is
        // still sanitised.
        unit->process (nullptr, nullptr, nullptr, nullptr, &untouched, 0);

        EXPECT_EQ (untouched, 7.0f);
        EXPECT_EQ (unit->syncPosition, 100.0);

        for (const auto state : unit->allpassStates)
        {
            if (c.kept)
                EXPECT_EQ (state, c.state);
            else
                EXPECT_EQ (state, 0.0) << c.state;
        }
    }
}

TEST_F (FrequencyShifterTest, FeedsBackItsLastOutputOnlyWithFeedback)
{
    // One sample from silence with a previous output of 1: with feedback 0 the chains see
    // nothing, with feedback 1 they see 0.69, exactly as if 0.69 had been the input.
    auto fedBack = std::make_unique<FrequencyShifter>();
    fedBack->prepare (sampleRate);
    fedBack->lastOutput = 1.0;
    unit->lastOutput = 1.0;

    const auto withoutFeedback = run (1, 0.0f, 0.0f, 0.0f);
    EXPECT_EQ (withoutFeedback[0], 0.0f);

    const float silence = 0.0f, zero = 0.0f, full = 1.0f;
    float withFeedback = 0.0f;
    fedBack->process (&silence, &zero, &full, nullptr, &withFeedback, 1);

    auto asInput = std::make_unique<FrequencyShifter>();
    asInput->prepare (sampleRate);
    // Silence plus 0.69 x feedback 1 x last output 1 gives 0.69. Both units start at phase 0 with
    // empty filters, so their outputs can be compared directly.
    const auto input = 0.69f;
    float reference = 0.0f;
    asInput->process (&input, &zero, &zero, nullptr, &reference, 1);

    // Rules out the case in which both outputs agree merely because both are silent.
    EXPECT_NE (withFeedback, 0.0f);
    EXPECT_NEAR (withFeedback, reference, 1.0e-7f);
}

TEST_F (FrequencyShifterTest, NonFiniteInputIsForgottenAtTheEndOfTheBlock)
{
    for (const auto bad : { std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity() })
    {
        unit->reset();
        run (64, 0.5f, 5.0f);
        // The bad sample forms a block of its own, so the clean-up at the end of that block has
        // run before the state is inspected.
        run (1, bad, 5.0f);

        EXPECT_EQ (unit->lastOutput, 0.0);
        EXPECT_TRUE (std::isfinite (unit->phase));

        for (const auto sample : run (256, 0.5f, 5.0f))
            ASSERT_TRUE (std::isfinite (sample)) << bad;

        // Finite samples alone could also be silence; a nonzero one proves that the unit passes
        // signal again.
        EXPECT_NE (run (1, 0.5f, 5.0f)[0], 0.0f);
    }
}

TEST_F (FrequencyShifterTest, PhasesOutsideOneTurnAreBroughtBackBeforeTheLookup)
{
    constexpr auto infinity = std::numeric_limits<double>::infinity();

    struct Case
    {
        double phase;
        double expected;
        // A tolerance of 0 makes EXPECT_NEAR demand the exact value, as for the single-step wraps
        // and the phases replaced by 0.
        double tolerance;
    };

    // One wrap step covers what the oscillator reaches by itself and keeps its exact result;
    // anything further out is brought into the turn, and what is not a number starts at 0.
    const Case cases[] = {
        { 7.0, 7.0 - 2.0 * pi, 0.0 },
        { -1.0, -1.0 + 2.0 * pi, 0.0 },
        { 100.0, std::fmod (100.0, 2.0 * pi), 1.0e-12 },
        { -50.0, std::fmod (-50.0, 2.0 * pi) + 2.0 * pi, 1.0e-12 },
        { 1.0e300, std::fmod (1.0e300, 2.0 * pi), 1.0e-12 },
        { infinity, 0.0, 0.0 },
        { -infinity, 0.0, 0.0 },
        { std::numeric_limits<double>::quiet_NaN(), 0.0, 0.0 },
    };

    for (const auto& c : cases)
    {
        unit->reset();
        unit->phase = c.phase;

        // With no shift the sample adds nothing to the phase, so what is read afterwards is the
        // wrapped value itself: 100 becomes about 5.752 and -50 about 0.265.
        const auto out = run (1, 0.5f, 0.0f);

        EXPECT_NEAR (unit->phase, c.expected, c.tolerance) << c.phase;
        EXPECT_TRUE (std::isfinite (out[0])) << c.phase;
    }

    // A shift, or an offset, far beyond anything a host should send.
    for (const auto frequency : { 1.0e30f, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN() })
    {
        unit->reset();

        for (const auto sample : run (16, 0.5f, frequency))
            ASSERT_TRUE (std::isfinite (sample)) << frequency;

        EXPECT_TRUE (std::isfinite (unit->phase)) << frequency;
    }

    // Converted straight to a table position, this offset would exceed even a 64-bit integer, so
    // it has to be brought into range before it becomes an index.
    const auto hugeOffset = 1.0e20f;
    unit->reset();

    for (const auto sample : run (16, 0.5f, 3.0f, 0.0f, &hugeOffset))
        ASSERT_TRUE (std::isfinite (sample));
}
