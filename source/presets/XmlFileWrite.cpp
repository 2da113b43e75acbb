#include "presets/XmlFileWrite.h"

#include <filesystem>
#include <system_error>

namespace vaskebrin
{
namespace
{
std::filesystem::path toPath (const juce::File& file)
{
    return std::filesystem::u8path (file.getFullPathName().toRawUTF8());
}
} // namespace

bool vaskebrinWriteXmlFile (const juce::XmlElement& document, const juce::File& target)
{
    juce::MemoryOutputStream text;
    document.writeTo (text);

    const juce::TemporaryFile temporary (target);

    {
        juce::FileOutputStream out (temporary.getFile());

        if (! out.openedOk() || ! out.write (text.getData(), text.getDataSize()))
            return false;

        out.flush();

        if (out.getStatus().failed())
            return false;
    }

    // The stream reports no error for bytes the file system did not take; the file's size does.
    if (temporary.getFile().getSize() != static_cast<juce::int64> (text.getDataSize()))
        return false;

    // One rename, which replaces the target whole or not at all. Where a file system refuses
    // it, the framework's own replace would delete the target and copy without checking.
    std::error_code error;
    std::filesystem::rename (toPath (temporary.getFile()), toPath (target), error);
    return ! error;
}
} // namespace vaskebrin
