#pragma once

#include <juce_data_structures/juce_data_structures.h>

namespace vaskebrin
{
// The one preference this product keeps: the editor's scale.
inline const juce::String kEditorScaleKey { "EditorScale" };

// The user's settings file, shared by every instance in every host, in the framework's
// property file format and place. Nothing is opened until the first read or write: hosts also
// build short-lived processors for queries.
//
// The files are read and written here rather than by the framework's ApplicationProperties,
// which opens them itself: a FIFO in their place would hang it, a device or a compressed file
// would be read without bound, and its save counts a short write as a success.
class PreferenceManager
{
public:
    PreferenceManager();
    ~PreferenceManager();

    // Writes at once; false when the file is unreadable or could not be written.
    bool setPreference (juce::String key, double value);
    double getPreference (juce::String key, double defaultValue);

private:
    // The user's keys, read on first use; null when the user's file is damaged.
    juce::PropertySet* getValidSettings();
    bool saveIfNeeded();

    juce::String manufacturer { "Vaskebrin" };
    juce::String productName { "Kelvo v2" };
    juce::PropertiesFile::Options options;

    enum class FileState
    {
        notRead,
        valid,
        damaged
    };

    FileState fileState = FileState::notRead;

    // The keys of the file for all users, consulted for keys that the user's file lacks; this
    // program never writes that file.
    juce::PropertySet commonSettings { false };
    juce::PropertySet userSettings { false };

    // A failed write is tried again at the next one and when the instance goes.
    bool needsSaving = false;

    JUCE_DECLARE_NON_COPYABLE (PreferenceManager)
};
} // namespace vaskebrin
