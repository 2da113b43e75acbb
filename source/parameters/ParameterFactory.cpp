#include "parameters/ParameterFactory.h"

#include <cmath>
#include <limits>
#include <optional>

namespace vaskebrin
{
namespace
{
// A typed number is truncated toward zero, as the Text unit shows it, and kept within the int
// range, beyond which a plain cast is undefined.
int readIntValue (const juce::String& text) noexcept
{
    if (const auto number = vaskebrinReadNumber (text))
        return static_cast<int> (juce::jlimit<double> (std::numeric_limits<int>::min(),
                                                       std::numeric_limits<int>::max(),
                                                       std::trunc (*number)));

    return text.getIntValue();
}

// Compared through the midpoint, which stays exact where the distances to a huge number would
// round to a tie. A tie goes the way the number's sign points, as rounding half away from zero
// does: 8.5 picks 9 over 8, -8.5 picks -9, 0 picks 1 over -1 and -0 picks -1.
bool isNearer (double candidate, double nearest, double number) noexcept
{
    if (candidate == nearest)
        return false;

    const auto midpoint = 0.5 * candidate + 0.5 * nearest;

    if (number == midpoint)
        return std::signbit (number) ? candidate < nearest : candidate > nearest;

    return (candidate > nearest) == (number > midpoint);
}

// The first of the choices that read as the number nearest to the typed one; nothing when no
// choice reads as a number.
std::optional<int> findNearestNumericChoice (const juce::StringArray& choices, double number) noexcept
{
    std::optional<int> nearestIndex;
    auto nearest = 0.0;

    for (int index = 0; index < choices.size(); ++index)
        if (const auto value = vaskebrinReadNumber (choices[index]); value && (! nearestIndex || isNearer (*value, nearest, number)))
        {
            nearestIndex = index;
            nearest = *value;
        }

    return nearestIndex;
}
} // namespace

std::unique_ptr<juce::AudioParameterFloat> createContinuousParameter (int versionHint,
                                                                      juce::String identifier,
                                                                      juce::String name,
                                                                      juce::Range<float> range,
                                                                      float defaultValue,
                                                                      ParameterUnit unit,
                                                                      ParameterMapping mapping)
{
    const auto curves = getCurvePair (mapping);

    juce::NormalisableRange<float> normalisableRange (range.getStart(), range.getEnd(), curves.map, curves.unmap);

    return std::make_unique<juce::AudioParameterFloat> (
        juce::ParameterID { identifier, versionHint },
        name,
        normalisableRange,
        defaultValue,
        juce::AudioParameterFloatAttributes()
            .withStringFromValueFunction (getValueTextFunction (unit))
            .withValueFromStringFunction (getValueFromTextFunction (unit)));
}

std::unique_ptr<juce::AudioParameterChoice> createChoiceParameter (int versionHint,
                                                                   juce::String identifier,
                                                                   juce::String name,
                                                                   juce::StringArray choices,
                                                                   int defaultIndex)
{
    // Users type names as they like them, so case and surrounding spaces do not count. A typed
    // number picks the choice nearest to it, so "8" picks "+8" and "17" picks "+16".
    auto indexFromText = [choices] (const juce::String& text)
    {
        if (const auto index = choices.indexOf (text.trim(), true); index >= 0)
            return index;

        if (const auto number = vaskebrinReadNumber (text))
            if (const auto nearestIndex = findNearestNumericChoice (choices, *number))
                return *nearestIndex;

        // What the framework's own reading gives a text that names no choice.
        return -1;
    };

    return std::make_unique<juce::AudioParameterChoice> (juce::ParameterID { identifier, versionHint },
                                                         name,
                                                         choices,
                                                         defaultIndex,
                                                         juce::AudioParameterChoiceAttributes().withValueFromStringFunction (indexFromText));
}

std::unique_ptr<juce::AudioParameterInt> createIntParameter (int versionHint,
                                                             juce::String identifier,
                                                             juce::String name,
                                                             juce::Range<int> range,
                                                             int defaultValue,
                                                             ParameterUnit unit)
{
    const auto valueText = getValueTextFunction (unit);

    return std::make_unique<juce::AudioParameterInt> (
        juce::ParameterID { identifier, versionHint },
        name,
        range.getStart(),
        range.getEnd(),
        defaultValue,
        juce::AudioParameterIntAttributes()
            .withStringFromValueFunction (
                [valueText] (int value, int maximumLength) { return valueText (static_cast<float> (value), maximumLength); })
            .withValueFromStringFunction (readIntValue));
}

std::unique_ptr<juce::AudioParameterBool> createBoolParameter (int versionHint,
                                                               juce::String identifier,
                                                               juce::String name,
                                                               bool defaultValue)
{
    return std::make_unique<juce::AudioParameterBool> (juce::ParameterID { identifier, versionHint },
                                                       name,
                                                       defaultValue);
}
} // namespace vaskebrin
