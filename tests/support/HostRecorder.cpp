/*
 * Registers as a listener for its own lifetime and turns parameter callbacks into an ordered list
 * of texts. The processor is held by reference and must outlive the recorder, whose destructor
 * still calls it.
 */
#include "support/HostRecorder.h"

namespace vaskebrin::test
{
HostRecorder::HostRecorder (juce::AudioProcessor& processorToRecord)
    : processor (processorToRecord)
{
    processor.addListener (this);
}

HostRecorder::~HostRecorder()
{
    processor.removeListener (this);
}

void HostRecorder::audioProcessorParameterChanged (juce::AudioProcessor*, int parameterIndex, float)
{
    record ("change", parameterIndex);
}

void HostRecorder::audioProcessorParameterChangeGestureBegin (juce::AudioProcessor*, int parameterIndex)
{
    record ("begin", parameterIndex);
}

void HostRecorder::audioProcessorParameterChangeGestureEnd (juce::AudioProcessor*, int parameterIndex)
{
    record ("end", parameterIndex);
}

void HostRecorder::record (const char* what, int parameterIndex)
{
    // A parameter that carries no string ID is logged by its index, as in "change 3".
    const auto* parameter = dynamic_cast<juce::AudioProcessorParameterWithID*> (processor.getParameters()[parameterIndex]);
    events.add (juce::String (what) + " " + (parameter != nullptr ? parameter->paramID : juce::String (parameterIndex)));
}
} // namespace vaskebrin::test
