#include "parameters/ParameterUnit.h"

#include <cmath>

namespace vaskebrin
{
namespace
{
juce::String fixed (float value, int decimals)
{
    return juce::String (static_cast<double> (value), decimals);
}

// The sign is decided on the unrounded value, so 0.001 still reads "+ 0.00".
juce::String signPrefix (float value)
{
    if (value < 0.0f)
        return "- ";

    if (value > 0.0f)
        return "+ ";

    return {};
}
} // namespace

juce::String createTextValue (float value, int)
{
    return juce::String (static_cast<int> (value));
}

juce::String createDecibelValue (float value, int)
{
    return signPrefix (value) + fixed (std::abs (value), 1) + " dB";
}

juce::String createDegreeValue (float value, int)
{
    return fixed (std::abs (value), 1) + " deg";
}

juce::String createHzValue (float value, int)
{
    if (value >= 1000.0f)
        return fixed (value * 0.001f, 2) + " kHz";

    return fixed (value, value < 10.0f ? 2 : 1) + " Hz";
}

juce::String createBipolarHzValue (float value, int)
{
    return signPrefix (value) + fixed (std::abs (value), 2) + " Hz";
}

juce::String createMillisecondValue (float value, int)
{
    auto text = fixed (value, 1);

    if (value >= 50.0f)
        text = text.dropLastCharacters (2);

    return text + " ms";
}

juce::String createPercentValue (float value, int)
{
    return fixed (value, 1) + " %";
}

juce::String createBipolarPercentValue (float value, int)
{
    return signPrefix (value) + fixed (std::abs (value), 1) + " %";
}

juce::String createSpeedValue (float value, int)
{
    if (value < 0.0f)
        return fixed (std::abs (value), 2) + " rev";

    if (value > 0.0f)
        return fixed (std::abs (value), 2) + " fwd";

    return "stop";
}

juce::String createInterpolationValue (float value, int)
{
    if (value == 0.0f)
        return "Lo-Fi";

    if (value == 1.0f)
        return "Vintage";

    if (value == 2.0f)
        return "Modern";

    return {};
}

ValueTextFunction getValueTextFunction (ParameterUnit unit) noexcept
{
    switch (unit)
    {
        case ParameterUnit::Decibel:        return createDecibelValue;
        case ParameterUnit::Degree:         return createDegreeValue;
        case ParameterUnit::Hz:             return createHzValue;
        case ParameterUnit::BipolarHz:      return createBipolarHzValue;
        case ParameterUnit::Millisecond:    return createMillisecondValue;
        case ParameterUnit::Percent:        return createPercentValue;
        case ParameterUnit::BipolarPercent: return createBipolarPercentValue;
        case ParameterUnit::Speed:          return createSpeedValue;
        case ParameterUnit::Interpolation:  return createInterpolationValue;
        case ParameterUnit::Text:           break;
    }

    return createTextValue;
}
} // namespace vaskebrin
