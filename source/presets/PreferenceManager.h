#pragma once

#include <juce_data_structures/juce_data_structures.h>

namespace vaskebrin
{
// The one preference this product keeps: the editor's scale.
inline const juce::String kEditorScaleKey { "EditorScale" };

// The user's settings file, shared by every instance in every host. Nothing is opened
// until the first read or write: hosts also build short-lived processors for queries.
class PreferenceManager
{
public:
    PreferenceManager();
    ~PreferenceManager();

    // Writes at once; false when the file is unreadable or could not be written.
    bool setPreference (juce::String key, double value);
    double getPreference (juce::String key, double defaultValue);

private:
    juce::String manufacturer { "Vaskebrin" };
    juce::String productName { "Kelvo v2" };
    juce::ApplicationProperties properties;

    JUCE_DECLARE_NON_COPYABLE (PreferenceManager)
};
} // namespace vaskebrin
