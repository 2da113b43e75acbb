#include "presets/PresetTestSupport.h"
#include "processor/ProductConstants.h"
#include "support/MessagePump.h"
#include "support/ScopedFileSizeLimit.h"

#include <gtest/gtest.h>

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
