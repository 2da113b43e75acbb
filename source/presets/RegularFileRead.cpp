#include "presets/RegularFileRead.h"

#if JUCE_WINDOWS
 #include <filesystem>
 #include <system_error>
#else
 #include <cerrno>
 #include <fcntl.h>
 #include <sys/stat.h>
 #include <unistd.h>
#endif

namespace vaskebrin
{
namespace
{
using Status = RegularFileContent::Status;

RegularFileContent refused() { return { Status::refused, {} }; }

#if ! JUCE_WINDOWS
bool isMissing (int error) noexcept { return error == ENOENT || error == ENOTDIR; }

class FileDescriptor
{
public:
    explicit FileDescriptor (int descriptorToOwn) noexcept : descriptor (descriptorToOwn) {}
    ~FileDescriptor()
    {
        if (descriptor >= 0)
            ::close (descriptor);
    }

    int get() const noexcept { return descriptor; }

private:
    const int descriptor;

    JUCE_DECLARE_NON_COPYABLE (FileDescriptor)
};
#endif
} // namespace

#if JUCE_WINDOWS
// Windows keeps pipes and devices out of ordinary folders, so the framework's stream will do.
RegularFileContent vaskebrinReadRegularFile (const juce::File& file, size_t maximumSize)
{
    std::error_code error;
    const auto status = std::filesystem::status (file.getFullPathName().toWideCharPointer(), error);

    if (status.type() == std::filesystem::file_type::not_found)
        return {};

    if (status.type() != std::filesystem::file_type::regular)
        return refused();

    juce::FileInputStream in (file);

    if (! in.openedOk())
        return refused();

    RegularFileContent content { Status::read, {} };
    in.readIntoMemoryBlock (content.data, static_cast<std::ptrdiff_t> (maximumSize + 1));
    return content.data.getSize() > maximumSize ? refused() : content;
}
#else
RegularFileContent vaskebrinReadRegularFile (const juce::File& file, size_t maximumSize)
{
    // The File holds its path, so this pointer stays valid for the whole call.
    const auto* path = file.getFullPathName().toRawUTF8();

    // Asked before opening: opening a device can already do something.
    struct stat info {};

    if (::stat (path, &info) != 0)
        return isMissing (errno) ? RegularFileContent {} : refused();

    if (! S_ISREG (info.st_mode))
        return refused();

    // Non-blocking in case a FIFO took the file's place since it was asked; the open descriptor
    // is then asked again.
    const FileDescriptor descriptor (::open (path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));

    if (descriptor.get() < 0)
        return isMissing (errno) ? RegularFileContent {} : refused();

    if (::fstat (descriptor.get(), &info) != 0 || ! S_ISREG (info.st_mode))
        return refused();

    RegularFileContent content { Status::read, {} };
    content.data.setSize (maximumSize + 1);
    size_t size = 0;

    while (size < content.data.getSize())
    {
        const auto count = ::read (descriptor.get(), juce::addBytesToPointer (content.data.getData(), size), content.data.getSize() - size);

        if (count == 0)
            break;

        if (count < 0)
        {
            if (errno == EINTR)
                continue;

            return refused();
        }

        size += static_cast<size_t> (count);
    }

    if (size > maximumSize)
        return refused();

    content.data.setSize (size);
    return content;
}
#endif
} // namespace vaskebrin
