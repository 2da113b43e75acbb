#pragma once

#include <functional>

namespace vaskebrin::test
{
// Runs work in a child process in which no file may grow beyond maximumBytes, with SIGXFSZ
// ignored: a write that crosses the limit is cut short and its writer is told nothing but
// the number of bytes taken, as on a full quota or some network file systems. The limit
// holds for root as well. Returns what work returned, false when the child did not finish.
bool runUnderFileSizeLimit (long maximumBytes, const std::function<bool()>& work);
} // namespace vaskebrin::test
