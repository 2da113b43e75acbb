#include "processor/VaskebrinTemplateAudioProcessor.h"
#include "support/DisplayErrors.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace juce
{
// The framework's own dispatch step (see tests/support/MessagePump.cpp).
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
} // namespace juce

namespace
{
class PresetFileFuzzer
{
public:
    PresetFileFuzzer()
    {
        // Runs under a virtual X server without a window manager.
        vaskebrin::test::ignoreDisplayErrors();

        folder.deleteRecursively();
        folder.createDirectory();
    }

    void run (const std::uint8_t* data, std::size_t size)
    {
        const auto file = folder.getChildFile ("Fuzzed.vk");
        file.replaceWithData (data, size);
        processor.presetManager.loadPreset (file);

        // Whatever the file said, the audio thread must never read a value that is not a number.
        for (const auto* parameter : processor.getParameters())
            if (std::isnan (parameter->getValue()))
                std::abort();

        closeWarnings();
    }

private:
    // A file of another product opens a warning box; it goes as a user's click would take it.
    static void closeWarnings()
    {
        auto& desktop = juce::Desktop::getInstance();

        for (auto index = desktop.getNumComponents(); --index >= 0;)
            if (auto* alert = dynamic_cast<juce::AlertWindow*> (desktop.getComponent (index)))
                alert->exitModalState (0);

        while (juce::dispatchNextMessageOnSystemQueue (true))
        {
        }
    }

    const juce::ScopedJuceInitialiser_GUI framework;
    const juce::File folder = juce::File::getCurrentWorkingDirectory().getChildFile ("preset-files");
    VaskebrinTemplateAudioProcessor processor;
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, std::size_t size)
{
    // Never destroyed: the framework's own statics may already be gone at exit.
    static auto* fuzzer = new PresetFileFuzzer();
    fuzzer->run (data, size);
    return 0;
}
