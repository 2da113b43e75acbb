#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace vaskebrin
{
// A push button that draws a line of text, centred, and nothing else. It fires on mouse-down.
// The text is its own: the framework button's text stays its name and is not drawn.
class Vaskebrin_TextButton : public juce::TextButton,
                             public juce::Button::Listener
{
public:
    Vaskebrin_TextButton();
    ~Vaskebrin_TextButton() override = default;

    void setText (juce::String newText);

    void paintButton (juce::Graphics& g, bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
    void buttonClicked (juce::Button*) override;

private:
    juce::String text;

    JUCE_DECLARE_NON_COPYABLE (Vaskebrin_TextButton)
};
} // namespace vaskebrin
