#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace vaskebrin
{
// Real presets and state chunks hold about a kilobyte; anything beyond this is refused before
// it is parsed, so the worst accepted file still parses in milliseconds.
constexpr size_t kMaximumPresetSize = 64 * 1024;

// The current preset is only the full path of a preset file; listeners hear of every change.
// Everything runs on the message thread except the state element, which hosts ask for and
// hand back on a thread of their choosing.
class PresetManager : public juce::ChangeBroadcaster
{
public:
    explicit PresetManager (juce::AudioProcessorValueTreeState& parameters);

    // The preset files in the current preset's folder, in the order the file system lists them.
    juce::Array<juce::File> getPresetList() const;

    void loadPreset (juce::File file);
    void savePreset (juce::File file);

    // Step through the sorted listing, wrapping at both ends, past entries that do not load;
    // the default preset when the current one is not in it.
    void loadNextPreset();
    void loadPreviousPreset();

    void setCurrentPresetPath (juce::String path);
    juce::String getCurrentPresetPath() const;
    juce::String getCurrentPresetName() const;

    void showAlertForPreset (juce::String presetName);

    juce::XmlElement getStateXml();
    void setStateXml (const juce::XmlElement* state);

private:
    enum class LoadOutcome
    {
        loaded,
        notLoaded,
        otherProduct
    };

    static juce::Array<juce::File> listPresetsBeside (const juce::File& preset);
    LoadOutcome loadPresetIfValid (const juce::File& file);
    void loadNeighbourPreset (int step);

    juce::AudioProcessorValueTreeState& parameters;
    juce::String currentPresetPath;

    // The host may store or read the path on its own thread while the preset bar reads it.
    mutable juce::CriticalSection pathLock;

    JUCE_DECLARE_NON_COPYABLE (PresetManager)
};
} // namespace vaskebrin
