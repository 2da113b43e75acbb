#include "editor/VaskebrinTemplateAudioProcessorEditor.h"

#include "controls/Colours.h"
#include "processor/ParameterIdentifiers.h"
#include "processor/VaskebrinTemplateAudioProcessor.h"

VaskebrinTemplateAudioProcessorEditor::VaskebrinTemplateAudioProcessorEditor (VaskebrinTemplateAudioProcessor& processorToUse)
    : AudioProcessorEditor (processorToUse)
    , processor (processorToUse)
    , info { this, 498, 330, 1.0f, 0.2f, 0.8f, 2.0f }
    , panel (processorToUse, info)
{
    panel.setBounds (0, 0, info.width, info.height);
    addAndMakeVisible (panel);

    // Clamped while still a double: a stored 1e300 has no float to become. Not a number counts
    // as too small, as it does for the scale itself.
    const auto stored = processor.preferences.getPreference (vaskebrin::kEditorScaleKey, 1.0);
    info.setScale (stored >= info.minScale ? static_cast<float> (juce::jmin (stored, static_cast<double> (info.maxScale))) : info.minScale);

    processor.parameters.addParameterListener (vaskebrin::kParameter_Sync, this);
}

VaskebrinTemplateAudioProcessorEditor::~VaskebrinTemplateAudioProcessorEditor()
{
    processor.parameters.removeParameterListener (vaskebrin::kParameter_Sync, this);
    cancelPendingUpdate();
}

void VaskebrinTemplateAudioProcessorEditor::paint (juce::Graphics& g)
{
    g.fillAll (vaskebrin::Colours::background);
}

void VaskebrinTemplateAudioProcessorEditor::resized()
{
    panel.setTransform (juce::AffineTransform::scale (info.scale));
}

void VaskebrinTemplateAudioProcessorEditor::parameterChanged (const juce::String& parameterID, float)
{
    if (parameterID != vaskebrin::kParameter_Sync)
        return;

    // Either way the swap shows the value that holds when it runs, not the one this change
    // carried: automation may have moved Sync on since, and its pending update must stay.
    if (juce::MessageManager::existsAndIsCurrentThread())
        showSyncGroup();
    else
        triggerAsyncUpdate();
}

void VaskebrinTemplateAudioProcessorEditor::handleAsyncUpdate()
{
    showSyncGroup();
}

void VaskebrinTemplateAudioProcessorEditor::showSyncGroup()
{
    panel.showRateControls (processor.parameters.getRawParameterValue (vaskebrin::kParameter_Sync)->load() != 0.0f);
}
