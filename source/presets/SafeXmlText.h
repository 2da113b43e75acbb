#pragma once

#include <cstddef>

namespace vaskebrin
{
// Deeper documents are refused: the framework's XML parser recurses once per level and
// would run out of stack on a thread of a few hundred kilobytes.
constexpr int kMaximumXmlDepth = 128;

// Whether the framework's XML parser may be given this text (read up to its first zero
// byte). That parser reads past the end of a cut character reference or a cut multi-byte
// character, follows a DTD to other files, gives up on a malformed tag and reads the rest
// of it as text, never returns from a processing instruction followed by text inside an
// element, and recurses once per nesting level. So a text with invalid UTF-8, a DTD, a
// malformed reference or tag, unterminated markup, a processing instruction inside an
// element or more than kMaximumXmlDepth levels is refused. A text that passes may still
// fail to parse.
bool vaskebrinIsSafeXmlText (const char* text, size_t numBytes) noexcept;

// The same for a block that AudioProcessor::getXmlFromBinary reads: the text it would
// parse is checked, and a block it would not parse at all passes.
bool vaskebrinIsSafeXmlBinary (const void* data, int sizeInBytes) noexcept;
} // namespace vaskebrin
