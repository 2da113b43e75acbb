#include "parameters/Vaskebrin_ParameterAttachment.h"

#include <cmath>
#include <limits>

namespace vaskebrin
{
namespace
{
// The framework's rule for "the same value": within the smallest normal float, or within
// float epsilon relative to the larger magnitude.
bool approximatelyEqual (float a, float b) noexcept
{
    const auto difference = std::abs (a - b);
    return difference <= std::numeric_limits<float>::min()
        || difference <= std::numeric_limits<float>::epsilon() * std::max (std::abs (a), std::abs (b));
}
} // namespace

Vaskebrin_ParameterAttachment::Vaskebrin_ParameterAttachment (juce::AudioProcessorValueTreeState& tree, juce::String parameterID)
    : parameter (tree.getParameter (parameterID))
    , valueTreeState (tree)
{
    if (parameter != nullptr)
        attachment = std::make_unique<juce::ParameterAttachment> (*parameter,
                                                                  [this] (float plainValue) { parameterChangeCallback (plainValue); });
}

Vaskebrin_ParameterAttachment::~Vaskebrin_ParameterAttachment()
{
    // Destroying the framework attachment first cancels any delivery still pending.
    attachment.reset();
    listener = nullptr;
}

void Vaskebrin_ParameterAttachment::setListener (Vaskebrin_ParameterListener* newListener)
{
    listener = newListener;

    if (attachment != nullptr && listener != nullptr)
        attachment->sendInitialUpdate();
}

void Vaskebrin_ParameterAttachment::setNormalisedValue (float normalisedValue)
{
    if (parameter == nullptr)
        return;

    const auto& range = parameter->getNormalisableRange();
    const auto plainValue = range.snapToLegalValue (range.convertFrom0to1 (juce::jlimit (0.0f, 1.0f, normalisedValue)));

    // The framework attachment compares exactly; a value within rounding of the current one
    // must not reach the host as a change.
    if (approximatelyEqual (parameter->convertTo0to1 (plainValue), parameter->getValue()))
        return;

    attachment->setValueAsPartOfGesture (plainValue);
}

void Vaskebrin_ParameterAttachment::resetToDefault()
{
    if (parameter != nullptr)
        setNormalisedValue (parameter->getDefaultValue());
}

void Vaskebrin_ParameterAttachment::beginGesture()
{
    if (attachment != nullptr)
        attachment->beginGesture();
}

void Vaskebrin_ParameterAttachment::endGesture()
{
    if (attachment != nullptr)
        attachment->endGesture();
}

juce::String Vaskebrin_ParameterAttachment::getParameterID() const
{
    return parameter != nullptr ? parameter->getParameterID() : juce::String();
}

void Vaskebrin_ParameterAttachment::parameterChangeCallback (float plainValue)
{
    if (listener != nullptr)
        listener->parameterChanged (parameter, plainValue);
}
} // namespace vaskebrin
