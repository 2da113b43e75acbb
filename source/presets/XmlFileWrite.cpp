#include "presets/XmlFileWrite.h"

#include "presets/FileSystemPath.h"

#include <filesystem>
#include <optional>
#include <system_error>

namespace vaskebrin
{
namespace
{
namespace fs = std::filesystem;

// Deeper chains count as a loop, as the system's own limit on Linux has it.
constexpr int maximumLinksFollowed = 40;

// The file that a chain of links ends at, which need not exist yet; nothing for a loop.
std::optional<fs::path> followLinks (fs::path path)
{
    for (int followed = 0; followed <= maximumLinksFollowed; ++followed)
    {
        std::error_code error;

        if (! fs::is_symlink (fs::symlink_status (path, error)))
            return path;

        const auto target = fs::read_symlink (path, error);

        if (error)
            return std::nullopt;

        path = path.parent_path() / target;
    }

    return std::nullopt;
}

constexpr auto anyWrite = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
} // namespace

juce::MemoryBlock vaskebrinCreateXmlFileText (const juce::XmlElement& document)
{
    juce::MemoryOutputStream text;
    document.writeTo (text);
    return text.getMemoryBlock();
}

bool vaskebrinReplaceFile (const juce::File& target, const juce::MemoryBlock& bytes)
{
    const auto resolved = followLinks (vaskebrinToFileSystemPath (target));

    if (! resolved)
        return false;

    std::error_code error;
    const auto existing = fs::status (*resolved, error);
    const auto exists = fs::exists (existing);

    // A file made read-only is the user's word that it stays as it is, also for root.
    if (exists && (existing.permissions() & anyWrite) == fs::perms::none)
        return false;

    const auto file = vaskebrinToFile (*resolved);
    const auto temporaryFile = file.getSiblingFile (file.getFileName() + "." + juce::String::toHexString (juce::Random::getSystemRandom().nextInt()) + ".tmp")
                                   .getNonexistentSibling (false);
    const juce::TemporaryFile temporary (file, temporaryFile);

    {
        juce::FileOutputStream out (temporaryFile);

        if (! out.openedOk())
            return false;

        // Set while the file is still empty, so a private file is never readable by others.
        if (exists)
        {
            fs::permissions (vaskebrinToFileSystemPath (temporaryFile), existing.permissions(), error);

            if (error)
                return false;
        }

        if (! out.write (bytes.getData(), bytes.getSize()))
            return false;

        out.flush();

        if (out.getStatus().failed())
            return false;
    }

    // The stream reports no error for bytes the file system did not take; the file's size does.
    if (temporaryFile.getSize() != static_cast<juce::int64> (bytes.getSize()))
        return false;

    // One rename, which replaces the file whole or not at all. Where a file system refuses it,
    // the framework's own replace would delete the file and copy without checking.
    fs::rename (vaskebrinToFileSystemPath (temporaryFile), *resolved, error);
    return ! error;
}

bool vaskebrinWriteXmlFile (const juce::XmlElement& document, const juce::File& target)
{
    return vaskebrinReplaceFile (target, vaskebrinCreateXmlFileText (document));
}
} // namespace vaskebrin
