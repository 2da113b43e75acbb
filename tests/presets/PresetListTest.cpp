/*
 * Checks which files count as the presets of a folder and how next and previous move among them.
 * The listing is that of the folder of the current preset, so the tests first write files and then
 * set the current path to choose both folder and starting point. Steps go in sorted order, wrap at
 * the ends and pass over entries that do not load. If the current preset is not in the listing, a
 * step goes to the default preset instead, and where nothing can be loaded, values and path stay
 * as they were.
 */
#include "presets/PresetTestSupport.h"
#include "processor/ProductConstants.h"
#include "support/MessagePump.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

using namespace vaskebrin;
using namespace vaskebrin::test;

namespace
{
class PresetListTest : public PresetFolderTest
{
protected:
    // A save also makes the file the current preset, so tests set the path again where the
    // starting point matters. The assertion returns only from this function: the calling test is
    // marked as failed but goes on.
    void writePreset (const juce::File& file)
    {
        presets.savePreset (file);
        ASSERT_TRUE (file.existsAsFile());
    }

    juce::StringArray listedNames() const
    {
        juce::StringArray names;

        for (const auto& file : presets.getPresetList())
            names.add (file.getFileName());

        // Sorted here with upper case before lower case, so these checks do not depend on the
        // list's own order. That order is tested by stepping.
        names.sort (false);
        return names;
    }
};
} // namespace

TEST_F (PresetListTest, ListsThePresetFilesBesideTheCurrentOneOnly)
{
    for (const auto* name : { "b.vk", "A.vk", "a.vk", ".hidden.vk", "Upper.VK", "notes.txt", "Sub/c.vk" })
    {
        // Needed for Sub/c.vk, since a save does not create folders.
        ASSERT_TRUE (folder.getChildFile (name).getParentDirectory().createDirectory());
        writePreset (folder.getChildFile (name));
    }

    // A folder whose name matches the pattern, to show that only files are listed.
    ASSERT_TRUE (folder.getChildFile ("Folder.vk").createDirectory());
    // The last preset written was Sub/c.vk, so the current folder is Sub until this line.
    presets.setCurrentPresetPath (folder.getChildFile ("A.vk").getFullPathName());

    // Hidden files count; the framework matches the pattern without regard to case on Linux too.
    EXPECT_EQ (listedNames().joinIntoString ("|"), ".hidden.vk|A.vk|Upper.VK|a.vk|b.vk");
}

TEST_F (PresetListTest, SkipsNamesThatAreNotUtf8)
{
    writePreset (folder.getChildFile ("A.vk"));
    writePreset (folder.getChildFile ("B.vk"));

    // From other systems' encodings: a Windows "à", an overlong "A", a lone continuation byte.
    for (const std::string name : { "Voil\xe0 and more.vk", "\xc1\x81 overlong.vk", "Euro \x80 sign.vk" })
    {
        const auto path = folder.getFullPathName().toStdString() + "/" + name;
        // Copied through std::filesystem, which takes the name as raw bytes; a juce::String is
        // meant to hold valid text.
        ASSERT_TRUE (std::filesystem::copy_file (folder.getChildFile ("A.vk").getFullPathName().toStdString(), path));
    }

    presets.setCurrentPresetPath (folder.getChildFile ("A.vk").getFullPathName());
    EXPECT_EQ (listedNames().joinIntoString ("|"), "A.vk|B.vk");
}

TEST_F (PresetListTest, StepsThroughTheSortedListingAndWrapsAtBothEnds)
{
    // Sorted by full path, upper case before lower case.
    const char* const sorted[] = { "A.vk", "B.vk", "a.vk", "b.vk" };

    // Written in the reverse of the sorted order, so an order of creation could not pass for a
    // sorted one.
    for (const auto* name : { "b.vk", "a.vk", "B.vk", "A.vk" })
        writePreset (folder.getChildFile (name));

    const int count = static_cast<int> (std::size (sorted));

    for (int start = 0; start < count; ++start)
    {
        for (const auto step : { 1, -1 })
        {
            presets.setCurrentPresetPath (folder.getChildFile (sorted[start]).getFullPathName());
            step > 0 ? presets.loadNextPreset() : presets.loadPreviousPreset();

            // Adding count keeps the index from going negative: from 0 by -1 it is 3, the last of
            // four, and from 3 by 1 it is 0.
            const auto expected = sorted[(start + step + count) % count];
            EXPECT_EQ (presets.getCurrentPresetPath(), folder.getChildFile (expected).getFullPathName())
                << "from " << sorted[start] << " by " << step;
        }
    }
}

// With one entry both steps lead back to it. The file must be read again even though the path
// stays the same, which restores the values changed in between.
TEST_F (PresetListTest, SingleEntryReloadsItself)
{
    const auto only = folder.getChildFile ("Only.vk");
    setPlainValues (processor, someValues());
    writePreset (only);

    for (const auto step : { 1, -1 })
    {
        setPlainValues (processor, otherValues());
        step > 0 ? presets.loadNextPreset() : presets.loadPreviousPreset();

        expectPlainValues (processor, someValues());
        EXPECT_EQ (presets.getCurrentPresetPath(), only.getFullPathName());
    }
}

TEST_F (PresetListTest, CurrentPresetOutsideTheListingStepsToTheDefaultPreset)
{
    // This entry could be loaded, so the test tells a step to the default preset from one to the
    // first entry of the listing.
    writePreset (folder.getChildFile ("Listed.vk"));
    writePreset (folder.getChildFile ("Saved Without Extension"));

    const juce::File defaultPreset (kDefaultPresetPath);
    ASSERT_TRUE (defaultPreset.getParentDirectory().createDirectory());
    setPlainValues (processor, someValues());
    writePreset (defaultPreset);

    // In turn: a file that is gone from a folder with presets, a file that exists but does not
    // match the pattern, and a file whose folder does not exist.
    const juce::String currentPaths[] = {
        folder.getChildFile ("Deleted.vk").getFullPathName(),
        folder.getChildFile ("Saved Without Extension").getFullPathName(),
        folder.getChildFile ("Missing Folder").getChildFile ("Gone.vk").getFullPathName(),
    };

    for (const auto& path : currentPaths)
    {
        for (const auto step : { 1, -1 })
        {
            SCOPED_TRACE (path + " by " + juce::String (step));
            setPlainValues (processor, otherValues());
            presets.setCurrentPresetPath (path);

            step > 0 ? presets.loadNextPreset() : presets.loadPreviousPreset();

            expectPlainValues (processor, someValues());
            EXPECT_EQ (presets.getCurrentPresetPath(), defaultPreset.getFullPathName());
        }
    }
}

// Neither path has a folder to list, so each step falls back to the default preset, which is not
// there either.
TEST_F (PresetListTest, MissingDefaultPresetAtTheFallbackChangesNothing)
{
    setPlainValues (processor, someValues());
    const auto elsewhere = folder.getChildFile ("Missing Folder").getChildFile ("Gone.vk").getFullPathName();

    for (const auto& path : { kDefaultPresetPath, elsewhere })
    {
        presets.setCurrentPresetPath (path);
        presets.loadNextPreset();
        presets.loadPreviousPreset();

        EXPECT_TRUE (presets.getPresetList().isEmpty());
        expectPlainValues (processor, someValues());
        EXPECT_EQ (presets.getCurrentPresetPath(), path);
    }
}

// Taken as a search path, this name would be split at the semicolon and lose its quotes and the
// space at its end.
TEST_F (PresetListTest, FolderNamesWithSeparatorsOrQuotesStayOneFolder)
{
    const auto named = folder.getChildFile ("Live; \"Studio\" ").getChildFile ("Set.vk");
    ASSERT_TRUE (named.getParentDirectory().createDirectory());
    writePreset (named);

    presets.setCurrentPresetPath (named.getFullPathName());

    EXPECT_EQ (listedNames().joinIntoString ("|"), "Set.vk");
}

TEST_F (PresetListTest, StepsPastEntriesThatDoNotLoad)
{
    // Sorted: A, B to E do not load, F. Each broken entry is tried at most once per click.
    writePreset (folder.getChildFile ("A.vk"));
    // The four broken entries fail in different ways: no content, XML cut off in a tag, a root
    // without parameters, and a link to a device.
    ASSERT_TRUE (folder.getChildFile ("B Empty.vk").create());
    ASSERT_TRUE (folder.getChildFile ("C Cut.vk").replaceWithText ("<?xml version=\"1.0\"?><Vaskebrin product=\"Kelvo v2\"><Parameters><PA"));
    ASSERT_TRUE (folder.getChildFile ("D No Parameters.vk").replaceWithText ("<Vaskebrin product=\"Kelvo v2\"/>"));
    ASSERT_TRUE (juce::File ("/dev/zero").createSymbolicLink (folder.getChildFile ("E Device.vk"), false));
    setPlainValues (processor, someValues());
    writePreset (folder.getChildFile ("F.vk"));

    // The two middle rows wrap round the ends, where A and F are neighbours. The last two start on
    // a broken entry: from C, forward passes D and E, and back passes B.
    const struct
    {
        const char* from;
        int step;
        const char* to;
    } steps[] = {
        { "A.vk", 1, "F.vk" },
        { "F.vk", -1, "A.vk" },
        { "F.vk", 1, "A.vk" },
        { "A.vk", -1, "F.vk" },
        { "C Cut.vk", 1, "F.vk" },
        { "C Cut.vk", -1, "A.vk" },
    };

    for (const auto& step : steps)
    {
        SCOPED_TRACE (juce::String (step.from) + " by " + juce::String (step.step));
        presets.setCurrentPresetPath (folder.getChildFile (step.from).getFullPathName());
        step.step > 0 ? presets.loadNextPreset() : presets.loadPreviousPreset();

        EXPECT_EQ (presets.getCurrentPresetPath(), folder.getChildFile (step.to).getFullPathName());
    }
}

// The step has to end after one round of the folder, as going on until something loads would never
// finish here.
TEST_F (PresetListTest, WhenNoEntryLoadsNothingChanges)
{
    for (const auto* name : { "A.vk", "B.vk", "C.vk" })
        ASSERT_TRUE (folder.getChildFile (name).create());

    setPlainValues (processor, someValues());
    const auto current = folder.getChildFile ("B.vk").getFullPathName();
    presets.setCurrentPresetPath (current);
    // Setting the path may have left a message waiting, which must not reach the counter.
    pumpMessages (20);
    const ChangeCounter changes (presets);

    presets.loadNextPreset();
    presets.loadPreviousPreset();

    EXPECT_EQ (presets.getCurrentPresetPath(), current);
    expectPlainValues (processor, someValues());
    pumpMessages (20);
    EXPECT_EQ (changes.getCount(), 0);
}

// A leftover temporary file must neither be listed nor get in the way of stepping, and the preset
// whose save was killed must still load.
TEST_F (PresetListTest, SaveKilledBeforeItsRenameLeavesNothingThatIsListed)
{
    writePreset (folder.getChildFile ("A.vk"));
    const auto saved = folder.getChildFile ("B.vk");
    writePreset (saved);
    presets.setCurrentPresetPath (folder.getChildFile ("A.vk").getFullPathName());
    const auto listed = listedNames();

    // The temporary file stays behind, empty.
    saveKilledAtTheFirstByte (presets, saved);

    const auto leftBehind = folder.findChildFiles (juce::File::findFiles, false, "*");
    // A.vk, B.vk and the temporary file. Without this check the test would prove nothing if no
    // file had been left over.
    ASSERT_EQ (leftBehind.size(), 3);

    EXPECT_EQ (listedNames(), listed);
    // The step from A lands on B, which still holds its earlier content, since the killed save did
    // not get as far as replacing it.
    presets.loadNextPreset();
    EXPECT_EQ (presets.getCurrentPresetPath(), saved.getFullPathName());
}
