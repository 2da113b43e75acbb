#include "presets/ReplacementFile.h"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <string>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>

#if JUCE_WINDOWS
 #include <io.h>
#else
 #include <unistd.h>
#endif

namespace vaskebrin
{
namespace
{
namespace fs = std::filesystem;

// In bytes, or UTF-16 units on Windows: what the common file systems take for one name.
constexpr size_t maximumNameLength = 255;

// A name that is taken, by a file or a link, is passed over for another random one.
constexpr int namesToTry = 8;

#if JUCE_WINDOWS
constexpr auto anyWrite = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;

bool continuesACharacter (wchar_t unit) noexcept { return unit >= 0xdc00 && unit <= 0xdfff; }

// Without permission bits to give: a new file takes its folder's access list.
int createFile (const fs::path& path, int) noexcept
{
    return ::_wopen (path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT, _S_IREAD | _S_IWRITE);
}

std::ptrdiff_t writeSome (int descriptor, const char* data, size_t size) noexcept
{
    constexpr size_t largestWrite = 1 << 30;
    return ::_write (descriptor, data, static_cast<unsigned int> (std::min (size, largestWrite)));
}

int closeFile (int descriptor) noexcept { return ::_close (descriptor); }
#else
constexpr mode_t anyWrite = S_IWUSR | S_IWGRP | S_IWOTH;
constexpr mode_t permissionBits = 07777;

bool continuesACharacter (char unit) noexcept { return (static_cast<unsigned char> (unit) & 0xc0) == 0x80; }

int createFile (const fs::path& path, int permissions) noexcept
{
    return ::open (path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, static_cast<mode_t> (permissions));
}

std::ptrdiff_t writeSome (int descriptor, const char* data, size_t size) noexcept
{
    for (;;)
    {
        const auto written = ::write (descriptor, data, size);

        if (written >= 0 || errno != EINTR)
            return written;
    }
}

int closeFile (int descriptor) noexcept { return ::close (descriptor); }

// The owner first, as a change of owner clears the set-user and set-group bits. A process may
// not give a file away (EPERM), nor to an owner that its user namespace has no number for
// (EINVAL): the file is then its own, as a new file would be.
bool takeOwnerAndPermissions (int descriptor, const struct stat& replaced) noexcept
{
    struct stat own {};

    if (::fstat (descriptor, &own) != 0)
        return false;

    if ((own.st_uid != replaced.st_uid || own.st_gid != replaced.st_gid)
        && ::fchown (descriptor, replaced.st_uid, replaced.st_gid) != 0
        && errno != EPERM && errno != EINVAL)
        return false;

    return ::fchmod (descriptor, replaced.st_mode & permissionBits) == 0;
}
#endif

// The file's name, cut at a character's boundary to leave room for a random suffix that no
// listing by the file's extension matches.
fs::path::string_type temporaryName (const fs::path& file, int randomNumber)
{
    const auto suffix = ("." + juce::String::toHexString (randomNumber).paddedLeft ('0', 8) + ".tmp").toStdString();

    auto name = file.filename().native();
    auto length = std::min (name.size(), maximumNameLength - suffix.size());

    while (length > 0 && length < name.size() && continuesACharacter (name[length]))
        --length;

    name.resize (length);
    name.append (suffix.begin(), suffix.end());
    return name;
}
} // namespace

ReplacementFile::ReplacementFile (fs::path fileToReplace)
    : target (std::move (fileToReplace))
{
#if JUCE_WINDOWS
    std::error_code error;
    const auto status = fs::status (target, error);

    if (status.type() == fs::file_type::not_found
        || (status.type() == fs::file_type::regular && (status.permissions() & anyWrite) != fs::perms::none))
        create (0);
#else
    struct stat info {};

    if (::stat (target.c_str(), &info) != 0)
    {
        // As the framework creates its files, less the umask: there is no content yet that
        // others may not read.
        if (errno == ENOENT)
            create (0644);
    }
    else if (S_ISREG (info.st_mode) && (info.st_mode & anyWrite) != 0)
    {
        replaced = info;
        create (0600);
    }
#endif
}

ReplacementFile::~ReplacementFile()
{
    if (descriptor >= 0)
        closeFile (descriptor);

    if (! path.empty())
    {
        std::error_code error;
        fs::remove (path, error);
    }
}

void ReplacementFile::create (int permissions)
{
    // A generator of its own: the framework's shared one is not safe across threads.
    juce::Random random;

    for (int attempt = 0; attempt < namesToTry; ++attempt)
    {
        const auto candidate = target.parent_path() / temporaryName (target, random.nextInt());
        descriptor = createFile (candidate, permissions);

        if (descriptor >= 0)
        {
            path = candidate;
            return;
        }

        if (errno != EEXIST)
            return;
    }
}

bool ReplacementFile::write (const juce::MemoryBlock& bytes)
{
    if (descriptor < 0)
        return false;

    const auto* data = static_cast<const char*> (bytes.getData());

    // A file-size limit or a full disk takes part of a write, and refuses the next one.
    for (auto remaining = bytes.getSize(); remaining > 0;)
    {
        const auto written = writeSome (descriptor, data, remaining);

        if (written <= 0)
            return false;

        data += written;
        remaining -= static_cast<size_t> (written);
    }

    return true;
}

bool ReplacementFile::replaceTarget()
{
    if (descriptor < 0)
        return false;

#if ! JUCE_WINDOWS
    if (replaced && ! takeOwnerAndPermissions (descriptor, *replaced))
        return false;
#endif

    if (closeFile (std::exchange (descriptor, -1)) != 0)
        return false;

    // Where a file system refuses the rename, the framework's own replace would delete the
    // file and copy without checking.
    std::error_code error;
    fs::rename (path, target, error);

    if (error)
        return false;

    path.clear();
    return true;
}
} // namespace vaskebrin
