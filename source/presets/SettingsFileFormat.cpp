/*
 * Reads a settings file into key/value pairs and renders pairs as XML text. The first four bytes
 * choose the path: one tag leads through decompression into the binary reader, another goes
 * straight to that reader, and anything else is screened and parsed as XML. Both readers compare
 * keys case-sensitively, drop empty ones and let a later duplicate replace an earlier one.
 */
#include "presets/SettingsFileFormat.h"

#include "presets/SafeXmlText.h"
#include "presets/XmlFileWrite.h"

#include <cstddef>
#include <cstring>

namespace vaskebrin
{
namespace
{
const char* const fileTag = "PROPERTIES";
const char* const valueTag = "VALUE";
const char* const nameAttribute = "name";
const char* const valueAttribute = "val";

// Compares the size first, so memcmp never reads past a block shorter than the prefix.
bool startsWith (const juce::MemoryBlock& bytes, const char* prefix) noexcept
{
    const auto length = std::strlen (prefix);
    return bytes.getSize() >= length && std::memcmp (bytes.getData(), prefix, length) == 0;
}

// The stored count is only an upper bound: with a count of 1000 and two pairs present, the stream
// is exhausted after the second pair and the loop ends. Data too short to hold the count reads as
// 0 and gives an empty array, not a failure.
juce::StringPairArray readBinaryValues (juce::InputStream& in)
{
    juce::StringPairArray values (false);

    // A negative count holds nothing.
    for (auto remaining = in.readInt(); remaining > 0 && ! in.isExhausted(); --remaining)
    {
        const auto key = in.readString();
        const auto value = in.readString();

        // Tested after both strings are read, so that a dropped pair still moves the stream on to
        // the next key.
        if (key.isNotEmpty())
            values.set (key, value);
    }

    return values;
}

// Needs a block of at least four bytes, which the caller's tag test ensures; the subtraction below
// would wrap around otherwise.
std::optional<juce::StringPairArray> readCompressedValues (const juce::MemoryBlock& bytes)
{
    juce::MemoryInputStream compressed (juce::addBytesToPointer (bytes.getData(), 4), bytes.getSize() - 4, false);
    juce::GZIPDecompressorInputStream expanded (compressed);

    // Expanded only up to the limit: a small file can unpack to hundreds of megabytes.
    juce::MemoryBlock body;
    // Asks for one byte over the limit, so that 8192 bytes pass and a body of 8193 shows there was
    // more.
    expanded.readIntoMemoryBlock (body, static_cast<std::ptrdiff_t> (kMaximumSettingsFileSize + 1));

    if (body.getSize() > kMaximumSettingsFileSize)
        return std::nullopt;

    juce::MemoryInputStream in (body, false);
    return readBinaryValues (in);
}

// The text as the framework's parser sees it: nothing from the first zero byte on, a UTF-8
// byte order mark skipped, UTF-16 converted.
std::optional<juce::String> toParserText (juce::MemoryBlock bytes)
{
    // The framework reads nothing as XML from a file of two bytes or less.
    if (bytes.getSize() <= 2)
        return std::nullopt;

    // The reader adds a zero byte before it converts, which matters for an odd size.
    bytes.append ("", 1);

    if (startsWith (bytes, "\xfe\xff") || startsWith (bytes, "\xff\xfe"))
    {
        auto text = juce::String::createStringFromData (bytes.getData(), static_cast<int> (bytes.getSize()));

        if (! vaskebrinIsSafeXmlText (text.toRawUTF8(), text.getNumBytesAsUTF8()))
            return std::nullopt;

        return text;
    }

    const size_t byteOrderMark = startsWith (bytes, "\xef\xbb\xbf") ? 3 : 0;
    const auto* start = static_cast<const char*> (bytes.getData()) + byteOrderMark;
    const auto length = std::strlen (start);

    if (! vaskebrinIsSafeXmlText (start, length))
        return std::nullopt;

    return juce::String::fromUTF8 (start, static_cast<int> (length));
}

std::optional<juce::StringPairArray> readXmlValues (const juce::MemoryBlock& bytes)
{
    const auto text = toParserText (bytes);

    if (! text)
        return std::nullopt;

    const auto document = juce::parseXMLIfTagMatches (*text, fileTag);

    if (document == nullptr)
        return std::nullopt;

    juce::StringPairArray values (false);

    for (const auto* value : document->getChildWithTagNameIterator (valueTag))
    {
        const auto name = value->getStringAttribute (nameAttribute);

        // A child element takes precedence over the val attribute and is kept as one line of XML
        // text. With neither present the key stays, with an empty value.
        if (name.isNotEmpty())
            values.set (name,
                        value->getFirstChildElement() != nullptr
                            ? value->getFirstChildElement()->toString (juce::XmlElement::TextFormat().singleLine().withoutHeader())
                            : value->getStringAttribute (valueAttribute));
    }

    return values;
}
} // namespace

std::optional<juce::StringPairArray> vaskebrinReadSettingsFile (const juce::MemoryBlock& bytes)
{
    if (bytes.getSize() > kMaximumSettingsFileSize)
        return std::nullopt;

    if (startsWith (bytes, "CPRP"))
        return readCompressedValues (bytes);

    if (startsWith (bytes, "PROP"))
    {
        juce::MemoryInputStream in (juce::addBytesToPointer (bytes.getData(), 4), bytes.getSize() - 4, false);
        return readBinaryValues (in);
    }

    return readXmlValues (bytes);
}

juce::MemoryBlock vaskebrinCreateSettingsFileText (const juce::StringPairArray& values)
{
    juce::XmlElement document (fileTag);

    // Keys and values are parallel lists, so one index pairs them. An empty key is written too,
    // but readXmlValues drops it.
    for (int index = 0; index < values.size(); ++index)
    {
        auto* value = document.createNewChildElement (valueTag);
        value->setAttribute (nameAttribute, values.getAllKeys()[index]);
        value->setAttribute (valueAttribute, values.getAllValues()[index]);
    }

    return vaskebrinCreateXmlFileText (document);
}
} // namespace vaskebrin
