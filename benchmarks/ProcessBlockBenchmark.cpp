// Speed of the audio path as a real-time factor: seconds of audio processed per second of CPU.
// Beside processBlock, the same Triple stereo work runs as the six units one after the other
// through their own process(), which is what the pipelined stages must beat; the ratio is
// printed at the end.

#include "processor/ParameterIdentifiers.h"
#include "processor/ShifterPipeline.h"
#include "processor/VaskebrinTemplateAudioProcessor.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <iomanip>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace vaskebrin;

namespace
{
// The units are prepared at this rate and the factor is worked out from it, so both must use this
// one value.
constexpr double sampleRate = 48000.0;

// Writes a sine of amplitude 0.5 that advances 0.05 radians a sample, about 382 Hz at 48000 Hz.
// Channel 1 runs seven samples ahead of channel 0, so the two sides do not carry the same signal.
void fillInput (juce::AudioBuffer<float>& buffer)
{
    for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
        for (int i = 0; i < buffer.getNumSamples(); ++i)
            buffer.setSample (channel, i, 0.5f * std::sin (0.05f * static_cast<float> (i + 7 * channel)));
}

// Stores the seconds of audio processed, which kIsRate makes the library divide by the measured
// time. A block of 512 is about 10.67 ms, so 1000 iterations hold about 10.67 s; done in 0.1 s,
// they report about 107. Call it after the timing loop, when the iteration count is final.
void reportRealTimeFactor (benchmark::State& state, int blockSize)
{
    state.counters["realtime_factor"] = benchmark::Counter (static_cast<double> (state.iterations()) * blockSize / sampleRate,
                                                            benchmark::Counter::kIsRate);
}

// Times the whole processor in one mode, layout and block size. Construction, preparation and
// warm-up stay before the loop, so only the input copy and the call itself are timed.
void processBlock (benchmark::State& state, int mode, bool stereo, int blockSize)
{
    auto processor = std::make_unique<VaskebrinTemplateAudioProcessor>();
    const auto set = stereo ? juce::AudioChannelSet::stereo() : juce::AudioChannelSet::mono();
    juce::AudioProcessor::BusesLayout layout;
    layout.inputBuses.add (set);
    layout.outputBuses.add (set);
    // The layout is set before prepareToPlay, so that the processor prepares for the channel count
    // of the buffers below.
    processor->setBusesLayout (layout);
    // A host value is normalised, so the mode index is divided by 2: Single's 0 becomes 0.0 and
    // Triple's 2 becomes 1.0.
    processor->parameters.getParameter (kParameter_Mode)->setValueNotifyingHost (static_cast<float> (mode) / 2.0f);
    processor->prepareToPlay (sampleRate, blockSize);

    juce::AudioBuffer<float> input (set.size(), blockSize), buffer (set.size(), blockSize);
    fillInput (input);
    juce::MidiBuffer midi;

    // Past the first block's glide and reset, as in a running session.
    for (int warmUp = 0; warmUp < 4; ++warmUp)
    {
        buffer.makeCopyOf (input, true);
        processor->processBlock (buffer, midi);
    }

    for (auto _ : state)
    {
        // processBlock works in place, so without this copy each pass would process the last
        // pass's output. Passing true keeps the memory already allocated, so no allocation is
        // timed.
        buffer.makeCopyOf (input, true);
        processor->processBlock (buffer, midi);
        // Counts the output as used, so that the compiler cannot drop the work that leads to it.
        benchmark::DoNotOptimize (buffer.getReadPointer (0));
    }

    reportRealTimeFactor (state, blockSize);
}

// The Triple stereo stages alone, over the buffers that processBlock hands them.
struct TripleStereoStages
{
    // The control arrays hold one value for each sample and stay constant, so every iteration asks
    // for the same work.
    explicit TripleStereoStages (int blockSize)
        : input (2, blockSize),
          wet (2, blockSize),
          frequency (static_cast<size_t> (blockSize), 0.5f),
          feedback (static_cast<size_t> (blockSize), 0.75f),
          stereo (static_cast<size_t> (blockSize), 0.0f)
    {
        fillInput (input);

        for (auto* unit : { left, left + 1, left + 2, right, right + 1, right + 2 })
            unit->prepare (sampleRate);
    }

    // Three units a side, run in index order. Their state carries on from one iteration to the
    // next, as it would between blocks.
    FrequencyShifter left[3], right[3];
    juce::AudioBuffer<float> input, wet;
    std::vector<float> frequency, feedback, stereo;
};

// Either the six units one after the other through their own process(), or the pipeline.
void tripleStereoStages (benchmark::State& state, int blockSize, bool pipelined)
{
    // Denormal numbers are flushed to zero for the whole run, as arithmetic on them can be far
    // slower and would skew the comparison.
    juce::ScopedNoDenormals noDenormals;
    auto stages = std::make_unique<TripleStereoStages> (blockSize);
    const auto* const frequency = stages->frequency.data();
    const auto* const feedback = stages->feedback.data();
    const auto* const stereo = stages->stereo.data();

    for (auto _ : state)
    {
        // Both variants overwrite wet, so it is filled again from the untouched input in each
        // iteration.
        stages->wet.makeCopyOf (stages->input, true);
        auto* wetLeft = stages->wet.getWritePointer (0);
        auto* wetRight = stages->wet.getWritePointer (1);

        if (pipelined)
            ShifterPipeline::process (stages->left, stages->right, 3, wetLeft, wetRight, frequency, feedback, stereo, blockSize);

        // In the unit variant, stage k runs over the whole block on both sides before stage k + 1
        // reads what it wrote. In the pipelined one the audio is already done, and the loop only
        // tidies each unit's state, inside the timed part.
        for (int k = 0; k < 3; ++k)
        {
            if (pipelined)
            {
                stages->left[k].sanitiseState();
                stages->right[k].sanitiseState();
            }
            else
            {
                // The same pointer goes in twice, so each stage works in place. The left side
                // passes null where the right passes the stereo array.
                stages->left[k].process (wetLeft, frequency, feedback, nullptr, wetLeft, blockSize);
                stages->right[k].process (wetRight, frequency, feedback, stereo, wetRight, blockSize);
            }
        }

        benchmark::DoNotOptimize (wetLeft);
    }

    reportRealTimeFactor (state, blockSize);
}

// Prints the usual console table and also keeps each run's factor, so that ratios can be formed
// once all runs are over.
class RealTimeFactorReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns (const std::vector<Run>& runs) override
    {
        // at() needs the counter to exist, so every benchmark registered here has to end with
        // reportRealTimeFactor.
        for (const auto& run : runs)
            factors[run.benchmark_name()] = run.counters.at ("realtime_factor").value;

        ConsoleReporter::ReportRuns (runs);
    }

    // A higher factor is faster, so 90 against a baseline of 60 prints 1.50. A command-line filter
    // can leave either name out, and then nothing is printed.
    void printRatio (const std::string& name, const std::string& baseline) const
    {
        const auto fast = factors.find (name);
        const auto slow = factors.find (baseline);

        if (fast != factors.end() && slow != factors.end())
            std::cout << std::fixed << std::setprecision (2) << name << " runs " << fast->second / slow->second
                      << " times as fast as " << baseline << "\n";
    }

private:
    std::map<std::string, double> factors;
};
} // namespace

int main (int argc, char** argv)
{
    // Lives for the whole of main, because the processors made during the runs need the framework
    // initialised.
    const juce::ScopedJuceInitialiser_GUI framework;

    const struct
    {
        const char* name;
        int mode;
    } modes[] = { { "Single", 0 }, { "Triple", 2 } };

    for (const auto& mode : modes)
        for (const auto stereo : { false, true })
            for (const auto blockSize : { 64, 512 })
            {
                // Builds names such as processBlock/Triple/Stereo/512. The ratios at the end look
                // the factors up by these exact strings.
                const auto name = std::string ("processBlock/") + mode.name + (stereo ? "/Stereo/" : "/Mono/") + std::to_string (blockSize);
                benchmark::RegisterBenchmark (name.c_str(), processBlock, mode.mode, stereo, blockSize);
            }

    for (const auto blockSize : { 64, 512 })
    {
        benchmark::RegisterBenchmark (("UnitsOneAfterAnother/Triple/Stereo/" + std::to_string (blockSize)).c_str(), tripleStereoStages, blockSize, false);
        benchmark::RegisterBenchmark (("PipelinedStages/Triple/Stereo/" + std::to_string (blockSize)).c_str(), tripleStereoStages, blockSize, true);
    }

    benchmark::Initialize (&argc, argv);

    RealTimeFactorReporter reporter;
    benchmark::RunSpecifiedBenchmarks (&reporter);

    // These sizes must match the ones registered above, or the lookup finds no factor and the
    // ratio is left out.
    for (const auto* blockSize : { "64", "512" })
    {
        const std::string baseline = std::string ("UnitsOneAfterAnother/Triple/Stereo/") + blockSize;
        reporter.printRatio (std::string ("processBlock/Triple/Stereo/") + blockSize, baseline);
        reporter.printRatio (std::string ("PipelinedStages/Triple/Stereo/") + blockSize, baseline);
    }

    benchmark::Shutdown();
    return 0;
}
