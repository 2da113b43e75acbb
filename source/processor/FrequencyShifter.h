#pragma once

namespace vaskebrin
{
// One frequency-shifter stage: two chains of six first-order allpass sections about 90 degrees
// apart, rotated by a table oscillator and summed, with the stage's own output fed back.
// All arithmetic is double precision; the audio buffers are float.
struct FrequencyShifter
{
    static constexpr int numSectionsPerChain = 6;
    static constexpr int numSections = 2 * numSectionsPerChain;
    static constexpr int tableSize = 2048;
    static constexpr double pi = 3.141592653589793;
    static constexpr double twoPi = 2.0 * pi;
    static constexpr double feedbackGain = 0.69;

    FrequencyShifter() noexcept;

    // Sets the rate-dependent fields; the signal state and a pending realignment stay.
    void prepare (double newSampleRate) noexcept;

    // Clears the oscillator and the signal state; a pending realignment stays.
    void reset() noexcept;

    // Runs count samples, then sanitises the state. input and output may be the same buffer;
    // phaseOffset, in half turns, is null for no offset.
    void process (const float* input,
                  const float* frequency,
                  const float* feedback,
                  const float* phaseOffset,
                  float* output,
                  int count) noexcept;

    // process() in two halves, for callers that run one block in several pieces: the
    // sanitiser must run once per block, or it would flush tiny states in mid-block.
    void processSamples (const float* input,
                         const float* frequency,
                         const float* feedback,
                         const float* phaseOffset,
                         float* output,
                         int count) noexcept;
    void sanitiseState() noexcept;

    // Sets the phase from syncPosition for the given shift and clears the request.
    void realign (float firstFrequency) noexcept;

    // One wrap step into [0, turn], and the rare repair for phases that one step cannot bring
    // back (far out of range, or not finite), so that the lookup never leaves the tables.
    static double wrapPhase (double value, double turn) noexcept;
    static double bringIntoTurn (double value, double turn) noexcept;

    double inverseSampleRate = 1.0 / 44100.0;
    double sampleRate = 44100.0;
    double phaseIncrement = 0.0;
    double phase = 0.0;
    double fullTurn = twoPi;
    double allpassCoefficients[numSections] {};
    double allpassStates[numSections] {};
    double lastOutput = 0.0;
    double syncPosition = -1.0;
    // Two full turns, so that the entry after any lookup within the first turn exists.
    double sinTable[tableSize];
    double cosTable[tableSize];
    double tableIndexScale = static_cast<double> (tableSize) / (4.0 * pi);
};
} // namespace vaskebrin
