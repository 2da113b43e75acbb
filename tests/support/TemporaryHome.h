#pragma once

#include <juce_core/juce_core.h>

namespace vaskebrin::test
{
// Points HOME at a fresh empty folder for its lifetime, so that settings and presets
// land there; the previous HOME comes back and the folder is removed afterwards.
class TemporaryHome
{
public:
    TemporaryHome();
    ~TemporaryHome();

    const juce::File& getFolder() const noexcept { return folder; }

    // Everything below the folder, recursively, as paths relative to it.
    juce::StringArray listContents() const;

private:
    juce::File folder;
    juce::String previousHome;
    bool hadPreviousHome = false;

    JUCE_DECLARE_NON_COPYABLE (TemporaryHome)
};
} // namespace vaskebrin::test
