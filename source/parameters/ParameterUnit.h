#pragma once

#include <juce_core/juce_core.h>

#include <optional>

namespace vaskebrin
{
// Chooses the text a float parameter's plain value is shown with.
enum class ParameterUnit
{
    Text = 0,
    Decibel = 1,
    Degree = 2,
    Hz = 3,
    BipolarHz = 4,
    Millisecond = 5,
    Percent = 6,
    BipolarPercent = 7,
    Speed = 8,
    Interpolation = 9
};

// Each takes the plain value and the framework's maximum length, which is ignored:
// texts are never shortened.
juce::String createTextValue (float value, int maximumLength);
juce::String createDecibelValue (float value, int maximumLength);
juce::String createDegreeValue (float value, int maximumLength);
juce::String createHzValue (float value, int maximumLength);
juce::String createBipolarHzValue (float value, int maximumLength);
juce::String createMillisecondValue (float value, int maximumLength);
juce::String createPercentValue (float value, int maximumLength);
juce::String createBipolarPercentValue (float value, int maximumLength);
juce::String createSpeedValue (float value, int maximumLength);
juce::String createInterpolationValue (float value, int maximumLength);

using ValueTextFunction = juce::String (*) (float, int);

// A unit outside the enumeration selects the plain Text function.
ValueTextFunction getValueTextFunction (ParameterUnit unit) noexcept;

// A number as the value texts write it: an optional sign, which may be followed by spaces
// ("- 5.00 Hz"), then digits with a point or a comma for the decimal point and an optional
// exponent; anything after them is ignored. Nothing when the text does not begin so. The
// framework's own reading stops at a sign followed by a space. A number beyond the double
// range reads as the largest double, one too small for it as zero.
std::optional<double> vaskebrinReadNumber (const juce::String& text) noexcept;

// Reads text that a user types into a host back into a plain value: a number with or without
// sign, spaces and suffix, as vaskebrinReadNumber reads it, so that the texts of the Text,
// Decibel, BipolarHz, Percent and BipolarPercent units read back as themselves. The other units'
// kHz, magnitudes, directions and names are read as plain numbers. A text that holds no number
// reads as the framework's default reading has it, except that "nan" reads as 0 rather than as
// a value no parameter can take.
using ValueFromTextFunction = float (*) (const juce::String&);
ValueFromTextFunction getValueFromTextFunction (ParameterUnit unit) noexcept;
} // namespace vaskebrin
