#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace vaskebrin
{
// A push button that strokes one small glyph and nothing else. It fires on mouse-down.
class Vaskebrin_ShapeButton : public juce::TextButton,
                              public juce::Button::Listener
{
public:
    // The corners follow the button's size; the others are laid out for 20 by 20 pixels.
    enum Shape : int
    {
        topLeftCorner = 0,
        bottomRightCorner,
        leftChevron,
        rightChevron,
        plus,
        box
    };

    Vaskebrin_ShapeButton();
    ~Vaskebrin_ShapeButton() override = default;

    // Any other number leaves the button blank, but it still takes clicks.
    void setShape (int newShape);

    void paintButton (juce::Graphics& g, bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
    void buttonClicked (juce::Button*) override;

private:
    int shape = topLeftCorner;

    JUCE_DECLARE_NON_COPYABLE (Vaskebrin_ShapeButton)
};
} // namespace vaskebrin
