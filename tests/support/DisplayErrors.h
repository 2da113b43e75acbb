#pragma once

namespace vaskebrin::test
{
// Outside a standalone application the framework leaves Xlib's default error handler in
// place, which ends the process at the first error, and on a display without a window
// manager every new window draws one (the manager's atoms do not exist). Errors are
// ignored from here on, as the framework's own applications ignore them.
void ignoreDisplayErrors();
} // namespace vaskebrin::test
