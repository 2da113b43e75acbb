#include "support/ScopedFileSizeLimit.h"

#include <algorithm>
#include <csignal>

namespace vaskebrin::test
{
ScopedFileSizeLimit::ScopedFileSizeLimit (rlim_t maximumBytes)
{
    getrlimit (RLIMIT_FSIZE, &previousLimit);
    previousHandler = std::signal (SIGXFSZ, SIG_IGN);

    // Only the soft limit moves, so that it can be raised again without privileges.
    auto limit = previousLimit;
    limit.rlim_cur = std::min (maximumBytes, limit.rlim_max);
    setrlimit (RLIMIT_FSIZE, &limit);
}

ScopedFileSizeLimit::~ScopedFileSizeLimit()
{
    setrlimit (RLIMIT_FSIZE, &previousLimit);
    std::signal (SIGXFSZ, previousHandler);
}
} // namespace vaskebrin::test
