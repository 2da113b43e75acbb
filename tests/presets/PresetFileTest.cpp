#include "presets/PresetTestSupport.h"
#include "processor/ProductConstants.h"
#include "support/MessagePump.h"
#include "support/ScopedFileSizeLimit.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

using namespace vaskebrin;
using namespace vaskebrin::test;

using PresetFileTest = PresetFolderTest;

TEST_F (PresetFileTest, SavedFileIsTheFrameworksDefaultXmlText)
{
    const auto file = folder.getChildFile ("Default Copy.vk");
    presets.savePreset (file);

    // Level's default of 50 comes back from its quadratic curve a little below 50.
    const juce::String expected ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                                 "\r\n"
                                 "<Vaskebrin product=\"Kelvo v2\" version=\"2.1.1\">\r\n"
                                 "  <Parameters>\r\n"
                                 "    <PARAM id=\"Feedback\" value=\"75.0\"/>\r\n"
                                 "    <PARAM id=\"Frequency\" value=\"0.5\"/>\r\n"
                                 "    <PARAM id=\"Level\" value=\"49.99999618530273\"/>\r\n"
                                 "    <PARAM id=\"Mix\" value=\"100.0\"/>\r\n"
                                 "    <PARAM id=\"Mode\" value=\"1.0\"/>\r\n"
                                 "    <PARAM id=\"RateDenominator\" value=\"4.0\"/>\r\n"
                                 "    <PARAM id=\"RateNumerator\" value=\"23.0\"/>\r\n"
                                 "    <PARAM id=\"Stereo\" value=\"0.0\"/>\r\n"
                                 "    <PARAM id=\"Sync\" value=\"0.0\"/>\r\n"
                                 "  </Parameters>\r\n"
                                 "</Vaskebrin>\r\n");

    EXPECT_EQ (file.loadFileAsString(), expected);
}

TEST_F (PresetFileTest, SavedPresetLoadsBackTheValuesSetJustBeforeTheSave)
{
    // With and without the extension: the file is written under exactly the name given.
    for (const auto* name : { "Warm Pad.vk", "No Extension" })
    {
        SCOPED_TRACE (name);
        const auto file = folder.getChildFile (name);

        setPlainValues (processor, someValues());
        const ChangeCounter changes (presets);
        presets.savePreset (file);

        EXPECT_TRUE (file.existsAsFile());
        EXPECT_EQ (presets.getCurrentPresetPath(), file.getFullPathName());
        EXPECT_TRUE (pumpUntil ([&] { return changes.getCount() > 0; }));

        setPlainValues (processor, otherValues());
        presets.setCurrentPresetPath (kDefaultPresetPath);
        presets.loadPreset (file);

        expectPlainValues (processor, someValues());
        EXPECT_EQ (presets.getCurrentPresetPath(), file.getFullPathName());
    }
}

TEST_F (PresetFileTest, FailedSaveChangesNothingAndLeavesNoFileBehind)
{
    const auto inMissingFolder = folder.getChildFile ("Missing").getChildFile ("New.vk");
    const auto folderInTheWay = folder.getChildFile ("Taken.vk");
    ASSERT_TRUE (folderInTheWay.getChildFile ("Keep.vk").create());

    for (const auto& target : { inMissingFolder, folderInTheWay })
    {
        SCOPED_TRACE (target.getFullPathName());
        const auto before = home.listContents();

        const ChangeCounter changes (presets);
        presets.savePreset (target);

        EXPECT_EQ (presets.getCurrentPresetPath(), kDefaultPresetPath);
        EXPECT_EQ (home.listContents(), before);
        pumpMessages (20);
        EXPECT_EQ (changes.getCount(), 0);
    }
}

TEST_F (PresetFileTest, SaveThatTheFileSystemCutsShortIsAFailedSave)
{
    const auto existing = folder.getChildFile ("Existing.vk");
    presets.savePreset (existing);
    presets.setCurrentPresetPath (kDefaultPresetPath);
    setPlainValues (processor, someValues());
    pumpMessages (20);

    const auto existingText = existing.loadFileAsString();
    const auto before = home.listContents();

    const auto saveUnderLimit = [this] (rlim_t limit, const juce::File& target)
    {
        const ScopedFileSizeLimit fileSizeLimit (limit);
        presets.savePreset (target);
    };

    for (const auto& target : { existing, folder.getChildFile ("New.vk") })
    {
        SCOPED_TRACE (target.getFileName());
        const ChangeCounter changes (presets);

        // Fewer bytes than the preset holds: the preset stays, with no file left behind.
        saveUnderLimit (64, target);

        EXPECT_EQ (presets.getCurrentPresetPath(), kDefaultPresetPath);
        EXPECT_EQ (existing.loadFileAsString(), existingText);
        EXPECT_EQ (home.listContents(), before);
        pumpMessages (20);
        EXPECT_EQ (changes.getCount(), 0);
    }

    // With room for the whole preset the same save goes through.
    saveUnderLimit (1 << 20, existing);
    EXPECT_EQ (presets.getCurrentPresetPath(), existing.getFullPathName());
    EXPECT_NE (existing.loadFileAsString(), existingText);
}

TEST_F (PresetFileTest, NewInstanceNamesTheDefaultPresetWithoutLoadingIt)
{
    setPlainValues (processor, someValues());
    ASSERT_TRUE (juce::File (kDefaultPresetPath).getParentDirectory().createDirectory());
    presets.savePreset (juce::File (kDefaultPresetPath));

    VaskebrinTemplateAudioProcessor fresh;

    EXPECT_EQ (fresh.presetManager.getCurrentPresetPath(), kDefaultPresetPath);
    EXPECT_EQ (fresh.presetManager.getCurrentPresetName(), "Default");
    EXPECT_FLOAT_EQ (getPlainValue (fresh, "Mix"), 100.0f);
}

namespace
{
// A preset of the given size in bytes, the values of someValues() padded out with a comment.
std::string presetOfSize (size_t size)
{
    const auto text = ("<Vaskebrin product=\"Kelvo v2\">" + parametersXml (someValues()) + "<!--").toStdString();
    const std::string end ("--></Vaskebrin>");
    return text + std::string (size - text.size() - end.size(), ' ') + end;
}

bool writeBytes (const juce::File& file, const std::string& bytes)
{
    return file.replaceWithData (bytes.data(), bytes.size());
}
} // namespace

TEST_F (PresetFileTest, ReadsOnlyRegularFilesUpToTheSizeLimit)
{
    const auto fifo = folder.getChildFile ("Fifo.vk");
    ASSERT_EQ (mkfifo (fifo.getFullPathName().toRawUTF8(), 0644), 0);
    ASSERT_TRUE (writeBytes (folder.getChildFile ("Large.vk"), presetOfSize (kMaximumPresetSize + 1)));
    ASSERT_TRUE (folder.getChildFile ("Folder.vk").createDirectory());

    const auto link = [this] (const char* name, const juce::File& target)
    {
        const auto file = folder.getChildFile (name);
        EXPECT_TRUE (target.createSymbolicLink (file, false));
        return file;
    };

    // A FIFO would block the read for ever, a device would never end.
    const juce::File refused[] = {
        fifo,
        link ("Fifo Link.vk", fifo),
        link ("Zero.vk", juce::File ("/dev/zero")),
        folder.getChildFile ("Folder.vk"),
        folder.getChildFile ("Large.vk"),
    };

    setPlainValues (processor, otherValues());
    pumpMessages (20);

    for (const auto& file : refused)
    {
        SCOPED_TRACE (file.getFileName());
        const ChangeCounter changes (presets);
        presets.loadPreset (file);

        expectPlainValues (processor, otherValues());
        EXPECT_EQ (presets.getCurrentPresetPath(), kDefaultPresetPath);
        pumpMessages (20);
        EXPECT_EQ (changes.getCount(), 0);
    }

    // At the limit, and through a link to it, a preset loads.
    const auto atLimit = folder.getChildFile ("At Limit.vk");
    ASSERT_TRUE (writeBytes (atLimit, presetOfSize (kMaximumPresetSize)));

    for (const auto& file : { atLimit, link ("At Limit Link.vk", atLimit) })
    {
        setPlainValues (processor, otherValues());
        presets.loadPreset (file);

        expectPlainValues (processor, someValues());
        EXPECT_EQ (presets.getCurrentPresetPath(), file.getFullPathName());
    }
}

TEST_F (PresetFileTest, SaveThroughALinkWritesTheFileItPointsTo)
{
    const auto elsewhere = home.getFolder().getChildFile ("Elsewhere");
    ASSERT_TRUE (elsewhere.createDirectory());
    const auto real = elsewhere.getChildFile ("Real.vk");
    presets.savePreset (real);

    // Absolute, relative and a chain of two.
    const auto absolute = folder.getChildFile ("Absolute.vk");
    const auto relative = folder.getChildFile ("Relative.vk");
    const auto chained = folder.getChildFile ("Chained.vk");
    ASSERT_TRUE (real.createSymbolicLink (absolute, false));
    const auto relativePath = std::filesystem::relative (real.getFullPathName().toStdString(), folder.getFullPathName().toStdString());
    ASSERT_EQ (symlink (relativePath.c_str(), relative.getFullPathName().toRawUTF8()), 0);
    ASSERT_TRUE (absolute.createSymbolicLink (chained, false));
    ASSERT_EQ (relative.getLinkedTarget(), real);

    for (const auto& link : { absolute, relative, chained })
    {
        SCOPED_TRACE (link.getFileName());
        setPlainValues (processor, someValues());
        const auto before = home.listContents();

        presets.savePreset (link);

        EXPECT_TRUE (link.isSymbolicLink());
        EXPECT_EQ (home.listContents(), before);
        EXPECT_EQ (presets.getCurrentPresetPath(), link.getFullPathName());

        setPlainValues (processor, otherValues());
        presets.loadPreset (real);
        expectPlainValues (processor, someValues());

        // Written again with other values, for the next link.
        presets.savePreset (real);
    }
}

TEST_F (PresetFileTest, SaveKeepsTheFilesPermissionsAndNeverReplacesAReadOnlyFile)
{
    const auto file = folder.getChildFile ("Mine.vk");
    presets.savePreset (file);
    namespace fs = std::filesystem;
    const fs::path path (file.getFullPathName().toStdString());

    for (const auto mode : { fs::perms (0600), fs::perms (0640), fs::perms (0664), fs::perms (0200) })
    {
        fs::permissions (path, mode);
        presets.savePreset (file);
        EXPECT_EQ (fs::status (path).permissions(), mode) << std::oct << static_cast<int> (mode);
    }

    // Made read-only as chmod a-w leaves it; the tests may run as root, who could write it.
    presets.setCurrentPresetPath (kDefaultPresetPath);
    pumpMessages (20);
    fs::permissions (path, fs::perms (0444));
    juce::MemoryBlock bytesBefore;
    ASSERT_TRUE (file.loadFileAsData (bytesBefore));
    const auto before = home.listContents();

    setPlainValues (processor, someValues());
    const ChangeCounter changes (presets);
    presets.savePreset (file);

    juce::MemoryBlock bytesAfter;
    ASSERT_TRUE (file.loadFileAsData (bytesAfter));
    EXPECT_TRUE (bytesAfter == bytesBefore);
    EXPECT_EQ (fs::status (path).permissions(), fs::perms (0444));
    EXPECT_EQ (home.listContents(), before);
    EXPECT_EQ (presets.getCurrentPresetPath(), kDefaultPresetPath);
    pumpMessages (20);
    EXPECT_EQ (changes.getCount(), 0);
}
