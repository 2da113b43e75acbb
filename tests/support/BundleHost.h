#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace vaskebrin::test
{
// Loads the built VST3 bundle through the framework's own VST3 hosting, as a DAW would.
class BundleHost
{
public:
    static juce::File getBundle();
    static juce::File getModuleFile();

    // The one plug-in the bundle describes.
    juce::PluginDescription getDescription();

    std::unique_ptr<juce::AudioPluginInstance> createInstance (double sampleRate = 48000.0, int blockSize = 512);

private:
    juce::VST3PluginFormat format;
};
} // namespace vaskebrin::test
