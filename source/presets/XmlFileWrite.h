#pragma once

#include <juce_core/juce_core.h>

namespace vaskebrin
{
// The document in the framework's default text form, as it is written to a file.
juce::MemoryBlock vaskebrinCreateXmlFileText (const juce::XmlElement& document);

// Replaces the file with the bytes through a temporary file beside it, which replaces it only
// when every byte reached the disk. The framework's own XmlElement::writeTo counts a short
// write (a file-size limit, a quota, some network file systems) as a success and would replace
// a good file with a cut one. On failure the file is untouched and the temporary file removed.
//
// A link is followed, so the file it points to gets the bytes and the link stays; the replaced
// file keeps its permissions, and its owner where the process may give the file away. What is
// not a regular file, such as a FIFO or a device, and a file that nobody may write are not
// replaced at all. The temporary file's name never ends like the file's, so a folder listing
// by extension never shows what a crash in between leaves.
bool vaskebrinReplaceFile (const juce::File& target, const juce::MemoryBlock& bytes);

bool vaskebrinWriteXmlFile (const juce::XmlElement& document, const juce::File& target);
} // namespace vaskebrin
