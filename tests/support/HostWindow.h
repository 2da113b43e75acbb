#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace vaskebrin::test
{
// A plug-in window as a DAW shows one: a bare top-level window that follows its editor's size,
// filled with a colour of the test's choosing where no editor covers it.
class HostWindow : public juce::Component
{
public:
    explicit HostWindow (juce::Colour fillColour);

    // Showing the host's editor attaches the plug-in's own window inside it.
    void show (juce::AudioProcessorEditor& editor);

    void paint (juce::Graphics& g) override;
    void childBoundsChanged (juce::Component* child) override;

private:
    const juce::Colour fill;
};
} // namespace vaskebrin::test
