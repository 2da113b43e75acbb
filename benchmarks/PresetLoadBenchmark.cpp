// Time to load the worst preset file the plug-in accepts: one at the size limit whose one
// element carries as many distinct attribute names as fit, which the framework's parser and
// value tree handle slower than the text grows. It runs on the message thread when the preset
// bar steps to it, so it should stay well below 20 ms.

#include "processor/VaskebrinTemplateAudioProcessor.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace vaskebrin;

namespace
{
std::string worstAcceptedPreset()
{
    const std::string start ("<Vaskebrin product=\"Kelvo v2\"><Parameters><PARAM id=\"Mix\" value=\"25\"");
    const std::string end ("/></Parameters></Vaskebrin>");

    auto text = start;

    for (int index = 0;; ++index)
    {
        const auto attribute = " a" + std::to_string (index) + "=\"\"";

        if (text.size() + attribute.size() + end.size() > kMaximumPresetSize)
            break;

        text += attribute;
    }

    text += end;
    return text + std::string (kMaximumPresetSize - text.size(), ' ');
}

void loadWorstAcceptedPreset (benchmark::State& state)
{
    const juce::TemporaryFile preset (".vk");
    const auto text = worstAcceptedPreset();
    preset.getFile().replaceWithData (text.data(), text.size());

    VaskebrinTemplateAudioProcessor processor;

    for (auto _ : state)
        processor.presetManager.loadPreset (preset.getFile());

    if (processor.presetManager.getCurrentPresetPath() != preset.getFile().getFullPathName())
        state.SkipWithError ("the preset did not load");

    state.counters["bytes"] = static_cast<double> (preset.getFile().getSize());
}
} // namespace

int main (int argc, char** argv)
{
    const juce::ScopedJuceInitialiser_GUI framework;

    benchmark::RegisterBenchmark ("loadPreset/WorstAccepted", loadWorstAcceptedPreset)->Unit (benchmark::kMillisecond);

    benchmark::Initialize (&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
