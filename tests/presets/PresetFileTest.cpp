/*
 * Saves and loads single preset files on the real file system and checks the text written, the
 * names, links, permissions and owners, and what happens when a save or load cannot succeed. To
 * prove a round trip, a test saves one set of values, sets the other, and expects a load to bring
 * the first back. To prove that a refused operation had no effect, it compares state from before
 * and after, such as the current path, the folder listing and the number of change messages.
 * Several tests use POSIX calls for what the framework does not offer, such as FIFOs, owners and
 * the umask.
 */
#include "presets/PresetTestSupport.h"
#include "presets/ReplacementFile.h"
#include "presets/Utf8Text.h"
#include "presets/XmlFileWrite.h"
#include "processor/ProductConstants.h"
#include "support/MessagePump.h"
#include "support/ScopedFileSizeLimit.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace vaskebrin;
using namespace vaskebrin::test;

using PresetFileTest = PresetFolderTest;

// No values are set first, so the file shows the parameters' defaults. The whole text is compared,
// which makes a change in order, indentation, line ends or number format fail.
TEST_F (PresetFileTest, SavedFileIsTheFrameworksDefaultXmlText)
{
    const auto file = folder.getChildFile ("Default Copy.vk");
    presets.savePreset (file);

    // Level's default of 50 comes back from its quadratic curve a little below 50.
    const juce::String expected ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                                 "\r\n"
                                 "<Vaskebrin product=\"Kelvo v2\" version=\"2.1.1\">\r\n"
                                 "  <Parameters>\r\n"
                                 "    <PARAM id=\"Feedback\" value=\"75.0\"/>\r\n"
                                 "    <PARAM id=\"Frequency\" value=\"0.5\"/>\r\n"
                                 "    <PARAM id=\"Level\" value=\"49.99999618530273\"/>\r\n"
                                 "    <PARAM id=\"Mix\" value=\"100.0\"/>\r\n"
                                 "    <PARAM id=\"Mode\" value=\"1.0\"/>\r\n"
                                 "    <PARAM id=\"RateDenominator\" value=\"4.0\"/>\r\n"
                                 "    <PARAM id=\"RateNumerator\" value=\"23.0\"/>\r\n"
                                 "    <PARAM id=\"Stereo\" value=\"0.0\"/>\r\n"
                                 "    <PARAM id=\"Sync\" value=\"0.0\"/>\r\n"
                                 "  </Parameters>\r\n"
                                 "</Vaskebrin>\r\n");

    EXPECT_EQ (file.loadFileAsString(), expected);
}

// Between save and load both the values and the current path are set to something else, so neither
// check can pass on what the save left in memory.
TEST_F (PresetFileTest, SavedPresetLoadsBackTheValuesSetJustBeforeTheSave)
{
    // With and without the extension: the file is written under exactly the name given.
    for (const auto* name : { "Warm Pad.vk", "No Extension" })
    {
        SCOPED_TRACE (name);
        const auto file = folder.getChildFile (name);

        setPlainValues (processor, someValues());
        const ChangeCounter changes (presets);
        presets.savePreset (file);

        EXPECT_TRUE (file.existsAsFile());
        EXPECT_EQ (presets.getCurrentPresetPath(), file.getFullPathName());
        // A save that succeeds announces a change, which arrives only while messages are handled.
        EXPECT_TRUE (pumpUntil ([&] { return changes.getCount() > 0; }));

        setPlainValues (processor, otherValues());
        presets.setCurrentPresetPath (kDefaultPresetPath);
        presets.loadPreset (file);

        expectPlainValues (processor, someValues());
        EXPECT_EQ (presets.getCurrentPresetPath(), file.getFullPathName());
    }
}

// The three targets are a file in a folder that does not exist, a name already taken by a folder,
// and a link that leads back to itself.
TEST_F (PresetFileTest, FailedSaveChangesNothingAndLeavesNoFileBehind)
{
    const auto inMissingFolder = folder.getChildFile ("Missing").getChildFile ("New.vk");
    const auto folderInTheWay = folder.getChildFile ("Taken.vk");
    // create() makes missing parent folders too, so Taken.vk becomes a folder with a file in it.
    ASSERT_TRUE (folderInTheWay.getChildFile ("Keep.vk").create());
    const auto loop = folder.getChildFile ("Loop.vk");
    // createSymbolicLink is called on the target and given the link to make: this line points
    // Back.vk at Loop.vk, and the next points Loop.vk at Back.vk.
    ASSERT_TRUE (loop.createSymbolicLink (folder.getChildFile ("Back.vk"), false));
    ASSERT_TRUE (folder.getChildFile ("Back.vk").createSymbolicLink (loop, false));

    for (const auto& target : { inMissingFolder, folderInTheWay, loop })
    {
        SCOPED_TRACE (target.getFullPathName());
        // Taken anew for each target and over the whole home folder, so a temporary file left in
        // any of its folders would show.
        const auto before = home.listContents();

        const ChangeCounter changes (presets);
        presets.savePreset (target);

        EXPECT_EQ (presets.getCurrentPresetPath(), kDefaultPresetPath);
        EXPECT_EQ (home.listContents(), before);
        pumpMessages (20);
        EXPECT_EQ (changes.getCount(), 0);
    }
}

TEST_F (PresetFileTest, SaveThatTheFileSystemCutsShortIsAFailedSave)
{
    const auto existing = folder.getChildFile ("Existing.vk");
    presets.savePreset (existing);
    presets.setCurrentPresetPath (kDefaultPresetPath);
    // Set after the first save, so that the file on disk holds other values than the ones the
    // cut-short saves try to write.
    setPlainValues (processor, someValues());
    // The first save and the path change may have messages waiting; they must not reach the
    // counters created below.
    pumpMessages (20);

    const auto existingText = existing.loadFileAsString();
    const auto before = home.listContents();

    // The limit object goes out of scope with the call, which ties it to this one save and keeps
    // it away from the test's own file work.
    const auto saveUnderLimit = [this] (rlim_t limit, const juce::File& target)
    {
        const ScopedFileSizeLimit fileSizeLimit (limit);
        presets.savePreset (target);
    };

    for (const auto& target : { existing, folder.getChildFile ("New.vk") })
    {
        SCOPED_TRACE (target.getFileName());
        const ChangeCounter changes (presets);

        // Fewer bytes than the preset holds: the preset stays, with no file left behind.
        saveUnderLimit (64, target);

        EXPECT_EQ (presets.getCurrentPresetPath(), kDefaultPresetPath);
        EXPECT_EQ (existing.loadFileAsString(), existingText);
        EXPECT_EQ (home.listContents(), before);
        pumpMessages (20);
        EXPECT_EQ (changes.getCount(), 0);
    }

    // With room for the whole preset the same save goes through.
    saveUnderLimit (1 << 20, existing);
    EXPECT_EQ (presets.getCurrentPresetPath(), existing.getFullPathName());
    // The first save wrote the defaults and this one writes someValues(). It also shows that the
    // limit, and not something else about the target, made the earlier saves fail.
    EXPECT_NE (existing.loadFileAsString(), existingText);
}

TEST_F (PresetFileTest, NewInstanceNamesTheDefaultPresetWithoutLoadingIt)
{
    setPlainValues (processor, someValues());
    // A save does not create missing folders, so the default preset's has to be made first.
    ASSERT_TRUE (juce::File (kDefaultPresetPath).getParentDirectory().createDirectory());
    presets.savePreset (juce::File (kDefaultPresetPath));

    // Created while a default preset with someValues() is on disk. Its Mix must still be 100, the
    // parameter's own default, although its path already names that preset.
    VaskebrinTemplateAudioProcessor fresh;

    EXPECT_EQ (fresh.presetManager.getCurrentPresetPath(), kDefaultPresetPath);
    EXPECT_EQ (fresh.presetManager.getCurrentPresetName(), "Default");
    EXPECT_FLOAT_EQ (getPlainValue (fresh, "Mix"), 100.0f);
}

namespace
{
// A preset of the given size in bytes, the values of someValues() padded out with a comment.
std::string presetOfSize (size_t size)
{
    const auto text = ("<Vaskebrin product=\"Kelvo v2\">" + parametersXml (someValues()) + "<!--").toStdString();
    const std::string end ("--></Vaskebrin>");
    // The size must be at least that of text and end together, or the unsigned subtraction wraps
    // round to a huge count. For a size of 1000 and a text of 600 bytes, the end's 15 leave 385
    // spaces. Spaces cannot close the comment early.
    return text + std::string (size - text.size() - end.size(), ' ') + end;
}

// Puts the bytes down as they are, without the line end conversion of replaceWithText, so that a
// file can meet the size limit to the byte.
bool writeBytes (const juce::File& file, const std::string& bytes)
{
    return file.replaceWithData (bytes.data(), bytes.size());
}
} // namespace

TEST_F (PresetFileTest, ReadsOnlyRegularFilesUpToTheSizeLimit)
{
    const auto fifo = folder.getChildFile ("Fifo.vk");
    ASSERT_EQ (mkfifo (fifo.getFullPathName().toRawUTF8(), 0644), 0);
    // One byte over the limit and otherwise a good preset, so its size is the only reason to
    // refuse it.
    ASSERT_TRUE (writeBytes (folder.getChildFile ("Large.vk"), presetOfSize (kMaximumPresetSize + 1)));
    ASSERT_TRUE (folder.getChildFile ("Folder.vk").createDirectory());

    // Makes a link in the preset folder and returns it. A fatal assertion works only in a function
    // that returns void, hence EXPECT here.
    const auto link = [this] (const char* name, const juce::File& target)
    {
        const auto file = folder.getChildFile (name);
        EXPECT_TRUE (target.createSymbolicLink (file, false));
        return file;
    };

    // A FIFO would block the read for ever, a device would never end.
    const juce::File refused[] = {
        fifo,
        link ("Fifo Link.vk", fifo),
        link ("Zero.vk", juce::File ("/dev/zero")),
        folder.getChildFile ("Folder.vk"),
        folder.getChildFile ("Large.vk"),
    };

    // The large file holds someValues(), so starting from the other set makes a load of it
    // visible.
    setPlainValues (processor, otherValues());
    pumpMessages (20);

    for (const auto& file : refused)
    {
        SCOPED_TRACE (file.getFileName());
        const ChangeCounter changes (presets);
        presets.loadPreset (file);

        expectPlainValues (processor, otherValues());
        EXPECT_EQ (presets.getCurrentPresetPath(), kDefaultPresetPath);
        pumpMessages (20);
        EXPECT_EQ (changes.getCount(), 0);
    }

    // At the limit, and through a link to it, a preset loads.
    const auto atLimit = folder.getChildFile ("At Limit.vk");
    ASSERT_TRUE (writeBytes (atLimit, presetOfSize (kMaximumPresetSize)));

    for (const auto& file : { atLimit, link ("At Limit Link.vk", atLimit) })
    {
        setPlainValues (processor, otherValues());
        presets.loadPreset (file);

        expectPlainValues (processor, someValues());
        // The current path stays that of the link and is not resolved to the file behind it.
        EXPECT_EQ (presets.getCurrentPresetPath(), file.getFullPathName());
    }
}

// The real file lies outside the preset folder. Saving through each link must change that file and
// leave the link a link, although a plain rename onto the link's path would replace the link
// itself.
TEST_F (PresetFileTest, SaveThroughALinkWritesTheFileItPointsTo)
{
    const auto elsewhere = home.getFolder().getChildFile ("Elsewhere");
    ASSERT_TRUE (elsewhere.createDirectory());
    const auto real = elsewhere.getChildFile ("Real.vk");
    presets.savePreset (real);

    // Absolute, relative and a chain of two.
    const auto absolute = folder.getChildFile ("Absolute.vk");
    const auto relative = folder.getChildFile ("Relative.vk");
    const auto chained = folder.getChildFile ("Chained.vk");
    ASSERT_TRUE (real.createSymbolicLink (absolute, false));
    // The system reads a relative link from the folder the link is in, so the path is worked out
    // from there. symlink() is called directly to store it as it is, since the framework's
    // function stores the full path.
    const auto relativePath = std::filesystem::relative (real.getFullPathName().toStdString(), folder.getFullPathName().toStdString());
    ASSERT_EQ (symlink (relativePath.c_str(), relative.getFullPathName().toRawUTF8()), 0);
    ASSERT_TRUE (absolute.createSymbolicLink (chained, false));
    // Confirms that the relative link leads to the real file before the saves rely on it.
    ASSERT_EQ (relative.getLinkedTarget(), real);

    for (const auto& link : { absolute, relative, chained })
    {
        SCOPED_TRACE (link.getFileName());
        setPlainValues (processor, someValues());
        const auto before = home.listContents();

        presets.savePreset (link);

        EXPECT_TRUE (link.isSymbolicLink());
        // The listing has to match exactly: no temporary file is left over and no link has turned
        // into a second preset.
        EXPECT_EQ (home.listContents(), before);
        EXPECT_EQ (presets.getCurrentPresetPath(), link.getFullPathName());

        setPlainValues (processor, otherValues());
        // Loaded by its own path and not through the link, so the values prove that the save
        // reached the real file.
        presets.loadPreset (real);
        expectPlainValues (processor, someValues());

        // Written again with other values, for the next link.
        presets.savePreset (real);
    }
}

TEST_F (PresetFileTest, SaveKeepsTheFilesPermissionsAndNeverReplacesAReadOnlyFile)
{
    const auto file = folder.getChildFile ("Mine.vk");
    presets.savePreset (file);
    namespace fs = std::filesystem;
    const fs::path path (file.getFullPathName().toStdString());

    // 0200 lets the owner write but not read, so a save that had to read the old file first would
    // fail there for an ordinary user. 0664 would lose its group write bit if a usual umask were
    // applied.
    for (const auto mode : { fs::perms (0600), fs::perms (0640), fs::perms (0664), fs::perms (0200) })
    {
        fs::permissions (path, mode);
        presets.savePreset (file);
        EXPECT_EQ (fs::status (path).permissions(), mode) << std::oct << static_cast<int> (mode);
    }

    // Made read-only as chmod a-w leaves it; the tests may run as root, who could write it.
    presets.setCurrentPresetPath (kDefaultPresetPath);
    pumpMessages (20);
    fs::permissions (path, fs::perms (0444));
    juce::MemoryBlock bytesBefore;
    ASSERT_TRUE (file.loadFileAsData (bytesBefore));
    const auto before = home.listContents();

    // Other values than the file holds, so that a write that went through would change its bytes.
    setPlainValues (processor, someValues());
    const ChangeCounter changes (presets);
    // Putting a new file in the old one's place by a rename needs write access to the folder only,
    // so the file's own mode has to be looked at for this save to be refused.
    presets.savePreset (file);

    juce::MemoryBlock bytesAfter;
    ASSERT_TRUE (file.loadFileAsData (bytesAfter));
    EXPECT_TRUE (bytesAfter == bytesBefore);
    EXPECT_EQ (fs::status (path).permissions(), fs::perms (0444));
    EXPECT_EQ (home.listContents(), before);
    EXPECT_EQ (presets.getCurrentPresetPath(), kDefaultPresetPath);
    pumpMessages (20);
    EXPECT_EQ (changes.getCount(), 0);
}

// Writing a new file and renaming it over the target would replace a device or FIFO with a regular
// file. The node must therefore be the same one after the save, whether it was named directly or
// reached through Link.vk and Middle.vk.
TEST_F (PresetFileTest, SaveNeverTurnsWhatIsNoRegularFileIntoOne)
{
    const auto middle = folder.getChildFile ("Middle.vk");
    const auto link = folder.getChildFile ("Link.vk");

    // Each node in place of the preset, and at the end of a chain of two links.
    for (const auto& node : makeNodesThatAreNoRegularFiles (home.getFolder()))
    {
        ASSERT_TRUE (node.createSymbolicLink (middle, false));
        ASSERT_TRUE (middle.createSymbolicLink (link, false));

        for (const auto& target : { node, link })
        {
            SCOPED_TRACE (target.getFullPathName());
            const auto before = identifyNode (node);
            ASSERT_TRUE (before.has_value());
            // Listed after both links are made, so that they belong to the expected state.
            const auto listed = home.listContents();
            const ChangeCounter changes (presets);

            presets.savePreset (target);

            EXPECT_TRUE (identifyNode (node) == before);
            EXPECT_EQ (home.listContents(), listed);
            EXPECT_EQ (presets.getCurrentPresetPath(), kDefaultPresetPath);
            pumpMessages (20);
            EXPECT_EQ (changes.getCount(), 0);
        }

        // Both names are used again for the next node, and createSymbolicLink with false does not
        // replace a link that exists.
        ASSERT_TRUE (link.deleteFile() && middle.deleteFile());
    }
}

namespace
{
// The name, of exactly that many bytes with the extension, repeats the character and makes up
// the rest with ASCII letters.
juce::String nameOfBytes (size_t bytes, const std::string& character)
{
    const std::string extension (".vk");
    std::string name;

    // For 250 bytes and a character of three, the extension leaves 247: 82 characters take 246 and
    // a single 'a' fills the last byte. Whole characters only are added, so the name stays valid
    // UTF-8.
    while (name.size() + character.size() + extension.size() <= bytes)
        name += character;

    name.append (bytes - name.size() - extension.size(), 'a');
    name += extension;
    return juce::String::fromUTF8 (name.data(), static_cast<int> (name.size()));
}
} // namespace

// Each name is saved and loaded back, then a save of it is killed so that its temporary file stays
// in the folder and can be examined.
TEST_F (PresetFileTest, NamesUpToTheSystemsLimitSaveAndTheirTemporaryFilesStayWithinIt)
{
    namespace fs = std::filesystem;
    constexpr size_t limit = 255;

    // Three bytes a character: the temporary file's name must not end inside one.
    for (const std::string character : { "a", "\xe6\xbc\xa2" })
    {
        // Against the limit of 255 these leave 12, 5 and no bytes to spare, so a temporary name
        // made by adding to the full name would sooner or later be too long.
        for (const auto bytes : { 243u, 250u, 255u })
        {
            const auto file = folder.getChildFile (nameOfBytes (bytes, character));
            SCOPED_TRACE (file.getFileName());
            // Counts bytes and not characters, since the file system's limit is in bytes: 255
            // bytes can be as few as 87 characters here.
            ASSERT_EQ (file.getFileName().getNumBytesAsUTF8(), bytes);

            setPlainValues (processor, someValues());
            presets.savePreset (file);
            EXPECT_EQ (presets.getCurrentPresetPath(), file.getFullPathName());

            setPlainValues (processor, otherValues());
            presets.setCurrentPresetPath (kDefaultPresetPath);
            presets.loadPreset (file);
            expectPlainValues (processor, someValues());
            EXPECT_EQ (presets.getCurrentPresetPath(), file.getFullPathName());

            saveKilledAtTheFirstByte (presets, file);

            std::vector<std::string> leftOver;

            // Collects everything but the preset itself; exactly one entry, the temporary file, is
            // expected.
            for (const auto& entry : fs::directory_iterator (folder.getFullPathName().toStdString()))
                if (entry.path().filename() != file.getFileName().toStdString())
                    leftOver.push_back (entry.path().filename().native());

            ASSERT_EQ (leftOver.size(), 1u);
            EXPECT_LE (leftOver[0].size(), limit);
            EXPECT_TRUE (vaskebrinIsValidUtf8 (leftOver[0])) << leftOver[0];
            // With this ending a leftover file would be listed and stepped to as if it were a
            // preset.
            EXPECT_FALSE (juce::String (leftOver[0]).endsWithIgnoreCase (".vk")) << leftOver[0];

            // Empties the folder so that the next name finds no leftover but its own.
            fs::remove_all (folder.getFullPathName().toStdString());
            ASSERT_TRUE (folder.createDirectory());
        }
    }
}

TEST_F (PresetFileTest, NewPresetGetsTheFrameworksPermissionsLessTheUmask)
{
    for (const auto mask : { 022u, 002u, 077u })
    {
        // A name of its own for each mask, since a save over an existing file would keep that
        // file's mode instead.
        const auto file = folder.getChildFile ("New " + juce::String (mask) + ".vk");
        // The umask belongs to the whole process. It is put back straight after the save, before
        // an assertion can end the test.
        const auto previousMask = ::umask (mask);
        presets.savePreset (file);
        ::umask (previousMask);

        const auto identity = identifyNode (file);
        ASSERT_TRUE (identity.has_value());
        // 0644 has no write bit for group or others, so 022 and 002 leave it at 0644, while 077
        // cuts it down to 0600.
        EXPECT_EQ (identity->mode & 07777, 0644 & ~mask) << std::oct << mask;
    }
}

// Uses ReplacementFile directly, because its state between write() and replaceTarget() cannot be
// seen from a complete save.
TEST_F (PresetFileTest, ReplacementIsTheOwnersAloneUntilItTakesThePlaceOfTheFile)
{
    namespace fs = std::filesystem;
    const auto file = folder.getChildFile ("Readable.vk");
    ASSERT_TRUE (file.replaceWithText ("old"));
    const fs::path path (file.getFullPathName().toStdString());
    fs::permissions (path, fs::perms (0644));

    ReplacementFile replacement (path);
    ASSERT_TRUE (replacement.write (juce::MemoryBlock ("new", 3)));

    // Another user who opened it now would read the new bytes later through that descriptor.
    const auto written = folder.findChildFiles (juce::File::findFiles, false, "*.tmp");
    // At this point the new bytes are in a temporary file beside the target, which still holds
    // "old".
    ASSERT_EQ (written.size(), 1);
    EXPECT_EQ (fs::status (written[0].getFullPathName().toStdString()).permissions(), fs::perms (0600));

    ASSERT_TRUE (replacement.replaceTarget());
    EXPECT_EQ (file.loadFileAsString(), "new");
    // On taking its place, the replacement goes from 0600 to the mode of the file it replaces.
    EXPECT_EQ (fs::status (path).permissions(), fs::perms (0644));
    EXPECT_EQ (folder.getNumberOfChildFiles (juce::File::findFilesAndDirectories), 1);
}

TEST_F (PresetFileTest, RelativeLinkInALinkedFolderIsFollowedAsTheSystemFollowsIt)
{
    // User is a link to real/sub, and its Fav.vk one to ../Shared/Fav.vk, which the system
    // finds in real/Shared: there is no Shared folder beside User.
    const auto real = home.getFolder().getChildFile ("real");
    ASSERT_TRUE (real.getChildFile ("sub").createDirectory());
    ASSERT_TRUE (real.getChildFile ("Shared").createDirectory());
    // The preset folder itself gives way to a link of the same name, so paths built from folder
    // now pass through that link.
    ASSERT_TRUE (folder.deleteRecursively());
    ASSERT_TRUE (real.getChildFile ("sub").createSymbolicLink (folder, false));
    ASSERT_EQ (symlink ("../Shared/Fav.vk", folder.getChildFile ("Fav.vk").getFullPathName().toRawUTF8()), 0);

    const auto link = folder.getChildFile ("Fav.vk");
    const auto shared = real.getChildFile ("Shared/Fav.vk");

    setPlainValues (processor, someValues());
    presets.savePreset (link);

    EXPECT_EQ (presets.getCurrentPresetPath(), link.getFullPathName());
    EXPECT_TRUE (link.isSymbolicLink());
    // A single entry means that the preset arrived and that no temporary file stayed beside it.
    EXPECT_EQ (shared.getParentDirectory().getNumberOfChildFiles (juce::File::findFilesAndDirectories), 1);
    // Shortening the path as text, without following the link of the folder, would lead to this
    // place.
    EXPECT_FALSE (folder.getSiblingFile ("Shared").exists());

    setPlainValues (processor, otherValues());
    presets.loadPreset (shared);
    expectPlainValues (processor, someValues());
}

TEST_F (PresetFileTest, SaveKeepsTheOwnerAndGroupWhereTheProcessMaySetThem)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only root may give a file to another user";

    constexpr uid_t user = 1234;
    constexpr gid_t group = 1234;
    const auto file = folder.getChildFile ("Theirs.vk");
    // Points into the string held by file, so it is valid for as long as file is.
    const auto* path = file.getFullPathName().toRawUTF8();

    // The set-user and set-group bits too, which a change of owner clears.
    for (const auto mode : { 0640u, 06750u })
    {
        SCOPED_TRACE (mode);
        presets.savePreset (file);
        // The owner is set before the mode, as chown would clear the set-user and set-group bits
        // again.
        ASSERT_EQ (chown (path, user, group), 0);
        ASSERT_EQ (chmod (path, mode), 0);

        setPlainValues (processor, someValues());
        presets.savePreset (file);

        struct stat info {};
        ASSERT_EQ (stat (path, &info), 0);
        EXPECT_EQ (info.st_uid, user);
        EXPECT_EQ (info.st_gid, group);
        EXPECT_EQ (info.st_mode & 07777, mode) << std::oct << info.st_mode;

        setPlainValues (processor, otherValues());
        presets.loadPreset (file);
        expectPlainValues (processor, someValues());
    }

    // A user may not give the file to a group of which they are no member: their save makes it
    // their own group's, as a new file would be, rather than fail.
    const auto shared = home.getFolder().getChildFile ("Shared");
    ASSERT_TRUE (shared.createDirectory());
    // The child below runs as another user and must be able to pass through this folder to reach
    // Shared.
    ASSERT_EQ (chmod (home.getFolder().getFullPathName().toRawUTF8(), 0755), 0);
    // The user needs to own the folder to create the new file in it and rename it into place.
    ASSERT_EQ (chown (shared.getFullPathName().toRawUTF8(), user, group), 0);
    const auto theirs = shared.getChildFile ("Theirs.vk");
    presets.savePreset (theirs);
    // The file belongs to the user but to group 0, which the child will not be a member of.
    ASSERT_EQ (chown (theirs.getFullPathName().toRawUTF8(), user, 0), 0);

    // Root cannot get its rights back after setuid, so they are given up in a child process and
    // the rest of the tests keep theirs.
    const auto child = fork();
    ASSERT_GE (child, 0);

    if (child == 0)
    {
        // The order is needed: once the user id is changed, the process may no longer set its
        // groups. Emptying the supplementary groups makes sure that it is in no other group than
        // 1234. If a call fails, the && stops before the save, and the child reports failure.
        const auto saved = setgroups (0, nullptr) == 0 && setgid (group) == 0 && setuid (user) == 0
                           && vaskebrinReplaceFile (theirs, juce::MemoryBlock ("new", 3));
        // Leaves at once, without the exit handlers and buffered output that the child has copied
        // from the parent.
        _exit (saved ? 0 : 1);
    }

    int status = 0;
    ASSERT_EQ (waitpid (child, &status, 0), child);
    // WIFEXITED comes first because the exit code has a meaning only if the child was not ended by
    // a signal.
    EXPECT_TRUE (WIFEXITED (status) && WEXITSTATUS (status) == 0) << "status " << status;
    EXPECT_EQ (theirs.loadFileAsString(), "new");

    struct stat info {};
    ASSERT_EQ (stat (theirs.getFullPathName().toRawUTF8(), &info), 0);
    EXPECT_EQ (info.st_uid, user);
    EXPECT_EQ (info.st_gid, group);
}
