/*
 * Holds a transport position that a test sets and then moves on block by block; an empty position
 * stays empty when advanced.
 */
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
    if (! position)
        return;

    if (const auto time = position->getTimeInSamples())
        position->setTimeInSamples (*time + numSamples);

    // 24000 samples at 48000 Hz and 120 bpm add 0.5 * 120 / 60 = 1 quarter note.
    if (const auto ppq = position->getPpqPosition())
        position->setPpqPosition (*ppq + static_cast<double> (numSamples) / sampleRate * position->getBpm().orFallback (120.0) / 60.0);
}
} // namespace vaskebrin::test
