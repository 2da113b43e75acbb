#pragma once

#include <juce_core/juce_core.h>

namespace vaskebrin::test
{
// The copies of the constants held by a second translation unit.
juce::StringArray productConstantsOfAnotherUnit();
juce::StringArray parameterIdentifiersOfAnotherUnit();
} // namespace vaskebrin::test
