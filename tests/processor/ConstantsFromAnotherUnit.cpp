/*
 * Builds two string lists from the constants as this translation unit sees them, product constants
 * in one and parameter identifiers in the other, so a caller elsewhere can compare them with its
 * own.
 */
#include "processor/ConstantsFromAnotherUnit.h"

#include "processor/ParameterIdentifiers.h"
#include "processor/ProductConstants.h"

namespace vaskebrin::test
{
juce::StringArray productConstantsOfAnotherUnit()
{
    return { kManufacturer, kProductName, kProductVersion, kPresetExtension, kProductPresetPath, kDefaultPresetPath };
}

juce::StringArray parameterIdentifiersOfAnotherUnit()
{
    return { kParameter_Mode, kParameter_Frequency, kParameter_RateN, kParameter_RateD, kParameter_Sync,
             kParameter_Feedback, kParameter_Stereo, kParameter_Level, kParameter_Mix };
}
} // namespace vaskebrin::test
