#include "presets/XmlFileWrite.h"

#include "presets/FileSystemPath.h"
#include "presets/ReplacementFile.h"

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

// The file that a chain of links ends at, which need not exist yet; nothing for a loop. A
// relative link is taken from its folder as the system finds that folder, through its links:
// after a linked folder, "../" leads out of the folder linked to, not out of the link's parent.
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

        const auto folder = fs::canonical (path.parent_path(), error);

        if (error)
            return std::nullopt;

        path = folder / target;
    }

    return std::nullopt;
}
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

    ReplacementFile replacement (*resolved);
    return replacement.write (bytes) && replacement.replaceTarget();
}

bool vaskebrinWriteXmlFile (const juce::XmlElement& document, const juce::File& target)
{
    return vaskebrinReplaceFile (target, vaskebrinCreateXmlFileText (document));
}
} // namespace vaskebrin
