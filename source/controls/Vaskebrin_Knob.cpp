/*
 * Keeps a normalised copy of one parameter, which drags change and paint turns into the angle of a
 * dot. A drag updates the copy first and then sends it to the attachment, while changes from
 * elsewhere arrive through parameterChanged. The gesture opens on the press and closes on the
 * release, so a reset falls inside it too.
 */
#include "controls/Vaskebrin_Knob.h"

#include "controls/ColourIds.h"
#include "controls/Colours.h"
#include "controls/GlyphStroke.h"
#include "controls/NormalisedValue.h"

namespace vaskebrin
{
namespace
{
// The dot's travel from lower left to lower right: 4.7 exactly, a little short of three half turns.
constexpr float sweep = 4.7f;

// Drag rates per unit of vertical movement.
constexpr float dragRate = 0.003f;
// The whole range takes 125 units of movement at this rate, about 333 at the normal one and about
// 3333 at the fine one.
constexpr float modeStyleDragRate = 0.008f;
constexpr float fineDragRate = 0.0003f;
} // namespace

Vaskebrin_Knob::Vaskebrin_Knob (juce::AudioProcessorValueTreeState& tree, juce::String parameterID)
    : attachment (tree, std::move (parameterID))
{
    setColour (knobBackgroundColourId, Colours::grey);
    setColour (knobColourId, Colours::white);
    attachment.setListener (this);
}

Vaskebrin_Knob::~Vaskebrin_Knob()
{
    attachment.setListener (nullptr);
}

void Vaskebrin_Knob::enableCentreMark() noexcept
{
    centreMark = true;
}

void Vaskebrin_Knob::enableModeStyle() noexcept
{
    modeStyle = true;
}

void Vaskebrin_Knob::mouseDown (const juce::MouseEvent& e)
{
    lastMouseY = e.position.y;
    attachment.beginGesture();

    if (e.getNumberOfClicks() > 1 || e.mods.isAltDown())
    {
        // The new value comes back through parameterChanged, if the parameter moves at all.
        resetting = true;
        attachment.resetToDefault();
    }
}

void Vaskebrin_Knob::mouseDrag (const juce::MouseEvent& e)
{
    // After a reset, movement is ignored until the release, or a slight slip of the mouse would
    // pull the value off its default.
    if (resetting)
        return;

    // Upward movement counts as positive, since y grows downwards. Each event measures from the
    // last one, so pressing Shift in mid-drag changes the rate without a jump.
    const auto delta = lastMouseY - e.position.y;
    lastMouseY = e.position.y;

    const auto rate = e.mods.isShiftDown() ? fineDragRate : (modeStyle ? modeStyleDragRate : dragRate);
    value = clampedToUnit (value + rate * delta);

    repaint();
    attachment.setNormalisedValue (value);
}

void Vaskebrin_Knob::mouseUp (const juce::MouseEvent&)
{
    resetting = false;
    attachment.endGesture();
}

void Vaskebrin_Knob::paint (juce::Graphics& g)
{
    const auto w = static_cast<float> (getWidth());
    const auto h = static_cast<float> (getHeight());
    const juce::Rectangle<float> face { 7.0f, 7.0f, w - 14.0f, h - 14.0f };

    g.setColour (findColour (knobColourId));

    if (modeStyle)
    {
        juce::Path ring;
        ring.addEllipse (face);
        g.strokePath (ring, kGlyphStroke);
        return;
    }

    juce::Path disc;
    disc.addEllipse (face);
    g.fillPath (disc);

    g.fillRoundedRectangle (9.0f, h - 13.0f, 2.0f, 2.0f, 1.0f);
    g.fillRoundedRectangle (w - 11.0f, h - 13.0f, 2.0f, 2.0f, 1.0f);

    if (centreMark)
        g.fillRoundedRectangle (w / 2.0f - 1.0f, 1.0f, 2.0f, 2.0f, 1.0f);

    g.setColour (findColour (knobBackgroundColourId));
    // The dot is drawn at the lower left and turned about the centre: a value of 0.5 turns it 2.35
    // radians, about 135 degrees, to the top. The transform stays on the context, so anything
    // drawn after it would turn too.
    g.addTransform (juce::AffineTransform::rotation (value * sweep, w / 2.0f, h / 2.0f));
    g.fillEllipse (16.0f, h - 24.0f, 8.0f, 8.0f);
}

void Vaskebrin_Knob::parameterChanged (juce::RangedAudioParameter* parameter, float plainValue)
{
    value = clampedToUnit (parameter->convertTo0to1 (plainValue));
    repaint();
}
} // namespace vaskebrin
