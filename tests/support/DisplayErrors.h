#pragma once

namespace vaskebrin::test
{
// Outside a standalone application the framework leaves Xlib's default error handler in
// place, which ends the process at the first error, and on a display without a window
// manager every new window draws one (the manager's atoms do not exist). Call this before
// a test opens a window: errors are then ignored, as the framework's own applications do.
void ignoreDisplayErrors();
} // namespace vaskebrin::test
