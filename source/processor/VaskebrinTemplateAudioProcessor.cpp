#include "processor/VaskebrinTemplateAudioProcessor.h"

#include "parameters/ParameterFactory.h"
#include "presets/SafeXmlText.h"
#include "processor/ParameterIdentifiers.h"
#include "processor/ProductConstants.h"

using namespace vaskebrin;

namespace
{
juce::StringArray rateNumeratorChoices()
{
    juce::StringArray choices;

    for (int numerator = -16; numerator <= 16; ++numerator)
        if (numerator != 0)
            choices.add (numerator < 0 ? juce::String (numerator) : "+" + juce::String (numerator));

    return choices;
}
} // namespace

VaskebrinTemplateAudioProcessor::VaskebrinTemplateAudioProcessor()
    : AudioProcessor (BusesProperties()
                          .withInput ("Input", juce::AudioChannelSet::stereo(), true)
                          .withOutput ("Output", juce::AudioChannelSet::stereo(), true))
    , parameters (*this, nullptr)
    , presetManager (parameters)
{
    // Host order: the index of each parameter is the order of these calls.
    parameters.createAndAddParameter (createChoiceParameter (0, kParameter_Mode, kParameter_Mode, { "Single", "Double", "Triple" }, 1));
    parameters.createAndAddParameter (createContinuousParameter (0, kParameter_Feedback, kParameter_Feedback, { 0.0f, 100.0f }, 75.0f, ParameterUnit::Percent, ParameterMapping::Linear));
    parameters.createAndAddParameter (createContinuousParameter (0, kParameter_Frequency, kParameter_Frequency, { -20.0f, 20.0f }, 0.5f, ParameterUnit::BipolarHz, ParameterMapping::BipolarCubic));
    parameters.createAndAddParameter (createChoiceParameter (1, kParameter_RateN, "Rate N", rateNumeratorChoices(), 23));
    parameters.createAndAddParameter (createIntParameter (1, kParameter_RateD, "Rate D", { 1, 16 }, 4, ParameterUnit::Text));
    parameters.createAndAddParameter (createBoolParameter (1, kParameter_Sync, kParameter_Sync, false));
    parameters.createAndAddParameter (createContinuousParameter (0, kParameter_Stereo, kParameter_Stereo, { -100.0f, 100.0f }, 0.0f, ParameterUnit::BipolarPercent, ParameterMapping::BipolarQuadratic));
    parameters.createAndAddParameter (createContinuousParameter (0, kParameter_Level, kParameter_Level, { 0.0f, 100.0f }, 50.0f, ParameterUnit::Percent, ParameterMapping::Quadratic));
    parameters.createAndAddParameter (createContinuousParameter (0, kParameter_Mix, kParameter_Mix, { 0.0f, 100.0f }, 100.0f, ParameterUnit::Percent, ParameterMapping::Linear));

    parameters.state = juce::ValueTree ("Parameters");
}

VaskebrinTemplateAudioProcessor::~VaskebrinTemplateAudioProcessor() = default;

const juce::String VaskebrinTemplateAudioProcessor::getName() const
{
    return "Kelvo v2";
}

void VaskebrinTemplateAudioProcessor::prepareToPlay (double, int)
{
    resetPending = true;
}

void VaskebrinTemplateAudioProcessor::releaseResources()
{
}

void VaskebrinTemplateAudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    juce::ScopedNoDenormals noDenormals;

    for (auto channel = getTotalNumInputChannels(); channel < getTotalNumOutputChannels(); ++channel)
        buffer.clear (channel, 0, buffer.getNumSamples());
}

double VaskebrinTemplateAudioProcessor::getTailLengthSeconds() const
{
    return 300.0;
}

bool VaskebrinTemplateAudioProcessor::acceptsMidi() const
{
    return false;
}

bool VaskebrinTemplateAudioProcessor::producesMidi() const
{
    return false;
}

bool VaskebrinTemplateAudioProcessor::isMidiEffect() const
{
    return false;
}

void VaskebrinTemplateAudioProcessor::reset()
{
    resetPending = true;
}

juce::AudioProcessorEditor* VaskebrinTemplateAudioProcessor::createEditor()
{
    return new juce::GenericAudioProcessorEditor (*this);
}

bool VaskebrinTemplateAudioProcessor::hasEditor() const
{
    return true;
}

int VaskebrinTemplateAudioProcessor::getNumPrograms()
{
    return 1;
}

int VaskebrinTemplateAudioProcessor::getCurrentProgram()
{
    return 0;
}

void VaskebrinTemplateAudioProcessor::setCurrentProgram (int)
{
}

const juce::String VaskebrinTemplateAudioProcessor::getProgramName (int)
{
    return {};
}

void VaskebrinTemplateAudioProcessor::changeProgramName (int, const juce::String&)
{
}

void VaskebrinTemplateAudioProcessor::getStateInformation (juce::MemoryBlock& destData)
{
    copyXmlToBinary (presetManager.getStateXml(), destData);
}

void VaskebrinTemplateAudioProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    // A damaged or hostile chunk must not reach the framework's XML parser.
    if (! vaskebrinIsSafeXmlBinary (data, sizeInBytes))
        return;

    if (const auto state = getXmlFromBinary (data, sizeInBytes))
        presetManager.setStateXml (state.get());
}

bool VaskebrinTemplateAudioProcessor::isBusesLayoutSupported (const BusesLayout& layouts) const
{
    const auto in = layouts.getMainInputChannelSet();
    const auto out = layouts.getMainOutputChannelSet();
    const auto mono = juce::AudioChannelSet::mono();
    const auto stereo = juce::AudioChannelSet::stereo();

    return (in == mono && out == mono)
        || (in == mono && out == stereo)
        || (in == stereo && out == stereo);
}

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new VaskebrinTemplateAudioProcessor();
}
