#pragma once

#include <juce_core/juce_core.h>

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
} // namespace vaskebrin
