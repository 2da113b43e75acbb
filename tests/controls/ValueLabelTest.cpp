/*
 * Checks a label that shows the text of one parameter, from its first text through later changes
 * to its indifference to the mouse. A change made on the message thread shows at once, while one
 * from another thread waits until messages are pumped. The mouse tests compare the text and the
 * whole parameter state, or ask whether an editor is open.
 */
#include "controls/Colours.h"
#include "controls/Fonts.h"
#include "controls/Vaskebrin_Label.h"
#include "processor/ParameterIdentifiers.h"
#include "support/ComponentPicture.h"
#include "support/MessagePump.h"
#include "support/ProcessorTreeTest.h"
#include "support/WindowMouse.h"

#include <thread>

using namespace vaskebrin;

namespace
{
// Counts the calls a label makes to its listeners, so that a silent text change can be told from
// an announced one.
struct TextChangeCounter : juce::Label::Listener
{
    void labelTextChanged (juce::Label*) override { ++changes; }

    int changes = 0;
};

using ValueLabelTest = test::ProcessorTreeTest;
} // namespace

TEST_F (ValueLabelTest, ShowsTheValueTextAsSoonAsItIsBuilt)
{
    const std::pair<juce::String, juce::String> cases[] = {
        { kParameter_Feedback, "75.0 %" },
        { kParameter_Mix, "100.0 %" },
        { kParameter_Mode, "Double" },
        { kParameter_RateN, "+8" },
    };

    for (const auto& [identifier, text] : cases)
    {
        const Vaskebrin_Label label (tree(), identifier);
        EXPECT_EQ (label.getText(), text) << identifier;
    }
}

TEST_F (ValueLabelTest, TakesTheLookOfAValueLabel)
{
    Vaskebrin_Label label (tree(), kParameter_Feedback);

    EXPECT_EQ (label.getName(), "");
    EXPECT_EQ (label.findColour (juce::Label::textColourId), Colours::white);
    EXPECT_EQ (label.getJustificationType(), juce::Justification::centred);
    EXPECT_EQ (label.getFont(), Fonts::label());
    EXPECT_FALSE (label.isEditable());

    label.setSize (60, 16);
    test::savePicture (test::paintComponent (label, Colours::background), "ValueLabel");
}

TEST_F (ValueLabelTest, FollowsChangesWithExactlyTheValueText)
{
    Vaskebrin_Label label (tree(), kParameter_Feedback);

    // The label starts at 75 %, so each of these values, the first included, is a real change.
    const std::pair<float, juce::String> cases[] = { { 20.0f, "20.0 %" }, { 100.0f, "100.0 %" }, { 0.0f, "0.0 %" } };

    for (const auto& [value, text] : cases)
    {
        setPlainValue (kParameter_Feedback, value);
        EXPECT_EQ (label.getText(), text);
        EXPECT_EQ (label.getText(), parameter (kParameter_Feedback).getCurrentValueAsText());
    }
}

TEST_F (ValueLabelTest, ChangesFromAnotherThreadArriveLater)
{
    Vaskebrin_Label label (tree(), kParameter_Mix);

    std::thread automation ([this] { setPlainValue (kParameter_Mix, 50.0f); });
    // Joining first means the parameter has its new value before the label is read. The old text
    // below therefore shows that the update waits for the message loop, not that the thread was
    // slow.
    automation.join();

    EXPECT_EQ (label.getText(), "100.0 %");
    EXPECT_TRUE (test::pumpUntil ([&] { return label.getText() == "50.0 %"; }));
}

TEST_F (ValueLabelTest, SetsItsTextWithoutTellingItsListeners)
{
    Vaskebrin_Label label (tree(), kParameter_Feedback);
    TextChangeCounter counter;
    label.addListener (&counter);

    setPlainValue (kParameter_Feedback, 30.0f);
    // Gives a notification that was queued time to arrive; without the wait, a late one would
    // escape the count.
    test::pumpMessages (50);

    EXPECT_EQ (label.getText(), "30.0 %");
    EXPECT_EQ (counter.changes, 0);
    // The counter is destroyed before the label, so it has to be taken off the list first.
    label.removeListener (&counter);
}

TEST_F (ValueLabelTest, UnknownParameterLeavesTheTextEmpty)
{
    const Vaskebrin_Label label (tree(), "NoSuchParameter");
    EXPECT_EQ (label.getText(), "");
}

TEST_F (ValueLabelTest, MouseChangesNeitherTextNorParameter)
{
    Vaskebrin_Label label (tree(), kParameter_Feedback);
    label.setSize (60, 16);
    // The state is kept as XML, so a change to any stored parameter shows up and not just one to
    // Feedback.
    const auto stateBefore = tree().copyState().toXmlString();

    {
        test::WindowMouse mouse (label);
        mouse.click ({ 30.0f, 8.0f });
        mouse.doubleClick ({ 30.0f, 8.0f });
        // Forty units sideways and six up would be enough to move a control that follows drags.
        mouse.press ({ 10.0f, 8.0f });
        mouse.dragTo ({ 50.0f, 2.0f });
        mouse.release ({ 50.0f, 2.0f });
        test::pumpMessages (50);

        EXPECT_FALSE (label.isBeingEdited());
    }

    EXPECT_EQ (label.getText(), "75.0 %");
    EXPECT_EQ (tree().copyState().toXmlString(), stateBefore);
}

TEST_F (ValueLabelTest, ClickOpensNoEditorEvenOnALabelMadeEditable)
{
    Vaskebrin_Label label (tree(), kParameter_Feedback);
    label.setSize (60, 16);
    // Asks for editing on a single click and not on a double click, so the click below is the one
    // that would open an editor in a plain juce::Label.
    label.setEditable (true, false);

    test::WindowMouse mouse (label);
    mouse.click ({ 30.0f, 8.0f });
    test::pumpMessages (50);

    EXPECT_FALSE (label.isBeingEdited());
}
