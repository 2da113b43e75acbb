#include "processor/VaskebrinTemplateAudioProcessor.h"

#include <juce_events/juce_events.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

// Hands arbitrary bytes to the processor as a host's state chunk, then saves what it made
// of them and restores that again, as a host reopening the project would.
extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, std::size_t size)
{
    // Never destroyed: the framework's own statics may already be gone at exit.
    static const auto* framework = new juce::ScopedJuceInitialiser_GUI();
    static auto* processor = new VaskebrinTemplateAudioProcessor();
    juce::ignoreUnused (framework);

    processor->setStateInformation (data, static_cast<int> (size));

    juce::MemoryBlock saved;
    processor->getStateInformation (saved);
    processor->setStateInformation (saved.getData(), static_cast<int> (saved.getSize()));

    // Whatever the bytes said, the audio thread must never read a value that is not a number.
    for (const auto* parameter : processor->getParameters())
        if (std::isnan (parameter->getValue()))
            std::abort();

    return 0;
}
