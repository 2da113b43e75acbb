#include "presets/Utf8Text.h"

namespace vaskebrin
{
bool vaskebrinIsValidUtf8 (std::string_view text) noexcept
{
    for (size_t position = 0; position < text.size();)
    {
        const auto lead = static_cast<unsigned char> (text[position++]);

        if (lead < 0x80)
            continue;

        // 0xc0 and 0xc1 could only start an overlong form, and from 0xf5 on past U+10FFFF.
        if (lead < 0xc2 || lead > 0xf4)
            return false;

        const size_t continuationBytes = lead >= 0xf0 ? 3 : (lead >= 0xe0 ? 2 : 1);

        if (text.size() - position < continuationBytes)
            return false;

        // The second byte's range rules out the remaining overlong forms, the surrogates and
        // what lies past U+10FFFF.
        const auto second = static_cast<unsigned char> (text[position]);
        const auto lowest = lead == 0xe0 ? 0xa0 : (lead == 0xf0 ? 0x90 : 0x80);
        const auto highest = lead == 0xed ? 0x9f : (lead == 0xf4 ? 0x8f : 0xbf);

        if (second < lowest || second > highest)
            return false;

        for (const auto end = position + continuationBytes; ++position < end;)
            if ((static_cast<unsigned char> (text[position]) & 0xc0) != 0x80)
                return false;
    }

    return true;
}
} // namespace vaskebrin
