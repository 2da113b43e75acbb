/*
 * Each parameter change replaces the label's text with the parameter's own wording of the new
 * value.
 */
#include "controls/Vaskebrin_Label.h"

#include "controls/Colours.h"
#include "controls/Fonts.h"

namespace vaskebrin
{
Vaskebrin_Label::Vaskebrin_Label (juce::AudioProcessorValueTreeState& tree, juce::String parameterID)
    : juce::Label ({}, {})
    , attachment (tree, std::move (parameterID))
{
    setFont (Fonts::label());
    setColour (juce::Label::textColourId, Colours::white);
    setJustificationType (juce::Justification::centred);
    attachment.setListener (this);
}

Vaskebrin_Label::~Vaskebrin_Label()
{
    attachment.setListener (nullptr);
}

void Vaskebrin_Label::parameterChanged (juce::RangedAudioParameter* parameter, float plainValue)
{
    // getText takes a normalised value, hence the conversion, and may use up to 100 characters.
    // The text only mirrors the parameter, so no label listener is notified.
    setText (parameter->getText (parameter->convertTo0to1 (plainValue), 100), juce::dontSendNotification);
}
} // namespace vaskebrin
