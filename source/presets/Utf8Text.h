#pragma once

#include <string_view>

namespace vaskebrin
{
// Whether the bytes are well-formed UTF-8: no cut or stray multi-byte character, no overlong
// form, no surrogate and nothing past U+10FFFF. The framework's strings size a copy by
// decoding the text, and the framework's own check lets overlong forms through, so a copy of
// any other text may overrun its buffer.
bool vaskebrinIsValidUtf8 (std::string_view text) noexcept;
} // namespace vaskebrin
