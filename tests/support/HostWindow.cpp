/*
 * Owns one plug-in editor, takes its size on opening and follows it whenever the editor's bounds
 * change.
 */
#include "support/HostWindow.h"

namespace vaskebrin::test
{
HostWindow::HostWindow (juce::Colour fillColour)
    : fill (fillColour)
{
}

HostWindow::~HostWindow()
{
    closeEditor();
}

bool HostWindow::openEditorOf (juce::AudioPluginInstance& instance)
{
    editor.reset (instance.createEditorIfNeeded());

    if (editor == nullptr)
        return false;

    setSize (editor->getWidth(), editor->getHeight());
    addAndMakeVisible (*editor);
    return true;
}

void HostWindow::closeEditor()
{
    // The editor must be gone before its instance is destroyed, so call this or destroy the window
    // first. With no editor open it does nothing.
    editor.reset();
}

juce::Rectangle<int> HostWindow::getEditorBounds() const
{
    return editor != nullptr ? editor->getLocalBounds() : juce::Rectangle<int>();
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
