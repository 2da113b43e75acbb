#include "presets/PresetManager.h"

#include "processor/ProductConstants.h"

namespace vaskebrin
{
PresetManager::PresetManager (juce::AudioProcessorValueTreeState& parametersToUse)
    : parameters (parametersToUse)
    , currentPresetPath (kDefaultPresetPath)
{
}

void PresetManager::setCurrentPresetPath (juce::String path)
{
    currentPresetPath = std::move (path);
    sendChangeMessage();
}

juce::String PresetManager::getCurrentPresetPath()
{
    return currentPresetPath;
}

juce::String PresetManager::getCurrentPresetName()
{
    return juce::File (currentPresetPath).getFileNameWithoutExtension();
}
} // namespace vaskebrin
