#include "parameters/ParameterFactory.h"

namespace vaskebrin
{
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
        juce::AudioParameterFloatAttributes().withStringFromValueFunction (getValueTextFunction (unit)));
}

std::unique_ptr<juce::AudioParameterChoice> createChoiceParameter (int versionHint,
                                                                   juce::String identifier,
                                                                   juce::String name,
                                                                   juce::StringArray choices,
                                                                   int defaultIndex)
{
    return std::make_unique<juce::AudioParameterChoice> (juce::ParameterID { identifier, versionHint },
                                                         name,
                                                         choices,
                                                         defaultIndex);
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
        juce::AudioParameterIntAttributes().withStringFromValueFunction (
            [valueText] (int value, int maximumLength) { return valueText (static_cast<float> (value), maximumLength); }));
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
