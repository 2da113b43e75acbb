#include "processor/ShifterPipeline.h"

#include <cstddef>
#include <initializer_list>

#if defined(__GNUC__) && defined(__x86_64__)
    #include <immintrin.h>
    #define KELVO_SHIFTER_PIPELINE_AVX 1
    #define KELVO_AVX __attribute__ ((target ("avx")))
#else
    #define KELVO_SHIFTER_PIPELINE_AVX 0
#endif

namespace vaskebrin
{
namespace
{
struct Channels
{
    FrequencyShifter* left;
    FrequencyShifter* right;
    float* wetLeft;
    float* wetRight;
    const float* frequency;
    const float* feedback;
    const float* phaseOffset;
};

// The plain order: stage k runs samples [start, start + length) of both channels.
void runStage (const Channels& channels, int stage, int start, int length) noexcept
{
    channels.left[stage].processSamples (channels.wetLeft + start,
                                         channels.frequency + start,
                                         channels.feedback + start,
                                         nullptr,
                                         channels.wetLeft + start,
                                         length);

    if (channels.right != nullptr)
        channels.right[stage].processSamples (channels.wetRight + start,
                                              channels.frequency + start,
                                              channels.feedback + start,
                                              channels.phaseOffset + start,
                                              channels.wetRight + start,
                                              length);
}

#if KELVO_SHIFTER_PIPELINE_AVX
// Asked once when the module loads, never on the audio thread. Without AVX the stages run in the
// plain order.
const bool avxAvailable = []
{
    __builtin_cpu_init();
    return __builtin_cpu_supports ("avx") != 0;
}();

// Rare: kept out of the loop's code.
__attribute__ ((cold, noinline)) __m128d bringIntoTurn (__m128d value, __m128d turn) noexcept
{
    alignas (16) double values[2];
    alignas (16) double turns[2];
    _mm_store_pd (values, value);
    _mm_store_pd (turns, turn);

    for (int lane = 0; lane < 2; ++lane)
        if (! (values[lane] >= 0.0 && values[lane] <= turns[lane]))
            values[lane] = FrequencyShifter::bringIntoTurn (values[lane], turns[lane]);

    return _mm_load_pd (values);
}

// FrequencyShifter::wrapPhase, lane by lane.
KELVO_AVX inline __m128d wrapPhase (__m128d value, __m128d turn) noexcept
{
    const auto zero = _mm_setzero_pd();
    const auto below = _mm_blendv_pd (value, _mm_add_pd (value, turn), _mm_cmplt_pd (value, zero));
    value = _mm_blendv_pd (below, _mm_sub_pd (value, turn), _mm_cmpge_pd (value, turn));

    const auto inTurn = _mm_and_pd (_mm_cmpge_pd (value, zero), _mm_cmple_pd (value, turn));

    if (_mm_movemask_pd (inTurn) != 3)
        return bringIntoTurn (value, turn);

    return value;
}

KELVO_AVX inline __m128d pairOf (double left, double right) noexcept
{
    return _mm_set_pd (right, left);
}

// The left and right units of one stage. The oscillator runs in two lanes (left, right); the
// sections run in four, chain A of both units in the low half and chain B in the high half. In
// mono both units are the left one and every lane pair computes the same values, so writing
// both back is harmless.
struct StageLanes
{
    FrequencyShifter* units[2];
    __m256d coefficients[FrequencyShifter::numSectionsPerChain];
    __m256d states[FrequencyShifter::numSectionsPerChain];
    __m256d chains;
    __m128d lastOutput, phase, fullTurn, phaseIncrement, tableIndexScale;

    KELVO_AVX void load (FrequencyShifter& left, FrequencyShifter& right) noexcept
    {
        units[0] = &left;
        units[1] = &right;

        for (int k = 0; k < FrequencyShifter::numSectionsPerChain; ++k)
        {
            const auto b = k + FrequencyShifter::numSectionsPerChain;
            coefficients[k] = _mm256_set_pd (right.allpassCoefficients[b], left.allpassCoefficients[b], right.allpassCoefficients[k], left.allpassCoefficients[k]);
            states[k] = _mm256_set_pd (right.allpassStates[b], left.allpassStates[b], right.allpassStates[k], left.allpassStates[k]);
        }

        lastOutput = pairOf (left.lastOutput, right.lastOutput);
        phase = pairOf (left.phase, right.phase);
        fullTurn = pairOf (left.fullTurn, right.fullTurn);
        phaseIncrement = pairOf (left.phaseIncrement, right.phaseIncrement);
        tableIndexScale = pairOf (left.tableIndexScale, right.tableIndexScale);
    }

    KELVO_AVX void storeBack() const noexcept
    {
        for (int k = 0; k < FrequencyShifter::numSectionsPerChain; ++k)
        {
            alignas (32) double lanes[4];
            _mm256_store_pd (lanes, states[k]);

            for (int unit = 0; unit < 2; ++unit)
            {
                units[unit]->allpassStates[k] = lanes[unit];
                units[unit]->allpassStates[k + FrequencyShifter::numSectionsPerChain] = lanes[2 + unit];
            }
        }

        alignas (16) double lastOutputs[2], phases[2];
        _mm_store_pd (lastOutputs, lastOutput);
        _mm_store_pd (phases, phase);

        for (int unit = 0; unit < 2; ++unit)
        {
            units[unit]->lastOutput = lastOutputs[unit];
            units[unit]->phase = phases[unit];
        }
    }

    // Section k of both chains of both units.
    KELVO_AVX void runSection (int k) noexcept
    {
        const auto w = _mm256_sub_pd (chains, _mm256_mul_pd (coefficients[k], states[k]));
        chains = _mm256_add_pd (_mm256_mul_pd (coefficients[k], w), states[k]);
        states[k] = w;
    }

    // Interpolated lookup of both units' tables.
    KELVO_AVX void lookUp (__m128d lookupPhase, __m128d& sine, __m128d& cosine) const noexcept
    {
        const auto j = _mm_mul_pd (lookupPhase, tableIndexScale);
        const auto n = _mm_cvttpd_epi32 (j);
        const auto r = _mm_sub_pd (j, _mm_cvtepi32_pd (n));
        const int entries[2] = { _mm_cvtsi128_si32 (n), _mm_cvtsi128_si32 (_mm_srli_epi64 (n, 32)) };

        sine = interpolate (units[0]->sinTable + entries[0], units[1]->sinTable + entries[1], r);
        cosine = interpolate (units[0]->cosTable + entries[0], units[1]->cosTable + entries[1], r);
    }

    KELVO_AVX static __m128d interpolate (const double* left, const double* right, __m128d r) noexcept
    {
        const auto leftPair = _mm_loadu_pd (left);
        const auto rightPair = _mm_loadu_pd (right);
        const auto atEntry = _mm_unpacklo_pd (leftPair, rightPair);
        const auto atNext = _mm_unpackhi_pd (leftPair, rightPair);
        return _mm_add_pd (atEntry, _mm_mul_pd (_mm_sub_pd (atNext, atEntry), r));
    }

    // sine x B + cosine x A of both units.
    KELVO_AVX __m128d output (__m128d sine, __m128d cosine) const noexcept
    {
        const auto products = _mm256_mul_pd (chains, _mm256_set_m128d (sine, cosine));
        return _mm_add_pd (_mm256_extractf128_pd (products, 1), _mm256_castpd256_pd128 (products));
    }
};

// Ticks [firstTick, endTick): at tick t, stage k runs sample t - k of both channels. Each stage
// reads its input from the wet buffer, where the stage before wrote it one tick earlier. Within a
// tick the stages' sections are written side by side, so that the processor overlaps the long
// chains of different stages instead of waiting out one after the other.
template <int numStages>
KELVO_AVX void runInterleaved (const Channels& channels, int firstTick, int endTick) noexcept
{
    constexpr auto lanes = static_cast<size_t> (numStages);
    auto* const right = channels.right != nullptr ? channels.right : channels.left;
    auto* const wetRight = channels.right != nullptr ? channels.wetRight : channels.wetLeft;
    const auto* const offsets = channels.right != nullptr ? channels.phaseOffset : nullptr;

    StageLanes stages[lanes];

    for (int k = 0; k < numStages; ++k)
        stages[k].load (channels.left[k], right[k]);

    const auto gain = _mm_set1_pd (FrequencyShifter::feedbackGain);
    // The left lane adds nothing, so it never takes the slow repair in wrapPhase.
    const auto halfTurnsToRadians = pairOf (0.0, FrequencyShifter::pi);
    const auto twoPi = _mm_set1_pd (FrequencyShifter::twoPi);
    const auto rightLane = _mm_castsi128_pd (_mm_set_epi64x (-1, 0));

    for (int t = firstTick; t < endTick; ++t)
    {
        __m128d sine[lanes], cosine[lanes];

        for (int k = 0; k < numStages; ++k)
        {
            auto& stage = stages[k];
            const auto i = t - k;

            const auto input = pairOf (static_cast<double> (channels.wetLeft[i]), static_cast<double> (wetRight[i]));
            const auto feedback = _mm_set1_pd (static_cast<double> (channels.feedback[i]));
            const auto x = _mm_add_pd (input, _mm_mul_pd (_mm_mul_pd (feedback, gain), stage.lastOutput));
            stage.chains = _mm256_set_m128d (x, x);

            stage.phase = wrapPhase (stage.phase, stage.fullTurn);

            auto lookupPhase = stage.phase;

            if (offsets != nullptr)
            {
                const auto offset = _mm_set1_pd (static_cast<double> (offsets[i]));
                const auto shifted = _mm_add_pd (stage.phase, _mm_mul_pd (offset, halfTurnsToRadians));
                lookupPhase = _mm_blendv_pd (stage.phase, wrapPhase (shifted, twoPi), rightLane);
            }

            stage.lookUp (lookupPhase, sine[k], cosine[k]);

            const auto frequency = _mm_set1_pd (static_cast<double> (channels.frequency[i]));
            stage.phase = _mm_add_pd (stage.phase, _mm_mul_pd (frequency, stage.phaseIncrement));
        }

        for (int section = 0; section < FrequencyShifter::numSectionsPerChain; ++section)
            for (int k = 0; k < numStages; ++k)
                stages[k].runSection (section);

        for (int k = 0; k < numStages; ++k)
        {
            const auto i = t - k;
            const auto y = _mm_cvtpd_ps (stages[k].output (sine[k], cosine[k]));
            stages[k].lastOutput = _mm_cvtps_pd (y);
            channels.wetLeft[i] = _mm_cvtss_f32 (y);
            wetRight[i] = _mm_cvtss_f32 (_mm_movehdup_ps (y));
        }
    }

    for (const auto& stage : stages)
        stage.storeBack();
}

void runPipelined (const Channels& channels, int numStages, int count) noexcept
{
    const auto lastStage = numStages - 1;

    // A unit realigns before its first sample and never again within the block; doing it here
    // keeps the check out of the interleaved loop.
    for (int stage = 0; stage < numStages; ++stage)
        for (auto* unit : { channels.left + stage, channels.right != nullptr ? channels.right + stage : nullptr })
            if (unit != nullptr && unit->syncPosition >= 0.0)
                unit->realign (channels.frequency[0]);

    // Until every stage has a sample to work on, and again once the first stages are done, the
    // stages run one after the other.
    for (int stage = 0; stage < lastStage; ++stage)
        runStage (channels, stage, 0, lastStage - stage);

    if (numStages == 1)
        runInterleaved<1> (channels, lastStage, count);
    else if (numStages == 2)
        runInterleaved<2> (channels, lastStage, count);
    else
        runInterleaved<3> (channels, lastStage, count);

    for (int stage = 1; stage <= lastStage; ++stage)
        runStage (channels, stage, count - stage, stage);
}
#endif
} // namespace

void ShifterPipeline::process (FrequencyShifter* left,
                               FrequencyShifter* right,
                               int numStages,
                               float* wetLeft,
                               float* wetRight,
                               const float* frequency,
                               const float* feedback,
                               const float* phaseOffset,
                               int count) noexcept
{
    const Channels channels { left, right, wetLeft, wetRight, frequency, feedback, phaseOffset };

#if KELVO_SHIFTER_PIPELINE_AVX
    if (avxAvailable && numStages >= 1 && numStages <= 3 && count >= numStages)
    {
        runPipelined (channels, numStages, count);
        return;
    }
#endif

    for (int stage = 0; stage < numStages; ++stage)
        runStage (channels, stage, 0, count);
}
} // namespace vaskebrin
