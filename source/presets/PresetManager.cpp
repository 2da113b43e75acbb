#include "presets/PresetManager.h"

#include "presets/FileSystemPath.h"
#include "presets/RegularFileRead.h"
#include "presets/SafeXmlText.h"
#include "presets/StoredNumberText.h"
#include "presets/XmlFileWrite.h"
#include "processor/ProductConstants.h"

#include <cmath>
#include <filesystem>

namespace vaskebrin
{
namespace
{
// The parameter tree's type. Named here rather than read from the live tree, which a host
// thread must not touch outside the tree's own lock.
const char* const parametersTag = "Parameters";

const juce::Identifier valueProperty { "value" };

// Every value reaches the framework's number reader, which a long exponent overflows. A value
// that is not a number would reach the parameters and the audio path as NaN; without it the
// parameter takes its default, as for a PARAM that gives no value at all. Every child counts:
// the framework connects a parameter to any child that carries its id.
void keepOnlyReadableNumbers (juce::ValueTree& tree)
{
    for (auto child : tree)
    {
        if (! child.hasProperty (valueProperty))
            continue;

        const auto text = child.getProperty (valueProperty).toString();
        const auto readable = vaskebrinLimitExponentDigits (text);

        if (std::isnan (readable.getFloatValue()))
            child.removeProperty (valueProperty, nullptr);
        else if (readable != text)
            child.setProperty (valueProperty, readable, nullptr);
    }
}
} // namespace

PresetManager::PresetManager (juce::AudioProcessorValueTreeState& parametersToUse)
    : parameters (parametersToUse)
    , currentPresetPath (kDefaultPresetPath)
{
}

juce::Array<juce::File> PresetManager::getPresetList() const
{
    return listPresetsBeside (juce::File (getCurrentPresetPath()));
}

juce::Array<juce::File> PresetManager::listPresetsBeside (const juce::File& preset)
{
    // Listed here rather than by the framework, whose copy of a name that is not valid UTF-8
    // (a Windows "à", say) overruns its buffer. Such names are skipped, as are names that are
    // not valid UTF-16 on Windows. Otherwise this lists as the framework does: anything but a
    // folder, hidden files too, the extension in any case.
    namespace fs = std::filesystem;
    juce::Array<juce::File> presets;
    std::error_code error;

    for (fs::directory_iterator entry (vaskebrinToFileSystemPath (preset.getParentDirectory()), error), end;
         ! error && entry != end;
         entry.increment (error))
    {
        if (! vaskebrinIsValidPathText (entry->path()))
            continue;

        const auto file = vaskebrinToFile (entry->path());
        std::error_code statusError;

        if (file.getFileName().matchesWildcard (kPresetExtension, true) && ! fs::is_directory (entry->status (statusError)))
            presets.add (file);
    }

    return presets;
}

void PresetManager::loadPreset (juce::File file)
{
    loadPresetIfValid (file);
}

bool PresetManager::loadPresetIfValid (const juce::File& file)
{
    const auto content = vaskebrinReadRegularFile (file, kMaximumPresetSize);

    if (content.status != RegularFileContent::Status::read)
        return false;

    // Parsed as text, so a DTD inside the file can never make the parser open other files.
    const auto text = juce::String::createStringFromData (content.data.getData(), static_cast<int> (content.data.getSize()));

    if (! vaskebrinIsSafeXmlText (text.toRawUTF8(), text.getNumBytesAsUTF8()))
        return false;

    const auto document = juce::parseXML (text);

    if (document == nullptr)
        return false;

    if (document->getTagName() != kManufacturer || document->getStringAttribute ("product") != kProductName)
    {
        showAlertForPreset (file.getFileNameWithoutExtension());
        return false;
    }

    if (! replaceParameters (*document))
        return false;

    setCurrentPresetPath (file.getFullPathName());
    return true;
}

void PresetManager::savePreset (juce::File file)
{
    auto document = createDocumentWithParameters();
    document.setAttribute ("product", kProductName);
    document.setAttribute ("version", kProductVersion);

    if (vaskebrinWriteXmlFile (document, file))
        setCurrentPresetPath (file.getFullPathName());
}

void PresetManager::loadNextPreset()
{
    loadNeighbourPreset (1);
}

void PresetManager::loadPreviousPreset()
{
    loadNeighbourPreset (-1);
}

void PresetManager::loadNeighbourPreset (int step)
{
    // The path is read once: a host may restore another one on its own thread meanwhile.
    const juce::File current (getCurrentPresetPath());
    auto presets = listPresetsBeside (current);
    presets.sort();

    const auto index = presets.indexOf (current);

    if (index < 0)
    {
        loadPreset (juce::File (kDefaultPresetPath));
        return;
    }

    // An empty or cut-off file would otherwise stop the buttons for good; the current preset
    // comes last, so a single entry reloads itself.
    const auto count = presets.size();

    for (int distance = 1; distance <= count; ++distance)
    {
        const auto neighbour = ((index + distance * step) % count + count) % count;

        if (loadPresetIfValid (presets.getReference (neighbour)))
            return;
    }
}

void PresetManager::setCurrentPresetPath (juce::String path)
{
    {
        const juce::ScopedLock lock (pathLock);
        currentPresetPath = std::move (path);
    }

    sendChangeMessage();
}

juce::String PresetManager::getCurrentPresetPath() const
{
    const juce::ScopedLock lock (pathLock);
    return currentPresetPath;
}

juce::String PresetManager::getCurrentPresetName() const
{
    return juce::File (getCurrentPresetPath()).getFileNameWithoutExtension();
}

void PresetManager::showAlertForPreset (juce::String presetName)
{
    juce::NativeMessageBox::showMessageBoxAsync (juce::MessageBoxIconType::WarningIcon,
                                                 kManufacturer + " " + kProductName,
                                                 "Unable to read data from preset \"" + presetName
                                                     + "\": incompatible format. Please remove this file from the preset folder.");
}

juce::XmlElement PresetManager::getStateXml()
{
    auto state = createDocumentWithParameters();
    state.setAttribute ("presetPath", getCurrentPresetPath());
    return state;
}

void PresetManager::setStateXml (const juce::XmlElement* state)
{
    if (state == nullptr || state->getTagName() != kManufacturer)
        return;

    replaceParameters (*state);

    if (const auto path = state->getStringAttribute ("presetPath"); path.isNotEmpty())
        setCurrentPresetPath (path);
}

juce::XmlElement PresetManager::createDocumentWithParameters()
{
    juce::XmlElement document (kManufacturer);

    // copyState first brings the tree up to date with the parameters, under the tree's lock:
    // the framework otherwise does that only on its message-thread timer, and a host that
    // saves straight after a change would store the values from before it.
    if (auto tree = parameters.copyState().createXml())
        document.addChildElement (tree.release());

    return document;
}

bool PresetManager::replaceParameters (const juce::XmlElement& document)
{
    const auto* tree = document.getChildByName (parametersTag);

    if (tree == nullptr)
        return false;

    auto newState = juce::ValueTree::fromXml (*tree);
    keepOnlyReadableNumbers (newState);
    parameters.replaceState (newState);
    return true;
}
} // namespace vaskebrin
