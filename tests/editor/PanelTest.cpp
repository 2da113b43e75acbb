/*
 * Builds the plug-in's editor over a test processor and compares its children, by index, with a
 * table of kind, bounds, visibility, colour and text. The fixture owns a plain component as the
 * host window and the info struct that links the editor to it, so a scale step can be read from
 * the window, the struct and the settings file. Tests call openPanel before they reach for a
 * control. Timer ticks and scale clicks are direct calls, so their effects are checked without
 * waiting.
 */
#include "controls/ColourIds.h"
#include "controls/Colours.h"
#include "controls/Fonts.h"
#include "controls/Vaskebrin_Canvas.h"
#include "controls/Vaskebrin_DotSwitch.h"
#include "controls/Vaskebrin_Knob.h"
#include "controls/Vaskebrin_Label.h"
#include "controls/Vaskebrin_RatioKnob.h"
#include "controls/Vaskebrin_ShapeButton.h"
#include "controls/Vaskebrin_TextButton.h"
#include "controls/Vaskebrin_Waveform.h"
#include "editor/Vaskebrin_Editor.h"
#include "processor/ParameterIdentifiers.h"
#include "support/ComponentPicture.h"
#include "support/PixelChecks.h"
#include "support/ProcessorTreeTest.h"

#include <memory>

using namespace vaskebrin;

namespace
{
// The value label is tried before juce::Label, because one that is also a juce::Label would
// otherwise be reported as a plain label. An unlisted type gives "other", which matches no row of
// the layout table.
const char* kindOf (juce::Component* component)
{
    if (dynamic_cast<Vaskebrin_Label*> (component) != nullptr) return "value label";
    if (dynamic_cast<juce::Label*> (component) != nullptr) return "label";
    if (dynamic_cast<Vaskebrin_Knob*> (component) != nullptr) return "knob";
    if (dynamic_cast<Vaskebrin_RatioKnob*> (component) != nullptr) return "ratio knob";
    if (dynamic_cast<Vaskebrin_DotSwitch*> (component) != nullptr) return "switch";
    if (dynamic_cast<Vaskebrin_Canvas*> (component) != nullptr) return "canvas";
    if (dynamic_cast<Vaskebrin_Waveform*> (component) != nullptr) return "waveform";
    if (dynamic_cast<Vaskebrin_ShapeButton*> (component) != nullptr) return "shape button";
    if (dynamic_cast<Vaskebrin_TextButton*> (component) != nullptr) return "text button";
    return "other";
}

// One child of the panel, in the order it was added (later children lie on top).
struct Child
{
    const char* kind;
    juce::Rectangle<int> bounds;
    bool visible;
    int colourId;
    juce::Colour colour;
    const char* text = nullptr;
    float points = 0.0f;
};

const auto blue = Colours::blue;
const auto red = Colours::red;
constexpr int textColour = juce::Label::textColourId;

// The row number is the child's index, and code below repeats it: the two groups, the scale
// buttons, the title at 7 and the knobs at 10, 13, 16, 24, 27 and 30. A child inserted at row 9
// would move Frequency's knob from 16 to 17, so the numbers from there on must follow.
const Child layout[] = {
    { "text button", { 150, 15, 198, 20 }, true, buttonColourId, Colours::white },
    { "shape button", { 387, 16, 20, 20 }, true, buttonColourId, Colours::white },
    { "shape button", { 412, 16, 20, 20 }, true, buttonColourId, Colours::white },
    { "shape button", { 437, 16, 20, 20 }, true, buttonColourId, Colours::white },
    { "shape button", { 464, 16, 20, 20 }, true, buttonColourId, Colours::white },
    { "shape button", { 0, 0, 20, 20 }, true, buttonColourId, Colours::grey },
    { "shape button", { 478, 310, 20, 20 }, true, buttonColourId, Colours::grey },
    { "label", { 15, 15, 150, 20 }, true, textColour, Colours::grey, "Kelvo 2.1.1", 13.0f },
    { "canvas", { 0, 70, 498, 108 }, true, displayColourId, blue },
    { "waveform", { 43, 236, 32, 14 }, true, displayColourId, blue },
    { "knob", { 28, 212, 62, 62 }, true, knobColourId, blue },
    { "label", { 28, 273, 62, 20 }, true, textColour, blue, "Mode", 12.0f },
    { "value label", { 28, 287, 62, 20 }, true, textColour, blue, "Double", 10.0f },
    { "knob", { 96, 212, 62, 62 }, true, knobColourId, blue },
    { "label", { 96, 273, 62, 20 }, true, textColour, blue, "Feedback", 12.0f },
    { "value label", { 96, 287, 62, 20 }, true, textColour, blue, "75.0 %", 10.0f },
    { "knob", { 164, 212, 62, 62 }, true, knobColourId, blue },
    { "label", { 164, 273, 62, 20 }, true, textColour, blue, "Frequency", 12.0f },
    { "value label", { 164, 287, 62, 20 }, true, textColour, blue, "+ 0.50 Hz", 10.0f },
    { "ratio knob", { 164, 212, 62, 62 }, false, knobColourId, blue },
    { "label", { 164, 273, 62, 20 }, false, textColour, blue, "Rate", 12.0f },
    { "label", { 164, 287, 62, 20 }, false, textColour, blue, "", 10.0f },
    { "switch", { 240, 232, 22, 22 }, true, switchColourId, blue },
    { "label", { 220, 273, 62, 20 }, true, textColour, blue, "Sync", 12.0f },
    { "knob", { 276, 212, 62, 62 }, true, knobColourId, blue },
    { "label", { 276, 273, 62, 20 }, true, textColour, blue, "Stereo", 12.0f },
    { "value label", { 276, 287, 62, 20 }, true, textColour, blue, "0.0 %", 10.0f },
    { "knob", { 344, 212, 62, 62 }, true, knobColourId, red },
    { "label", { 344, 273, 62, 20 }, true, textColour, red, "Output", 12.0f },
    { "value label", { 344, 287, 62, 20 }, true, textColour, red, "50.0 %", 10.0f },
    { "knob", { 412, 212, 62, 62 }, true, knobColourId, red },
    { "label", { 412, 273, 62, 20 }, true, textColour, red, "Mix", 12.0f },
    { "value label", { 412, 287, 62, 20 }, true, textColour, red, "100.0 %", 10.0f },
};

// Rows 16 to 18 and 19 to 21 have equal bounds pair by pair, both knobs at 164, 212 for instance,
// so the groups must not be visible together.
constexpr int frequencyGroup[] = { 16, 17, 18 };
constexpr int rateGroup[] = { 19, 20, 21 };
constexpr int tempoReadout = 21;
constexpr int scaleDownButton = 5;
constexpr int scaleUpButton = 6;

class PanelTest : public test::ProcessorTreeTest
{
protected:
    PanelTest() { window.setBounds (0, 0, 498, 330); }

    // Separate from the constructor so that a test can set parameters before the editor first
    // reads them. The child helpers below dereference the panel, so this has to run before them.
    Vaskebrin_Editor& openPanel()
    {
        panel = std::make_unique<Vaskebrin_Editor> (processor, info);
        panel->setBounds (0, 0, 498, 330);
        return *panel;
    }

    juce::Component& child (int index) const { return *panel->getChildComponent (index); }

    // The cast to a reference throws std::bad_cast when the child is not a button, so a shifted
    // index fails the test instead of clicking something else.
    juce::Button& button (int index) const { return dynamic_cast<juce::Button&> (child (index)); }

    juce::String readoutText() const { return dynamic_cast<juce::Label&> (child (tempoReadout)).getText(); }

    // Every child of one group visible and every child of the other hidden.
    bool showsOnly (const int (&shown)[3], const int (&hidden)[3]) const
    {
        // Both loops are needed: the first alone would accept a panel showing the two groups on
        // top of each other. isVisible reads the child's own flag, so the panel need not be on
        // screen.
        for (const auto index : shown)
            if (! child (index).isVisible())
                return false;

        for (const auto index : hidden)
            if (child (index).isVisible())
                return false;

        return true;
    }

    bool showsRateGroup() const { return showsOnly (rateGroup, frequencyGroup); }
    bool showsFrequencyGroup() const { return showsOnly (frequencyGroup, rateGroup); }

    juce::String storedScale() const
    {
        // Read from disk on each call, which lets a test see that a scale was really written. A
        // missing or unparsable file, or no EditorScale entry, gives an empty string.
        const auto settings = home.getFolder().getChildFile ("Vaskebrin/Kelvo v2/Kelvo v2.settings");
        const auto xml = juce::parseXML (settings);

        if (xml == nullptr)
            return {};

        for (auto* value : xml->getChildWithTagNameIterator ("VALUE"))
            if (value->getStringAttribute ("name") == "EditorScale")
                return value->getStringAttribute ("val");

        return {};
    }

    juce::Component window;
    // Shared with the editor, whose steps show up in info.scale. The scale starts at 1.0, and the
    // scale tests match a step of 0.2 held between 0.8 and 2.0.
    Vaskebrin_EditorInfo info { &window, 498, 330, 1.0f, 0.2f, 0.8f, 2.0f };
    // Declared last and so destroyed first, while the window and info it was built with still
    // exist.
    std::unique_ptr<Vaskebrin_Editor> panel;
};
} // namespace

TEST_F (PanelTest, PlacesEveryChildAsLaidOut)
{
    auto& editor = openPanel();
    // Ends the test on a wrong count, since the loop below follows the panel's count and one child
    // too many would read past the table.
    ASSERT_EQ (editor.getNumChildComponents(), static_cast<int> (std::size (layout)));

    for (int index = 0; index < editor.getNumChildComponents(); ++index)
    {
        const auto& expected = layout[index];
        auto& component = child (index);
        SCOPED_TRACE ("child " + std::to_string (index) + " (" + expected.kind + ")");

        EXPECT_STREQ (kindOf (&component), expected.kind);
        EXPECT_EQ (component.getBounds(), expected.bounds);
        EXPECT_EQ (component.isVisible(), expected.visible);
        EXPECT_EQ (component.findColour (expected.colourId), expected.colour);

        if (auto* label = dynamic_cast<juce::Label*> (&component))
        {
            EXPECT_EQ (label->getText(), expected.text);
            EXPECT_EQ (label->getFont().getTypefaceName(), Fonts::DINosaur().getTypefaceName());
            EXPECT_NEAR (label->getFont().getHeightInPoints(), expected.points, 1.0e-4f);
            EXPECT_EQ (label->getJustificationType(), index == 7 ? juce::Justification::left : juce::Justification::centred);
        }
    }
}

TEST_F (PanelTest, KnobsTakeTheBackgroundForTheirDotsAndScaleButtonsTurnWhiteWhenPressed)
{
    openPanel();

    for (const auto index : { 10, 13, 16, 24, 27, 30 })
        EXPECT_EQ (child (index).findColour (knobBackgroundColourId), Colours::background) << index;

    for (const auto index : { scaleDownButton, scaleUpButton })
        EXPECT_EQ (child (index).findColour (buttonDownColourId), Colours::white);
}

TEST_F (PanelTest, DrawsTheModeKnobAsARingAndMarksTheBipolarKnobs)
{
    openPanel();
    const auto picture = test::paintComponent (*panel, Colours::background);
    test::savePicture (picture, "panel");

    // Both points lie 31 across and 13 down in their knobs: 28 + 31 = 59, 96 + 31 = 127 and 212 +
    // 13 = 225. Background at that spot on Mode and blue on Feedback tell a ring from a disc.
    EXPECT_TRUE (test::showsColourAt (picture, 59, 225, Colours::background)) << "inside the Mode ring";
    EXPECT_TRUE (test::showsColourAt (picture, 127, 225, Colours::blue)) << "on the Feedback disc";

    // The 2 by 2 marks are rounded to dots, so no pixel is wholly theirs: look for their blue.
    const auto markedAt = [&picture] (int x, int y) { return picture.getPixelAt (x, y).getBlue() > 150; };
    EXPECT_TRUE (markedAt (195, 214)) << "Frequency's centre mark";
    EXPECT_TRUE (markedAt (307, 214)) << "Stereo's centre mark";
    EXPECT_TRUE (test::showsColourAt (picture, 127, 214, Colours::background)) << "no mark on Feedback";
}

TEST_F (PanelTest, SyncSwapsTheFrequencyGroupForTheRateGroupInPlace)
{
    openPanel();
    EXPECT_TRUE (showsFrequencyGroup());

    panel->showRateControls (true);
    EXPECT_TRUE (showsRateGroup());

    panel->showRateControls (false);
    EXPECT_TRUE (showsFrequencyGroup());
}

TEST_F (PanelTest, OpensOnTheRateGroupWhenSyncIsOn)
{
    // Set before the editor exists, because the group chosen at construction is what is tested
    // here.
    setPlainValue (kParameter_Sync, 1.0f);
    openPanel();
    EXPECT_TRUE (showsRateGroup());
}

TEST_F (PanelTest, TempoReadoutShowsTheHostTempoWithTwoDecimals)
{
    openPanel();
    EXPECT_EQ (readoutText(), "");

    processor.tempo.store (0.0f);
    panel->timerCallback();
    EXPECT_EQ (readoutText(), "") << "a tempo of 0 equals the last one shown";

    processor.tempo.store (120.0f);
    panel->timerCallback();
    EXPECT_EQ (readoutText(), "120.00 BPM");

    processor.tempo.store (98.5f);
    panel->timerCallback();
    EXPECT_EQ (readoutText(), "98.50 BPM");
}

TEST_F (PanelTest, TempoReadoutFollowsTheTimer)
{
    openPanel();
    // The tempo test calls the callback itself and would pass with a stopped timer, so the timer
    // is checked here. 33 ms is about 30 ticks a second.
    EXPECT_TRUE (panel->isTimerRunning());
    EXPECT_EQ (panel->getTimerInterval(), 33);
}

TEST_F (PanelTest, ScaleButtonsStepTheWindowAndStoreTheScaleAtOnce)
{
    auto& editor = openPanel();

    struct Step
    {
        int buttonIndex;
        int width, height;
        const char* stored;
    };

    // The settings file holds the float scale widened to double, in the framework's text.
    const Step steps[] = {
        { scaleUpButton, 597, 396, "1.200000047683716" },
        { scaleUpButton, 697, 462, "1.400000095367432" },
        { scaleDownButton, 597, 396, "1.200000047683716" },
        { scaleDownButton, 498, 330, "1.0" },
        { scaleDownButton, 398, 264, "0.800000011920929" },
        { scaleDownButton, 398, 264, "0.800000011920929" },
    };

    for (const auto& step : steps)
    {
        // Calls the editor as the button's listener, so the resize and the file write must both be
        // done when this returns.
        editor.buttonClicked (&button (step.buttonIndex));
        EXPECT_EQ (window.getWidth(), step.width);
        EXPECT_EQ (window.getHeight(), step.height);
        EXPECT_EQ (storedScale(), step.stored);
    }
}

TEST_F (PanelTest, StepsUpToTwoAndDownToOnePixelShortOfTheBaseSize)
{
    auto& editor = openPanel();

    for (int step = 0; step < 6; ++step)
        editor.buttonClicked (&button (scaleUpButton));

    EXPECT_EQ (info.scale, 2.0f);
    EXPECT_EQ (window.getBounds().getWidth(), 996);

    // Five float subtractions of 0.2 from 2.0 end slightly under 1.0, near 0.9999998. 498 times
    // that is about 497.9999, which loses its fraction and becomes 497; 330 becomes 329 the same
    // way.
    for (int step = 0; step < 5; ++step)
        editor.buttonClicked (&button (scaleDownButton));

    EXPECT_EQ (window.getWidth(), 497);
    EXPECT_EQ (window.getHeight(), 329);
}
