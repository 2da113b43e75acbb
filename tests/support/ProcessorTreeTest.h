#pragma once

#include "processor/VaskebrinTemplateAudioProcessor.h"
#include "support/TemporaryHome.h"

#include <gtest/gtest.h>

namespace vaskebrin::test
{
// A processor of its own in a fresh HOME, for controls that need the real parameter tree.
class ProcessorTreeTest : public testing::Test
{
protected:
    juce::AudioProcessorValueTreeState& tree() noexcept { return processor.parameters; }

    juce::RangedAudioParameter& parameter (const juce::String& identifier)
    {
        return *processor.parameters.getParameter (identifier);
    }

    // As a host would set it; on the message thread the controls hear of it at once.
    void setPlainValue (const juce::String& identifier, float plainValue)
    {
        auto& target = parameter (identifier);
        target.setValueNotifyingHost (target.convertTo0to1 (plainValue));
    }

    TemporaryHome home;
    VaskebrinTemplateAudioProcessor processor;
};
} // namespace vaskebrin::test
