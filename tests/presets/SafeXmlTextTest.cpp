/*
 * Checks which texts the XML guard lets through before a parser sees them. Tables of rows cover
 * markup, nesting depth, references and UTF-8, and two further tests cover where reading stops in
 * a plain buffer and in a binary state chunk. The guard is not a check for well-formed XML: it
 * accepts plain words and unclosed elements, yet refuses some constructs that XML allows.
 */
#include "presets/SafeXmlText.h"

#include <juce_core/juce_core.h>

#include <gtest/gtest.h>

using namespace vaskebrin;

namespace
{
// Builds from the inside out, so the opening parts all precede the closing ones. With an empty
// closing part and a self-closing element the same loop gives siblings instead of depth.
juce::String nested (int depth, const juce::String& open, const juce::String& close)
{
    juce::String text;

    for (int level = 0; level < depth; ++level)
        text = open + text + close;

    return text;
}

bool isSafe (const juce::String& text)
{
    // The size is in bytes, not characters, and leaves out the terminating zero.
    return vaskebrinIsSafeXmlText (text.toRawUTF8(), text.getNumBytesAsUTF8());
}

// Malformed bytes reach the check untouched here, without passing through a juce::String. The
// length comes from strlen, so a row cannot hold a zero byte.
bool isSafe (const char* bytes)
{
    return vaskebrinIsSafeXmlText (bytes, std::strlen (bytes));
}
} // namespace

TEST (SafeXmlTextTest, LetsOrdinaryDocumentsThroughAndOnlyThem)
{
    struct Row
    {
        const char* description;
        juce::String text;
        bool safe;
    };

    // Rows that hide a closing tag in a quote, comment, CDATA section or reference go one level
    // beyond the limit. A counter that believed the hidden tag would drop back a level each time
    // and never reach the limit. The rows at the limit and one above it fix the boundary as
    // inclusive, and ten times as many siblings show that depth is counted, not elements.
    // Processing instructions pass around the root but not inside an element.
    const Row rows[] = {
        { "an empty text", "", true },
        { "a state chunk's text", "<?xml version=\"1.0\" encoding=\"UTF-8\"?> <Vaskebrin presetPath=\"~/a &amp; b.vk\"><Parameters><PARAM id=\"Mix\" value=\"1.0\"/></Parameters></Vaskebrin>", true },
        { "a preset file's text", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n<Vaskebrin product=\"Kelvo v2\"\r\n   version=\"2.1.1\">\r\n  <Parameters/>\r\n</Vaskebrin>\r\n", true },
        { "comments, CDATA and text", "<a><!-- <b> --><![CDATA[ <c> ]]>text &lt;&#60;&#x3c;&name; 'quoted'</a>", true },
        { "processing instructions around the root", "<?xml version=\"1.0\"?><?pi <d> ?><a/><?pi?>", true },
        { "a processing instruction inside an element", "<a><?pi?>text</a>", false },
        { "quotes of both kinds with markup inside", "<a x='\">' y=\"'/>\"/>", true },
        { "multi-byte characters", juce::String::fromUTF8 ("<a x=\"\xc3\xa9\xe2\x82\xac\xf0\x9f\x8e\xb9\"/>"), true },
        { "text that is not XML at all", "plain words", true },
        { "nesting at the limit", nested (kMaximumXmlDepth, "<a>", "</a>"), true },
        { "nesting beyond the limit", nested (kMaximumXmlDepth + 1, "<a>", "</a>"), false },
        { "empty elements that do not nest", nested (10 * kMaximumXmlDepth, "<a/>", ""), true },
        { "nesting behind quoted closing marks", nested (kMaximumXmlDepth + 1, "<a x=\"/>\" y='</a>'>", "</a>"), false },
        { "nesting behind closing tags in comments", nested (kMaximumXmlDepth + 1, "<a><!-- </a> -->", "</a>"), false },
        { "nesting behind a comment opened as <!-->", nested (kMaximumXmlDepth + 1, "<a><!--> </a> -->", "</a>"), false },
        { "nesting behind closing tags in CDATA", nested (kMaximumXmlDepth + 1, "<a><![CDATA[</a>]]>", "</a>"), false },
        { "nesting behind a closing tag inside a reference", nested (kMaximumXmlDepth + 1, "<a>&x</a>;", "</a>"), false },
        { "a DTD", "<!DOCTYPE a SYSTEM \"/dev/zero\"><a>&e;</a>", false },
        { "a DTD inside the document", "<a><!DOCTYPE a [<!ENTITY e \"<b/>\">]>&e;</a>", false },
        { "a cut hexadecimal reference", "<a>&#x", false },
        { "a cut decimal reference", "<a>&#12", false },
        { "a reference without its semicolon", "<a x=\"&amp\"/>", false },
        { "an empty reference", "<a>&;</a>", false },
        { "a hexadecimal reference of nine digits", "<a>&#x123456789;</a>", false },
        { "a decimal reference of thirteen digits", "<a>&#1234567890123;</a>", false },
        { "a decimal reference with an Arabic-Indic digit", juce::String::fromUTF8 ("<a>&#1\xd9\xa1;</a>"), false },
        { "a reference inside a tag", "<a &amp;/>", false },
        { "white space around names and equals signs", "< a\tx = \"1\"y='2'\r\n/>", true },
        { "a tag without a name", "<a>< ></a>", false },
        { "an attribute without a value", "<a x/>", false },
        { "an unquoted value", "<a x=1></a>", false },
        { "a comment inside a tag", "<a <!-- c --> x=\"1\"/>", false },
        { "a name that is not ASCII", juce::String::fromUTF8 ("<a \xc3\xa9=\"1\"/>"), false },
        { "a tag that breaks off before a processing instruction", "<a><b x!y=\"<?pi?>text\"/></a>", false },
        { "an unterminated comment", "<a><!-- </a>", false },
        { "an unterminated CDATA section", "<a><![CDATA[", false },
        { "an unterminated processing instruction", "<?xml ", false },
        { "an unterminated closing tag", "<a></a", false },
        { "an unterminated tag", "<a x=\"1\"", false },
        { "an unterminated quote", "<a x=\"1/>", false },
        { "a tag inside a tag", "<a <b>>", false },
    };

    // The check does not stop at the first failing row, and the description in the message tells
    // which one it was.
    for (const auto& row : rows)
        EXPECT_EQ (isSafe (row.text), row.safe) << row.description;
}

TEST (SafeXmlTextTest, RefusesInvalidUtf8)
{
    struct Row
    {
        const char* description;
        const char* bytes;
        bool safe;
    };

    // The last row holds the accepted neighbours of several refused ones: E0 A0 80 passes while E0
    // 9F BF is overlong, ED 9F BF passes while ED A0 80 is a surrogate, and F4 8F BF BF passes
    // while F4 90 80 80 lies past the end of Unicode. Looking at the lead byte alone therefore
    // cannot be enough; the range of the second byte depends on it.
    const Row rows[] = {
        { "a cut two-byte character", "<a>\xc3", false },
        { "a cut three-byte character", "<a>\xe2\x82", false },
        { "a cut four-byte character", "<a x=\"\xf0\x9f\x8e", false },
        { "a lone continuation byte", "<a>\x80</a>", false },
        { "a lead byte followed by markup", "<a>\xc3<b/></a>", false },
        { "a byte that leads nothing", "<a>\xf8\x80\x80\x80</a>", false },
        // Overlong forms decode to fewer bytes than they take, which the framework's string
        // copies do not expect.
        { "an overlong letter", "<a>\xc1\x81</a>", false },
        { "an overlong zero", "<a>\xc0\x80</a>", false },
        { "an overlong three-byte form", "<a>\xe0\x9f\xbf</a>", false },
        { "an overlong four-byte form", "<a>\xf0\x8f\xbf\xbf</a>", false },
        { "a surrogate", "<a>\xed\xa0\x80</a>", false },
        { "past U+10FFFF", "<a>\xf4\x90\x80\x80</a>", false },
        { "a lead byte past U+10FFFF", "<a>\xf5\x80\x80\x80</a>", false },
        { "a bad last continuation byte", "<a>\xe2\x82\x41</a>", false },
        { "complete characters", "<a>\xc3\xa9\xe2\x82\xac\xf0\x9f\x8e\xb9</a>", true },
        { "the edges of each length", "<a>\x7f\xc2\x80\xdf\xbf\xe0\xa0\x80\xed\x9f\xbf\xee\x80\x80\xf0\x90\x80\x80\xf4\x8f\xbf\xbf</a>", true },
    };

    for (const auto& row : rows)
        EXPECT_EQ (isSafe (row.bytes), row.safe) << row.description;
}

TEST (SafeXmlTextTest, ReadsTextOnlyUpToItsEndOrItsFirstZeroByte)
{
    // The byte after the zero is a cut character that would be refused if it were read. sizeof
    // counts 6 bytes, with the inner zero, that byte and the literal's own terminator.
    const char withZero[] = "<a>\0\xc3";
    EXPECT_TRUE (vaskebrinIsSafeXmlText (withZero, sizeof (withZero)));

    const char cut[] = "<a>&#x41;";
    EXPECT_TRUE (vaskebrinIsSafeXmlText (cut, std::strlen (cut)));
    // One byte less leaves 8 of the 9 bytes and drops the semicolon. It still sits in memory right
    // behind the given end, so reading past the length would wrongly accept the text.
    EXPECT_FALSE (vaskebrinIsSafeXmlText (cut, std::strlen (cut) - 1));
}

TEST (SafeXmlTextTest, ChecksTheTextTheChunkReaderWouldParse)
{
    // No zero byte follows the text here, so only the length field and the size of the block can
    // bound the reading.
    const auto chunk = [] (const char* text, juce::int32 lengthField)
    {
        juce::MemoryOutputStream out;
        out.write ("VC2!", 4);
        out.writeInt (lengthField);
        out.write (text, std::strlen (text));
        return out.getMemoryBlock();
    };

    struct Row
    {
        const char* description;
        juce::MemoryBlock block;
        bool safe;
    };

    // What counts is the part the length field selects, capped at the bytes present. Zero and
    // negative lengths select nothing, so even an unsafe text behind them passes. A length of 4
    // ends between the two bytes of a character, and 7 ends after the first digit of the
    // reference, so both are refused although the whole text would pass. The largest length falls
    // back to the 4 bytes that are there.
    const Row rows[] = {
        { "an empty block", {}, true },
        { "the header alone", chunk ("", 0), true },
        { "a safe text", chunk ("<a/>", 4), true },
        { "a length of zero before an unsafe text", chunk ("<a>&#x", 0), true },
        { "a negative length before an unsafe text", chunk ("<a>&#x", -1), true },
        { "an unsafe text", chunk ("<a>&#x", 6), false },
        { "a length that cuts a character", chunk ("<a>\xc3\xa9</a>", 4), false },
        { "a length that cuts a reference", chunk ("<a>&#x41;</a>", 7), false },
        { "a huge length before a safe text", chunk ("<a/>", std::numeric_limits<juce::int32>::max()), true },
    };

    for (const auto& row : rows)
        EXPECT_EQ (vaskebrinIsSafeXmlBinary (row.block.getData(), static_cast<int> (row.block.getSize())), row.safe) << row.description;
}
