#include "presets/PresetManager.h"

#include "presets/FileSystemPath.h"
#include "presets/RegularFileRead.h"
#include "presets/SafeXmlText.h"
#include "presets/StoredNumberText.h"
#include "presets/WrittenFormSize.h"
#include "presets/XmlFileWrite.h"
#include "processor/ProductConstants.h"

#include <cmath>
#include <filesystem>
#include <utility>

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

// The tree that a Parameters element gives the parameters.
juce::ValueTree readParameterTree (const juce::XmlElement& element)
{
    auto tree = juce::ValueTree::fromXml (element);
    keepOnlyReadableNumbers (tree);
    return tree;
}

juce::XmlElement createDocumentWith (const juce::XmlElement* parametersElement)
{
    juce::XmlElement document (kManufacturer);

    if (parametersElement != nullptr)
        document.addChildElement (new juce::XmlElement (*parametersElement));

    return document;
}

juce::XmlElement createPresetDocument (const juce::XmlElement* parametersElement)
{
    auto document = createDocumentWith (parametersElement);
    document.setAttribute ("product", kProductName);
    document.setAttribute ("version", kProductVersion);
    return document;
}

juce::XmlElement createStateDocument (const juce::XmlElement* parametersElement, const juce::String& presetPath)
{
    auto document = createDocumentWith (parametersElement);
    document.setAttribute ("presetPath", presetPath);
    return document;
}

// Room for what the framework adds to a tree it is given: a PARAM with its value for each
// parameter that the tree lacks, and each value written back in full.
constexpr size_t connectedParametersAllowance = 1024;

void removeText (juce::XmlElement& element)
{
    element.deleteAllTextElements();

    for (auto* child : element.getChildIterator())
        removeText (*child);
}

// What the plug-in would write with these parameters and this path, the state chunk and the
// preset file, must lie within its own readers' bound. The writer escapes characters that a
// file may hold plainly, so a file within the bound can come back several times its size.
// The element is measured as the tree made from it holds it, without text between elements,
// which the framework's one-line writer also cannot write after a text: the tree writes no
// more than that.
bool writtenFormsFitTheBound (const juce::XmlElement* parametersElement, const juce::String& presetPath)
{
    auto elements = parametersElement != nullptr ? std::make_unique<juce::XmlElement> (*parametersElement) : nullptr;

    if (elements != nullptr)
        removeText (*elements);

    const auto chunkSize = vaskebrinStateChunkSize (createStateDocument (elements.get(), presetPath));
    const auto fileSize = vaskebrinXmlFileSize (createPresetDocument (elements.get()));
    return juce::jmax (chunkSize, fileSize) + connectedParametersAllowance <= kMaximumPresetSize;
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
    if (loadPresetIfValid (file) == LoadOutcome::otherProduct)
        showAlertForPreset (file.getFileNameWithoutExtension());
}

PresetManager::LoadOutcome PresetManager::loadPresetIfValid (const juce::File& file)
{
    const auto content = vaskebrinReadRegularFile (file, kMaximumPresetSize);

    if (content.status != RegularFileContent::Status::read)
        return LoadOutcome::notLoaded;

    // Parsed as text, so a DTD inside the file can never make the parser open other files.
    const auto text = juce::String::createStringFromData (content.data.getData(), static_cast<int> (content.data.getSize()));

    if (! vaskebrinIsSafeXmlText (text.toRawUTF8(), text.getNumBytesAsUTF8()))
        return LoadOutcome::notLoaded;

    const auto document = juce::parseXML (text);

    if (document == nullptr)
        return LoadOutcome::notLoaded;

    if (document->getTagName() != kManufacturer || document->getStringAttribute ("product") != kProductName)
        return LoadOutcome::otherProduct;

    const auto* element = document->getChildByName (parametersTag);
    const auto path = file.getFullPathName();

    if (element == nullptr || ! writtenFormsFitTheBound (element, path))
        return LoadOutcome::notLoaded;

    parameters.replaceState (readParameterTree (*element));
    setCurrentPresetPath (path);
    return LoadOutcome::loaded;
}

void PresetManager::savePreset (juce::File file)
{
    // copyState first brings the tree up to date with the parameters, under the tree's lock.
    // A path that would take the next state chunk past the bound fails the save.
    const auto element = parameters.copyState().createXml();
    const auto path = file.getFullPathName();

    if (writtenFormsFitTheBound (element.get(), path) && vaskebrinWriteXmlFile (createPresetDocument (element.get()), file))
        setCurrentPresetPath (path);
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
    // comes last, so a single entry reloads itself. Of the files of other products on the way,
    // only the first is reported: a folder of old presets would otherwise open a box for each.
    const auto count = presets.size();
    auto warned = false;

    for (int distance = 1; distance <= count; ++distance)
    {
        const auto& neighbour = presets.getReference (((index + distance * step) % count + count) % count);
        const auto outcome = loadPresetIfValid (neighbour);

        if (outcome == LoadOutcome::loaded)
            return;

        if (outcome == LoadOutcome::otherProduct && ! std::exchange (warned, true))
            showAlertForPreset (neighbour.getFileNameWithoutExtension());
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
    // copyState first brings the tree up to date with the parameters, under the tree's lock:
    // the framework otherwise does that only on its message-thread timer, and a host that
    // saves straight after a change would store the values from before it.
    return createStateDocument (parameters.copyState().createXml().get(), getCurrentPresetPath());
}

void PresetManager::setStateXml (const juce::XmlElement* state)
{
    if (state == nullptr || state->getTagName() != kManufacturer)
        return;

    const auto* element = state->getChildByName (parametersTag);
    const auto statePath = state->getStringAttribute ("presetPath");
    const auto path = statePath.isNotEmpty() ? statePath : getCurrentPresetPath();

    // A chunk that gives only the path is checked with the parameters as they are.
    const auto current = element == nullptr ? parameters.copyState().createXml() : nullptr;

    if (! writtenFormsFitTheBound (element != nullptr ? element : current.get(), path))
        return;

    if (element != nullptr)
        parameters.replaceState (readParameterTree (*element));

    if (statePath.isNotEmpty())
        setCurrentPresetPath (statePath);
}
} // namespace vaskebrin
