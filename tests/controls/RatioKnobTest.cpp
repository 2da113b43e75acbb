/*
 * Drives a 62 by 62 two-part knob with synthetic mouse events and checks three results: the values
 * of the two rate parameters, the exact list of events the host receives, and the painted pixels.
 * A press above the middle line works on the numerator and one on or below it on the denominator.
 * Each test sets the parameters first where it needs a certain start, then builds the knob, then
 * presses, drags and releases or paints. The expected numbers rest on a drag scale of 500 units
 * for the whole normalised range.
 */
#include "ControlFixture.h"

#include "controls/ColourIds.h"
#include "controls/Colours.h"
#include "controls/Fonts.h"
#include "controls/Vaskebrin_RatioKnob.h"
#include "processor/ParameterIdentifiers.h"
#include "support/ComponentPicture.h"
#include "support/PixelChecks.h"
#include "support/SyntheticMouse.h"

#include <functional>

using namespace vaskebrin;

namespace
{
// Normalised steps of the two rate parameters: 32 numerator choices, denominators 1 to 16.
float numeratorStep (int index) { return static_cast<float> (index) / 31.0f; }
// Denominators count from 1, so 1 maps to 0, 5 to 4 / 15 and 16 to 1.
float denominatorStep (int denominator) { return static_cast<float> (denominator - 1) / 15.0f; }

// Both heights lie well inside their half of the 62 unit control, which divides at 31. The drags
// run far past that line, yet stay with the parameter that was pressed.
constexpr float upperHalf = 15.0f;
constexpr float lowerHalf = 47.0f;

juce::Point<float> at (float y) { return { 31.0f, y }; }

class RatioKnobTest : public test::ControlFixture
{
protected:
    // An ID that names no parameter leaves the upper half unbound, while the lower half keeps its
    // binding to the denominator.
    std::unique_ptr<Vaskebrin_RatioKnob> makeRatioKnob (const juce::String& numeratorID = kParameter_RateN)
    {
        return makeControl<Vaskebrin_RatioKnob> (62, 62, numeratorID, kParameter_RateD);
    }
};
} // namespace

TEST_F (RatioKnobTest, EachHalfDragsItsOwnParameterWithShiftOrWithout)
{
    // The drag must end on a whole step: 0.04 of the range is 1.24 numerator steps or 0.6
    // denominator steps, and both round to one. Shift must give the same result, so it may not
    // turn on a finer drag.
    struct Case
    {
        float pressY;
        juce::ModifierKeys modifiers;
        const juce::String& dragged;
        float expected;
    };

    // 20 units up is 0.04: from "+8" to "+9", from 4 to 5.
    const Case cases[] = {
        { 10.0f, {}, kParameter_RateN, numeratorStep (24) },
        { 30.99f, {}, kParameter_RateN, numeratorStep (24) },
        { 31.0f, {}, kParameter_RateD, denominatorStep (5) }, // the middle line is the lower half's
        { 50.0f, {}, kParameter_RateD, denominatorStep (5) },
        { 10.0f, test::withShift, kParameter_RateN, numeratorStep (24) },
        { 50.0f, test::withShift, kParameter_RateD, denominatorStep (5) },
    };

    for (const auto& c : cases)
    {
        setNormalised (kParameter_RateN, numeratorStep (23));
        setNormalised (kParameter_RateD, denominatorStep (4));
        auto knob = makeRatioKnob();

        test::SyntheticMouse mouse (*knob);
        mouse.press (at (c.pressY), c.modifiers);
        mouse.drag (at (c.pressY - 20.0f), c.modifiers);
        mouse.release (at (c.pressY - 20.0f), c.modifiers);

        // The half that was not pressed must keep its starting value, which catches a drag that
        // moves both.
        const auto& other = c.dragged == kParameter_RateN ? kParameter_RateD : kParameter_RateN;
        const auto otherStart = c.dragged == kParameter_RateN ? denominatorStep (4) : numeratorStep (23);
        EXPECT_NEAR (parameter (c.dragged).getValue(), c.expected, 1.0e-6f) << "pressed at " << c.pressY;
        EXPECT_NEAR (parameter (other).getValue(), otherStart, 1.0e-6f) << "pressed at " << c.pressY;
        // The whole list is compared, so a second change or an event for the other parameter fails
        // even if the final values are right.
        EXPECT_EQ (host.getEvents(), oneGesture (c.dragged))
            << "pressed at " << c.pressY;
    }
}

TEST_F (RatioKnobTest, EveryStepTakesHalfAStepOfTravelFromTheLastOne)
{
    struct Case
    {
        float pressY;
        const juce::String& dragged;
        std::vector<int> changesAfterUnits;
    };

    // Half a step is 0.5 / 31 (about 8.1 units) for the numerator and 0.5 / 15 (about 16.7
    // units) for the denominator; after each change the drag starts again from the new step.
    const Case cases[] = {
        { upperHalf, kParameter_RateN, { 9, 18, 27, 36, 45 } },
        { lowerHalf, kParameter_RateD, { 17, 34, 51 } },
    };

    for (const auto& c : cases)
    {
        auto knob = makeRatioKnob();
        test::SyntheticMouse mouse (*knob);
        mouse.press (at (c.pressY));

        std::vector<int> changesAfterUnits;

        // Moves one unit at a time to find the exact unit of each change. The numerator first
        // passes 8.06 units at 9; counting again from there it changes at 18, 27, 36 and 45, and
        // the next change, at 54, lies beyond the loop. Were the travel counted from the press
        // instead, the second change would come at 25, one and a half steps up.
        for (auto units = 1; units <= 52; ++units)
        {
            // The press came before the loop, so nothing it sends is taken for a change.
            const auto changesBefore = host.getEvents().size();
            mouse.drag (at (c.pressY - static_cast<float> (units)));
            if (host.getEvents().size() != changesBefore)
                changesAfterUnits.push_back (units);
        }

        mouse.release (at (c.pressY - 52.0f));
        EXPECT_EQ (changesAfterUnits, c.changesAfterUnits) << c.dragged;
    }

    // Each case moves its own parameter, so both results still stand after the loop: five steps up
    // from "+8" and three up from 4.
    EXPECT_EQ (parameter (kParameter_RateN).getCurrentValueAsText(), "+13");
    EXPECT_EQ (parameter (kParameter_RateD).getCurrentValueAsText(), "7");
}

TEST_F (RatioKnobTest, ResetPressesSetBothDefaultsWithoutAGesture)
{
    struct Case
    {
        const char* what;
        std::function<void (test::SyntheticMouse&)> presses;
        juce::StringArray expectedEvents;
    };

    // A reset sends two bare changes, numerator first, whichever half was pressed. The begin and
    // end pair in the double click cases comes from the plain first click.
    const Case cases[] = {
        { "double click on the upper half",
          [] (test::SyntheticMouse& mouse)
          {
              mouse.click (at (upperHalf));
              mouse.press (at (upperHalf), {}, 2);
              // Thirty units would move the numerator by several steps, so the event list shows
              // that a drag after a resetting press is ignored.
              mouse.drag (at (upperHalf - 30.0f));
              mouse.release (at (upperHalf - 30.0f));
          },
          { "begin RateNumerator", "end RateNumerator", "change RateNumerator", "change RateDenominator" } },
        { "double click on the lower half",
          [] (test::SyntheticMouse& mouse)
          {
              mouse.click (at (lowerHalf));
              mouse.click (at (lowerHalf), {}, 2);
          },
          { "begin RateDenominator", "end RateDenominator", "change RateNumerator", "change RateDenominator" } },
        { "Alt press, then a plain drag",
          [] (test::SyntheticMouse& mouse)
          {
              mouse.press (at (lowerHalf), test::withAlt);
              mouse.drag (at (lowerHalf - 30.0f), test::withAlt);
              // Alt is let go before the button, and the release must still send no end, as no
              // gesture was begun.
              mouse.release (at (lowerHalf - 30.0f));
              mouse.press (at (lowerHalf));
              mouse.drag (at (lowerHalf - 20.0f));
              mouse.release (at (lowerHalf - 20.0f));
          },
          { "change RateNumerator", "change RateDenominator", "begin RateDenominator", "change RateDenominator", "end RateDenominator" } },
    };

    for (const auto& c : cases)
    {
        // Both parameters start at an end of their range, away from their defaults, so that the
        // reset has a change to report for each.
        setNormalised (kParameter_RateN, 0.0f);
        setNormalised (kParameter_RateD, 1.0f);
        auto knob = makeRatioKnob();
        test::SyntheticMouse mouse (*knob);

        c.presses (mouse);

        EXPECT_EQ (host.getEvents(), c.expectedEvents) << c.what;
        EXPECT_EQ (parameter (kParameter_RateN).getCurrentValueAsText(), "+8") << c.what;
    }

    // Checks the last case alone: the reset gives 4, and the 20 unit drag after it adds one step.
    EXPECT_EQ (parameter (kParameter_RateD).getCurrentValueAsText(), "5") << "the plain drag after the reset";
}

TEST_F (RatioKnobTest, UnboundHalfKeepsItsZeroAndTellsTheHostNothing)
{
    auto knob = makeRatioKnob ("NoSuchParameter");
    test::SyntheticMouse mouse (*knob);

    mouse.press (at (upperHalf));
    mouse.drag (at (upperHalf - 40.0f));
    mouse.release (at (upperHalf - 40.0f));
    // An Alt click resets both halves, but here the upper one has no parameter to set.
    mouse.click (at (upperHalf), test::withAlt);

    EXPECT_TRUE (host.getEvents().isEmpty()) << "the bound denominator is at its default already";
}

TEST_F (RatioKnobTest, DrawsTheFractionWithTheSignBesideTheBar)
{
    struct Case
    {
        const char* picture;
        const juce::String& numeratorID;
        int numeratorIndex, denominator;
        bool plus;
        juce::String numeratorDigits, denominatorDigits;
    };

    // Index 23 reads as plus 8 and index 0 as minus 16. The third case also sets the numerator
    // parameter to index 0, yet the unbound half must show 0 and not 16.
    const Case cases[] = {
        { "ratio-knob-plus", kParameter_RateN, 23, 4, true, "8", "4" },
        { "ratio-knob-minus", kParameter_RateN, 0, 16, false, "16", "16" },
        { "ratio-knob-unsigned", "NoSuchParameter", 0, 4, false, "0", "4" },
    };

    // Measures the outline of the digits and not their advance width, because the picture can show
    // no more than the ink.
    const auto digitsWidth = [] (const juce::String& digits)
    {
        juce::GlyphArrangement glyphs;
        glyphs.addLineOfText (Fonts::time(), digits, 0.0f, 0.0f);
        juce::Path outline;
        glyphs.createPath (outline);
        return outline.getBounds().getWidth();
    };

    for (const auto& c : cases)
    {
        setNormalised (kParameter_RateN, numeratorStep (c.numeratorIndex));
        setNormalised (kParameter_RateD, denominatorStep (c.denominator));
        auto knob = makeRatioKnob (c.numeratorID);

        const auto picture = test::paintComponent (*knob);
        test::savePicture (picture, c.picture);

        EXPECT_TRUE (test::showsColourAt (picture, 31, 7, Colours::white)) << c.picture << ": the ring";
        // The probe starts at x 21, to the right of the sign at 17 and 18. A bar from 24 that is
        // 14 wide has its centre at 31, the middle of the control.
        EXPECT_EQ (test::inkBounds (picture, { 21, 30, 20, 1 }), juce::Rectangle<int> (24, 30, 14, 1)) << c.picture << ": the bar";
        // The level stroke is expected in all three cases, also beside the unbound zero; the
        // upright alone tells a plus.
        EXPECT_TRUE (test::showsColourAt (picture, 18, 30, Colours::white)) << c.picture << ": the sign's stroke";
        EXPECT_EQ (test::showsColourAt (picture, 17, 29, Colours::white), c.plus) << c.picture << ": the plus's upright";
        EXPECT_EQ (test::showsColourAt (picture, 17, 32, Colours::white), c.plus) << c.picture << ": the plus's upright";

        // The digits alone, centred across the control, 19 units apart vertically.
        const auto numerator = test::inkBounds (picture, { 21, 11, 20, 18 });
        // The two areas cover rows 11 to 28 and 32 to 49, which leaves out the bar on row 30, and
        // both start to the right of the sign.
        const auto denominator = test::inkBounds (picture, { 21, 32, 20, 19 });
        EXPECT_NEAR (numerator.toFloat().getCentreX(), 31.0f, 1.0f) << c.picture;
        EXPECT_NEAR (denominator.toFloat().getCentreX(), 31.0f, 1.0f) << c.picture;
        EXPECT_NEAR (static_cast<float> (numerator.getWidth()), digitsWidth (c.numeratorDigits), 1.5f) << c.picture;
        EXPECT_NEAR (static_cast<float> (denominator.getWidth()), digitsWidth (c.denominatorDigits), 1.5f) << c.picture;
        EXPECT_NEAR (denominator.toFloat().getCentreY() - numerator.toFloat().getCentreY(), 19.0f, 1.0f) << c.picture;
    }
}

TEST_F (RatioKnobTest, DrawsEverythingInTheKnobColourAlone)
{
    auto knob = makeRatioKnob();
    knob->setColour (knobColourId, Colours::blue);
    const auto picture = test::paintComponent (*knob);

    auto inkPixels = 0;

    for (auto y = 0; y < picture.getHeight(); ++y)
        for (auto x = 0; x < picture.getWidth(); ++x)
            if (picture.getPixelAt (x, y).getAlpha() >= 0xC0)
            {
                // Fainter pixels are left out, since the colour of a nearly transparent edge is
                // too coarse to compare.
                ++inkPixels;
                EXPECT_TRUE (test::showsColourAt (picture, x, y, Colours::blue));
            }

    // Without this count an empty picture would pass, because the loop would have compared
    // nothing.
    EXPECT_GT (inkPixels, 200);

    // The background colour must have no effect on this control, so even a strong red leaves the
    // picture the same.
    knob->setColour (knobBackgroundColourId, Colours::red);
    EXPECT_TRUE (test::samePicture (test::paintComponent (*knob), picture));
}
