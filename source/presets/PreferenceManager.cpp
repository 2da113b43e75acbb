#include "presets/PreferenceManager.h"

#include "presets/SafeXmlText.h"
#include "presets/XmlFileWrite.h"

#include <cstring>

namespace vaskebrin
{
namespace
{
// The framework's reader looks for the root tag in the first 8192 bytes alone, and a longer
// file could be cut there inside a reference that its parser then reads past.
constexpr size_t firstReadSize = 8192;

// Whether the framework's settings reader may be given the file: its binary formats are read
// without the XML parser, anything else must be text that the parser can be trusted with, as
// that parser sees it: nothing from the first zero byte on, a UTF-8 byte order mark skipped,
// UTF-16 converted. A file that cannot be read is left to the framework, which then finds it
// not valid.
bool isSafeForTheSettingsReader (const juce::File& file)
{
    juce::FileInputStream in (file);

    if (! file.existsAsFile() || ! in.openedOk())
        return true;

    juce::MemoryBlock data;
    in.readIntoMemoryBlock (data, static_cast<ssize_t> (firstReadSize + 1));

    const auto startsWith = [&data] (const char* prefix)
    {
        const auto length = std::strlen (prefix);
        return data.getSize() >= length && std::memcmp (data.getData(), prefix, length) == 0;
    };

    if (startsWith ("PROP") || startsWith ("CPRP"))
        return true;

    if (data.getSize() > firstReadSize)
        return false;

    // The reader adds a zero byte before it converts, which matters for an odd size.
    data.append ("", 1);

    if (startsWith ("\xfe\xff") || startsWith ("\xff\xfe"))
    {
        const auto text = juce::String::createStringFromData (data.getData(), static_cast<int> (data.getSize()));
        return vaskebrinIsSafeXmlText (text.toRawUTF8(), text.getNumBytesAsUTF8());
    }

    const size_t byteOrderMark = startsWith ("\xef\xbb\xbf") ? 3 : 0;
    return vaskebrinIsSafeXmlText (static_cast<const char*> (data.getData()) + byteOrderMark, data.getSize() - byteOrderMark);
}

// The framework's XML storage of the keys. Every value is stored as its text: the framework
// would first try to parse each value as XML, which needs the same guard as the files, and
// either form reads back as the same text.
juce::XmlElement createSettingsDocument (const juce::StringPairArray& values)
{
    juce::XmlElement document ("PROPERTIES");

    for (int index = 0; index < values.size(); ++index)
    {
        auto* value = document.createNewChildElement ("VALUE");
        value->setAttribute ("name", values.getAllKeys()[index]);
        value->setAttribute ("val", values.getAllValues()[index]);
    }

    return document;
}
} // namespace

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
    // Never saved by the framework itself: its save counts a short write as a success.
    options.millisecondsBeforeSaving = -1;
    options.storageFormat = juce::PropertiesFile::storeAsXML;

    properties.setStorageParameters (options);
}

PreferenceManager::~PreferenceManager()
{
    // Settings that were never opened are not touched.
    if (fileCheck == FileCheck::passed)
    {
        if (auto* settings = properties.getUserSettings())
        {
            save (*settings);
            // Closing would otherwise let the framework try once more with its own save.
            settings->setNeedsToBeSaved (false);
        }
    }

    properties.closeFiles();
}

bool PreferenceManager::setPreference (juce::String key, double value)
{
    auto* settings = getValidSettings();

    if (settings == nullptr)
        return false;

    settings->setValue (key, value);
    return save (*settings);
}

double PreferenceManager::getPreference (juce::String key, double defaultValue)
{
    auto* settings = getValidSettings();

    if (settings == nullptr)
        return defaultValue;

    return settings->getDoubleValue (key, defaultValue);
}

juce::PropertiesFile* PreferenceManager::getValidSettings()
{
    if (fileCheck == FileCheck::notYet)
    {
        // Opening the user settings also opens the file for all users.
        auto options = properties.getStorageParameters();
        const auto userFile = options.getDefaultFile();
        options.commonToAllUsers = true;

        fileCheck = isSafeForTheSettingsReader (userFile) && isSafeForTheSettingsReader (options.getDefaultFile())
                      ? FileCheck::passed
                      : FileCheck::refused;
    }

    if (fileCheck == FileCheck::refused)
        return nullptr;

    auto* settings = properties.getUserSettings();
    return settings != nullptr && settings->isValidFile() ? settings : nullptr;
}

bool PreferenceManager::save (juce::PropertiesFile& settings)
{
    if (! settings.needsToBeSaved())
        return true;

    const auto file = settings.getFile();

    if (! file.getParentDirectory().createDirectory()
        || ! vaskebrinWriteXmlFile (createSettingsDocument (settings.getAllProperties()), file))
        return false;

    settings.setNeedsToBeSaved (false);
    return true;
}
} // namespace vaskebrin
