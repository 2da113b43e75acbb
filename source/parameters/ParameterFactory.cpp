#include "parameters/ParameterFactory.h"

#include <cmath>
#include <limits>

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
    // A typed number also picks the choice that reads as that number, so "8" picks "+8".
    auto indexFromText = [choices] (const juce::String& text)
    {
        if (const auto index = choices.indexOf (text); index >= 0)
            return index;

        if (const auto number = vaskebrinReadNumber (text))
            for (int index = 0; index < choices.size(); ++index)
                if (vaskebrinReadNumber (choices[index]) == number)
                    return index;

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
