/*
 * Takes apart and rebuilds the nested state of a hosted plug-in: the host's framed XML has an
 * IComponent element whose base64 text is the plug-in's own framed XML. One function unwraps both
 * layers; others put a changed inner chunk back and return a new host state, leaving the one
 * passed in untouched. The rest writes preset files.
 */
#include "support/HostedState.h"

namespace vaskebrin::test
{
namespace
{
// Requires a hostState that parses and has an IComponent element; the host's other elements are
// carried over.
juce::MemoryBlock withPluginChunk (const juce::MemoryBlock& hostState, const juce::MemoryBlock& chunk)
{
    auto hostXml = juce::AudioProcessor::getXmlFromBinary (hostState.getData(), static_cast<int> (hostState.getSize()));
    auto* component = hostXml->getChildByName ("IComponent");
    component->deleteAllChildElements();
    component->addTextElement (chunk.toBase64Encoding());

    juce::MemoryBlock result;
    juce::AudioProcessor::copyXmlToBinary (*hostXml, result);
    return result;
}
} // namespace

juce::MemoryBlock saveState (juce::AudioPluginInstance& instance)
{
    juce::MemoryBlock state;
    instance.getStateInformation (state);
    return state;
}

void restoreState (juce::AudioPluginInstance& instance, const juce::MemoryBlock& state)
{
    instance.setStateInformation (state.getData(), static_cast<int> (state.getSize()));
}

// Null when either layer cannot be read: no host XML, no IComponent, bad base64, or a chunk that
// is not framed XML.
std::unique_ptr<juce::XmlElement> pluginStateIn (const juce::MemoryBlock& hostState)
{
    const auto hostXml = juce::AudioProcessor::getXmlFromBinary (hostState.getData(), static_cast<int> (hostState.getSize()));
    const auto* component = hostXml != nullptr ? hostXml->getChildByName ("IComponent") : nullptr;

    juce::MemoryBlock chunk;
    if (component == nullptr || ! chunk.fromBase64Encoding (component->getAllSubText()))
        return {};

    return juce::AudioProcessor::getXmlFromBinary (chunk.getData(), static_cast<int> (chunk.getSize()));
}

juce::MemoryBlock withPluginState (const juce::MemoryBlock& hostState, const juce::XmlElement& pluginState)
{
    juce::MemoryBlock chunk;
    juce::AudioProcessor::copyXmlToBinary (pluginState, chunk);
    return withPluginChunk (hostState, chunk);
}

juce::MemoryBlock withPluginText (const juce::MemoryBlock& hostState, const juce::String& pluginStateText)
{
    // Framed as AudioProcessor::copyXmlToBinary frames the text it writes.
    juce::MemoryBlock chunk;
    {
        // The stream must be destroyed before chunk is used, as that trims the block to the bytes
        // written.
        juce::MemoryOutputStream out (chunk, false);
        out.writeInt (0x21324356);
        // The length leaves out the closing zero: "<a/>" gives 4, in a chunk of 4 + 4 + 4 + 1 = 13
        // bytes.
        out.writeInt (static_cast<int> (pluginStateText.getNumBytesAsUTF8()));
        out << pluginStateText;
        out.writeByte (0);
    }
    return withPluginChunk (hostState, chunk);
}

juce::MemoryBlock withPresetPath (const juce::MemoryBlock& hostState, const juce::String& path)
{
    auto pluginState = pluginStateIn (hostState);
    pluginState->setAttribute ("presetPath", path);
    return withPluginState (hostState, *pluginState);
}

juce::String presetSettingMix (int mix)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Vaskebrin product=\"Kelvo v2\" version=\"2.1.1\">"
           "<Parameters><PARAM id=\"Mix\" value=\""
           + juce::String (mix) + "\"/></Parameters></Vaskebrin>\n";
}

bool writePresetsToStepPast (const juce::File& folder)
{
    // The names sort as Default, Escaped, Faded 10 to Faded 49, Full, which puts the files to be
    // passed between the two ends. A double quote is one byte inside the single-quoted attribute
    // but six once the framework writes it escaped, so 12000 grow to 72000.
    auto written = folder.createDirectory().wasOk()
                   && folder.getChildFile ("Default.vk").replaceWithText (presetSettingMix (25))
                   && folder.getChildFile ("Escaped.vk").replaceWithText (presetSettingMix (40).replace ("<Parameters>", "<Parameters q='" + juce::String::repeatedString ("\"", 12000) + "'>"))
                   && folder.getChildFile ("Full.vk").replaceWithText (presetSettingMix (60));

    for (int index = 10; index < 50; ++index)
        written = written && folder.getChildFile ("Faded " + juce::String (index) + ".vk").replaceWithText (presetSettingMix (90).replace ("Kelvo v2", "Kelvo v1"));

    return written;
}
} // namespace vaskebrin::test
