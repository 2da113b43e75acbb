#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace vaskebrin::test
{
// Counts the repaints a component asks for, with or without a window: it stands in as the
// component's cached image, which the framework tells of every repaint. The component is
// made visible, as a hidden one repaints nothing. Must not outlive the component.
class RepaintCounter
{
public:
    explicit RepaintCounter (juce::Component& target);
    ~RepaintCounter();

    int getCount() const noexcept { return count; }
    void reset() noexcept { count = 0; }

private:
    juce::Component& component;
    int count = 0;

    JUCE_DECLARE_NON_COPYABLE (RepaintCounter)
};
} // namespace vaskebrin::test
