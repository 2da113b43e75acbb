#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace vaskebrin::test
{
// A plug-in window as a DAW shows one: a bare top-level window that owns the instance's editor
// and follows its size, filled with a colour of the test's choosing where no editor covers it.
class HostWindow : public juce::Component
{
public:
    explicit HostWindow (juce::Colour fillColour);
    ~HostWindow() override;

    // Showing the host's editor attaches the plug-in's own window inside it; false when the
    // instance gives no editor.
    bool openEditorOf (juce::AudioPluginInstance& instance);

    // Deletes the editor, as a host does when the user closes the plug-in's view.
    void closeEditor();

    juce::Rectangle<int> getEditorBounds() const;

    void paint (juce::Graphics& g) override;
    void childBoundsChanged (juce::Component* child) override;

private:
    const juce::Colour fill;
    std::unique_ptr<juce::AudioProcessorEditor> editor;
};
} // namespace vaskebrin::test
