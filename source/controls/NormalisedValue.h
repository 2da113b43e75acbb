#pragma once

#include <juce_core/juce_core.h>

namespace vaskebrin
{
// A control's normalised value, kept to 0..1: the minimum with 1 first, then the maximum
// with 0, so a value that is not a number ends at 1.
inline float clampedToUnit (float value) noexcept
{
    return juce::jmax (0.0f, juce::jmin (1.0f, value));
}
} // namespace vaskebrin
