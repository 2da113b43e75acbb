/*
 * Shifts the frequency of mono or stereo audio through one to three feedback stages per channel
 * and blends the result with the dry input. Each processBlock call reads the transport and the
 * parameters once, resets or realigns the shifters if needed, then hands slices of at most
 * workBufferSize samples to processPiece. Smoothers and shifters carry their state from slice to
 * slice, so slices must run in order. Until prepareToPlay has allocated the work buffers, the
 * input channels pass unchanged.
 */
#pragma once

#include "presets/PreferenceManager.h"
#include "presets/PresetManager.h"
#include "processor/FrequencyShifter.h"
#include "processor/ParameterSmoother.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>
#include <atomic>
#include <memory>

class VaskebrinTemplateAudioProcessor : public juce::AudioProcessor
{
public:
    VaskebrinTemplateAudioProcessor();
    ~VaskebrinTemplateAudioProcessor() override;

    const juce::String getName() const override;

    void prepareToPlay (double sampleRate, int maximumExpectedSamplesPerBlock) override;
    void releaseResources() override;
    void processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi) override;

    double getTailLengthSeconds() const override;
    bool acceptsMidi() const override;
    bool producesMidi() const override;
    bool isMidiEffect() const override;
    void reset() override;

    juce::AudioProcessorEditor* createEditor() override;
    bool hasEditor() const override;

    int getNumPrograms() override;
    int getCurrentProgram() override;
    void setCurrentProgram (int index) override;
    const juce::String getProgramName (int index) override;
    void changeProgramName (int index, const juce::String& newName) override;

    void getStateInformation (juce::MemoryBlock& destData) override;
    void setStateInformation (const void* data, int sizeInBytes) override;

    bool isBusesLayoutSupported (const BusesLayout& layouts) const override;

    // Written by the audio thread every block, read by the editor's tempo readout.
    std::atomic<float> tempo { 120.0f };
    // Must stay declared before presetManager, whose constructor is given this object.
    juce::AudioProcessorValueTreeState parameters;
    vaskebrin::PresetManager presetManager;
    vaskebrin::PreferenceManager preferences;

private:
    // The host's transport, each value at its default where the host does not give it.
    struct HostPosition
    {
        static constexpr double defaultBpm = 120.0;

        double bpm = defaultBpm;
        double ppqPosition = 0.0;
        double timeInSamples = 0.0;
        bool isPlaying = false;
    };

    struct BlockSettings
    {
        // From 0 to 2; mode + 1 stages run.
        int mode = 0;
        float feedback = 0.0f;
        // In Hz. When synced it comes from the tempo: Rate N index 23 gives numerator 8, so with
        // Rate D 4 at 120 bpm a cycle lasts 8 / 4 * 2 s = 4 s, hence 0.25 Hz.
        float frequency = 0.0f;
        bool synced = false;
        float stereo = 0.0f;
        float level = 0.0f;
        float mix = 0.0f;
    };

    // Must equal the number of buffers listed in workBuffersInMemberOrder(): a spare entry would
    // be a null pointer, which prepareToPlay dereferences.
    static constexpr int numWorkBuffers = 11;
    std::array<std::unique_ptr<float[]>*, numWorkBuffers> workBuffersInMemberOrder() noexcept;
    std::array<vaskebrin::ParameterSmoother*, 5> allSmoothers() noexcept;
    std::array<vaskebrin::FrequencyShifter*, 6> allShifters() noexcept;

    HostPosition readHostPosition() const;
    BlockSettings readBlockSettings (float blockTempo) const;
    void resetEngine() noexcept;
    // Realigns all six units to the host's place in a four-beat period. At 120 bpm and 48 kHz the
    // period is 96000 samples, so a ppqPosition of -1 gives -24000, raised to 72000.
    void updateSync (const HostPosition& position, float frequencyTarget, bool synced, int numSamples) noexcept;
    void processPiece (juce::AudioBuffer<float>& buffer, int start, int length, const BlockSettings& settings) noexcept;

    bool resetPending = false;
    // No mode equals -1, so the first processed block after a preparation resets the engine.
    int lastMode = -1;

    std::unique_ptr<float[]> dryLeft, dryRight, wetLeft, wetRight, outLeft, outRight;
    std::unique_ptr<float[]> frequencyBuffer, feedbackBuffer, stereoBuffer, levelBuffer, mixBuffer;
    // Samples per work buffer: 0 until a preparation has allocated them all.
    int workBufferSize = 0;

    vaskebrin::ParameterSmoother frequencySmoother, feedbackSmoother, stereoSmoother, levelSmoother, mixSmoother;

    vaskebrin::FrequencyShifter leftShifters[3];
    vaskebrin::FrequencyShifter rightShifters[3];

    bool resyncPending = false;
    // Also updated while stopped or unsynced, so that starting playback or enabling sync registers
    // as a change and triggers a realignment.
    bool wasPlaying = false;
    double lastTimeInSamples = 0.0;
    float lastFrequency = 0.0f;
    bool lastSync = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (VaskebrinTemplateAudioProcessor)
};
