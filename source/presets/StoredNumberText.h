#pragma once

#include <juce_core/juce_core.h>

namespace vaskebrin
{
// The text with an exponent of ten significant digits or more cut to nine nines, which the
// framework's number reader takes for the same overflow to infinity or underflow to zero. Its
// own reading of such an exponent overflows an int, so every number text from a file or a
// state chunk passes through here before the framework reads it. Any other text is returned
// as it is.
juce::String vaskebrinLimitExponentDigits (const juce::String& text);
} // namespace vaskebrin
