#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace vaskebrin
{
// The current preset is only the full path of a preset file; listeners hear of every change.
class PresetManager : public juce::ChangeBroadcaster
{
public:
    explicit PresetManager (juce::AudioProcessorValueTreeState& parameters);

    void setCurrentPresetPath (juce::String path);
    juce::String getCurrentPresetPath();
    juce::String getCurrentPresetName();

private:
    juce::AudioProcessorValueTreeState& parameters;
    juce::String currentPresetPath;

    JUCE_DECLARE_NON_COPYABLE (PresetManager)
};
} // namespace vaskebrin
