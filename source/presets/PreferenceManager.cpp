#include "presets/PreferenceManager.h"

namespace vaskebrin
{
PreferenceManager::PreferenceManager()
{
    juce::PropertiesFile::Options options;
    options.applicationName = productName;
    options.filenameSuffix = ".settings";
    options.folderName = manufacturer + "/" + productName + "/";
    options.osxLibrarySubFolder = "Application Support";
    options.commonToAllUsers = false;
    options.ignoreCaseOfKeyNames = false;
    options.doNotSave = false;
    options.storageFormat = juce::PropertiesFile::storeAsXML;

    properties.setStorageParameters (options);
}

PreferenceManager::~PreferenceManager()
{
    properties.saveIfNeeded();
    properties.closeFiles();
}

bool PreferenceManager::setPreference (juce::String key, double value)
{
    auto* settings = properties.getUserSettings();

    if (settings == nullptr || ! settings->isValidFile())
        return false;

    settings->setValue (key, value);

    // Saving now also cancels the delayed save that setValue started.
    return settings->saveIfNeeded();
}

double PreferenceManager::getPreference (juce::String key, double defaultValue)
{
    auto* settings = properties.getUserSettings();

    if (settings == nullptr || ! settings->isValidFile())
        return defaultValue;

    return settings->getDoubleValue (key, defaultValue);
}
} // namespace vaskebrin
