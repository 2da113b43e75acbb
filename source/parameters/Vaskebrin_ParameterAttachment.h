#pragma once

#include "parameters/Vaskebrin_ParameterListener.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>

namespace vaskebrin
{
// Binds one parameter of the tree to one control. Changes reach the listener on the message
// thread: at once when made there, merged into one later delivery when made elsewhere.
// An identifier the tree does not know leaves the attachment unbound, and then every
// operation does nothing.
class Vaskebrin_ParameterAttachment
{
public:
    Vaskebrin_ParameterAttachment (juce::AudioProcessorValueTreeState& tree, juce::String parameterID);
    ~Vaskebrin_ParameterAttachment();

    // Sends the current value to a listener that is not null.
    void setListener (Vaskebrin_ParameterListener* newListener);

    // Sets the parameter from a position 0 to 1, inside a gesture the caller has begun.
    void setNormalisedValue (float normalisedValue);
    void resetToDefault();

    void beginGesture();
    void endGesture();

    juce::String getParameterID() const;

private:
    void parameterChangeCallback (float plainValue);

    juce::RangedAudioParameter* parameter = nullptr;
    [[maybe_unused]] juce::AudioProcessorValueTreeState& valueTreeState;
    std::unique_ptr<juce::ParameterAttachment> attachment;
    Vaskebrin_ParameterListener* listener = nullptr;

    // The framework's callback is bound to this object's address.
    JUCE_DECLARE_NON_COPYABLE (Vaskebrin_ParameterAttachment)
    JUCE_DECLARE_NON_MOVEABLE (Vaskebrin_ParameterAttachment)
};
} // namespace vaskebrin
