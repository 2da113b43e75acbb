#include "processor/VaskebrinTemplateAudioProcessor.h"

#include <juce_events/juce_events.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

// Hands arbitrary text to every parameter as a user's entry in a host's text field. Whatever was
// typed must give a normalised value, and the text that value shows must read back as itself.
extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, std::size_t size)
{
    // Never destroyed: the framework's own statics may already be gone at exit.
    static const auto* framework = new juce::ScopedJuceInitialiser_GUI();
    static auto* processor = new VaskebrinTemplateAudioProcessor();
    juce::ignoreUnused (framework);

    // Hosts hand over Unicode text, never broken UTF-8.
    const auto* bytes = reinterpret_cast<const char*> (data);

    if (! juce::CharPointer_UTF8::isValidString (bytes, static_cast<int> (size)))
        return 0;

    const auto typed = juce::String::fromUTF8 (bytes, static_cast<int> (size));

    for (const auto* parameter : processor->getParameters())
    {
        const auto value = parameter->getValueForText (typed);

        if (std::isnan (value) || value < 0.0f || value > 1.0f)
            std::abort();

        const auto shown = parameter->getText (value, 1024);

        if (parameter->getText (parameter->getValueForText (shown), 1024) != shown)
            std::abort();
    }

    return 0;
}
