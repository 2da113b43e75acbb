#pragma once

#include "support/HostRecorder.h"
#include "support/ProcessorTreeTest.h"

#include <memory>

namespace vaskebrin::test
{
// A control's world: the processor's real parameter tree, and a log of what the host hears.
class ControlFixture : public ProcessorTreeTest
{
protected:
    // A control on the tree, at the size the panel gives it.
    template <typename Control, typename... Identifiers>
    std::unique_ptr<Control> makeControl (int width, int height, const Identifiers&... identifiers)
    {
        auto control = std::make_unique<Control> (processor.parameters, identifiers...);
        control->setBounds (0, 0, width, height);
        return control;
    }

    // Moves a parameter as the host would, on the message thread, and forgets that move.
    void setNormalised (const juce::String& identifier, float normalisedValue)
    {
        parameter (identifier).setValueNotifyingHost (normalisedValue);
        host.clear();
    }

    // The host's log with each run of changes of one parameter told once.
    juce::StringArray gestures() const
    {
        juce::StringArray merged;

        for (const auto& event : host.getEvents())
            if (! (event.startsWith ("change") && merged.size() > 0 && merged[merged.size() - 1] == event))
                merged.add (event);

        return merged;
    }

    // What the host hears of one press that moves one parameter.
    static juce::StringArray oneGesture (const juce::String& identifier)
    {
        juce::StringArray events;
        for (const auto* what : { "begin ", "change ", "end " })
            events.add (what + identifier);
        return events;
    }

    HostRecorder host { processor };
};
} // namespace vaskebrin::test
