/*
 * Installs, once per process and on Linux only, an Xlib error handler that does nothing; if the
 * library or its function cannot be found, the handler in place stays.
 */
#include "support/DisplayErrors.h"

#include <juce_core/juce_core.h>

namespace vaskebrin::test
{
void ignoreDisplayErrors()
{
#if JUCE_LINUX
    static juce::DynamicLibrary x11 ("libX11.so.6");
    static const auto installed = [] {
        using ErrorHandler = int (*) (void*, void*);
        using SetErrorHandler = ErrorHandler (*) (ErrorHandler);

        if (auto* setErrorHandler = reinterpret_cast<SetErrorHandler> (x11.getFunction ("XSetErrorHandler")))
            setErrorHandler ([] (void*, void*) { return 0; });

        return true;
    }();
    juce::ignoreUnused (installed);
#endif
}
} // namespace vaskebrin::test
