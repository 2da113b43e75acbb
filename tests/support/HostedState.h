#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace vaskebrin::test
{
// What a test hands the hosted plug-in and reads back: the state that the framework's VST3
// host saves for it, the plug-in's own chunk inside that, and preset files.
juce::MemoryBlock saveState (juce::AudioPluginInstance& instance);

void restoreState (juce::AudioPluginInstance& instance, const juce::MemoryBlock& state);

// The host keeps the plug-in's chunk in base64 inside an element of its own.
std::unique_ptr<juce::XmlElement> pluginStateIn (const juce::MemoryBlock& hostState);

// The host state with the plug-in's own chunk replaced: by the element as the framework
// writes it, or by the text as it stands.
juce::MemoryBlock withPluginState (const juce::MemoryBlock& hostState, const juce::XmlElement& pluginState);
juce::MemoryBlock withPluginText (const juce::MemoryBlock& hostState, const juce::String& pluginStateText);

// The host state with the plug-in's current preset path replaced.
juce::MemoryBlock withPresetPath (const juce::MemoryBlock& hostState, const juce::String& path);

// The text of a preset file that sets Mix alone.
juce::String presetSettingMix (int mix);

// A folder that one click of next steps through from Default.vk (Mix 25) to Full.vk (Mix 60),
// past a preset whose own state chunk would be too large to restore and forty presets of an
// older version, as a folder of old files copied in holds them. Whether every file was written.
bool writePresetsToStepPast (const juce::File& folder);
} // namespace vaskebrin::test
