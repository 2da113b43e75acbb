#pragma once

#include "processor/FrequencyShifter.h"

namespace vaskebrin
{
// Runs one to three shifter stages per channel in series, in place, with exactly the results of
// running each unit's processSamples() one stage after the other. A single unit spends most of
// each sample waiting for its own previous output (the feedback), so the pipeline interleaves:
// while stage k works on sample i, stage k + 1 works on sample i - 1, and the left and right
// units of a stage, chain A and chain B, share the lanes of AVX registers. On a processor
// without AVX the stages run in the plain order. The units are not sanitised here.
class ShifterPipeline
{
public:
    // right is null for a mono output, and only the left units run then. The right units take
    // phaseOffset (in half turns) as their offset, the left units none.
    static void process (FrequencyShifter* left,
                         FrequencyShifter* right,
                         int numStages,
                         float* wetLeft,
                         float* wetRight,
                         const float* frequency,
                         const float* feedback,
                         const float* phaseOffset,
                         int count) noexcept;
};
} // namespace vaskebrin
