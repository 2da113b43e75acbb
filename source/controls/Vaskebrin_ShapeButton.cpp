/*
 * Draws a button that is only a glyph: setShape stores a number, and paintButton turns it into a
 * path and strokes that in the normal or the pressed colour. The path is built anew from the
 * current size at each paint, so a new shape or size needs no more than a repaint.
 */
#include "controls/Vaskebrin_ShapeButton.h"

#include "controls/ColourIds.h"
#include "controls/GlyphStroke.h"

namespace vaskebrin
{
namespace
{
juce::Path createGlyph (int shape, float w, float h)
{
    juce::Path path;

    switch (shape)
    {
        // At 20 by 20 this corner runs from (7, 12) up to (7, 7) and across to (12, 7). A larger
        // button lengthens both legs and keeps the margins.
        case Vaskebrin_ShapeButton::topLeftCorner:
            path.startNewSubPath (7.0f, h - 8.0f);
            path.lineTo (7.0f, 7.0f);
            path.lineTo (w - 8.0f, 7.0f);
            break;
        case Vaskebrin_ShapeButton::bottomRightCorner:
            path.startNewSubPath (8.0f, h - 7.0f);
            path.lineTo (w - 7.0f, h - 7.0f);
            path.lineTo (w - 7.0f, 8.0f);
            break;
        // The chevrons ignore w and h: they stay centred on (10, 10), the middle of a 20 by 20
        // button.
        case Vaskebrin_ShapeButton::leftChevron:
            path.startNewSubPath (12.0f, 6.0f);
            path.lineTo (8.0f, 10.0f);
            path.lineTo (12.0f, 14.0f);
            break;
        case Vaskebrin_ShapeButton::rightChevron:
            path.startNewSubPath (8.0f, 6.0f);
            path.lineTo (12.0f, 10.0f);
            path.lineTo (8.0f, 14.0f);
            break;
        case Vaskebrin_ShapeButton::plus:
            path.startNewSubPath (8.0f, 6.0f);
            path.lineTo (8.0f, 14.0f);
            path.startNewSubPath (4.0f, 10.0f);
            path.lineTo (12.0f, 10.0f);
            break;
        case Vaskebrin_ShapeButton::box:
            path.addRoundedRectangle (5.0f, 6.0f, 10.0f, 8.0f, 1.5f, 1.5f, true, true, true, true);
            break;
        default:
            break;
    }

    return path;
}
} // namespace

Vaskebrin_ShapeButton::Vaskebrin_ShapeButton()
    : juce::TextButton ("Shape")
{
    setTriggeredOnMouseDown (true);

    // Qualified: inside a TextButton the bare names are the framework's own button ids.
    setColour (vaskebrin::buttonColourId, juce::Colours::white);
    setColour (vaskebrin::buttonDownColourId, juce::Colours::grey);
}

void Vaskebrin_ShapeButton::setShape (int newShape)
{
    // Setting the same shape again costs no repaint.
    if (newShape == shape)
        return;

    shape = newShape;
    repaint();
}

// The unnamed highlight flag is ignored, so hovering changes nothing; only a press swaps the
// colour.
void Vaskebrin_ShapeButton::paintButton (juce::Graphics& g, bool, bool shouldDrawButtonAsDown)
{
    g.setColour (findColour (shouldDrawButtonAsDown ? vaskebrin::buttonDownColourId : vaskebrin::buttonColourId));
    g.strokePath (createGlyph (shape, static_cast<float> (getWidth()), static_cast<float> (getHeight())), kGlyphStroke);
}

void Vaskebrin_ShapeButton::buttonClicked (juce::Button*)
{
    repaint();
}
} // namespace vaskebrin
