#pragma once

#include <juce_core/juce_core.h>

#include <filesystem>
#include <optional>

#if ! JUCE_WINDOWS
 #include <sys/stat.h>
#endif

namespace vaskebrin
{
// The new content of a file, written into a file of its own in the same folder, which takes
// the file's place with one rename: the file is replaced whole or not at all. A replacement
// that never takes the place is removed.
//
// It is created by this process alone, under a fresh random name, readable by its owner only
// until it takes the replaced file's owner and permissions just before the rename; for a file
// that does not exist yet it gets the permissions the framework gives its own files. Its name
// stays within the system's limit and never ends like the file's, so that a folder listing by
// extension never shows one that a crash left behind.
//
// Nothing is created for what is not a regular file, such as a FIFO or a device, which the
// rename would turn into one, nor for a file that nobody may write: made read-only, it is the
// user's word that it stays as it is, also for root. A link in the file's place would itself
// be replaced: links are for the caller to follow.
class ReplacementFile
{
public:
    explicit ReplacementFile (std::filesystem::path fileToReplace);
    ~ReplacementFile();

    // Every byte, or false; false too when nothing could be created.
    bool write (const juce::MemoryBlock& bytes);

    // False also when the system reports an error on closing, as network file systems do for
    // bytes they could not keep.
    bool replaceTarget();

private:
    void create (int permissions);

    const std::filesystem::path target;
    std::filesystem::path path; // empty while there is no file of ours to remove
    int descriptor = -1;

#if ! JUCE_WINDOWS
    // The file replaced, whose owner and permissions the replacement takes; none for a new file.
    std::optional<struct stat> replaced;
#endif

    JUCE_DECLARE_NON_COPYABLE (ReplacementFile)
};
} // namespace vaskebrin
