/*
 * Proves that the pipelined processing gives exactly the bits of the plain order, in which each
 * unit runs over the whole block before the next stage starts. A seeded session supplies blocks of
 * audio and automation, and two sets of units receive the same resets, positions and input. One
 * set runs in order, the other through the pipeline, and then both the audio and the units' memory
 * are compared. State carries over from block to block, so a deviation in a unit is caught even
 * before it can be heard.
 */
#include "processor/ShifterPipeline.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <optional>
#include <random>
#include <vector>

using namespace vaskebrin;

namespace
{
struct Units
{
    FrequencyShifter left[3];
    FrequencyShifter right[3];

    void prepare (double sampleRate)
    {
        for (auto* unit : all())
            unit->prepare (sampleRate);
    }

    // The pointers lead into this object, so they are valid only while it lives and stays in
    // place.
    std::vector<FrequencyShifter*> all()
    {
        return { left, left + 1, left + 2, right, right + 1, right + 2 };
    }
};

bool sameBits (const void* a, const void* b, size_t size)
{
    // An empty block may come with no storage at all, which memcmp must not be handed.
    return size == 0 || std::memcmp (a, b, size) == 0;
}

// Random but repeatable blocks of audio and automation, with the extremes a session reaches:
// blocks of 0 to 3 samples, stage and layout changes with their resets, realignments, full
// feedback, full stereo offset, and now and then a shift so fast that the phase leaves its
// turn within one sample.
class Session
{
public:
    explicit Session (unsigned seed) : random (seed) {}

    struct Block
    {
        int numStages = 1;
        bool stereo = true;
        bool reset = false;
        std::optional<double> syncPosition;
        std::vector<float> left, right, frequency, feedback, offset;
    };

    // Stage count, layout, time and the three glides carry over between calls, so a block depends
    // on all the blocks before it. The order of the random draws is part of the sequence: adding
    // or moving one changes every session that follows from a seed.
    Block next()
    {
        Block block;

        if (chance (0.1))
        {
            // The reset comes with every draw, even when it yields the same number of stages
            // again.
            numStages = pick (1, 3);
            block.reset = true;
        }

        // A change of layout draws no reset of its own, so the right units can resume with the
        // state of their last stereo block.
        if (chance (0.05))
            stereo = ! stereo;

        block.numStages = numStages;
        block.stereo = stereo;

        if (chance (0.15))
            block.syncPosition = uniform (0.0, 1.0e6);

        const auto count = chance (0.2) ? pick (0, 3) : pick (4, 700);
        // With a target of 200000 Hz and a glide starting at 0, the shift passes 48000 Hz after 28
        // samples, which is more than a full turn per sample at the test's rate.
        const auto frequencyTarget = chance (0.05) ? uniform (-2.0e5, 2.0e5) : uniform (-20.0, 20.0);
        const auto feedbackTarget = chance (0.3) ? 1.0 : uniform (0.0, 1.0);
        const auto offsetTarget = chance (0.3) ? (chance (0.5) ? 1.0 : -1.0) : uniform (-1.0, 1.0);

        for (int i = 0; i < count; ++i)
        {
            time += 1.0;
            block.left.push_back (static_cast<float> (0.5 * std::sin (0.031 * time) + uniform (-0.5, 0.5)));
            block.right.push_back (static_cast<float> (0.5 * std::sin (0.017 * time) + uniform (-0.5, 0.5)));
            // Each sample covers 1 % of the remaining distance. After 700 samples about 0.1 % is
            // left, while a block of 3 samples hardly moves, so the targets are often not reached.
            frequency += (frequencyTarget - frequency) * 0.01;
            feedback += (feedbackTarget - feedback) * 0.01;
            offset += (offsetTarget - offset) * 0.01;
            block.frequency.push_back (static_cast<float> (frequency));
            block.feedback.push_back (static_cast<float> (feedback));
            block.offset.push_back (static_cast<float> (offset));
        }

        return block;
    }

private:
    bool chance (double probability) { return uniform (0.0, 1.0) < probability; }
    int pick (int low, int high) { return std::uniform_int_distribution<int> (low, high) (random); }
    double uniform (double low, double high) { return std::uniform_real_distribution<double> (low, high) (random); }

    std::mt19937 random;
    int numStages = 3;
    bool stereo = true;
    double time = 0.0, frequency = 0.0, feedback = 0.0, offset = 0.0;
};

void startBlock (Units& units, const Session::Block& block)
{
    // Units that will not run in this block get the reset and the position too, which leaves
    // pending state in idle units for later blocks with more stages.
    for (auto* unit : units.all())
    {
        if (block.reset)
            unit->reset();

        if (block.syncPosition)
            unit->syncPosition = *block.syncPosition;
    }
}

void runInOrder (Units& units, const Session::Block& block, float* left, float* right)
{
    const auto count = static_cast<int> (block.left.size());

    for (int k = 0; k < block.numStages; ++k)
    {
        // Works in place: the output of stage k is the input of stage k + 1. The left side takes
        // no stereo offset, hence the null pointer.
        units.left[k].processSamples (left, block.frequency.data(), block.feedback.data(), nullptr, left, count);

        if (block.stereo)
            units.right[k].processSamples (right, block.frequency.data(), block.feedback.data(), block.offset.data(), right, count);
    }
}

void sanitiseRunUnits (Units& units, const Session::Block& block)
{
    // Covers exactly the units that runInOrder ran, so idle ones keep their state untouched.
    for (int k = 0; k < block.numStages; ++k)
    {
        units.left[k].sanitiseState();

        if (block.stereo)
            units.right[k].sanitiseState();
    }
}
} // namespace

TEST (ShifterPipelineTest, MatchesTheUnitsRunOneAfterAnotherBitForBit)
{
    for (const auto flushDenormals : { true, false })
    {
        SCOPED_TRACE (flushDenormals ? "denormals flushed" : "denormals kept");
        // Lives until the end of this round and then restores the previous floating-point mode, so
        // the second round runs with denormals kept.
        std::optional<juce::ScopedNoDenormals> noDenormals;

        if (flushDenormals)
            noDenormals.emplace();

        // make_unique value-initialises Units, which has no constructor of its own, so the memory
        // starts as zeros, padding included. The byte comparison of whole units below relies on
        // that.
        auto reference = std::make_unique<Units>();
        auto pipelined = std::make_unique<Units>();
        reference->prepare (48000.0);
        pipelined->prepare (48000.0);

        Session session (flushDenormals ? 7u : 11u);

        for (int blockIndex = 0; blockIndex < 1500; ++blockIndex)
        {
            const auto block = session.next();
            const auto count = static_cast<int> (block.left.size());
            auto referenceLeft = block.left, referenceRight = block.right;
            auto pipelinedLeft = block.left, pipelinedRight = block.right;

            startBlock (*reference, block);
            startBlock (*pipelined, block);

            runInOrder (*reference, block, referenceLeft.data(), referenceRight.data());
            ShifterPipeline::process (pipelined->left,
                                      block.stereo ? pipelined->right : nullptr,
                                      block.numStages,
                                      pipelinedLeft.data(),
                                      pipelinedRight.data(),
                                      block.frequency.data(),
                                      block.feedback.data(),
                                      block.offset.data(),
                                      count);

            sanitiseRunUnits (*reference, block);
            sanitiseRunUnits (*pipelined, block);

            const auto bytes = block.left.size() * sizeof (float);
            ASSERT_TRUE (sameBits (referenceLeft.data(), pipelinedLeft.data(), bytes)) << "block " << blockIndex;
            // In a mono block the reference leaves the right channel alone, so this also checks
            // that the pipeline does not write to it.
            ASSERT_TRUE (sameBits (referenceRight.data(), pipelinedRight.data(), bytes)) << "block " << blockIndex;

            // Goes over all three stages, not just those that ran, so a pipeline that touched an
            // idle unit would fail. Comparing raw memory works only as long as a unit holds no
            // address of its own data, which would differ between the two sets.
            for (int k = 0; k < 3; ++k)
            {
                ASSERT_TRUE (sameBits (&reference->left[k], &pipelined->left[k], sizeof (FrequencyShifter))) << "block " << blockIndex << ", left unit " << k;
                ASSERT_TRUE (sameBits (&reference->right[k], &pipelined->right[k], sizeof (FrequencyShifter))) << "block " << blockIndex << ", right unit " << k;
            }
        }
    }
}
