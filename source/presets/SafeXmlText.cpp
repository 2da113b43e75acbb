#include "presets/SafeXmlText.h"

#include "presets/Utf8Text.h"

#include <juce_core/juce_core.h>

#include <algorithm>
#include <cstring>
#include <string_view>

namespace vaskebrin
{
namespace
{
bool isDecimalDigit (char c) noexcept { return c >= '0' && c <= '9'; }
bool isHexDigit (char c) noexcept { return isDecimalDigit (c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// Only ASCII white space: what else counts as white space depends on the host's locale.
bool isSpace (char c) noexcept
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

bool isNameCharacter (char c) noexcept
{
    return isDecimalDigit (c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '-' || c == '.' || c == ':';
}

// Follows the markup the way the framework's parser does, counting open elements. With
// every reference complete, no DTD and every tag kept to the grammar, the two agree on
// where each tag begins and ends.
class MarkupScanner
{
public:
    explicit MarkupScanner (std::string_view textToScan) noexcept : text (textToScan) {}

    bool scan() noexcept
    {
        while (position < text.size())
        {
            const auto c = text[position];

            if (c == '<')
            {
                if (! scanMarkup())
                    return false;
            }
            else if (c == '&')
            {
                if (! skipReference())
                    return false;
            }
            else
            {
                ++position;
            }
        }

        return true;
    }

private:
    bool lookingAt (std::string_view prefix) const noexcept
    {
        return text.size() - position >= prefix.size() && std::memcmp (text.data() + position, prefix.data(), prefix.size()) == 0;
    }

    // Searches from the end of the opener, as the parser does: "<!-->" opens a comment.
    bool skipPast (std::string_view opener, std::string_view terminator) noexcept
    {
        const auto found = text.find (terminator, position + opener.size());

        if (found == std::string_view::npos)
            return false;

        position = found + terminator.size();
        return true;
    }

    bool scanMarkup() noexcept
    {
        if (lookingAt ("<!--"))
            return skipPast ("<!--", "-->");

        if (lookingAt ("<![CDATA["))
            return skipPast ("<![CDATA[", "]]>");

        // A DTD can define entities that expand into elements or name files to read.
        if (lookingAt ("<!"))
            return false;

        // Inside an element the parser loops for ever on a processing instruction followed by text.
        if (lookingAt ("<?"))
            return depth == 0 && skipPast ("<?", "?>");

        if (lookingAt ("</"))
        {
            depth = std::max (depth - 1, 0);
            return skipPast ("</", ">");
        }

        return scanStartTag();
    }

    // The parser gives up on a tag at the first thing that is not an attribute and reads the
    // rest of it as text, so only tags that keep to the grammar up to their end pass.
    bool scanStartTag() noexcept
    {
        if (++depth > kMaximumXmlDepth)
            return false;

        ++position;
        skipSpaces();

        if (! skipName())
            return false;

        for (;;)
        {
            skipSpaces();

            if (lookingAt ("/>"))
            {
                position += 2;
                --depth;
                return true;
            }

            if (lookingAt (">"))
            {
                ++position;
                return true;
            }

            if (! skipName())
                return false;

            skipSpaces();

            if (! lookingAt ("="))
                return false;

            ++position;
            skipSpaces();

            if (! (lookingAt ("\"") || lookingAt ("'")) || ! skipQuoted (text[position]))
                return false;
        }
    }

    void skipSpaces() noexcept
    {
        while (position < text.size() && isSpace (text[position]))
            ++position;
    }

    bool skipName() noexcept
    {
        const auto start = position;

        while (position < text.size() && isNameCharacter (text[position]))
            ++position;

        return position > start;
    }

    bool skipQuoted (char quote) noexcept
    {
        for (++position; position < text.size();)
        {
            const auto c = text[position];

            if (c == quote)
            {
                ++position;
                return true;
            }

            if (c == '&')
            {
                if (! skipReference())
                    return false;
            }
            else
            {
                ++position;
            }
        }

        return false;
    }

    // The parser jumps from '&' to the next ';' whatever lies between, and past the end of
    // the text after a cut "&#x", so only complete references are let through.
    bool skipReference() noexcept
    {
        ++position;

        auto isAllowed = isNameCharacter;
        size_t maximumLength = text.size();

        if (lookingAt ("#x") || lookingAt ("#X"))
        {
            position += 2;
            isAllowed = isHexDigit;
            maximumLength = 8;
        }
        else if (lookingAt ("#"))
        {
            position += 1;
            isAllowed = isDecimalDigit;
            maximumLength = 12;
        }

        const auto start = position;

        while (position < text.size() && position - start < maximumLength && isAllowed (text[position]))
            ++position;

        if (position == start || position >= text.size() || text[position] != ';')
            return false;

        ++position;
        return true;
    }

    std::string_view text;
    size_t position = 0;
    int depth = 0;
};
} // namespace

bool vaskebrinIsSafeXmlText (const char* text, size_t numBytes) noexcept
{
    if (text == nullptr)
        return true;

    const auto* end = std::find (text, text + numBytes, '\0');
    const std::string_view untilZero (text, static_cast<size_t> (end - text));

    // The parser steps over a multi-byte character by its first byte alone.
    return vaskebrinIsValidUtf8 (untilZero) && MarkupScanner (untilZero).scan();
}

bool vaskebrinIsSafeXmlBinary (const void* data, int sizeInBytes) noexcept
{
    // The framework's reader: a header of 8 bytes, then up to the stored length of text.
    if (data == nullptr || sizeInBytes <= 8)
        return true;

    const auto storedLength = static_cast<int> (juce::ByteOrder::littleEndianInt (juce::addBytesToPointer (data, 4)));

    if (storedLength <= 0)
        return true;

    return vaskebrinIsSafeXmlText (static_cast<const char*> (data) + 8,
                                   static_cast<size_t> (std::min (sizeInBytes - 8, storedLength)));
}
} // namespace vaskebrin
