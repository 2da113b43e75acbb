/*
 * Clicks a dot switch bound to a real parameter and checks the parameter's value, the exact events
 * the host hears and the painted picture. Switches are made through the shared fixture at 22 by 22
 * pixels, and the pixel positions in the checks rely on that size. A value is set before the
 * switch is made, so the picture also shows that a new switch starts from the current value.
 */
#include "ControlFixture.h"

#include "controls/ColourIds.h"
#include "controls/Colours.h"
#include "controls/Vaskebrin_DotSwitch.h"
#include "processor/ParameterIdentifiers.h"
#include "support/ComponentPicture.h"
#include "support/PixelChecks.h"
#include "support/SyntheticMouse.h"

using namespace vaskebrin;

namespace
{
constexpr juce::Point<float> centre { 11.0f, 11.0f };

class DotSwitchTest : public test::ControlFixture
{
protected:
    std::unique_ptr<Vaskebrin_DotSwitch> makeSwitch (const juce::String& identifier)
    {
        return makeControl<Vaskebrin_DotSwitch> (22, 22, identifier);
    }
};
} // namespace

TEST_F (DotSwitchTest, EveryPressTurnsItOverInsideOneGesture)
{
    struct Case
    {
        const char* what;
        juce::ModifierKeys modifiers;
        int secondClickCount;
    };

    // The click count of 2 marks the second press as part of a double click. It must turn the
    // switch over like any other press, and neither Alt nor Shift may give the press another
    // meaning.
    const Case cases[] = {
        { "two clicks", {}, 1 },
        { "a double click", {}, 2 },
        { "Alt held", test::withAlt, 1 },
        { "Shift held", test::withShift, 1 },
    };

    for (const auto& c : cases)
    {
        auto dotSwitch = makeSwitch (kParameter_Sync);
        test::SyntheticMouse mouse (*dotSwitch);

        mouse.click (centre, c.modifiers);
        EXPECT_EQ (parameter (kParameter_Sync).getValue(), 1.0f) << c.what;

        mouse.click (centre, c.modifiers, c.secondClickCount);
        // Back at 0, which is also where the next case needs the parameter to start.
        EXPECT_EQ (parameter (kParameter_Sync).getValue(), 0.0f) << c.what;

        // The raw log is compared, not the merged one, so a second change within one press would
        // fail.
        EXPECT_EQ (host.getEvents(), juce::StringArray ({ "begin Sync", "change Sync", "end Sync", "begin Sync", "change Sync", "end Sync" })) << c.what;
        host.clear();
    }
}

TEST_F (DotSwitchTest, RingIsFilledWhileThePlainValueIsNotZero)
{
    struct Case
    {
        const juce::String& identifier;
        float normalised;
        bool on;
    };

    // Feedback at 0.01 shows that anything above zero counts as on; a threshold at one half would
    // leave it off.
    const Case cases[] = {
        { kParameter_Sync, 0.0f, false },
        { kParameter_Sync, 1.0f, true },
        { kParameter_Feedback, 0.01f, true },
        { kParameter_Feedback, 0.0f, false },
    };

    for (const auto& c : cases)
    {
        setNormalised (c.identifier, c.normalised);
        auto dotSwitch = makeSwitch (c.identifier);
        const auto picture = test::paintComponent (*dotSwitch);

        // These two pixels lie on the top and the left of the ring, which is drawn whether the
        // switch is on or off.
        EXPECT_TRUE (test::showsColourAt (picture, 11, 5, Colours::white)) << c.identifier << " at " << c.normalised;
        EXPECT_TRUE (test::showsColourAt (picture, 5, 11, Colours::white)) << c.identifier << " at " << c.normalised;
        EXPECT_EQ (test::showsColourAt (picture, 11, 11, Colours::white), c.on) << c.identifier << " at " << c.normalised;
        // Checked apart from the colour, because a centre that is merely not white could still be
        // filled with something else.
        EXPECT_EQ (test::isClearAt (picture, 11, 11), ! c.on) << c.identifier << " at " << c.normalised;
        EXPECT_TRUE (test::isClearAt (picture, 2, 11)) << "outside the ring";

        if (c.identifier == kParameter_Sync)
            test::savePicture (picture, c.on ? "dot-switch-on" : "dot-switch-off");
    }
}

TEST_F (DotSwitchTest, DrawsASquareFromItsWidthInItsOwnColour)
{
    setNormalised (kParameter_Sync, 1.0f);
    auto dotSwitch = makeSwitch (kParameter_Sync);
    dotSwitch->setColour (switchColourId, Colours::blue);

    const auto picture = test::paintComponent (*dotSwitch);
    EXPECT_TRUE (test::showsColourAt (picture, 11, 11, Colours::blue));
    // Ink from 5 to 17 in a width of 22 leaves a margin of 5 on both sides.
    EXPECT_EQ (test::inkBounds (picture, picture.getBounds()), juce::Rectangle<int> (5, 5, 12, 12));

    // Setting the background colour must leave the picture as it was, which the comparison at the
    // end covers together with the new height.
    dotSwitch->setColour (switchBackgroundColourId, Colours::red);
    dotSwitch->setSize (22, 40);
    const auto tall = test::paintComponent (*dotSwitch);
    // The drawing stays at the top of a taller switch. Centred in a height of 40, it would start
    // at y = 14 instead of 5.
    EXPECT_EQ (test::inkBounds (tall, tall.getBounds()), juce::Rectangle<int> (5, 5, 12, 12));
    EXPECT_TRUE (test::samePicture (tall.getClippedImage ({ 0, 0, 22, 22 }), picture));
}

TEST_F (DotSwitchTest, UnboundSwitchStaysOffAndTellsTheHostNothing)
{
    auto dotSwitch = makeSwitch ("NoSuchParameter");
    test::SyntheticMouse mouse (*dotSwitch);
    mouse.click (centre);

    // With no parameter behind it, the press must not even open a gesture, and the ring must stay
    // empty.
    EXPECT_TRUE (host.getEvents().isEmpty());
    EXPECT_TRUE (test::isClearAt (test::paintComponent (*dotSwitch), 11, 11));
}
