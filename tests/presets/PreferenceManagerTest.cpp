/*
 * Drives PreferenceManager against real files in a temporary home and checks both its answers and
 * what it leaves on disk. A test typically prepares the settings file, lets one instance read or
 * write, and then looks at the file or asks another instance. Inner scopes matter: a failed write
 * is tried again in the destructor, so the file is often checked once the instance is gone.
 * Settings that count as damaged give the default, refuse writes and stay as they were. The
 * helpers build UTF-16 text and the binary form of the settings.
 */
#include "presets/PreferenceManager.h"
#include "presets/PresetTestSupport.h"
#include "processor/VaskebrinTemplateAudioProcessor.h"
#include "support/ScopedFileSizeLimit.h"
#include "support/TemporaryHome.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <limits>
#include <string>

#include <sys/stat.h>

using namespace vaskebrin;

namespace
{
// The text as UTF-16, little-endian with its byte order mark.
std::string utf16 (const std::string& text)
{
    // Each character becomes its own byte and a zero byte, so "A" gives 41 00 in hex. That is
    // right for ASCII alone; a longer UTF-8 sequence would fall apart into several characters.
    std::string bytes ("\xff\xfe");

    for (const auto character : text)
    {
        bytes += character;
        bytes += '\0';
    }

    // The result is full of zero bytes, so it must travel with its size and not as a C string.
    return bytes;
}

// GoogleTest builds a new fixture for every test, so each one starts in a home of its own and no
// settings file carries over.
class PreferenceManagerTest : public testing::Test
{
protected:
    juce::File settingsFile() const
    {
        // A juce::File is only a path: asking for it creates neither the file nor its folders, so
        // tests can call this before anything exists.
        return home.getFolder().getChildFile ("Vaskebrin/Kelvo v2/Kelvo v2.settings");
    }

    test::TemporaryHome home;
};
} // namespace

TEST_F (PreferenceManagerTest, InstanceThatIsNeverAskedTouchesNoFile)
{
    {
        const PreferenceManager preferences;
        const VaskebrinTemplateAudioProcessor processor;
    }

    // Checked after the scope, when both destructors have run, so that anything saved on the way
    // out would show.
    EXPECT_TRUE (home.listContents().isEmpty());
}

TEST_F (PreferenceManagerTest, ReadsTheDefaultWithoutCreatingAFile)
{
    PreferenceManager preferences;

    EXPECT_DOUBLE_EQ (preferences.getPreference ("EditorScale", 1.0), 1.0);
    EXPECT_FALSE (settingsFile().exists());
}

TEST_F (PreferenceManagerTest, FirstWriteCreatesTheFileWithOneValueAtOnce)
{
    struct Row
    {
        float scale;
        const char* storedText;
    };

    // The float is widened to a double on its way to the file: 1.2f is about 1.2000000476837, not
    // 1.2, and the text keeps those digits. 2 has an exact form and is written with one decimal.
    for (const auto& row : { Row { 1.2f, "1.200000047683716" }, Row { 2.0f, "2.0" } })
    {
        // Two folders up is "Vaskebrin", removed with all it holds, so that the second row also
        // starts without file or folders and its write has to create them.
        settingsFile().getParentDirectory().getParentDirectory().deleteRecursively();
        PreferenceManager preferences;

        EXPECT_TRUE (preferences.setPreference ("EditorScale", row.scale));

        // Read back at once: no delayed save had any time to run.
        const auto document = juce::parseXML (settingsFile());
        // parseXML gives null for a file that is missing or malformed, so the test must stop here
        // before the pointer is used.
        ASSERT_NE (document, nullptr);
        EXPECT_EQ (document->getTagName(), "PROPERTIES");
        // Having one child also means that the pointer taken next is not null.
        ASSERT_EQ (document->getNumChildElements(), 1);

        const auto* value = document->getFirstChildElement();
        EXPECT_EQ (value->getTagName(), "VALUE");
        EXPECT_EQ (value->getStringAttribute ("name"), "EditorScale");
        EXPECT_EQ (value->getStringAttribute ("val"), row.storedText);
    }
}

TEST_F (PreferenceManagerTest, SameValueAgainWritesNothing)
{
    PreferenceManager preferences;
    ASSERT_TRUE (preferences.setPreference ("EditorScale", 1.5));

    // The marker would not survive a write, so finding it later proves that the second call left
    // the file alone.
    const juce::String marker ("left as it was");
    ASSERT_TRUE (settingsFile().replaceWithText (marker));

    // The file holds no settings any more, yet the call succeeds: the value is compared with what
    // the instance already has, not with the file.
    EXPECT_TRUE (preferences.setPreference ("EditorScale", 1.5));
    EXPECT_EQ (settingsFile().loadFileAsString(), marker);
}

TEST_F (PreferenceManagerTest, EveryInstanceReadsWhatAnotherWrote)
{
    PreferenceManager writer;
    ASSERT_TRUE (writer.setPreference ("EditorScale", 1.75));

    // The writer is still alive, so the value must have reached the file during setPreference and
    // not in a destructor.
    PreferenceManager reader;
    EXPECT_DOUBLE_EQ (reader.getPreference ("EditorScale", 1.0), 1.75);
}

TEST_F (PreferenceManagerTest, GarbageInTheFileIsNeverOverwritten)
{
    const juce::String garbage ("\x01\x02 this is not a settings file <<<");
    ASSERT_TRUE (settingsFile().create());
    ASSERT_TRUE (settingsFile().replaceWithText (garbage));

    {
        // The instance ends with this scope, so the check below also covers what its destructor
        // does after the refused write.
        PreferenceManager preferences;
        EXPECT_DOUBLE_EQ (preferences.getPreference ("EditorScale", 1.0), 1.0);
        EXPECT_FALSE (preferences.setPreference ("EditorScale", 2.0));
    }

    EXPECT_EQ (settingsFile().loadFileAsString(), garbage);
}

TEST_F (PreferenceManagerTest, KeysAreCaseSensitiveAndTextThatIsNotANumberReadsAsZero)
{
    ASSERT_TRUE (settingsFile().create());
    ASSERT_TRUE (settingsFile().replaceWithText ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n<PROPERTIES>\r\n"
                                                 "  <VALUE name=\"editorscale\" val=\"1.5\"/>\r\n"
                                                 "  <VALUE name=\"Other\" val=\"large\"/>\r\n"
                                                 "</PROPERTIES>\r\n"));

    PreferenceManager preferences;

    // The default is for a key that is not there: "EditorScale" does not match "editorscale" and
    // gives 1. A key that is there but holds "large" gives 0 instead.
    EXPECT_DOUBLE_EQ (preferences.getPreference ("EditorScale", 1.0), 1.0);
    EXPECT_DOUBLE_EQ (preferences.getPreference ("editorscale", 1.0), 1.5);
    EXPECT_DOUBLE_EQ (preferences.getPreference ("Other", 1.0), 0.0);
}

TEST_F (PreferenceManagerTest, LongExponentsReadAsTheOverflowOrUnderflowTheyAre)
{
    ASSERT_TRUE (settingsFile().create());
    // Arabic-Indic nines end the last number like any other character.
    ASSERT_TRUE (settingsFile().replaceWithText (juce::String::fromUTF8 ("<PROPERTIES><VALUE name=\"Large\" val=\"2e2147483648\"/>"
                                                                         "<VALUE name=\"Small\" val=\"2e-2147483649\"/>"
                                                                         "<VALUE name=\"Script\" val=\"2e999999999\xd9\xa9\xd9\xa9\"/></PROPERTIES>")));

    {
        PreferenceManager preferences;
        // Overflow gives infinity here, unlike vaskebrinReadNumber, which stops at the largest
        // finite double. "Script" overflows by its ASCII part alone, 2e999999999, so the digits
        // behind it must neither count nor spoil the result.
        EXPECT_EQ (preferences.getPreference ("Large", 1.0), std::numeric_limits<double>::infinity());
        EXPECT_EQ (preferences.getPreference ("Small", 1.0), 0.0);
        EXPECT_EQ (preferences.getPreference ("Script", 1.0), std::numeric_limits<double>::infinity());
    }

    // The binary form takes any bytes, also those that are no UTF-8 after the exponent: 0x80
    // decodes as the end of a text.
    juce::MemoryOutputStream odd;
    // The layout is a tag of four bytes, the count of pairs as an int, then key and value, each
    // ended by a zero byte.
    odd.write ("PROP", 4);
    odd.writeInt (1);
    // The sizes include the closing zero of each literal: 4 for "Odd", and 31 for the 12
    // characters of the number, the byte 0x80, 17 more characters and the zero.
    odd.write ("Odd", 4);
    odd.write ("2e2147483648\x80 and what follows", 31);
    ASSERT_TRUE (settingsFile().replaceWithData (odd.getData(), odd.getDataSize()));
    EXPECT_EQ (PreferenceManager().getPreference ("Odd", 1.0), std::numeric_limits<double>::infinity());
}

TEST_F (PreferenceManagerTest, FailedWriteIsTriedAgainWhenTheInstanceIsDestroyed)
{
    // A file where the folder belongs keeps the folder from being created.
    const auto blocker = settingsFile().getParentDirectory();
    // create also makes the folders above the blocker, so only the last folder of the path is in
    // the way.
    ASSERT_TRUE (blocker.create());

    {
        PreferenceManager preferences;
        EXPECT_FALSE (preferences.setPreference ("EditorScale", 1.25));

        // The way is cleared while the instance still lives, so that the second try in its
        // destructor can create the folder and write the value it kept.
        ASSERT_TRUE (blocker.deleteFile());
    }

    PreferenceManager reader;
    EXPECT_DOUBLE_EQ (reader.getPreference ("EditorScale", 1.0), 1.25);
}

TEST_F (PreferenceManagerTest, WriteThatTheFileSystemCutsShortKeepsTheOldFile)
{
    {
        PreferenceManager writer;
        ASSERT_TRUE (writer.setPreference ("EditorScale", 1.2));
    }

    // The listing of the home is kept besides the text, so that a temporary file left behind by
    // the failed write would show.
    const auto textBefore = settingsFile().loadFileAsString();
    const auto before = home.listContents();

    // The failed write is tried again when the instance goes, still under the limit.
    {
        // Declaration order matters: the limit comes first and is therefore destroyed last, after
        // the instance has made its second try.
        const test::ScopedFileSizeLimit limit (16);
        PreferenceManager preferences;
        EXPECT_FALSE (preferences.setPreference ("EditorScale", 1.8));
    }

    EXPECT_EQ (settingsFile().loadFileAsString(), textBefore);
    EXPECT_EQ (home.listContents(), before);

    {
        // The same write under a limit of 1048576 succeeds, which shows that the size stopped the
        // first one and not the mere presence of a limit.
        const test::ScopedFileSizeLimit limit (1 << 20);
        PreferenceManager preferences;
        EXPECT_TRUE (preferences.setPreference ("EditorScale", 1.8));
    }

    EXPECT_DOUBLE_EQ (PreferenceManager().getPreference ("EditorScale", 1.0), 1.8);
}

TEST_F (PreferenceManagerTest, DamagedFilesReadAsTheDefaultAndAreNeverWritten)
{
    const std::string valid ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n<PROPERTIES>\r\n"
                             "  <VALUE name=\"EditorScale\" val=\"1.25\"/>\r\n</PROPERTIES>\r\n");

    // In the padded case the first 8192 bytes are those at 0 to 8191, so the read ends right after
    // "&#x" and leaves "41;" for the next one. The DOCTYPE case names a device that never ends,
    // and the two after it break off inside a reference and inside a UTF-8 sequence. The last
    // repeats the first as UTF-16, where a search for plain ASCII bytes would miss the processing
    // instruction.
    const std::string damaged[] = {
        // Text after a processing instruction inside an element: the parser never returns.
        "<PROPERTIES><VALUE name=\"EditorScale\" val=\"1.25\"/><?pi?>x</PROPERTIES>",
        "<!DOCTYPE PROPERTIES SYSTEM \"/dev/zero\"><PROPERTIES/>",
        "<PROPERTIES><VALUE name=\"EditorScale\" val=\"&#x",
        "<PROPERTIES><VALUE name=\"EditorScale\" val=\"\xc3",
        // The framework's first read, of 8192 bytes, ends inside the reference, which begins
        // at byte 8189 after the 17 bytes of "<PROPERTIES pad=\"" and the padding.
        "<PROPERTIES pad=\"" + std::string (8189 - 17, 'x') + "&#x41;\">" + valid.substr (valid.find ("<VALUE")),
        utf16 ("<PROPERTIES><VALUE name=\"EditorScale\" val=\"1.25\"/><?pi?>x</PROPERTIES>"),
    };

    for (const auto& text : damaged)
    {
        SCOPED_TRACE (text.substr (0, 60));
        ASSERT_TRUE (settingsFile().create());
        // The size is passed explicitly, since the UTF-16 case contains zero bytes.
        ASSERT_TRUE (settingsFile().replaceWithData (text.data(), text.size()));

        {
            PreferenceManager preferences;
            EXPECT_DOUBLE_EQ (preferences.getPreference ("EditorScale", 1.0), 1.0);
            EXPECT_FALSE (preferences.setPreference ("EditorScale", 2.0));
        }

        juce::MemoryBlock after;
        ASSERT_TRUE (settingsFile().loadFileAsData (after));
        // Bytes are compared, because loading the file as text would decode it and could hide a
        // changed encoding.
        EXPECT_TRUE (after == juce::MemoryBlock (text.data(), text.size()));
    }
}

TEST_F (PreferenceManagerTest, ReadsTheFrameworksOtherFormsOfTheFile)
{
    ASSERT_TRUE (settingsFile().create());

    juce::PropertiesFile::Options binary;
    binary.storageFormat = juce::PropertiesFile::storeAsBinary;
    // The framework writes this file itself, so the test relies on its real binary form and not on
    // an imitation.
    juce::PropertiesFile binaryFile (settingsFile(), binary);
    binaryFile.setValue ("EditorScale", 1.25);
    ASSERT_TRUE (binaryFile.save());

    EXPECT_DOUBLE_EQ (PreferenceManager().getPreference ("EditorScale", 1.0), 1.25);

    struct Row
    {
        std::string bytes;
        double scale;
    };

    const std::string text ("<PROPERTIES><VALUE name=\"EditorScale\" val=\"1.5\"/></PROPERTIES>");

    // The scale differs from the 1.25 stored in the binary file, so an answer left over from
    // before would be noticed. The first row opens with the UTF-8 byte order mark, the second with
    // the UTF-16 one.
    for (const auto& row : { Row { "\xef\xbb\xbf" + text, 1.5 }, Row { utf16 (text), 1.5 } })
    {
        ASSERT_TRUE (settingsFile().replaceWithData (row.bytes.data(), row.bytes.size()));
        EXPECT_DOUBLE_EQ (PreferenceManager().getPreference ("EditorScale", 1.0), row.scale);
    }
}

namespace
{
// The framework's binary form, compressed or not, holding one key under the given count.
juce::MemoryBlock binarySettings (const juce::String& key, const juce::String& value, bool compressed, int count = 1)
{
    juce::MemoryOutputStream body;
    // The count is written as given and need not match the one pair that follows, so a test can
    // make a file that lies about its length.
    body.writeInt (count);
    body.writeString (key);
    body.writeString (value);

    juce::MemoryOutputStream file;
    file.write (compressed ? "CPRP" : "PROP", 4);

    // The compressor is a temporary that ends with its statement. Its destructor flushes the rest
    // of the data, which has to happen before the block is read out below. The tag stays outside
    // the compressed part.
    if (compressed)
        juce::GZIPCompressorOutputStream (file, 9).write (body.getData(), body.getDataSize());
    else
        file << body.getMemoryBlock();

    return file.getMemoryBlock();
}
} // namespace

TEST_F (PreferenceManagerTest, SettingsThatAreNoRegularFileOrTooLargeReadAsDamaged)
{
    const auto file = settingsFile();
    ASSERT_TRUE (file.getParentDirectory().createDirectory());
    const auto fifo = home.getFolder().getChildFile ("fifo");
    // This one serves as the target of a link; the first row makes another at the settings path
    // itself.
    ASSERT_EQ (mkfifo (fifo.getFullPathName().toRawUTF8(), 0644), 0);

    const std::string valid ("<PROPERTIES><VALUE name=\"EditorScale\" val=\"1.25\"/></PROPERTIES>");

    struct Row
    {
        const char* name;
        // It returns void because an ASSERT that fails returns from the function it stands in.
        // That leaves the lambda only, and the test goes on with the row.
        std::function<void()> make;
    };

    const Row rows[] = {
        // A FIFO would block the read for ever, and a device would never end.
        { "FIFO", [&] { ASSERT_EQ (mkfifo (file.getFullPathName().toRawUTF8(), 0644), 0); } },
        { "link to a FIFO", [&] { ASSERT_TRUE (fifo.createSymbolicLink (file, false)); } },
        { "link to a device", [&] { ASSERT_TRUE (juce::File ("/dev/zero").createSymbolicLink (file, false)); } },
        { "folder", [&] { ASSERT_TRUE (file.createDirectory()); } },
        { "text over the limit", [&] { ASSERT_TRUE (file.replaceWithText (valid + std::string (8192, ' '))); } },
        // 8 kB that expand to a megabyte.
        { "compressed over the limit",
          [&] {
              const auto bytes = binarySettings ("EditorScale", juce::String::repeatedString ("1", 1 << 20), true);
              // The compressed file must itself stay under 8192 bytes, or its size alone could
              // explain the refusal and the expansion would go unchecked.
              ASSERT_LT (bytes.getSize(), 8192u);
              ASSERT_TRUE (file.replaceWithData (bytes.getData(), bytes.getSize()));
          } },
    };

    for (const auto& row : rows)
    {
        SCOPED_TRACE (row.name);
        row.make();
        // Taken after the node is made, so the comparison shows just what the instance adds or
        // removes.
        const auto before = home.listContents();

        {
            PreferenceManager preferences;
            EXPECT_DOUBLE_EQ (preferences.getPreference ("EditorScale", 1.0), 1.0);
            EXPECT_FALSE (preferences.setPreference ("EditorScale", 2.0));
        }

        EXPECT_EQ (home.listContents(), before);
        // The path must be free again, since the next row creates its own node there. For a link
        // this removes the link and not what it leads to.
        ASSERT_TRUE (file.isDirectory() ? file.deleteRecursively() : file.deleteFile());
    }

    // Below the limit, both binary forms read.
    for (const auto compressed : { false, true })
    {
        // These reads show that the compressed row above was refused for its expanded size and not
        // for its form.
        const auto bytes = binarySettings ("EditorScale", "1.5", compressed);
        ASSERT_TRUE (file.replaceWithData (bytes.getData(), bytes.getSize()));
        EXPECT_DOUBLE_EQ (PreferenceManager().getPreference ("EditorScale", 1.0), 1.5) << compressed;
    }

    // A negative count holds no values, however many follow it.
    for (const auto count : { -1, std::numeric_limits<int>::min() })
    {
        // The pair with 1.5 is there in both files, so a reader that took the count as unsigned
        // would find it; the 1 expected here is the default.
        const auto bytes = binarySettings ("EditorScale", "1.5", false, count);
        ASSERT_TRUE (file.replaceWithData (bytes.getData(), bytes.getSize()));
        EXPECT_DOUBLE_EQ (PreferenceManager().getPreference ("EditorScale", 1.0), 1.0) << count;
    }
}

TEST_F (PreferenceManagerTest, WriteNeverMakesAFileThatItsReaderRefuses)
{
    // 2000 characters that the writer escapes as six bytes each: kept, they would swell the
    // file past what the reader takes, and every later read and write would fail.
    const auto header = juce::String ("<PROPERTIES><VALUE name=\"EditorScale\" val=\"1.25\"/><VALUE name=\"Other\" val=\"");
    // Each character is two bytes in UTF-8, so the file has 4000 bytes plus a short frame and can
    // be read. Escaped, as in "&#233;", the same characters take 12000 bytes, above the limit of
    // 8192.
    const auto large = header + juce::String::repeatedString (juce::CharPointer_UTF8 ("\xc3\xa9"), 2000) + "\"/></PROPERTIES>";
    const auto small = header + "kept\"/></PROPERTIES>";

    for (const auto& text : { large, small })
    {
        ASSERT_TRUE (settingsFile().create());
        ASSERT_TRUE (settingsFile().replaceWithText (text));
        // Read first, so that the write is known to start from a file the reader accepts.
        ASSERT_DOUBLE_EQ (PreferenceManager().getPreference ("EditorScale", 1.0), 1.25);

        EXPECT_TRUE (PreferenceManager().setPreference ("EditorScale", 2.0));

        // In the large file the other key has to give way and then reads as the default of -1.
        // Where it stays, its text "kept" is no number and reads as 0, which is how the last check
        // tells the two apart.
        PreferenceManager reader;
        EXPECT_DOUBLE_EQ (reader.getPreference ("EditorScale", 1.0), 2.0);
        EXPECT_LE (settingsFile().getSize(), 8192);
        // A foreign key stays when the file can hold it.
        EXPECT_EQ (reader.getPreference ("Other", -1.0), text == small ? 0.0 : -1.0);
    }
}

TEST_F (PreferenceManagerTest, WriteThroughALinkKeepsTheLinkAndThePermissions)
{
    const auto real = home.getFolder().getChildFile ("Elsewhere/Real.settings");
    ASSERT_TRUE (real.create());
    ASSERT_TRUE (real.replaceWithText ("<PROPERTIES/>"));
    namespace fs = std::filesystem;
    const fs::path realPath (real.getFullPathName().toStdString());
    // Access for the owner alone differs from the 0644 that a new file commonly gets, so a
    // replacement that did not copy the permissions would show.
    fs::permissions (realPath, fs::perms (0600));

    ASSERT_TRUE (settingsFile().getParentDirectory().createDirectory());
    // The file this is called on is the target, and the argument is the place where the link is
    // made.
    ASSERT_TRUE (real.createSymbolicLink (settingsFile(), false));

    EXPECT_TRUE (PreferenceManager().setPreference ("EditorScale", 1.5));

    EXPECT_TRUE (settingsFile().isSymbolicLink());
    EXPECT_EQ (fs::status (realPath).permissions(), fs::perms (0600));
    EXPECT_DOUBLE_EQ (PreferenceManager().getPreference ("EditorScale", 1.0), 1.5);
    // The target's folder holds the target alone, so no temporary file stayed beside it.
    EXPECT_EQ (real.getParentDirectory().getNumberOfChildFiles (juce::File::findFilesAndDirectories), 1);
}

TEST_F (PreferenceManagerTest, WriteNeverTurnsWhatTheFileLinksToIntoARegularFile)
{
    ASSERT_TRUE (settingsFile().getParentDirectory().createDirectory());
    // The chain runs from the settings file to this link and on to the node, so following a single
    // link is not enough to find out what would be written.
    const auto middle = home.getFolder().getChildFile ("middle");

    for (const auto& node : test::makeNodesThatAreNoRegularFiles (home.getFolder()))
    {
        SCOPED_TRACE (node.getFileName());
        const auto before = test::identifyNode (node);
        // Two empty results would compare equal below, so a node that cannot be identified has to
        // stop the test here.
        ASSERT_TRUE (before.has_value());
        // Declared out here because the listing taken inside the scope is compared after the
        // instance is gone.
        juce::StringArray listed;

        {
            // Linked after the instance read the missing file, so that its writes meet the node.
            PreferenceManager preferences;
            // This read makes the instance see missing settings, not damaged ones, which would
            // refuse the write before it came to the node.
            ASSERT_DOUBLE_EQ (preferences.getPreference ("EditorScale", 1.0), 1.0);
            ASSERT_TRUE (node.createSymbolicLink (middle, false));
            ASSERT_TRUE (middle.createSymbolicLink (settingsFile(), false));
            listed = home.listContents();

            EXPECT_FALSE (preferences.setPreference ("EditorScale", 2.0));
            EXPECT_TRUE (test::identifyNode (node) == before);
        }

        // Nor when the failed write is tried again as the instance goes.
        EXPECT_TRUE (test::identifyNode (node) == before);
        EXPECT_EQ (home.listContents(), listed);
        // Both links go, so that the next node can be linked under the same names; the node itself
        // stays.
        ASSERT_TRUE (settingsFile().deleteFile() && middle.deleteFile());
    }
}
