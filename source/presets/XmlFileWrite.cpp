#include "presets/XmlFileWrite.h"

namespace vaskebrin
{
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
    return temporary.getFile().getSize() == static_cast<juce::int64> (text.getDataSize())
        && temporary.overwriteTargetFileWithTemporary();
}
} // namespace vaskebrin
