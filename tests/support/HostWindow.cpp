#include "support/HostWindow.h"

namespace vaskebrin::test
{
HostWindow::HostWindow (juce::Colour fillColour)
    : fill (fillColour)
{
}

void HostWindow::show (juce::AudioProcessorEditor& editor)
{
    setSize (editor.getWidth(), editor.getHeight());
    addAndMakeVisible (editor);
}

void HostWindow::paint (juce::Graphics& g)
{
    g.fillAll (fill);
}

void HostWindow::childBoundsChanged (juce::Component* child)
{
    setSize (child->getWidth(), child->getHeight());
}
} // namespace vaskebrin::test
