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
    // The user settings, opened on first use; null when a file is damaged.
    juce::PropertiesFile* getValidSettings();
    static bool save (juce::PropertiesFile& settings);

    juce::String manufacturer { "Vaskebrin" };
    juce::String productName { "Kelvo v2" };
    juce::ApplicationProperties properties;

    // The framework's reader parses the settings files with an XML parser that a damaged
    // file can hang, so they are checked before it first opens them.
    enum class FileCheck
    {
        notYet,
        passed,
        refused
    };

    FileCheck fileCheck = FileCheck::notYet;

    JUCE_DECLARE_NON_COPYABLE (PreferenceManager)
};
} // namespace vaskebrin
