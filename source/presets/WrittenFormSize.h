#pragma once

#include <juce_core/juce_core.h>

namespace vaskebrin
{
// How many bytes the framework's XML writer makes of a document, counted as it writes without
// keeping them: as a preset file (the framework's default text form) and as a state chunk
// (AudioProcessor::copyXmlToBinary: its header, one line of text and a zero byte).
size_t vaskebrinXmlFileSize (const juce::XmlElement& document);
size_t vaskebrinStateChunkSize (const juce::XmlElement& state);
} // namespace vaskebrin
