#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace vaskebrin::test
{
// Listens to a processor as its host would and logs, in order, what the host hears of the
// parameters: "begin <id>", "change <id>" and "end <id>". Message thread only.
class HostRecorder : private juce::AudioProcessorListener
{
public:
    explicit HostRecorder (juce::AudioProcessor& processorToRecord);
    ~HostRecorder() override;

    const juce::StringArray& getEvents() const noexcept { return events; }
    void clear() { events.clear(); }

private:
    void audioProcessorParameterChanged (juce::AudioProcessor*, int parameterIndex, float) override;
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}
    void audioProcessorParameterChangeGestureBegin (juce::AudioProcessor*, int parameterIndex) override;
    void audioProcessorParameterChangeGestureEnd (juce::AudioProcessor*, int parameterIndex) override;

    void record (const char* what, int parameterIndex);

    juce::AudioProcessor& processor;
    juce::StringArray events;

    JUCE_DECLARE_NON_COPYABLE (HostRecorder)
};
} // namespace vaskebrin::test
