/*
 * Turns a knob with simulated drags and reset presses, then checks the parameter value, the
 * gestures the host hears and the painted picture. The expected numbers rest on a plain drag of
 * 0.003 per pixel, a tenth of that with Shift, and on a knob of 62 by 62 pixels. Drag tests
 * compare the merged log, since the number of change events depends on the moves, while the reset
 * test compares the raw one. The drawing tests find the pointer dot, disc, ring and marks at fixed
 * pixels.
 */
#include "ControlFixture.h"

#include "controls/ColourIds.h"
#include "controls/Colours.h"
#include "controls/Vaskebrin_Knob.h"
#include "processor/ParameterIdentifiers.h"
#include "support/ComponentPicture.h"
#include "support/PixelChecks.h"
#include "support/SyntheticMouse.h"

#include <functional>

using namespace vaskebrin;

namespace
{
constexpr juce::Point<float> centre { 31.0f, 31.0f };

// The pointer dot's centre to a fraction of a pixel: pixel centres weighted by darkness,
// for a black dot on a white disc on a white ground.
juce::Point<float> dotCentre (const juce::Image& picture)
{
    // Every pixel adds to the sums, so anything dark besides the dot would pull the result away.
    // At least one pixel must be darker than white, or the division at the end is 0 by 0.
    auto sumX = 0.0, sumY = 0.0, sumWeight = 0.0;

    for (auto y = 0; y < picture.getHeight(); ++y)
        for (auto x = 0; x < picture.getWidth(); ++x)
        {
            const auto weight = 1.0 - picture.getPixelAt (x, y).getRed() / 255.0;
            // Half a pixel is added to use pixel centres: equal black at columns 20 and 21 gives
            // 21.0.
            sumX += weight * (x + 0.5);
            sumY += weight * (y + 0.5);
            sumWeight += weight;
        }

    return { static_cast<float> (sumX / sumWeight), static_cast<float> (sumY / sumWeight) };
}

class KnobTest : public test::ControlFixture
{
protected:
    std::unique_ptr<Vaskebrin_Knob> makeKnob (const juce::String& identifier)
    {
        return makeControl<Vaskebrin_Knob> (62, 62, identifier);
    }
};
} // namespace

TEST_F (KnobTest, VerticalDragsTurnItAtTheRateOfItsStyle)
{
    struct Case
    {
        const char* what;
        const juce::String& identifier;
        bool modeStyle;
        juce::ModifierKeys modifiers;
        float travelUp, expected;
    };

    // 100 pixels upwards add 0.3, or 0.03 with Shift in either style. The plain mode style case
    // only has to arrive at the upper end, 1.
    const Case cases[] = {
        { "plain", kParameter_Feedback, false, {}, 100.0f, 0.8f },
        { "plain, downwards", kParameter_Feedback, false, {}, -100.0f, 0.2f },
        { "fine with Shift", kParameter_Feedback, false, test::withShift, 100.0f, 0.53f },
        { "mode style", kParameter_Mode, true, {}, 100.0f, 1.0f },
        { "mode style, fine with Shift", kParameter_Feedback, true, test::withShift, 100.0f, 0.53f },
    };

    for (const auto& c : cases)
    {
        setNormalised (c.identifier, 0.5f);
        auto knob = makeKnob (c.identifier);
        if (c.modeStyle)
            knob->enableModeStyle();

        // In two moves, with sideways travel that must count for nothing.
        test::SyntheticMouse mouse (*knob);
        mouse.press (centre, c.modifiers);
        // Screen y grows downwards, so upward travel is subtracted. Half the travel comes first
        // and the full travel second, both measured from the press, so counting them as separate
        // steps would add up to too much.
        mouse.drag (centre + juce::Point<float> (20.0f, -c.travelUp / 2.0f), c.modifiers);
        mouse.drag (centre + juce::Point<float> (-40.0f, -c.travelUp), c.modifiers);
        mouse.release (centre + juce::Point<float> (-40.0f, -c.travelUp), c.modifiers);

        EXPECT_NEAR (parameter (c.identifier).getValue(), c.expected, 1.0e-5f) << c.what;
        // The two moves may send one change or two, so only the order of begin, change and end is
        // compared.
        EXPECT_EQ (gestures(), oneGesture (c.identifier)) << c.what;
    }
}

TEST_F (KnobTest, DraggingPastAnEndHoldsThereAndTurnsBackAtOnce)
{
    setNormalised (kParameter_Feedback, 0.5f);
    auto knob = makeKnob (kParameter_Feedback);
    test::SyntheticMouse mouse (*knob);

    // Travel upwards, then the value it leaves.
    const std::pair<float, float> moves[] = {
        { 300.0f, 1.0f },
        { 100.0f, 1.0f },
        { -10.0f, 0.97f },
        { -400.0f, 0.0f },
        { -50.0f, 0.0f },
        { 10.0f, 0.03f },
    };

    auto position = centre;
    mouse.press (position);

    for (const auto& [travelUp, expected] : moves)
    {
        // Each travel is relative to the previous position, so the moves add up within one press.
        position.y -= travelUp;
        mouse.drag (position);
        EXPECT_NEAR (parameter (kParameter_Feedback).getValue(), expected, 1.0e-5f) << "after " << travelUp;
    }

    mouse.release (position);
    EXPECT_EQ (gestures(), juce::StringArray ({ "begin Feedback", "change Feedback", "end Feedback" }));
}

TEST_F (KnobTest, ResetPressesSetTheDefaultInsideTheirGestureAndBlockTheDrag)
{
    struct Case
    {
        const char* what;
        float start;
        std::function<void (test::SyntheticMouse&)> presses;
        float expected;
        juce::StringArray expectedGestures;
    };

    // Expects the button to be held already. The drag would add 0.15 over 50 pixels if the reset
    // press did not block it.
    const auto dragUpAndRelease = [] (test::SyntheticMouse& mouse, float travel)
    {
        mouse.drag (centre - juce::Point<float> (0.0f, travel));
        mouse.release (centre - juce::Point<float> (0.0f, travel));
    };

    const Case cases[] = {
        { "double click",
          0.2f,
          [&] (test::SyntheticMouse& mouse)
          {
              // The first click changes nothing, yet the host still hears its begin and end. Only
              // the second press, with a click count of 2, goes to the default of 0.75.
              mouse.click (centre);
              mouse.press (centre, {}, 2);
              dragUpAndRelease (mouse, 50.0f);
          },
          0.75f,
          { "begin Feedback", "end Feedback", "begin Feedback", "change Feedback", "end Feedback" } },
        { "Alt press, then a plain drag",
          0.2f,
          [&] (test::SyntheticMouse& mouse)
          {
              mouse.press (centre, test::withAlt);
              dragUpAndRelease (mouse, 50.0f);
              // A new press after the reset drags normally again: 10 pixels turn 0.75 into 0.78.
              mouse.press (centre);
              dragUpAndRelease (mouse, 10.0f);
          },
          0.78f,
          { "begin Feedback", "change Feedback", "end Feedback", "begin Feedback", "change Feedback", "end Feedback" } },
        { "Alt press at the default",
          0.75f,
          [&] (test::SyntheticMouse& mouse)
          {
              mouse.press (centre, test::withAlt);
              dragUpAndRelease (mouse, 50.0f);
          },
          0.75f,
          { "begin Feedback", "end Feedback" } },
    };

    for (const auto& c : cases)
    {
        setNormalised (kParameter_Feedback, c.start);
        auto knob = makeKnob (kParameter_Feedback);
        test::SyntheticMouse mouse (*knob);

        c.presses (mouse);

        EXPECT_NEAR (parameter (kParameter_Feedback).getValue(), c.expected, 1.0e-5f) << c.what;
        EXPECT_EQ (host.getEvents(), c.expectedGestures) << c.what;
    }
}

// The dot runs on a circle of radius 11 x sqrt(2), about 15.556, around (31, 31), and starts at
// 225 degrees clockwise from the top. Half of 4.7 radians brings it 0.006 short of the top, which
// is 0.096 pixels to the left and gives x = 30.904.
TEST_F (KnobTest, PointerDotTurnsClockwiseFromTheLowerLeftThroughFourPointSevenRadians)
{
    // Three half turns would put the dot at (42, 42) for 1, and 0.1 to the right for 0.5.
    const std::pair<float, juce::Point<float>> places[] = {
        { 0.0f, { 20.0f, 42.0f } },
        { 0.5f, { 30.904f, 15.444f } },
        { 1.0f, { 42.135f, 41.863f } },
    };

    auto knob = makeKnob (kParameter_Feedback);
    // Disc and marks become as white as the ground, so the black dot is the only thing dotCentre()
    // can weigh.
    knob->setColour (knobColourId, juce::Colours::white);
    knob->setColour (knobBackgroundColourId, juce::Colours::black);

    for (const auto& [value, expected] : places)
    {
        setNormalised (kParameter_Feedback, value);
        const auto centreOfDot = dotCentre (test::paintComponent (*knob, juce::Colours::white));

        // The tolerance must stay well below 0.096 pixels, the distance that separates this travel
        // from three exact half turns at the middle value.
        EXPECT_NEAR (centreOfDot.x, expected.x, 0.03f) << "value " << value;
        EXPECT_NEAR (centreOfDot.y, expected.y, 0.03f) << "value " << value;
    }
}

TEST_F (KnobTest, DrawsDiscDotAndEndMarksInTheDefaultColours)
{
    setNormalised (kParameter_Feedback, 0.5f);
    auto knob = makeKnob (kParameter_Feedback);

    const auto picture = test::paintComponent (*knob);
    test::savePicture (picture, "knob");

    EXPECT_TRUE (test::showsColourAt (picture, 30, 15, Colours::grey)) << "the dot";
    EXPECT_TRUE (test::showsColourAt (picture, 31, 50, Colours::white)) << "the disc";
    // At 0.5 the dot has left its starting place, so the disc must show through there.
    EXPECT_TRUE (test::showsColourAt (picture, 20, 42, Colours::white)) << "the disc where the dot starts";
    EXPECT_TRUE (test::isClearAt (picture, 3, 31)) << "outside the disc";
    // The searched square reaches 2 pixels beyond the mark on every side, so a mark that is too
    // large or displaced fails. The two marks mirror each other around x = 31.
    EXPECT_EQ (test::inkBounds (picture, { 7, 47, 6, 6 }), juce::Rectangle<int> (9, 49, 2, 2)) << "left end mark";
    EXPECT_EQ (test::inkBounds (picture, { 49, 47, 6, 6 }), juce::Rectangle<int> (51, 49, 2, 2)) << "right end mark";
    EXPECT_TRUE (test::showsColourAt (picture, 9, 49, Colours::white)) << "an end mark";
    EXPECT_TRUE (test::inkBounds (picture, { 26, 0, 10, 6 }).isEmpty()) << "no centre mark unless asked";
}

TEST_F (KnobTest, OwnerColoursAndTheCentreMark)
{
    setNormalised (kParameter_Stereo, 0.5f);
    auto knob = makeKnob (kParameter_Stereo);
    knob->enableCentreMark();
    knob->setColour (knobColourId, Colours::blue);
    knob->setColour (knobBackgroundColourId, Colours::background);

    const auto picture = test::paintComponent (*knob);
    test::savePicture (picture, "knob-centre-mark");

    // The background colour paints the dot, while the knob colour paints the disc and all three
    // marks.
    EXPECT_TRUE (test::showsColourAt (picture, 30, 15, Colours::background)) << "the dot";
    EXPECT_TRUE (test::showsColourAt (picture, 31, 40, Colours::blue)) << "the disc";
    EXPECT_EQ (test::inkBounds (picture, { 26, 0, 10, 6 }), juce::Rectangle<int> (30, 1, 2, 2));
    EXPECT_TRUE (test::showsColourAt (picture, 30, 1, Colours::blue)) << "the centre mark";
    EXPECT_TRUE (test::showsColourAt (picture, 9, 49, Colours::blue)) << "an end mark";
}

TEST_F (KnobTest, ModeStyleDrawsTheSameRingForEveryValue)
{
    auto knob = makeKnob (kParameter_Mode);
    knob->enableModeStyle();
    // Asked for on purpose after the mode style, which must still leave the centre mark out.
    knob->enableCentreMark();

    setNormalised (kParameter_Mode, 0.5f);
    const auto picture = test::paintComponent (*knob);
    test::savePicture (picture, "knob-mode-style");

    EXPECT_TRUE (test::showsColourAt (picture, 31, 7, Colours::white)) << "the ring";
    EXPECT_TRUE (test::showsColourAt (picture, 55, 31, Colours::white)) << "the ring";
    EXPECT_TRUE (test::isClearAt (picture, 31, 31)) << "no disc";
    // This pixel lies just inside the ring, so it shows that the ring is thin and not a filled
    // disc.
    EXPECT_TRUE (test::isClearAt (picture, 31, 11)) << "no disc";
    EXPECT_TRUE (test::inkBounds (picture, { 9, 49, 2, 2 }).isEmpty()) << "no end marks";
    EXPECT_TRUE (test::inkBounds (picture, { 51, 49, 2, 2 }).isEmpty()) << "no end marks";
    EXPECT_TRUE (test::inkBounds (picture, { 30, 1, 2, 2 }).isEmpty()) << "no centre mark";
    EXPECT_TRUE (test::isClearAt (picture, 20, 42)) << "no dot";

    for (const auto value : { 0.0f, 1.0f })
    {
        setNormalised (kParameter_Mode, value);
        // With no dot to turn, the picture at either end must equal the one taken at 0.5.
        EXPECT_TRUE (test::samePicture (test::paintComponent (*knob), picture)) << "value " << value;
    }
}

TEST_F (KnobTest, UnboundKnobMovesOnlyItsDrawing)
{
    // The whole parameter state is kept as text, so a change to any parameter in it would show at
    // the end.
    const auto stateBefore = processor.parameters.copyState().toXmlString();
    auto knob = makeKnob ("NoSuchParameter");
    EXPECT_TRUE (test::showsColourAt (test::paintComponent (*knob), 20, 42, Colours::grey)) << "starts at 0";

    test::SyntheticMouse mouse (*knob);
    mouse.press (centre);
    // 500 / 3 pixels at 0.003 per pixel turn the knob by exactly 0.5, from 0 to the middle.
    mouse.drag (centre - juce::Point<float> (0.0f, 500.0f / 3.0f));
    // Let go back at the starting point, far from the last drag position. The release itself must
    // not turn the knob.
    mouse.release (centre);
    // Without a parameter there is no default to return to, so this press must leave the drawing
    // at 0.5.
    mouse.press (centre, test::withAlt);
    mouse.release (centre);

    EXPECT_TRUE (test::showsColourAt (test::paintComponent (*knob), 30, 15, Colours::grey)) << "turned to 0.5";
    EXPECT_TRUE (host.getEvents().isEmpty());
    EXPECT_EQ (processor.parameters.copyState().toXmlString(), stateBefore);
}
