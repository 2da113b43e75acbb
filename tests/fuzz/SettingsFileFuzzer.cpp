#include "presets/PreferenceManager.h"

#include <juce_events/juce_events.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace
{
class SettingsFileFuzzer
{
public:
    SettingsFileFuzzer()
    {
        home.deleteRecursively();
        settingsFile.getParentDirectory().createDirectory();
    }

    // Hands arbitrary bytes to the settings reader as the user's settings file, then stores a
    // scale. A write either reaches the file or leaves it exactly as it was.
    void run (const std::uint8_t* data, std::size_t size)
    {
        const juce::MemoryBlock bytes (data, size);
        settingsFile.replaceWithData (data, size);

        bool written = false;

        {
            vaskebrin::PreferenceManager preferences;
            preferences.getPreference (vaskebrin::kEditorScaleKey, 1.0);
            written = preferences.setPreference (vaskebrin::kEditorScaleKey, 1.5);
        }

        juce::MemoryBlock after;
        settingsFile.loadFileAsData (after);

        if (! written && after != bytes)
            std::abort();

        if (written && vaskebrin::PreferenceManager().getPreference (vaskebrin::kEditorScaleKey, 1.0) != 1.5)
            std::abort();
    }

private:
    // Before the framework starts: the settings file lives in the home folder.
    const juce::File home = [] {
        const auto folder = juce::File::getCurrentWorkingDirectory().getChildFile ("home");
        setenv ("HOME", folder.getFullPathName().toRawUTF8(), 1);
        return folder;
    }();
    const juce::File settingsFile = home.getChildFile ("Vaskebrin/Kelvo v2/Kelvo v2.settings");
    const juce::ScopedJuceInitialiser_GUI framework;
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, std::size_t size)
{
    // Never destroyed: the framework's own statics may already be gone at exit.
    static auto* fuzzer = new SettingsFileFuzzer();
    fuzzer->run (data, size);
    return 0;
}
