/*
 * Checks how a scale becomes a window size: the request is clamped to 0.8 to 2.0, multiplied by
 * 498 by 330 and cut to whole pixels. The window is hidden during the change, and the scale that
 * was reached is the start of the next step.
 */
#include "editor/Vaskebrin_EditorInfo.h"

#include <gtest/gtest.h>

#include <limits>

using namespace vaskebrin;

namespace
{
struct VisibilityRecorder : juce::ComponentListener
{
    void componentVisibilityChanged (juce::Component& component) override { changes.add (component.isVisible()); }
    juce::Array<bool> changes;
};

class EditorInfoTest : public testing::Test
{
protected:
    // The position is not zero, so the tests also see that a resize leaves the top left corner in
    // place.
    EditorInfoTest() { window.setBounds (10, 20, 498, 330); }

    juce::Component window;
    // Holds the address of the window, which is declared first and so outlives it.
    Vaskebrin_EditorInfo info { &window, 498, 330, 1.0f, 0.2f, 0.8f, 2.0f };
};
} // namespace

TEST_F (EditorInfoTest, ClampsAndTruncatesTheWindowSize)
{
    struct Case
    {
        float requested, scale;
        int width, height;
    };

    // Sizes are cut and not rounded: 498 * 1.25 is 622.5 and gives 622. A NaN falls to the lower
    // limit.
    const Case cases[] = {
        { 1.0f, 1.0f, 498, 330 },
        { 0.5f, 0.8f, 398, 264 },
        { 3.0f, 2.0f, 996, 660 },
        { 1.25f, 1.25f, 622, 412 },
        { 1.2f, 1.2f, 597, 396 },
        { std::numeric_limits<float>::quiet_NaN(), 0.8f, 398, 264 },
        { -std::numeric_limits<float>::infinity(), 0.8f, 398, 264 },
        { std::numeric_limits<float>::infinity(), 2.0f, 996, 660 },
    };

    for (const auto& c : cases)
    {
        info.setScale (c.requested);
        EXPECT_EQ (info.scale, c.scale) << c.requested;
        EXPECT_EQ (window.getBounds(), juce::Rectangle<int> (10, 20, c.width, c.height)) << c.requested;
    }
}

TEST_F (EditorInfoTest, HidesTheWindowWhileItIsResized)
{
    VisibilityRecorder recorder;
    window.setVisible (true);
    window.addComponentListener (&recorder);

    info.setScale (1.4f);
    info.setScale (1.4f);

    // The second call asks for the scale already set and still hides and shows the window.
    EXPECT_EQ (recorder.changes, juce::Array<bool> ({ false, true, false, true }));
    window.removeComponentListener (&recorder);
}

TEST_F (EditorInfoTest, StepsDownFromTheLargestScaleInSinglePrecision)
{
    info.setScale (2.0f);

    // Repeated subtraction drifts just below the round values: near 1.4 the height is 461 and not
    // 462. The last step falls under 0.8 and is clamped, which gives the full 264.
    const juce::Rectangle<int> expected[] = { { 10, 20, 896, 594 }, { 10, 20, 796, 527 }, { 10, 20, 697, 461 },
                                              { 10, 20, 597, 395 }, { 10, 20, 497, 329 }, { 10, 20, 398, 264 } };

    for (const auto& bounds : expected)
    {
        info.setScale (info.scale - info.scaleStep);
        EXPECT_EQ (window.getBounds(), bounds) << info.scale;
    }
}
