#include "support/FakePlayHead.h"

namespace vaskebrin::test
{
juce::Optional<juce::AudioPlayHead::PositionInfo> FakePlayHead::getPosition() const
{
    return position;
}

void FakePlayHead::set (double bpm, double ppqPosition, juce::int64 timeInSamples, bool isPlaying)
{
    PositionInfo info;
    info.setBpm (bpm);
    info.setPpqPosition (ppqPosition);
    info.setTimeInSamples (timeInSamples);
    info.setIsPlaying (isPlaying);
    position = info;
}

void FakePlayHead::advance (int numSamples, double sampleRate)
{
    auto info = *position;
    const auto bpm = *info.getBpm();
    info.setTimeInSamples (*info.getTimeInSamples() + numSamples);
    info.setPpqPosition (*info.getPpqPosition() + static_cast<double> (numSamples) / sampleRate * bpm / 60.0);
    position = info;
}
} // namespace vaskebrin::test
