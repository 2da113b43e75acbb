/*
 * Builds a processor for one bus layout and feeds it audio as a host would. The constructor
 * settles buses and play head before preparing; run then cuts a copy of its input into blocks,
 * sends each through process and moves a playing transport on between them.
 */
#include "support/ProcessorHarness.h"

namespace vaskebrin::test
{
ProcessorHarness::ProcessorHarness (Layout layout, double rate, int maximumBlockSize)
    : sampleRate (rate)
{
    const auto mono = juce::AudioChannelSet::mono();
    const auto stereo = juce::AudioChannelSet::stereo();

    juce::AudioProcessor::BusesLayout buses;
    buses.inputBuses.add (layout == Layout::stereoToStereo ? stereo : mono);
    buses.outputBuses.add (layout == Layout::monoToMono ? mono : stereo);
    // The layout is set before prepareToPlay, so that preparation sees the final channel counts.
    processor->setBusesLayout (buses);
    processor->setPlayHead (&playHead);
    processor->prepareToPlay (sampleRate, maximumBlockSize);
}

void ProcessorHarness::set (const juce::String& identifier, float plainValue)
{
    // The identifier must name an existing parameter, as the pointer is used directly.
    auto* parameter = processor->parameters.getParameter (identifier);
    parameter->setValueNotifyingHost (parameter->convertTo0to1 (plainValue));
}

void ProcessorHarness::process (juce::AudioBuffer<float>& buffer)
{
    juce::MidiBuffer midi;
    processor->processBlock (buffer, midi);
}

juce::AudioBuffer<float> ProcessorHarness::run (const juce::AudioBuffer<float>& input, int blockSize)
{
    juce::AudioBuffer<float> output;
    output.makeCopyOf (input);

    for (int start = 0; start < output.getNumSamples(); start += blockSize)
    {
        // The last block may be shorter: 1000 samples in blocks of 512 give 512 and 488. blockSize
        // must be above zero, or start never moves on.
        const auto length = juce::jmin (blockSize, output.getNumSamples() - start);
        // Refers to output's own samples, so processing in place fills the result.
        juce::AudioBuffer<float> block (output.getArrayOfWritePointers(), output.getNumChannels(), start, length);
        process (block);

        if (playHead.position && playHead.position->getIsPlaying())
            playHead.advance (length, sampleRate);
    }

    return output;
}

juce::AudioBuffer<float> ProcessorHarness::constantBlock (float value, int numSamples) const
{
    juce::AudioBuffer<float> block (getNumChannels(), numSamples);

    for (int channel = 0; channel < block.getNumChannels(); ++channel)
        juce::FloatVectorOperations::fill (block.getWritePointer (channel), value, numSamples);

    return block;
}

int ProcessorHarness::getNumChannels() const
{
    // One buffer carries both input and output, so the wider side decides: monoToStereo gives 2.
    return juce::jmax (processor->getTotalNumInputChannels(), processor->getTotalNumOutputChannels());
}
} // namespace vaskebrin::test
