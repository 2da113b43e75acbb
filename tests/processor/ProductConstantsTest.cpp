/*
 * Pins the product's texts, paths and version codes to literal values, so that a changed constant
 * fails until the expectation is changed too. It also checks that the preset path resolves below
 * the user's home and that another compilation unit sees the same strings.
 */
#include "processor/ConstantsFromAnotherUnit.h"
#include "processor/ParameterIdentifiers.h"
#include "processor/ProductConstants.h"

#include <gtest/gtest.h>

using namespace vaskebrin;

TEST (ProductConstants, HoldTheProductsTexts)
{
    EXPECT_EQ (kManufacturer, "Vaskebrin");
    EXPECT_EQ (kProductName, "Kelvo v2");
    EXPECT_EQ (kProductVersion, "2.1.1");
    EXPECT_EQ (kPresetExtension, "*.vk");
    EXPECT_EQ (kProductPresetPath, "~/.local/share/Vaskebrin/Kelvo v2/Presets");
    EXPECT_EQ (kDefaultPresetPath, "~/.local/share/Vaskebrin/Kelvo v2/Presets/Factory/Default.vk");
    // The extension is a wildcard, "*.vk"; taking what follows the star leaves ".vk" to compare
    // with.
    EXPECT_TRUE (kDefaultPresetPath.endsWith (kPresetExtension.fromFirstOccurrenceOf ("*", false, false)));
}

TEST (ProductConstants, DefaultPresetLiesUnderTheHomeFolder)
{
    const auto home = juce::File::getSpecialLocation (juce::File::userHomeDirectory);
    const juce::File preset (kDefaultPresetPath);

    EXPECT_EQ (preset.getFileName(), "Default.vk");
    EXPECT_EQ (preset.getParentDirectory(), home.getChildFile (".local/share/Vaskebrin/Kelvo v2/Presets/Factory"));
}

TEST (ProductConstants, EveryUnitHoldsEqualCopies)
{
    // The lists are compared element by element, so their order must match that of the other
    // unit's functions.
    const juce::StringArray products { kManufacturer, kProductName, kProductVersion, kPresetExtension, kProductPresetPath, kDefaultPresetPath };
    const juce::StringArray identifiers { kParameter_Mode, kParameter_Frequency, kParameter_RateN, kParameter_RateD, kParameter_Sync,
                                          kParameter_Feedback, kParameter_Stereo, kParameter_Level, kParameter_Mix };

    EXPECT_EQ (test::productConstantsOfAnotherUnit(), products);
    EXPECT_EQ (test::parameterIdentifiersOfAnotherUnit(), identifiers);
}

TEST (ProductConstants, PublishedVersionCode)
{
    // One byte for each part of the version: 2, 1, 1 gives 0x020101.
    EXPECT_EQ (JucePlugin_VersionCode, 0x20101);
    EXPECT_STREQ (JucePlugin_VersionString, "2.1.1");
    EXPECT_EQ (JucePlugin_ManufacturerCode, 0x564B424E);
    EXPECT_EQ (JucePlugin_PluginCode, 0x6B656C32);
}
