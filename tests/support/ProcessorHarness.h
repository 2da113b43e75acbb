#pragma once

#include "processor/VaskebrinTemplateAudioProcessor.h"
#include "support/FakePlayHead.h"

#include <memory>

namespace vaskebrin::test
{
// A prepared processor with one of its three layouts and a transport under the test's control,
// driven block by block the way a host's audio thread drives it.
class ProcessorHarness
{
public:
    enum class Layout
    {
        monoToMono,
        monoToStereo,
        stereoToStereo
    };

    explicit ProcessorHarness (Layout layout = Layout::stereoToStereo, double sampleRate = 48000.0, int maximumBlockSize = 512);

    // Sets a parameter to a plain value through the parameter itself, as a host would.
    void set (const juce::String& identifier, float plainValue);

    // Processes buffer in place as one block.
    void process (juce::AudioBuffer<float>& buffer);

    // Runs input through consecutive blocks of blockSize samples, advancing a playing transport
    // with every block, and returns what the host would get back.
    juce::AudioBuffer<float> run (const juce::AudioBuffer<float>& input, int blockSize);

    // A block of numSamples samples of value on every channel.
    juce::AudioBuffer<float> constantBlock (float value, int numSamples) const;

    int getNumChannels() const;

    double sampleRate;
    std::unique_ptr<VaskebrinTemplateAudioProcessor> processor = std::make_unique<VaskebrinTemplateAudioProcessor>();
    FakePlayHead playHead;
};
} // namespace vaskebrin::test
