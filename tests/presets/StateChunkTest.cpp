/*
 * Checks the state chunks a processor writes and what it takes over from chunks it is given. Saved
 * chunks are compared down to the byte layout and then restored into fresh processors; handmade
 * ones carry wrong headers, lengths, roots and numbers. The tests start from one set of values and
 * send the other, so a value kept, a value applied and a default can be told apart. Parameters and
 * preset path are judged separately, as a chunk may validly carry just one of them.
 */
#include "presets/PresetTestSupport.h"
#include "processor/ParameterIdentifiers.h"
#include "processor/ProductConstants.h"
#include "support/MessagePump.h"
#include "support/TemporaryHome.h"

#include <gtest/gtest.h>

using namespace vaskebrin;
using namespace vaskebrin::test;

namespace
{
// Ends in a space where a preset file has line breaks, because a chunk is a single line of text.
const juce::String xmlHeader ("<?xml version=\"1.0\" encoding=\"UTF-8\"?> ");
// The tests create no file at either path; the path is compared as text only.
const juce::String startPath ("/presets/User/Start.vk");
const juce::String incomingPath ("/presets/User/Incoming.vk");

// The attributes follow the root's name directly, so a text that is not empty must begin with a
// space.
juce::String stateText (const juce::String& root, const juce::String& attributes, const juce::String& content)
{
    return xmlHeader + "<" + root + attributes + ">" + content + "</" + root + ">";
}

juce::String incomingState()
{
    return stateText ("Vaskebrin", " presetPath=\"" + incomingPath + "\"", parametersXml (otherValues()));
}

juce::MemoryBlock saveState (VaskebrinTemplateAudioProcessor& processor)
{
    juce::MemoryBlock chunk;
    processor.getStateInformation (chunk);
    return chunk;
}

void restoreState (VaskebrinTemplateAudioProcessor& processor, const juce::MemoryBlock& chunk)
{
    processor.setStateInformation (chunk.getData(), static_cast<int> (chunk.getSize()));
}

// Skips the 8 bytes of magic and length and leaves out the zero byte at the end, 9 in all: a chunk
// of 13 bytes holds 4 bytes of text. The chunk must have at least 9 bytes.
juce::String textOf (const juce::MemoryBlock& chunk)
{
    return juce::String::fromUTF8 (static_cast<const char*> (chunk.getData()) + 8, static_cast<int> (chunk.getSize()) - 9);
}

class StateChunkTest : public testing::Test
{
protected:
    // Members are built in order, so the home exists before the processor and outlives it.
    TemporaryHome home;
    VaskebrinTemplateAudioProcessor processor;
};
} // namespace

TEST_F (StateChunkTest, NewInstanceSavesTheDefaultsAndTheDefaultPresetPath)
{
    // Level's default of 50 comes back from its quadratic curve a little below 50.
    const auto expected = xmlHeader + "<Vaskebrin presetPath=\"" + kDefaultPresetPath + "\"><Parameters>"
                        + "<PARAM id=\"Feedback\" value=\"75.0\"/><PARAM id=\"Frequency\" value=\"0.5\"/>"
                        + "<PARAM id=\"Level\" value=\"49.99999618530273\"/><PARAM id=\"Mix\" value=\"100.0\"/>"
                        + "<PARAM id=\"Mode\" value=\"1.0\"/><PARAM id=\"RateDenominator\" value=\"4.0\"/>"
                        + "<PARAM id=\"RateNumerator\" value=\"23.0\"/><PARAM id=\"Stereo\" value=\"0.0\"/>"
                        + "<PARAM id=\"Sync\" value=\"0.0\"/></Parameters></Vaskebrin>";

    // The exact comparison also fixes the alphabetical order of the parameters, the form of the
    // numbers and that the root has no other attribute than the path.
    EXPECT_EQ (textOf (saveState (processor)), expected);
    // The path is saved although nothing exists there, and saving must not create the file.
    EXPECT_FALSE (juce::File (kDefaultPresetPath).exists());
}

TEST_F (StateChunkTest, ChunkIsOneLineOfTextBetweenItsHeaderAndAZeroByte)
{
    setPlainValues (processor, someValues());
    // The name has 9 characters but 11 bytes in UTF-8, so a length field counted in characters
    // would be found out below.
    processor.presetManager.setCurrentPresetPath (juce::String::fromUTF8 ("/presets/User/Ölgemälde.vk"));

    // A block that already holds 21 bytes shows that saving replaces the contents and does not
    // append to them.
    juce::MemoryBlock chunk ("left over from before", 21);
    processor.getStateInformation (chunk);

    const auto* bytes = static_cast<const juce::uint8*> (chunk.getData());
    const auto size = chunk.getSize();
    // The size is unsigned, so size - 9 would wrap around for a shorter chunk and the index below
    // would run outside it.
    ASSERT_GT (size, 9u);

    EXPECT_EQ (std::memcmp (bytes, "VC2!", 4), 0);
    EXPECT_EQ (juce::ByteOrder::littleEndianInt (bytes + 4), size - 9);
    EXPECT_EQ (bytes[size - 1], 0);

    const auto text = textOf (chunk);
    // The string's own count ends at a zero byte, so equal counts also show that none sits inside
    // the text.
    EXPECT_EQ (text.getNumBytesAsUTF8(), size - 9);
    EXPECT_FALSE (text.containsAnyOf ("\r\n"));
    EXPECT_TRUE (text.startsWith (xmlHeader + "<Vaskebrin presetPath=\"/presets/User/")) << text;
    EXPECT_TRUE (text.endsWith ("</Parameters></Vaskebrin>")) << text;
}

TEST_F (StateChunkTest, FreshInstanceGetsBackWhatWasSavedStraightAfterTheChanges)
{
    // No message loop runs between the changes and the save, as in an offline render or a
    // host that sets parameters and saves at once.
    for (const auto* values : { &someValues(), &otherValues() })
    {
        // The second round reuses the processor, so a save that lagged behind would return the
        // values of the first.
        setPlainValues (processor, *values);
        processor.presetManager.setCurrentPresetPath (juce::String::fromUTF8 ("/presets/User/Ölgemälde.vk"));
        const auto chunk = saveState (processor);

        // A new instance in each round starts without anything the previous restore left behind.
        VaskebrinTemplateAudioProcessor restored;
        restoreState (restored, chunk);

        expectPlainValues (restored, *values);
        EXPECT_EQ (restored.presetManager.getCurrentPresetPath(), juce::String::fromUTF8 ("/presets/User/Ölgemälde.vk"));
        // The name is the last part of the path without its extension.
        EXPECT_EQ (restored.presetManager.getCurrentPresetName(), juce::String::fromUTF8 ("Ölgemälde"));
    }
}

// Restores each row into a processor with known values and a known path, then checks both for
// being replaced or left alone. Refused chunks must leave everything as it was, not fall back to
// defaults.
TEST_F (StateChunkTest, BadOrPartialChunksChangeOnlyWhatTheyValidlyCarry)
{
    enum class Applies
    {
        nothing,
        parametersOnly,
        pathOnly,
        both
    };

    struct Row
    {
        const char* description;
        juce::MemoryBlock chunk;
        Applies applies;
    };

    const auto valid = createChunk (incomingState());
    auto wrongMagic = valid;
    static_cast<char*> (wrongMagic.getData())[0] = 'v';
    // The length field still gives the full text, so only the terminator is missing.
    const auto withoutZeroByte = juce::MemoryBlock (valid.getData(), valid.getSize() - 1);
    const auto textLength = static_cast<juce::int32> (incomingState().getNumBytesAsUTF8());
    // Has the line breaks of a preset file and no presetPath, which is why its row expects the
    // parameters alone to apply.
    const auto presetFile = juce::String ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n<Vaskebrin product=\"Kelvo v2\" version=\"2.1.1\">\r\n  ")
                          + parametersXml (otherValues()) + "\r\n</Vaskebrin>\r\n";

    juce::String deeplyNested;
    for (int level = 0; level < 1000; ++level)
        deeplyNested = "<Nested>" + deeplyNested + "</Nested>";

    // A whole chunk of the given size, padded with a comment.
    const auto chunkOfSize = [] (size_t size)
    {
        const auto text = incomingState();
        // Takes away the 8 header bytes, the zero byte, the text and the 7 characters of the
        // comment marks. For a size of 1000 and a text of 600 bytes that leaves 384 spaces. The
        // size must be at least the text plus 16, as the unsigned subtraction would wrap around
        // otherwise.
        const auto padding = static_cast<int> (size - 8 - 1 - text.getNumBytesAsUTF8() - 7);
        return createChunk (text + "<!--" + juce::String::repeatedString (" ", padding) + "-->");
    };

    // The size limit counts the whole chunk with header and zero byte, and the limit itself is
    // still allowed. Cutting 20 bytes ends the text inside the closing Parameters tag, whereas a
    // length beyond the end is harmless and reads what is there. The root's name must match in
    // case, but that of the Parameters child need not. An empty presetPath counts as none and
    // keeps the old path.
    const Row rows[] = {
        { "an empty block", {}, Applies::nothing },
        { "a chunk at the size limit", chunkOfSize (kMaximumPresetSize), Applies::both },
        { "a chunk over the size limit", chunkOfSize (kMaximumPresetSize + 1), Applies::nothing },
        { "the header alone", juce::MemoryBlock (valid.getData(), 8), Applies::nothing },
        { "a wrong magic number", wrongMagic, Applies::nothing },
        { "a length of zero", createChunk (incomingState(), 0), Applies::nothing },
        { "a negative length", createChunk (incomingState(), -5), Applies::nothing },
        { "a length that cuts the text", createChunk (incomingState(), textLength - 20), Applies::nothing },
        { "a huge length", createChunk (incomingState(), std::numeric_limits<juce::int32>::max()), Applies::both },
        { "no zero byte at the end", withoutZeroByte, Applies::both },
        { "text that is not XML", createChunk ("Vaskebrin presetPath=" + incomingPath), Applies::nothing },
        { "a root named in another case", createChunk (stateText ("vaskebrin", " presetPath=\"" + incomingPath + "\"", parametersXml (otherValues()))), Applies::nothing },
        { "a root of another name", createChunk (stateText ("Kelvo", " presetPath=\"" + incomingPath + "\"", parametersXml (otherValues()))), Applies::nothing },
        { "no Parameters child", createChunk (stateText ("Vaskebrin", " presetPath=\"" + incomingPath + "\"", "<Other/>")), Applies::pathOnly },
        { "a parameters child in lower case", createChunk (stateText ("Vaskebrin", " presetPath=\"" + incomingPath + "\"", parametersXml (otherValues(), "parameters"))), Applies::both },
        { "an empty presetPath", createChunk (stateText ("Vaskebrin", " presetPath=\"\"", parametersXml (otherValues()))), Applies::parametersOnly },
        { "no presetPath", createChunk (stateText ("Vaskebrin", "", parametersXml (otherValues()))), Applies::parametersOnly },
        { "product and version as well", createChunk (stateText ("Vaskebrin", " product=\"Other\" version=\"9\" presetPath=\"" + incomingPath + "\"", parametersXml (otherValues()))), Applies::both },
        { "a preset file in a header", createChunk (presetFile), Applies::parametersOnly },
        { "a DTD naming a file", createChunk (xmlHeader + "<!DOCTYPE Vaskebrin SYSTEM \"/dev/zero\"><Vaskebrin presetPath=\"&a;\">" + parametersXml (otherValues()) + "</Vaskebrin>"), Applies::nothing },
        { "nesting a thousand levels deep", createChunk (stateText ("Vaskebrin", " presetPath=\"" + incomingPath + "\"", parametersXml (otherValues()) + deeplyNested)), Applies::nothing },
        { "a cut character reference", createChunk (xmlHeader + "<Vaskebrin presetPath=\"" + incomingPath + "\">" + parametersXml (otherValues()) + "&#x"), Applies::nothing },
    };

    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.description);

        VaskebrinTemplateAudioProcessor restored;
        setPlainValues (restored, someValues());
        restored.presetManager.setCurrentPresetPath (startPath);
        // Messages still pending from the setup go out before the counter is attached, so they are
        // not counted.
        pumpMessages (5);

        // Declared after the processor, so it is destroyed first and can still unregister from the
        // preset manager.
        const ChangeCounter changes (restored.presetManager);
        restoreState (restored, row.chunk);

        const auto parametersApply = row.applies == Applies::parametersOnly || row.applies == Applies::both;
        const auto pathApplies = row.applies == Applies::pathOnly || row.applies == Applies::both;

        expectPlainValues (restored, parametersApply ? otherValues() : someValues());
        EXPECT_EQ (restored.presetManager.getCurrentPresetPath(), pathApplies ? incomingPath : startPath);

        // Change messages arrive through the message loop, so the count means nothing before it
        // has run.
        pumpMessages (20);
        // Several changes may merge into one message, so the test asks only whether there was one.
        // Parameters applied without a path must not cause any.
        EXPECT_EQ (changes.getCount() > 0, pathApplies);
    }
}

TEST_F (StateChunkTest, ValueThatIsNotANumberGivesThatParameterItsDefault)
{
    // The framework connects a parameter to any child that carries its id, PARAM or not.
    for (const auto* element : { "PARAM", "OTHER" })
    {
        SCOPED_TRACE (element);
        // The second round must not start from what the first one left behind.
        setPlainValues (processor, someValues());

        const auto content = parametersXml (otherValues())
                                 .replace ("<PARAM id=\"Feedback\" value=\"90\"/>", "<" + juce::String (element) + " id=\"Feedback\" value=\"nan\"/>");
        // The replacement does nothing when the number is written in another form than "90", and
        // the test would then restore ordinary values.
        ASSERT_TRUE (content.contains ("nan"));

        restoreState (processor, createChunk (stateText ("Vaskebrin", "", content)));

        // 75 is the default and differs from both the 33 set before and the 90 of the incoming
        // set, so neither keeping the old value nor ignoring the replacement could pass.
        EXPECT_FLOAT_EQ (getPlainValue (processor, kParameter_Feedback), 75.0f);
        // The bad value affects its own parameter only; the others still take the incoming values.
        EXPECT_NEAR (getPlainValue (processor, kParameter_Mix), 60.0f, 1.0e-3f);
    }
}

// The first two exponents lie just outside the range of 32 bits. Wrapped around, 2147483648 would
// become negative and -2147483649 positive, turning overflow into underflow and the reverse.
TEST_F (StateChunkTest, LongExponentsReadAsTheOverflowOrUnderflowTheyAre)
{
    setPlainValues (processor, someValues());

    // Leading zeros of an exponent do not count.
    const auto content = juce::String ("<Parameters><PARAM id=\"Feedback\" value=\"1e2147483648\"/>"
                                       "<PARAM id=\"Mix\" value=\"2e-2147483649\"/>"
                                       "<PARAM id=\"Stereo\" value=\" -1.5e99999999999x\"/>"
                                       "<PARAM id=\"Level\" value=\"5e00000000001\"/></Parameters>");

    restoreState (processor, createChunk (stateText ("Vaskebrin", "", content)));

    // Overflow ends at the limit of the parameter's range, by sign 100 or -100, and underflow
    // gives 0. The leading space and the trailing x around the third number do not prevent its
    // reading. The last exponent is simply 1, so 5 becomes 50.
    EXPECT_FLOAT_EQ (getPlainValue (processor, kParameter_Feedback), 100.0f);
    EXPECT_FLOAT_EQ (getPlainValue (processor, kParameter_Mix), 0.0f);
    EXPECT_FLOAT_EQ (getPlainValue (processor, kParameter_Stereo), -100.0f);
    EXPECT_NEAR (getPlainValue (processor, kParameter_Level), 50.0f, 1.0e-3f);
}

// The escapes in the texts below end before a separate literal that begins with e, since e is a
// hexadecimal digit and would otherwise be taken into the escape.
TEST_F (StateChunkTest, DigitsOfOtherScriptsEndTheNumber)
{
    setPlainValues (processor, someValues());

    // Arabic-Indic nines, five and zero, and U+10030, whose low 16 bits are the code of '0'.
    const auto content = juce::String::fromUTF8 ("<Parameters><PARAM id=\"Feedback\" value=\"1e999999999\xd9\xa9\xd9\xa9\xd9\xa9\"/>"
                                                 "<PARAM id=\"Mix\" value=\"\xd9\xa5" "e99999999999\"/>"
                                                 "<PARAM id=\"Stereo\" value=\"-2\xd9\xa0" "e99999999999\"/>"
                                                 "<PARAM id=\"Level\" value=\"4\xf0\x90\x80\xb0" "e99999999999\"/></Parameters>");

    restoreState (processor, createChunk (stateText ("Vaskebrin", "", content)));

    // The exponent stops at its nine ASCII digits and still overflows to 100. Mix has no ASCII
    // digit before its first foreign one and reads as 0. Stereo and Level keep the digit they
    // begin with, and the exponent behind the foreign character is not read.
    EXPECT_FLOAT_EQ (getPlainValue (processor, kParameter_Feedback), 100.0f);
    EXPECT_FLOAT_EQ (getPlainValue (processor, kParameter_Mix), 0.0f);
    EXPECT_FLOAT_EQ (getPlainValue (processor, kParameter_Stereo), -2.0f);
    // Cut to 16 bits, the character after the 4 would pass for a zero, and 40 with the huge
    // exponent would end at the top of the range instead of 4.
    EXPECT_NEAR (getPlainValue (processor, kParameter_Level), 4.0f, 1.0e-3f);
}
