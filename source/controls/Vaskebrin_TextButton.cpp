/*
 * Draws its own string in the title font and changes colour while the button is held down. setText
 * has to ask for the repaint itself, because the framework does not watch this string.
 */
#include "controls/Vaskebrin_TextButton.h"

#include "controls/ColourIds.h"
#include "controls/Colours.h"
#include "controls/Fonts.h"

namespace vaskebrin
{
Vaskebrin_TextButton::Vaskebrin_TextButton()
    : juce::TextButton ("Text")
{
    setTriggeredOnMouseDown (true);

    // Qualified: inside a TextButton the bare names are the framework's own button ids.
    setColour (vaskebrin::buttonColourId, Colours::white);
    setColour (vaskebrin::buttonDownColourId, Colours::grey);
}

void Vaskebrin_TextButton::setText (juce::String newText)
{
    text = std::move (newText);
    repaint();
}

void Vaskebrin_TextButton::paintButton (juce::Graphics& g, bool, bool shouldDrawButtonAsDown)
{
    g.setColour (findColour (shouldDrawButtonAsDown ? vaskebrin::buttonDownColourId : vaskebrin::buttonColourId));
    g.setFont (Fonts::title());
    // The last argument shortens a text that is too wide with an ellipsis.
    g.drawText (text, getLocalBounds().toFloat(), juce::Justification::centred, true);
}

void Vaskebrin_TextButton::buttonClicked (juce::Button*)
{
    repaint();
}
} // namespace vaskebrin
