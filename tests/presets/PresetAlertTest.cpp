/*
 * Checks how a preset load can end: with the file's values applied, with a warning window, or with
 * no effect. Each test starts from someValues() and a current path of Start.vk, so a change in
 * either can be put down to the load or step under test. The warnings are found by searching the
 * desktop for alert windows, and because they come and go while messages are handled, the tests
 * pump messages before they count. The last two tests step through a folder that holds files of
 * another product and expect a single warning for the whole step.
 */
#include "presets/PresetTestSupport.h"
#include "processor/ProductConstants.h"
#include "support/DisplayErrors.h"
#include "support/MessagePump.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <gtest/gtest.h>

#include <optional>

using namespace vaskebrin;
using namespace vaskebrin::test;

namespace
{
// The tests get no pointer to an alert from the code that opens it, so this goes through the
// desktop's top-level components and keeps those that are alert windows. The array does not own
// them; ask again after pumping messages rather than hold on to an entry.
juce::Array<juce::AlertWindow*> openAlerts()
{
    juce::Array<juce::AlertWindow*> alerts;
    auto& desktop = juce::Desktop::getInstance();

    for (int index = 0; index < desktop.getNumComponents(); ++index)
        if (auto* alert = dynamic_cast<juce::AlertWindow*> (desktop.getComponent (index)))
            alerts.add (alert);

    return alerts;
}

// Captions come in child order with a bar between them, so a second button beside OK would make
// the text differ from plain "OK".
juce::String buttonTextsOf (const juce::AlertWindow& alert)
{
    juce::StringArray texts;

    for (const auto* child : alert.getChildren())
        if (const auto* button = dynamic_cast<const juce::Button*> (child))
            texts.add (button->getButtonText());

    return texts.joinIntoString ("|");
}

// The opening tag takes the whole first argument and the closing tag only the part before the
// first space: Vaskebrin with a product attribute still ends in </Vaskebrin>. Without a space the
// whole argument is the name.
juce::String presetText (const juce::String& rootAndAttributes, const juce::String& content)
{
    const auto root = rootAndAttributes.upToFirstOccurrenceOf (" ", false, false);
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n<" + rootAndAttributes + ">\r\n  " + content + "\r\n</" + root + ">\r\n";
}

class PresetAlertTest : public PresetFolderTest
{
protected:
    static void SetUpTestSuite()
    {
        ignoreDisplayErrors();
    }

    // Only the path of Start.vk is set here, the file is not written. Tests that step from it have
    // to create it first.
    void SetUp() override
    {
        PresetFolderTest::SetUp();
        setPlainValues (processor, someValues());
        presets.setCurrentPresetPath (startPath);
    }

    // Also closes alerts of a test that stopped at a failed assertion or left its last one open.
    // Waiting until they are gone keeps them out of the next test's count.
    void TearDown() override
    {
        for (auto* alert : openAlerts())
            alert->exitModalState (0);

        EXPECT_TRUE (pumpUntil ([] { return openAlerts().isEmpty(); }));
    }

    // Can be initialised from folder because the base class is constructed before this member.
    const juce::String startPath = folder.getChildFile ("Start.vk").getFullPathName();
};
} // namespace

TEST_F (PresetAlertTest, EachKindOfFileLoadsWarnsOrIsIgnored)
{
    enum class Outcome
    {
        loads,
        warns,
        nothing
    };

    struct Row
    {
        const char* fileName;
        // No value means that the file is not created, as for Missing.vk.
        std::optional<juce::String> content;
        Outcome outcome;
    };

    const auto values = parametersXml (otherValues());
    const auto valid = presetText ("Vaskebrin product=\"Kelvo v2\" version=\"2.1.1\"", values);

    // A missing or different version does not matter and a lower-case child element is accepted,
    // but root and product must match to the letter: "kelvo v2" warns. Files that give no usable
    // preset data are passed over without a warning.
    const Row rows[] = {
        { "Valid.vk", valid, Outcome::loads },
        { "Any Version.vk", presetText ("Vaskebrin product=\"Kelvo v2\" version=\"0.1\"", values), Outcome::loads },
        { "No Version.vk", presetText ("Vaskebrin product=\"Kelvo v2\"", values), Outcome::loads },
        { "Lower Case Child.vk", presetText ("Vaskebrin product=\"Kelvo v2\"", parametersXml (otherValues(), "parameters")), Outcome::loads },
        { "Missing.vk", std::nullopt, Outcome::nothing },
        { "Empty.vk", "", Outcome::nothing },
        { "Not XML.vk", "Vaskebrin Kelvo v2", Outcome::nothing },
        { "Truncated.vk", valid.substring (0, valid.length() / 2), Outcome::nothing },
        { "No Parameters.vk", presetText ("Vaskebrin product=\"Kelvo v2\"", "<Other/>"), Outcome::nothing },
        { "With DTD.vk", "<!DOCTYPE Vaskebrin SYSTEM \"/dev/zero\">" + presetText ("Vaskebrin product=\"&a;\"", values), Outcome::nothing },
        { "Other Maker.vk", presetText ("Othermaker product=\"Kelvo v2\"", values), Outcome::warns },
        { "Lower Case Root.vk", presetText ("vaskebrin product=\"Kelvo v2\"", values), Outcome::warns },
        { "Other Product.vk", presetText ("Vaskebrin product=\"Kelvo v1\"", values), Outcome::warns },
        { "No Product.vk", presetText ("Vaskebrin version=\"2.1.1\"", values), Outcome::warns },
        { "My.Preset.vk", presetText ("Vaskebrin product=\"kelvo v2\"", values), Outcome::warns },
    };

    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.fileName);

        const auto file = folder.getChildFile (row.fileName);
        if (row.content.has_value())
        {
            ASSERT_TRUE (file.replaceWithText (*row.content));
        }

        // Lets messages still pending from the last row's reset go out before the counter is
        // attached, or they could count as this load's.
        pumpMessages (5);
        const ChangeCounter changes (presets);
        presets.loadPreset (file);

        const auto loads = row.outcome == Outcome::loads;
        expectPlainValues (processor, loads ? otherValues() : someValues());
        EXPECT_EQ (presets.getCurrentPresetPath(), loads ? file.getFullPathName() : startPath);

        // Changes are announced through the message queue, so a count of zero tells something only
        // after the queue has run.
        pumpMessages (20);
        EXPECT_EQ (changes.getCount() > 0, loads);

        if (row.outcome == Outcome::warns)
        {
            ASSERT_TRUE (pumpUntil ([] { return openAlerts().size() == 1; }));
            auto* alert = openAlerts().getFirst();

            const juce::String title ("Vaskebrin Kelvo v2");
            const auto message = "Unable to read data from preset \"" + file.getFileNameWithoutExtension()
                               + "\": incompatible format. Please remove this file from the preset folder.";

            EXPECT_EQ (alert->getName(), title);
            EXPECT_EQ (alert->getDescription(), title + ". " + message);
            ASSERT_EQ (alert->getNumButtons(), 1);
            EXPECT_EQ (buttonTextsOf (*alert), "OK");
            // The warning only asks the user to remove the file; the load itself must leave it in
            // place.
            EXPECT_TRUE (file.existsAsFile());

            alert->exitModalState (0);
            ASSERT_TRUE (pumpUntil ([] { return openAlerts().isEmpty(); }));
        }
        else
        {
            EXPECT_TRUE (openAlerts().isEmpty());
        }

        // A row that loads changes both values and path, so both are put back for the next one.
        setPlainValues (processor, someValues());
        presets.setCurrentPresetPath (startPath);
    }
}

// The files sort as Start, Tape, Warm. One call meets Tape, warns about it, goes on and loads
// Warm.
TEST_F (PresetAlertTest, StepPastAFileOfAnotherProductWarnsOnceAndLoadsTheNextPreset)
{
    const auto values = parametersXml (otherValues());
    ASSERT_TRUE (juce::File (startPath).replaceWithText (presetText ("Vaskebrin product=\"Kelvo v2\"", parametersXml (someValues()))));
    ASSERT_TRUE (folder.getChildFile ("Tape.vk").replaceWithText (presetText ("Vaskebrin product=\"Kelvo v1\"", values)));
    ASSERT_TRUE (folder.getChildFile ("Warm.vk").replaceWithText (presetText ("Vaskebrin product=\"Kelvo v2\"", values)));

    presets.loadNextPreset();

    expectPlainValues (processor, otherValues());
    EXPECT_EQ (presets.getCurrentPresetPath(), folder.getChildFile ("Warm.vk").getFullPathName());
    ASSERT_TRUE (pumpUntil ([] { return openAlerts().size() == 1; }));
    // The wait above ends at the first alert; this gives a second one time to show up.
    pumpMessages (20);
    ASSERT_EQ (openAlerts().size(), 1);
    EXPECT_TRUE (openAlerts().getFirst()->getDescription().contains ("\"Tape\""));
}

TEST_F (PresetAlertTest, StepPastManyFilesOfOtherProductsWarnsOnlyForTheFirst)
{
    ASSERT_TRUE (juce::File (startPath).replaceWithText (presetText ("Vaskebrin product=\"Kelvo v2\"", parametersXml (someValues()))));
    ASSERT_TRUE (folder.getChildFile ("Warm.vk").replaceWithText (presetText ("Vaskebrin product=\"Kelvo v2\"", parametersXml (otherValues()))));

    // Tape 1 to Tape 5 sort between Start and Warm, so a step in either direction has to cross all
    // five.
    for (int index = 1; index <= 5; ++index)
        ASSERT_TRUE (folder.getChildFile ("Tape " + juce::String (index) + ".vk").replaceWithText (presetText ("Vaskebrin product=\"Kelvo v1\"", parametersXml (otherValues()))));

    // The order of the rows matters: the step back starts at Warm.vk, where the step forward
    // ended, and so meets Tape 5 first.
    const struct
    {
        void (PresetManager::*step)();
        const char* warnedName;
        const char* landsOn;
    } steps[] = {
        { &PresetManager::loadNextPreset, "\"Tape 1\"", "Warm.vk" },
        { &PresetManager::loadPreviousPreset, "\"Tape 5\"", "Start.vk" },
    };

    for (const auto& step : steps)
    {
        SCOPED_TRACE (step.landsOn);
        (presets.*step.step)();

        EXPECT_EQ (presets.getCurrentPresetPath(), folder.getChildFile (step.landsOn).getFullPathName());
        ASSERT_TRUE (pumpUntil ([] { return openAlerts().size() == 1; }));
        pumpMessages (20);
        ASSERT_EQ (openAlerts().size(), 1);
        EXPECT_TRUE (openAlerts().getFirst()->getDescription().contains (step.warnedName));

        // Left open, this alert would satisfy the next step's wait for exactly one.
        openAlerts().getFirst()->exitModalState (0);
        ASSERT_TRUE (pumpUntil ([] { return openAlerts().isEmpty(); }));
    }
}
