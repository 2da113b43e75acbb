/*
 * Edits two parameters, drawn as a fraction in one ring. A press picks the upper or lower half,
 * and that choice directs the drag and the end of the gesture to one attachment until the next
 * press. Each half keeps a normalised value for dragging and a text for painting, both refreshed
 * by parameterChanged.
 */
#include "controls/Vaskebrin_RatioKnob.h"

#include "controls/ColourIds.h"
#include "controls/Colours.h"
#include "controls/Fonts.h"
#include "controls/GlyphStroke.h"
#include "controls/NormalisedValue.h"

namespace vaskebrin
{
namespace
{
// The same for both halves and with or without Shift: the steps are coarse already.
constexpr float dragRate = 0.002f;
} // namespace

Vaskebrin_RatioKnob::Vaskebrin_RatioKnob (juce::AudioProcessorValueTreeState& tree, juce::String numeratorID, juce::String denominatorID)
    : numeratorAttachment (tree, std::move (numeratorID))
    , denominatorAttachment (tree, std::move (denominatorID))
{
    setColour (knobBackgroundColourId, Colours::grey);
    setColour (knobColourId, Colours::white);
    numeratorAttachment.setListener (this);
    denominatorAttachment.setListener (this);
}

Vaskebrin_RatioKnob::~Vaskebrin_RatioKnob()
{
    numeratorAttachment.setListener (nullptr);
    denominatorAttachment.setListener (nullptr);
}

// Returns null while no half is picked, as after a reset press, so callers that can run then must
// check.
Vaskebrin_ParameterAttachment* Vaskebrin_RatioKnob::targetAttachment() noexcept
{
    switch (dragTarget)
    {
        case DragTarget::numerator:
            return &numeratorAttachment;
        case DragTarget::denominator:
            return &denominatorAttachment;
        case DragTarget::none:
            break;
    }

    return nullptr;
}

void Vaskebrin_RatioKnob::mouseDown (const juce::MouseEvent& e)
{
    lastMouseY = e.position.y;

    if (e.getNumberOfClicks() > 1 || e.mods.isAltDown())
    {
        resetting = true;
        // Clears the half left from an earlier press; otherwise the release would end a gesture
        // that this press never began.
        dragTarget = DragTarget::none;
        numeratorAttachment.resetToDefault();
        denominatorAttachment.resetToDefault();
        return;
    }

    // A press on the middle line belongs to the denominator.
    dragTarget = getHeight() / 2.0 > static_cast<double> (e.position.y) ? DragTarget::numerator : DragTarget::denominator;
    // Needs no null check, since the line above has just picked a half.
    targetAttachment()->beginGesture();
}

void Vaskebrin_RatioKnob::mouseDrag (const juce::MouseEvent& e)
{
    if (resetting)
        return;

    const auto delta = lastMouseY - e.position.y;
    lastMouseY = e.position.y;

    auto* attachment = targetAttachment();

    if (attachment == nullptr)
        return;

    // A reference, so the new value is stored in the picked half's own field and the next drag
    // event builds on it.
    auto& value = dragTarget == DragTarget::numerator ? numeratorValue : denominatorValue;
    // Moving up 100 units adds 0.2, so the full range takes 500.
    value = clampedToUnit (value + dragRate * delta);
    repaint();
    attachment->setNormalisedValue (value);
}

void Vaskebrin_RatioKnob::mouseUp (const juce::MouseEvent&)
{
    resetting = false;

    // A reset press began no gesture and picked no half, so it ends none.
    if (auto* attachment = targetAttachment())
        attachment->endGesture();
}

void Vaskebrin_RatioKnob::paint (juce::Graphics& g)
{
    const auto w = static_cast<float> (getWidth());
    const auto h = static_cast<float> (getHeight());
    const auto c = h / 2.0f;

    g.setColour (findColour (knobColourId));

    juce::Path ring;
    ring.addEllipse (7.0f, 7.0f, w - 14.0f, h - 14.0f);
    g.strokePath (ring, kGlyphStroke);

    // The bar leaves 24 free at each end, and the sign is drawn in the gap on the left.
    g.fillRoundedRectangle (24.0f, c - 1.0f, static_cast<float> (getWidth() - 48), 1.5f, 1.0f);

    // The sign stands beside the bar as a glyph of its own; the digits carry none.
    if (numeratorText.startsWithChar ('+'))
    {
        g.fillRoundedRectangle (15.0f, c - 1.0f, 5.5f, 1.5f, 1.0f);
        g.fillRoundedRectangle (17.0f, c - 3.0f, 1.5f, 5.5f, 1.0f);
    }
    else
    {
        g.fillRoundedRectangle (16.0f, c - 1.0f, 4.0f, 1.5f, 1.0f);
    }

    g.setFont (Fonts::time());
    // Both texts are centred in boxes as large as the knob, moved up by 11 and down by 8, which
    // puts them above and below the bar.
    g.drawText (numeratorText.removeCharacters ("+-"), juce::Rectangle<float> (0.0f, -11.0f, w, h), juce::Justification::centred, true);
    g.drawText (denominatorText, juce::Rectangle<float> (0.0f, 8.0f, w, h), juce::Justification::centred, true);
}

// Tells the halves apart by identifier, and refreshes only the one that changed.
void Vaskebrin_RatioKnob::parameterChanged (juce::RangedAudioParameter* parameter, float plainValue)
{
    const auto normalised = parameter->convertTo0to1 (plainValue);
    const auto identifier = parameter->getParameterID();

    if (identifier == numeratorAttachment.getParameterID())
    {
        numeratorValue = clampedToUnit (normalised);
        repaint();
        // Setting the text after repaint is in time, because repaint only marks the area and the
        // drawing happens later.
        numeratorText = parameter->getText (normalised, 100);
    }

    if (identifier == denominatorAttachment.getParameterID())
    {
        denominatorValue = clampedToUnit (normalised);
        repaint();
        denominatorText = parameter->getText (normalised, 100);
    }
}
} // namespace vaskebrin
