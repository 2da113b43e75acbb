#pragma once

#include <juce_core/juce_core.h>

namespace vaskebrin
{
// Writes the document in the framework's default text form through a temporary file beside
// the target, which replaces the target only when every byte reached the disk. The
// framework's own XmlElement::writeTo counts a short write (a file-size limit, a quota, some
// network file systems) as a success and would replace a good file with a cut one. On
// failure the target is untouched and the temporary file is removed.
bool vaskebrinWriteXmlFile (const juce::XmlElement& document, const juce::File& target);
} // namespace vaskebrin
