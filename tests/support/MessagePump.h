#pragma once

#include <functional>

namespace vaskebrin::test
{
// Runs the framework's message loop on the test's (message) thread, so that asynchronous
// updates, change messages and timers are delivered.
void pumpMessages (int milliseconds);

// Pumps until the condition holds or the time is up; returns whether it held.
bool pumpUntil (const std::function<bool()>& condition, int timeoutMilliseconds = 2000);
} // namespace vaskebrin::test
