/*
 * Shows one parameter as a ring and flips it on each press. A press only sends the opposite value
 * to the attachment; the drawn state changes when parameterChanged reports the new value, so
 * changes from the host take the same path.
 */
#include "controls/Vaskebrin_DotSwitch.h"

#include "controls/ColourIds.h"
#include "controls/Colours.h"
#include "controls/GlyphStroke.h"

namespace vaskebrin
{
Vaskebrin_DotSwitch::Vaskebrin_DotSwitch (juce::AudioProcessorValueTreeState& tree, juce::String parameterID)
    : attachment (tree, std::move (parameterID))
{
    setColour (switchBackgroundColourId, Colours::grey);
    setColour (switchColourId, Colours::white);
    attachment.setListener (this);
}

Vaskebrin_DotSwitch::~Vaskebrin_DotSwitch()
{
    attachment.setListener (nullptr);
}

void Vaskebrin_DotSwitch::mouseDown (const juce::MouseEvent&)
{
    // The new state comes back through parameterChanged.
    attachment.beginGesture();
    attachment.setNormalisedValue (switchedOn ? 0.0f : 1.0f);
}

void Vaskebrin_DotSwitch::mouseUp (const juce::MouseEvent&)
{
    // Closes the gesture that mouseDown opened.
    attachment.endGesture();
}

void Vaskebrin_DotSwitch::paint (juce::Graphics& g)
{
    // A square from the width alone.
    const auto w = static_cast<float> (getWidth());
    // The inset leaves room for the stroke: at a width of 30 the ring spans 5.5 to 24.5, and its
    // line reaches 4.5 to 25.5.
    const juce::Rectangle<float> dot { 5.5f, 5.5f, w - 11.0f, w - 11.0f };

    g.setColour (findColour (switchColourId));

    juce::Path ring;
    ring.addEllipse (dot);
    g.strokePath (ring, kGlyphStroke);

    if (switchedOn)
        g.fillEllipse (dot);
}

void Vaskebrin_DotSwitch::parameterChanged (juce::RangedAudioParameter*, float plainValue)
{
    switchedOn = plainValue != 0.0f;
    repaint();
}
} // namespace vaskebrin
