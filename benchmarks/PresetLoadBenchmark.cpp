// Time to load the worst preset file the plug-in accepts: one at the size limit whose one
// element carries as many distinct attribute names as the plug-in still takes, which the
// framework's parser and value tree handle slower than the text grows. It runs on the message
// thread when the preset bar steps to it, so it should stay well below 20 ms.

#include "processor/VaskebrinTemplateAudioProcessor.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace vaskebrin;

namespace
{
// The file holds the attributes, and blanks up to the size limit after its root.
std::string presetWithAttributes (int count)
{
    std::string text ("<Vaskebrin product=\"Kelvo v2\"><Parameters><PARAM id=\"Mix\" value=\"25\"");

    for (int index = 0; index < count; ++index)
        text += " a" + std::to_string (index) + "=\"\"";

    text += "/></Parameters></Vaskebrin>";
    return text.size() <= kMaximumPresetSize ? text + std::string (kMaximumPresetSize - text.size(), ' ') : std::string();
}

bool loads (const juce::File& file, const std::string& text)
{
    VaskebrinTemplateAudioProcessor processor;
    file.replaceWithData (text.data(), text.size());
    processor.presetManager.loadPreset (file);
    return processor.presetManager.getCurrentPresetPath() == file.getFullPathName();
}

// The plug-in refuses a preset whose written forms would not fit its own bound, which the
// written form's line breaks and indentation reach before the file's size does: the largest
// count that still loads is searched for.
std::string worstAcceptedPreset (const juce::File& file)
{
    int accepted = 0, refused = static_cast<int> (kMaximumPresetSize);

    while (refused - accepted > 1)
    {
        const auto middle = (accepted + refused) / 2;
        const auto text = presetWithAttributes (middle);

        if (! text.empty() && loads (file, text))
            accepted = middle;
        else
            refused = middle;
    }

    return presetWithAttributes (accepted);
}

void loadWorstAcceptedPreset (benchmark::State& state)
{
    const juce::TemporaryFile preset (".vk");
    const auto text = worstAcceptedPreset (preset.getFile());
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
