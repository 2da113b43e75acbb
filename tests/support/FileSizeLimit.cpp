#include "support/FileSizeLimit.h"

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vaskebrin::test
{
bool runUnderFileSizeLimit (long maximumBytes, const std::function<bool()>& work)
{
    const auto child = fork();

    if (child < 0)
        return false;

    if (child == 0)
    {
        const rlimit limit { static_cast<rlim_t> (maximumBytes), static_cast<rlim_t> (maximumBytes) };
        std::signal (SIGXFSZ, SIG_IGN);

        // _exit: the child must not run the test process's exit handlers a second time.
        _exit (setrlimit (RLIMIT_FSIZE, &limit) == 0 && work() ? 0 : 1);
    }

    int status = 0;

    if (waitpid (child, &status, 0) != child)
        return false;

    return WIFEXITED (status) && WEXITSTATUS (status) == 0;
}
} // namespace vaskebrin::test
