#pragma once

#include <sys/resource.h>

namespace vaskebrin::test
{
// For its lifetime no file of this process may grow beyond maximumBytes, and SIGXFSZ is
// ignored: a write that crosses the limit is cut short and its writer learns nothing but the
// number of bytes taken, as on a full quota or some network file systems. The limit holds
// for root as well. Keep the scope to the writes under test: the test's own log is a file too.
class ScopedFileSizeLimit
{
public:
    explicit ScopedFileSizeLimit (rlim_t maximumBytes);
    ~ScopedFileSizeLimit();

private:
    rlimit previousLimit {};
    void (*previousHandler) (int) = nullptr;

    ScopedFileSizeLimit (const ScopedFileSizeLimit&) = delete;
    ScopedFileSizeLimit& operator= (const ScopedFileSizeLimit&) = delete;
};
} // namespace vaskebrin::test
