#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

namespace vaskebrin::test
{
// A host transport under the test's control: position is what getPosition() reports, and an
// empty position stands for a host that gives none.
class FakePlayHead : public juce::AudioPlayHead
{
public:
    juce::Optional<PositionInfo> getPosition() const override;

    // Playing (or stopped) at the given tempo, quarter-note position and sample time.
    void set (double bpm, double ppqPosition, juce::int64 timeInSamples, bool isPlaying = true);

    // The time and the musical position, where given, moved on by numSamples at the tempo.
    void advance (int numSamples, double sampleRate);

    juce::Optional<PositionInfo> position;
};
} // namespace vaskebrin::test
