/*
 * Paints shape and text buttons into images and checks chosen pixels, and drives the buttons with
 * a simulated mouse to count the clicks their owner hears. The shape tests share a table that
 * gives, for a shape at one size, pixels that must be inked and pixels that must stay clear. The
 * press tests hand their own drawing check to one common sequence of press, drag and release,
 * which calls it with the colour due at that moment. Click counters live on the stack and are
 * taken off the button once the clicks are counted.
 */
#include "controls/ColourIds.h"
#include "controls/Colours.h"
#include "controls/Fonts.h"
#include "controls/Vaskebrin_ShapeButton.h"
#include "controls/Vaskebrin_TextButton.h"
#include "support/ComponentPicture.h"
#include "support/MessagePump.h"
#include "support/RepaintCounter.h"
#include "support/WindowMouse.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace vaskebrin;

namespace
{
struct ClickCounter : juce::Button::Listener
{
    void buttonClicked (juce::Button*) override { ++clicks; }

    int clicks = 0;
};

// How many clicks the owner hears from one press and release in the middle of the button.
int clicksHeardFromOneClick (juce::Button& button)
{
    ClickCounter owner;
    button.addListener (&owner);

    {
        // The inner scope destroys the mouse before the listener is removed and the count is read,
        // so a click fired while the mouse is torn down would still be counted.
        test::WindowMouse mouse (button);
        mouse.click (button.getLocalBounds().getCentre().toFloat());
    }

    button.removeListener (&owner);
    return owner.clicks;
}

// Pixels that the glyph must cover in full, and pixels it must leave (all but) empty.
struct Glyph
{
    // The value handed to setShape(); size is the side of the square button. The points are pixel
    // indices, so pixel 7 covers the stretch from 7 to 8.
    int shape;
    int size;
    std::vector<juce::Point<int>> inked;
    std::vector<juce::Point<int>> empty;
};

// The corner glyphs appear at two sizes to show that they keep a fixed distance from their own
// corner instead of scaling. The top left stroke covers columns 6 and 7 at both sizes, while the
// bottom right one moves from 12 and 13 at size 20 to 32 and 33 at size 40, 20 pixels further like
// the edge itself.
const Glyph glyphs[] = {
    { Vaskebrin_ShapeButton::topLeftCorner, 20, { { 6, 10 }, { 7, 10 }, { 10, 6 }, { 10, 7 } }, { { 5, 10 }, { 8, 10 }, { 10, 5 }, { 10, 8 }, { 13, 13 } } },
    { Vaskebrin_ShapeButton::topLeftCorner, 40, { { 6, 30 }, { 7, 30 }, { 30, 6 }, { 30, 7 } }, { { 20, 20 }, { 6, 35 }, { 35, 6 } } },
    { Vaskebrin_ShapeButton::bottomRightCorner, 20, { { 10, 12 }, { 10, 13 }, { 12, 10 }, { 13, 10 } }, { { 10, 11 }, { 10, 14 }, { 11, 10 }, { 14, 10 }, { 7, 7 } } },
    { Vaskebrin_ShapeButton::bottomRightCorner, 40, { { 30, 32 }, { 30, 33 }, { 32, 30 }, { 33, 30 } }, { { 20, 20 }, { 13, 13 } } },
    { Vaskebrin_ShapeButton::leftChevron, 20, { { 8, 10 }, { 10, 7 }, { 10, 12 } }, { { 11, 10 }, { 6, 10 }, { 12, 10 } } },
    { Vaskebrin_ShapeButton::rightChevron, 20, { { 11, 10 }, { 9, 7 }, { 9, 12 } }, { { 8, 10 }, { 13, 10 }, { 7, 10 } } },
    // Centred at (8, 10), not at the middle of the button.
    { Vaskebrin_ShapeButton::plus, 20, { { 7, 7 }, { 8, 7 }, { 7, 12 }, { 8, 12 }, { 5, 9 }, { 5, 10 }, { 11, 9 }, { 11, 10 } }, { { 9, 7 }, { 10, 12 }, { 13, 9 }, { 2, 10 }, { 8, 15 } } },
    // Corners rounded: the outer corner pixel stays nearly empty.
    { Vaskebrin_ShapeButton::box, 20, { { 4, 10 }, { 5, 10 }, { 14, 10 }, { 15, 10 }, { 10, 5 }, { 10, 6 }, { 10, 13 }, { 10, 14 } }, { { 10, 10 }, { 3, 10 }, { 16, 10 }, { 10, 4 }, { 10, 15 }, { 4, 5 } } },
};

void expectGlyph (const juce::Image& image, const Glyph& glyph, juce::Colour colour)
{
    // Exact equality works only for pixels the stroke covers in full, as an antialiased edge pixel
    // would have a lower alpha. The empty pixels may touch such an edge, hence the limit of 100
    // instead of 0.
    for (const auto& p : glyph.inked)
        EXPECT_EQ (image.getPixelAt (p.x, p.y), colour) << "shape " << glyph.shape << " at " << p.x << ", " << p.y;

    for (const auto& p : glyph.empty)
        EXPECT_LT (image.getPixelAt (p.x, p.y).getAlpha(), 100) << "shape " << glyph.shape << " at " << p.x << ", " << p.y;
}

const Glyph& glyphOf (int shape)
{
    // The result is dereferenced without a check for the end, so the shape must have an entry of
    // size 20 in the table.
    return *std::find_if (std::begin (glyphs), std::end (glyphs), [shape] (const Glyph& g) { return g.shape == shape && g.size == 20; });
}

// The colour of the most opaque pixel: the heart of a stroke of text.
juce::Colour strongestInk (const juce::Image& image)
{
    // A blank image leaves this at alpha 0, which then fails the opacity check in
    // expectTextColour(). On a tie the first pixel in row order is kept.
    juce::Colour strongest = juce::Colours::transparentBlack;

    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            if (image.getPixelAt (x, y).getAlpha() > strongest.getAlpha())
                strongest = image.getPixelAt (x, y);

    return strongest;
}

void expectTextColour (const juce::Image& image, juce::Colour colour)
{
    const auto ink = strongestInk (image);
    // Thin strokes need not cover any pixel in full, so the strongest one only has to be nearly
    // opaque, and each channel may be off by 3 for rounding.
    EXPECT_GT (ink.getAlpha(), 200);
    EXPECT_NEAR (ink.getRed(), colour.getRed(), 3);
    EXPECT_NEAR (ink.getGreen(), colour.getGreen(), 3);
    EXPECT_NEAR (ink.getBlue(), colour.getBlue(), 3);
}

// The smallest rectangle that holds every clearly inked pixel.
juce::Rectangle<int> inkBounds (const juce::Image& image)
{
    juce::Rectangle<int> bounds;

    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            if (image.getPixelAt (x, y).getAlpha() > 64)
                bounds = bounds.isEmpty() ? juce::Rectangle<int> (x, y, 1, 1) : bounds.getUnion ({ x, y, 1, 1 });

    // Right and bottom are exclusive: ink at (3, 2) and (7, 5) gives x 3, y 2, width 5, height 4
    // and a right edge of 8. With no ink the rectangle stays empty at the origin.
    return bounds;
}

// A click fires at the press, the down colour shows while the button is held, and letting
// go, inside or outside, fires nothing more.
template <typename Expectation>
void expectFiresOnPressOnly (juce::Button& button, juce::Colour normal, juce::Colour held, Expectation expectDrawnIn)
{
    ClickCounter owner;
    button.addListener (&owner);

    {
        test::WindowMouse mouse (button);
        const auto inside = button.getLocalBounds().getCentre().toFloat();
        // 20 pixels beyond both the right and the bottom edge, so the second round lets go clearly
        // off the button.
        const juce::Point<float> outside { static_cast<float> (button.getWidth() + 20), static_cast<float> (button.getHeight() + 20) };

        for (const auto releaseAt : { inside, outside })
        {
            // The counter runs on through both rounds, so each round compares with its own
            // starting count.
            const auto clicksBefore = owner.clicks;

            mouse.press (inside);
            EXPECT_EQ (owner.clicks, clicksBefore + 1);
            EXPECT_TRUE (button.isDown());
            expectDrawnIn (held);

            mouse.dragTo (releaseAt);
            // Holds for the drag to the outside too: leaving the button must neither lift it nor
            // change its colour.
            EXPECT_TRUE (button.isDown());
            expectDrawnIn (held);

            mouse.release (releaseAt);
            // Messages are pumped before the count is read, so that a click delivered late by the
            // release would be caught.
            test::pumpMessages (20);
            EXPECT_EQ (owner.clicks, clicksBefore + 1);
            EXPECT_FALSE (button.isDown());
            expectDrawnIn (normal);
        }
    }

    button.removeListener (&owner);
}
} // namespace

TEST (ShapeButton, StrokesEachGlyphWhereItBelongs)
{
    for (const auto& glyph : glyphs)
    {
        Vaskebrin_ShapeButton button;
        button.setSize (glyph.size, glyph.size);
        button.setShape (glyph.shape);

        // No colour has been set, so this also pins the default stroke to white.
        const auto image = test::paintComponent (button);
        test::savePicture (image, "ShapeButton" + juce::String (glyph.shape) + "At" + juce::String (glyph.size));
        expectGlyph (image, glyph, juce::Colours::white);
    }
}

TEST (ShapeButton, DrawsInTheColoursItsOwnerSets)
{
    Vaskebrin_ShapeButton button;
    button.setSize (20, 20);
    button.setShape (Vaskebrin_ShapeButton::box);
    button.setColour (vaskebrin::buttonColourId, Colours::blue);
    button.setColour (vaskebrin::buttonDownColourId, Colours::red);

    // The button is painted afresh at every call, so the check sees the state at that point of the
    // sequence. The box is looked up in the size 20 entries, which is why the button is 20 by 20.
    expectFiresOnPressOnly (button, Colours::blue, Colours::red, [&] (juce::Colour colour) {
        expectGlyph (test::paintComponent (button), glyphOf (Vaskebrin_ShapeButton::box), colour);
    });
}

TEST (ShapeButton, FiresOnPressAndShowsPureWhiteAndGreyByDefault)
{
    Vaskebrin_ShapeButton button;
    button.setSize (20, 20);
    button.setShape (Vaskebrin_ShapeButton::rightChevron);

    // The defaults here are JUCE's own white and grey. The text button is checked against the
    // project's palette instead, so the two namespaces must not be swapped.
    expectFiresOnPressOnly (button, juce::Colours::white, juce::Colours::grey, [&] (juce::Colour colour) {
        expectGlyph (test::paintComponent (button), glyphOf (Vaskebrin_ShapeButton::rightChevron), colour);
    });
}

TEST (ShapeButton, SettingTheSameShapeDoesNotRepaint)
{
    Vaskebrin_ShapeButton button;
    button.setSize (20, 20);
    // Attached after setSize(), so the repaint caused by resizing is not counted.
    test::RepaintCounter repaints (button);

    // A new button already has this shape, which makes the very first call a repeat that must cost
    // no repaint.
    button.setShape (Vaskebrin_ShapeButton::topLeftCorner);
    EXPECT_EQ (repaints.getCount(), 0);

    button.setShape (Vaskebrin_ShapeButton::leftChevron);
    EXPECT_GT (repaints.getCount(), 0);
    expectGlyph (test::paintComponent (button), glyphOf (Vaskebrin_ShapeButton::leftChevron), juce::Colours::white);
}

TEST (ShapeButton, ShapeOutsideTheSixIsBlankButStillClickable)
{
    // -1 and 6 lie just outside the valid range on either side, and 1000 lies far beyond it.
    for (const auto shape : { -1, 6, 1000 })
    {
        Vaskebrin_ShapeButton button;
        button.setSize (20, 20);
        button.setShape (shape);
        EXPECT_TRUE (test::isBlank (test::paintComponent (button))) << "shape " << shape;

        EXPECT_EQ (clicksHeardFromOneClick (button), 1) << "shape " << shape;
    }
}

TEST (ShapeButton, KeyboardClickLetsGoAfterItsFlash)
{
    // Return on a focused button, or an accessibility press, flashes it down; it must come back up.
    Vaskebrin_ShapeButton button;
    button.setSize (20, 20);
    button.setShape (Vaskebrin_ShapeButton::plus);
    ClickCounter owner;
    button.addListener (&owner);

    // triggerClick() only posts a message, so nothing is heard until the message loop runs.
    button.triggerClick();
    // An assertion that ends the test, since the grey check below makes sense only during the
    // flash that comes with the click.
    ASSERT_TRUE (test::pumpUntil ([&] { return owner.clicks == 1; }));
    expectGlyph (test::paintComponent (button), glyphOf (Vaskebrin_ShapeButton::plus), juce::Colours::grey);

    EXPECT_TRUE (test::pumpUntil ([&] { return ! button.isDown(); }));
    expectGlyph (test::paintComponent (button), glyphOf (Vaskebrin_ShapeButton::plus), juce::Colours::white);
    button.removeListener (&owner);
}

TEST (TextButton, FiresOnPressAndShowsThePaletteWhiteAndGreyByDefault)
{
    Vaskebrin_TextButton button;
    button.setSize (198, 20);
    button.setText ("Default");
    // The background is only for the saved picture. The checks paint on a clear ground, because
    // they tell text from ground by its alpha.
    test::savePicture (test::paintComponent (button, Colours::background), "TextButton");

    expectFiresOnPressOnly (button, Colours::white, Colours::grey, [&] (juce::Colour colour) {
        expectTextColour (test::paintComponent (button), colour);
    });
}

TEST (TextButton, CentresItsOwnTextAndLeavesTheButtonTextAlone)
{
    Vaskebrin_TextButton button;
    button.setSize (198, 20);
    button.setText ("Default");

    const auto ink = inkBounds (test::paintComponent (button));
    // Compares the left margin with the right one. The 2 pixels of slack allow for uneven space
    // around the first and last letters.
    EXPECT_NEAR (ink.getX(), 198 - ink.getRight(), 2);
    EXPECT_GT (ink.getY(), 0);
    EXPECT_LT (ink.getBottom(), 20);
    // setText() keeps its text apart from JUCE's button text, which must still hold what the
    // button was constructed with.
    EXPECT_EQ (button.getButtonText(), "Text");
}

TEST (TextButton, ShortensALongNameWithAnEllipsis)
{
    Vaskebrin_TextButton button;
    button.setSize (198, 20);
    button.setText ("A preset name far too long to fit into the preset bar of the editor");

    const auto image = test::paintComponent (button);
    test::savePicture (image, "TextButtonEllipsis");
    const auto ink = inkBounds (image);

    // One line, running to the right edge, ending in dots that sit on the baseline.
    EXPECT_LE (ink.getHeight(), static_cast<int> (Fonts::title().getHeight()) + 1);
    EXPECT_GE (ink.getRight(), 190);

    // Truncating the width moves the start to the right, never to the left: a width of 9.6 gives
    // 189, not 188. The strip therefore holds no part of the letter before the dots.
    const auto dotsStart = 198 - static_cast<int> (Fonts::title().getStringWidthFloat ("..."));

    for (int x = dotsStart; x < 198; ++x)
        for (int y = 0; y < ink.getCentreY(); ++y)
            EXPECT_EQ (image.getPixelAt (x, y).getAlpha(), 0) << x << ", " << y;
}

TEST (TextButton, EmptyTextDrawsNothingButStillClicks)
{
    Vaskebrin_TextButton button;
    button.setSize (198, 20);
    // No text has been set yet, so this also shows that a new button starts out empty.
    EXPECT_TRUE (test::isBlank (test::paintComponent (button)));

    EXPECT_EQ (clicksHeardFromOneClick (button), 1);
}

TEST (TextButton, SettingTextAlwaysRepaints)
{
    Vaskebrin_TextButton button;
    button.setSize (198, 20);
    test::RepaintCounter repaints (button);

    button.setText ("Default");
    // Read between two calls with the same text, so that the second must add a repaint of its own.
    // The shape button does the opposite and skips a repeated value.
    const auto afterFirst = repaints.getCount();
    button.setText ("Default");

    EXPECT_GT (afterFirst, 0);
    EXPECT_GT (repaints.getCount(), afterFirst);
}
