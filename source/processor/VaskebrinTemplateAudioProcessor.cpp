#include "processor/VaskebrinTemplateAudioProcessor.h"

#include "editor/VaskebrinTemplateAudioProcessorEditor.h"
#include "parameters/ParameterFactory.h"
#include "presets/SafeXmlText.h"
#include "processor/ParameterIdentifiers.h"
#include "processor/ProductConstants.h"
#include "processor/ShifterPipeline.h"

#include <cmath>

using namespace vaskebrin;

namespace
{
// A host can hand over any float as a parameter value, NaN included, and converting a NaN or a
// value beyond the int range is undefined: NaN counts as 0, and huge values saturate.
int truncateToInt (float value) noexcept
{
    constexpr auto limit = 1.0e9f;

    if (std::isnan (value))
        return 0;

    return static_cast<int> (juce::jlimit (-limit, limit, value));
}

// A value that is not a number counts as the lower limit: a smoother that took it would
// never leave it, and the output would stay broken after the host sent proper values again.
float limitTo (float lower, float upper, float value) noexcept
{
    return std::isnan (value) ? lower : juce::jlimit (lower, upper, value);
}

// Positions are brought into the first period one period at a time; from further before the
// start than this, one remainder does it, so an absurd host position cannot stall the loop.
constexpr double maximumPeriodsToAdd = 65536.0;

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

VaskebrinTemplateAudioProcessor::~VaskebrinTemplateAudioProcessor()
{
    for (auto* block : workBuffersInMemberOrder())
        block->reset();
}

const juce::String VaskebrinTemplateAudioProcessor::getName() const
{
    return "Kelvo v2";
}

void VaskebrinTemplateAudioProcessor::prepareToPlay (double sampleRate, int maximumExpectedSamplesPerBlock)
{
    resetPending = true;
    lastMode = -1;

    // At least one sample, so that the pieces of a block always make progress.
    const auto size = juce::jmax (1, maximumExpectedSamplesPerBlock);
    auto allocated = true;

    for (auto* block : workBuffersInMemberOrder())
    {
        block->reset (new (std::nothrow) float[static_cast<size_t> (size)]);
        allocated = allocated && *block != nullptr;
    }

    workBufferSize = allocated ? size : 0;

    const auto rate = static_cast<float> (sampleRate);
    const auto coefficient = static_cast<float> (1.0 - std::exp (-juce::MathConstants<double>::twoPi / static_cast<double> (0.25f * rate)));

    for (auto* smoother : allSmoothers())
        smoother->coefficient = coefficient;

    for (auto* unit : allShifters())
        unit->prepare (sampleRate);
}

void VaskebrinTemplateAudioProcessor::releaseResources()
{
}

void VaskebrinTemplateAudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    juce::ScopedNoDenormals noDenormals;

    const auto numSamples = buffer.getNumSamples();

    for (auto channel = getTotalNumInputChannels(); channel < getTotalNumOutputChannels(); ++channel)
        buffer.clear (channel, 0, numSamples);

    // Without work buffers (never prepared, or out of memory) the input passes unchanged.
    if (workBufferSize == 0)
        return;

    const auto position = readHostPosition();
    const auto blockTempo = static_cast<float> (position.bpm);
    tempo.store (blockTempo);

    const auto settings = readBlockSettings (blockTempo);

    const auto resetting = settings.mode != lastMode || resetPending;
    lastMode = settings.mode;

    if (resetting)
        resetEngine();

    updateSync (position, settings.frequency, settings.synced, numSamples);

    // Hosts do send blocks longer than they announced: those run in pieces of the prepared size,
    // which gives the very samples one piece would.
    auto start = 0;

    do
    {
        const auto length = juce::jmin (numSamples - start, workBufferSize);
        processPiece (buffer, start, length, settings);
        start += length;
    } while (start < numSamples);

    // The smoothers jump to their targets from the next block on: this block still glides.
    if (resetting)
        for (auto* smoother : allSmoothers())
            smoother->snapState = 0;

    const auto stereoOutput = getTotalNumOutputChannels() >= 2;

    for (int stage = 0; stage <= settings.mode; ++stage)
    {
        leftShifters[stage].sanitiseState();

        if (stereoOutput)
            rightShifters[stage].sanitiseState();
    }
}

std::array<std::unique_ptr<float[]>*, VaskebrinTemplateAudioProcessor::numWorkBuffers> VaskebrinTemplateAudioProcessor::workBuffersInMemberOrder() noexcept
{
    return { &dryLeft, &dryRight, &wetLeft, &wetRight, &outLeft, &outRight, &frequencyBuffer, &feedbackBuffer, &stereoBuffer, &levelBuffer, &mixBuffer };
}

std::array<ParameterSmoother*, 5> VaskebrinTemplateAudioProcessor::allSmoothers() noexcept
{
    return { &frequencySmoother, &feedbackSmoother, &stereoSmoother, &levelSmoother, &mixSmoother };
}

std::array<FrequencyShifter*, 6> VaskebrinTemplateAudioProcessor::allShifters() noexcept
{
    return { &leftShifters[0], &leftShifters[1], &leftShifters[2], &rightShifters[0], &rightShifters[1], &rightShifters[2] };
}

VaskebrinTemplateAudioProcessor::HostPosition VaskebrinTemplateAudioProcessor::readHostPosition() const
{
    HostPosition position;

    if (auto* host = getPlayHead())
    {
        if (const auto info = host->getPosition())
        {
            position.bpm = info->getBpm().orFallback (HostPosition::defaultBpm);
            position.ppqPosition = info->getPpqPosition().orFallback (0.0);
            position.timeInSamples = static_cast<double> (info->getTimeInSamples().orFallback (0));
            position.isPlaying = info->getIsPlaying();
        }
    }

    // Values that are not numbers count as not given: a tempo of zero, below zero or not finite
    // would leave the sync period without a positive length, and the realignment would hang.
    // The tempo is judged as the float it is published and synced as: a huge double becomes
    // an infinite float, which would poison the frequency smoother.
    const auto bpmAsPublished = static_cast<float> (position.bpm);

    if (! (std::isfinite (bpmAsPublished) && bpmAsPublished > 0.0f))
        position.bpm = HostPosition::defaultBpm;

    if (! std::isfinite (position.ppqPosition))
        position.ppqPosition = 0.0;

    return position;
}

VaskebrinTemplateAudioProcessor::BlockSettings VaskebrinTemplateAudioProcessor::readBlockSettings (float blockTempo) const
{
    const auto read = [this] (const juce::String& identifier) { return parameters.getRawParameterValue (identifier)->load(); };

    BlockSettings settings;
    settings.mode = juce::jlimit (0, 2, truncateToInt (read (kParameter_Mode)));
    settings.feedback = limitTo (0.0f, 1.0f, read (kParameter_Feedback) * 0.01f);
    const auto frequency = read (kParameter_Frequency);
    const auto rateIndex = truncateToInt (read (kParameter_RateN));
    const auto rateDenominator = truncateToInt (read (kParameter_RateD));
    settings.synced = read (kParameter_Sync) != 0.0f;
    settings.stereo = limitTo (-1.0f, 1.0f, read (kParameter_Stereo) * 0.01f);
    settings.level = limitTo (0.0f, 1.0f, read (kParameter_Level) * 0.01f);
    settings.mix = limitTo (0.0f, 1.0f, read (kParameter_Mix) * 0.01f);

    if (settings.synced)
    {
        // One oscillator cycle lasts numerator / denominator times four beats.
        const auto numerator = static_cast<float> (rateIndex < 16 ? rateIndex - 16 : rateIndex - 15);
        const auto denominator = static_cast<float> (rateDenominator);
        settings.frequency = 1.0f / ((numerator / denominator) * (240.0f / blockTempo));
    }
    else
    {
        settings.frequency = limitTo (-20.0f, 20.0f, frequency);
    }

    return settings;
}

void VaskebrinTemplateAudioProcessor::resetEngine() noexcept
{
    for (auto* unit : allShifters())
        unit->reset();

    resetPending = false;
}

void VaskebrinTemplateAudioProcessor::updateSync (const HostPosition& position, float frequencyTarget, bool synced, int numSamples) noexcept
{
    if (! synced || ! position.isPlaying)
    {
        wasPlaying = position.isPlaying;
        lastSync = synced;
        lastFrequency = frequencyTarget;
        lastTimeInSamples = position.timeInSamples;
        return;
    }

    const auto drift = position.timeInSamples - (static_cast<double> (numSamples) + lastTimeInSamples);

    if (! wasPlaying || drift > 1.0 || drift < -1.0 || frequencyTarget != lastFrequency || ! lastSync)
        resyncPending = true;

    wasPlaying = true;
    lastSync = true;
    lastFrequency = frequencyTarget;
    lastTimeInSamples = position.timeInSamples;

    if (! resyncPending)
        return;

    // The number of samples in four beats; the units realign to the host's place within it.
    const auto period = 240.0 * leftShifters[0].sampleRate / position.bpm;
    auto syncPosition = position.ppqPosition * 0.25 * period;

    if (syncPosition < -maximumPeriodsToAdd * period)
        syncPosition = std::fmod (syncPosition, period);

    while (syncPosition < 0.0)
        syncPosition += period;

    for (auto* unit : allShifters())
        unit->syncPosition = syncPosition;

    resyncPending = false;
}

void VaskebrinTemplateAudioProcessor::processPiece (juce::AudioBuffer<float>& buffer, int start, int length, const BlockSettings& settings) noexcept
{
    using Vectors = juce::FloatVectorOperations;

    const auto stereoOutput = getTotalNumOutputChannels() >= 2;
    const auto rightInputChannel = getTotalNumInputChannels() >= 2 ? 1 : 0;

    Vectors::copy (dryLeft.get(), buffer.getReadPointer (0) + start, length);
    Vectors::copy (wetLeft.get(), dryLeft.get(), length);

    if (stereoOutput)
    {
        Vectors::copy (dryRight.get(), buffer.getReadPointer (rightInputChannel) + start, length);
        Vectors::copy (wetRight.get(), dryRight.get(), length);
    }

    frequencySmoother.process (settings.frequency, frequencyBuffer.get(), length);
    feedbackSmoother.process (settings.feedback, feedbackBuffer.get(), length);
    stereoSmoother.process (settings.stereo, stereoBuffer.get(), length);
    levelSmoother.process (settings.level, levelBuffer.get(), length);
    mixSmoother.process (settings.mix, mixBuffer.get(), length);

    ShifterPipeline::process (leftShifters,
                              stereoOutput ? rightShifters : nullptr,
                              settings.mode + 1,
                              wetLeft.get(),
                              wetRight.get(),
                              frequencyBuffer.get(),
                              feedbackBuffer.get(),
                              stereoBuffer.get(),
                              length);

    const auto mixInto = [mix = mixBuffer.get(), level = levelBuffer.get(), length] (float* out, const float* wet, const float* dry)
    {
        for (int i = 0; i < length; ++i)
            out[i] = wet[i] * mix[i] * level[i] + (1.0f - mix[i]) * dry[i];
    };

    mixInto (outLeft.get(), wetLeft.get(), dryLeft.get());
    Vectors::copy (buffer.getWritePointer (0) + start, outLeft.get(), length);

    if (stereoOutput)
    {
        mixInto (outRight.get(), wetRight.get(), dryRight.get());
        Vectors::copy (buffer.getWritePointer (1) + start, outRight.get(), length);
    }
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
    return new VaskebrinTemplateAudioProcessorEditor (*this);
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
    // A damaged or hostile chunk must not reach the framework's XML parser, and one far larger
    // than any real state would hold the host's thread while it parses.
    if (sizeInBytes < 0 || static_cast<size_t> (sizeInBytes) > kMaximumPresetSize || ! vaskebrinIsSafeXmlBinary (data, sizeInBytes))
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
