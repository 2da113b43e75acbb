#pragma once

#include "editor/Vaskebrin_Editor.h"
#include "editor/Vaskebrin_EditorInfo.h"

#include <juce_audio_processors/juce_audio_processors.h>

class VaskebrinTemplateAudioProcessor;

// The window the host shows: the panel drawn at the stored scale. Sync changes may come
// from any thread, the audio thread included; the swap they ask for runs on the message
// thread only.
class VaskebrinTemplateAudioProcessorEditor : public juce::AudioProcessorEditor
    , public juce::AudioProcessorValueTreeState::Listener
    , private juce::AsyncUpdater
{
public:
    explicit VaskebrinTemplateAudioProcessorEditor (VaskebrinTemplateAudioProcessor& processor);
    ~VaskebrinTemplateAudioProcessorEditor() override;

    void paint (juce::Graphics& g) override;
    void resized() override;
    void parameterChanged (const juce::String& parameterID, float newValue) override;

private:
    void handleAsyncUpdate() override;
    void showSyncGroup();

    VaskebrinTemplateAudioProcessor& processor;
    vaskebrin::Vaskebrin_EditorInfo info;
    vaskebrin::Vaskebrin_Editor panel;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VaskebrinTemplateAudioProcessorEditor)
};
