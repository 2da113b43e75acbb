#include "support/BundleHost.h"

namespace vaskebrin::test
{
juce::File BundleHost::getModuleFile()
{
    return juce::File (KELVO_VST3_MODULE_FILE);
}

juce::File BundleHost::getBundle()
{
    // <bundle>.vst3/Contents/<architecture>/<module>.so
    return getModuleFile().getParentDirectory().getParentDirectory().getParentDirectory();
}

juce::PluginDescription BundleHost::getDescription()
{
    // The framework's hosting opens a bundle folder on Linux, and the module file inside it on
    // Windows.
#if JUCE_WINDOWS
    const auto path = getModuleFile().getFullPathName();
#else
    const auto path = getBundle().getFullPathName();
#endif

    juce::OwnedArray<juce::PluginDescription> descriptions;
    format.findAllTypesForFile (descriptions, path);

    if (descriptions.isEmpty())
        return {};

    return *descriptions.getFirst();
}

std::unique_ptr<juce::AudioPluginInstance> BundleHost::createInstance (double sampleRate, int blockSize)
{
    juce::String error;
    return format.createInstanceFromDescription (getDescription(), sampleRate, blockSize, error);
}
} // namespace vaskebrin::test
