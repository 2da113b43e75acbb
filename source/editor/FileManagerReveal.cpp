#include "editor/FileManagerReveal.h"

#if JUCE_LINUX || JUCE_BSD
    #include <fcntl.h>
    #include <sys/wait.h>
    #include <unistd.h>
#endif

namespace vaskebrin
{
#if JUCE_LINUX || JUCE_BSD
namespace
{
// Double fork, so the opener is adopted by init and never lingers as our zombie. It gets
// none of the host's open files, and no terminal to write to.
void startDetached (const char* program, const char* argument)
{
    char* const arguments[] = { const_cast<char*> (program), const_cast<char*> (argument), nullptr };

    const auto child = fork();

    if (child == 0)
    {
        setsid();

        if (fork() == 0)
        {
            if (const auto nothing = open ("/dev/null", O_RDWR); nothing >= 0)
                for (const auto stream : { STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO })
                    dup2 (nothing, stream);

            closefrom (STDERR_FILENO + 1);
            execvp (program, arguments);
        }

        _exit (0);
    }

    if (child > 0)
        waitpid (child, nullptr, 0);
}
} // namespace

void revealInFileManager (const juce::File& file)
{
    const auto folder = file.isDirectory() ? file : file.getParentDirectory();

    if (folder.isDirectory())
        startDetached ("xdg-open", folder.getFullPathName().toRawUTF8());
}
#else
void revealInFileManager (const juce::File& file)
{
    file.revealToUser();
}
#endif
} // namespace vaskebrin
