/*
 * Keeps numeric preferences in a settings file per user, with a file for all users as a fallback
 * that is read but not written. Both are read once, on the first access through getValidSettings.
 * A damaged user file then blocks the object for its lifetime: reads give the caller's default,
 * changes are refused and the file stays untouched. Otherwise each change is saved at once, and
 * needsSaving remembers a save that failed.
 */
#include "presets/PreferenceManager.h"

#include "presets/RegularFileRead.h"
#include "presets/SettingsFileFormat.h"
#include "presets/StoredNumberText.h"
#include "presets/XmlFileWrite.h"

#include <optional>

namespace vaskebrin
{
namespace
{
// The keys of one settings file: none when there is no file, nothing when it is damaged.
std::optional<juce::StringPairArray> readSettingsFile (const juce::File& file)
{
    auto content = vaskebrinReadRegularFile (file, kMaximumSettingsFileSize);

    switch (content.status)
    {
        // A missing file is not damage: the empty set lets the first save create it.
        case RegularFileContent::Status::missing: return juce::StringPairArray (false);
        case RegularFileContent::Status::refused: return std::nullopt;
        case RegularFileContent::Status::read:    break;
    }

    return vaskebrinReadSettingsFile (content.data);
}

// What the settings file will hold: all keys, or the scale alone when the other keys would
// make a file that the reader refuses, which would lose the scale for good.
juce::MemoryBlock createSettingsFileText (const juce::StringPairArray& values)
{
    auto text = vaskebrinCreateSettingsFileText (values);

    // The new text is read back before it may replace the file, since a file the reader refuses
    // would count as damaged on the next start.
    if (vaskebrinReadSettingsFile (text))
        return text;

    juce::StringPairArray scaleOnly (false);

    // Without a stored scale the index is -1 and the file is written with no keys.
    if (const auto index = values.getAllKeys().indexOf (kEditorScaleKey); index >= 0)
        scaleOnly.set (kEditorScaleKey, values.getAllValues()[index]);

    return vaskebrinCreateSettingsFileText (scaleOnly);
}
} // namespace

PreferenceManager::PreferenceManager()
{
    options.applicationName = productName;
    options.filenameSuffix = ".settings";
    options.folderName = manufacturer + "/" + productName + "/";
    options.osxLibrarySubFolder = "Application Support";
    options.commonToAllUsers = false;
    options.ignoreCaseOfKeyNames = false;
    options.doNotSave = false;
    options.storageFormat = juce::PropertiesFile::storeAsXML;

    userSettings.setFallbackPropertySet (&commonSettings);
}

PreferenceManager::~PreferenceManager()
{
    // One last try for a change whose save failed earlier; a failure here goes unreported.
    if (fileState == FileState::valid)
        saveIfNeeded();
}

bool PreferenceManager::setPreference (juce::String key, double value)
{
    auto* settings = getValidSettings();

    if (settings == nullptr)
        return false;

    // This has to be a copy, as setValue alters the set it is compared with. Setting a value that
    // is already stored marks nothing for saving.
    const auto before = settings->getAllProperties();
    settings->setValue (key, value);

    if (settings->getAllProperties() != before)
        needsSaving = true;

    // Called even when nothing changed, so that an earlier failed save is tried again. On false
    // the new value still applies in memory.
    return saveIfNeeded();
}

double PreferenceManager::getPreference (juce::String key, double defaultValue)
{
    auto* settings = getValidSettings();

    if (settings == nullptr)
        return defaultValue;

    // containsKey looks at one set without its fallback, so both are asked. Otherwise a key found
    // in neither would read as 0 instead of the default.
    if (! settings->containsKey (key) && ! commonSettings.containsKey (key))
        return defaultValue;

    return vaskebrinLimitExponentDigits (settings->getValue (key)).getDoubleValue();
}

juce::PropertySet* PreferenceManager::getValidSettings()
{
    if (fileState == FileState::notRead)
    {
        // A copy, because saveIfNeeded still needs the options to name the user's own file.
        auto commonOptions = options;
        commonOptions.commonToAllUsers = true;

        // A damaged file for all users only has no keys to offer, as with the framework.
        if (const auto common = readSettingsFile (commonOptions.getDefaultFile()))
            commonSettings.getAllProperties().addArray (*common);

        const auto user = readSettingsFile (options.getDefaultFile());

        if (user)
            userSettings.getAllProperties().addArray (*user);

        fileState = user ? FileState::valid : FileState::damaged;
    }

    return fileState == FileState::valid ? &userSettings : nullptr;
}

bool PreferenceManager::saveIfNeeded()
{
    if (! needsSaving)
        return true;

    const auto file = options.getDefaultFile();

    // The folder must exist before the file can be written. If either step fails, needsSaving
    // stays set for the next attempt. Only the user's keys are passed on, so fallback values are
    // not copied into this file.
    if (! file.getParentDirectory().createDirectory()
        || ! vaskebrinReplaceFile (file, createSettingsFileText (userSettings.getAllProperties())))
        return false;

    needsSaving = false;
    return true;
}
} // namespace vaskebrin
