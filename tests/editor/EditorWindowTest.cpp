/*
 * Opens the real editor of a real processor inside a temporary home folder and checks its size,
 * its stored scale and the swap between two knobs that follows the Sync parameter. The stored
 * scale is read through the settings file, so tests that write the file build a new processor
 * afterwards. A Sync change on the message thread swaps the knobs at once; one from another thread
 * leaves them alone until messages are pumped. The swap must use the value that holds when it
 * runs, and a closed window must leave nothing behind that still runs.
 */
#include "controls/Colours.h"
#include "editor/Vaskebrin_Editor.h"
#include "presets/PreferenceManager.h"
#include "processor/ParameterIdentifiers.h"
#include "processor/VaskebrinTemplateAudioProcessor.h"
#include "support/ComponentPicture.h"
#include "support/MessagePump.h"
#include "support/PixelChecks.h"
#include "support/TemporaryHome.h"

#include <gtest/gtest.h>

#include <atomic>
#include <limits>
#include <memory>
#include <thread>

using namespace vaskebrin;

namespace
{
class EditorWindowTest : public testing::Test
{
protected:
    // The caller owns the editor and must let go of it before the processor is replaced or
    // destroyed.
    std::unique_ptr<juce::AudioProcessorEditor> openEditor()
    {
        return std::unique_ptr<juce::AudioProcessorEditor> (processor->createEditor());
    }

    // The panel must be the first child of the editor; the reference cast throws if another type
    // stands there.
    static Vaskebrin_Editor& panelOf (juce::AudioProcessorEditor& editor)
    {
        return dynamic_cast<Vaskebrin_Editor&> (*editor.getChildComponent (0));
    }

    // The frequency knob is the panel's seventeenth child, the rate knob the twentieth.
    static bool showsRateKnob (juce::AudioProcessorEditor& editor)
    {
        // Asks for both conditions, so a state with both knobs visible, or neither, does not count
        // as showing the rate knob. The indices depend on the order in which the panel adds its
        // children.
        auto& panel = panelOf (editor);
        return panel.getChildComponent (19)->isVisible() && ! panel.getChildComponent (16)->isVisible();
    }

    void setSync (bool on) { processor->parameters.getParameter (kParameter_Sync)->setValueNotifyingHost (on ? 1.0f : 0.0f); }

    juce::File settingsFile() const { return home.getFolder().getChildFile ("Vaskebrin/Kelvo v2/Kelvo v2.settings"); }

    // Declared before the processor, so the temporary home is in place when the processor is built
    // and still there when it is destroyed.
    test::TemporaryHome home;
    std::unique_ptr<VaskebrinTemplateAudioProcessor> processor = std::make_unique<VaskebrinTemplateAudioProcessor>();
};
} // namespace

TEST_F (EditorWindowTest, OpensAtTheBaseSizeWithoutSettingsAndWritesNothing)
{
    const auto editor = openEditor();

    EXPECT_EQ (editor->getWidth(), 498);
    EXPECT_EQ (editor->getHeight(), 330);
    EXPECT_TRUE (panelOf (*editor).getTransform().isIdentity());
    // Opening a window must not create the settings file as a side effect.
    EXPECT_FALSE (settingsFile().exists());

    const auto picture = test::paintComponent (*editor);
    test::savePicture (picture, "editor");
    EXPECT_TRUE (test::showsColourAt (picture, 100, 190, Colours::background));
}

TEST_F (EditorWindowTest, OpensAtTheStoredScaleClampedToItsLimits)
{
    struct Case
    {
        double stored;
        float scale;
        int width, height;
    };

    const Case cases[] = {
        { 0.5, 0.8f, 398, 264 },
        { 3.0, 2.0f, 996, 660 },
        { 1.25, 1.25f, 622, 412 },
        { static_cast<double> (1.2f), 1.2f, 597, 396 },
        // Beyond any float.
        { 1.0e300, 2.0f, 996, 660 },
        { -1.0e300, 0.8f, 398, 264 },
    };

    for (const auto& c : cases)
    {
        {
            // The writer lives in its own block, so it is gone before the new processor reads the
            // file.
            PreferenceManager writer;
            ASSERT_TRUE (writer.setPreference ("EditorScale", c.stored));
        }

        processor = std::make_unique<VaskebrinTemplateAudioProcessor>();
        const auto editor = openEditor();

        EXPECT_EQ (editor->getWidth(), c.width) << c.stored;
        EXPECT_EQ (editor->getHeight(), c.height) << c.stored;
        // The window takes the scaled size, while the panel keeps its 498 by 330 bounds and is
        // enlarged by its transform. At 1.25 the window is 622 by 412 and the panel's own
        // coordinates stay the same.
        EXPECT_EQ (panelOf (*editor).getTransform(), juce::AffineTransform::scale (c.scale)) << c.stored;
        EXPECT_EQ (panelOf (*editor).getBounds(), juce::Rectangle<int> (0, 0, 498, 330));
    }
}

TEST_F (EditorWindowTest, UnreadableSettingsGiveTheBaseSizeAndStayUntouched)
{
    // The second would hang the framework's XML parser, and the host with it.
    for (const auto* text : { "this is not a settings file",
                              "<PROPERTIES><VALUE name=\"EditorScale\" val=\"1.25\"/><?pi?>x</PROPERTIES>" })
    {
        SCOPED_TRACE (text);
        settingsFile().getParentDirectory().createDirectory();
        settingsFile().replaceWithText (text);

        // A new instance, which reads the file afresh.
        processor = std::make_unique<VaskebrinTemplateAudioProcessor>();
        const auto editor = openEditor();

        EXPECT_EQ (editor->getWidth(), 498);
        // The text must survive word for word, so a file that cannot be read is neither repaired
        // nor replaced by defaults.
        EXPECT_EQ (settingsFile().loadFileAsString(), text);
    }
}

TEST_F (EditorWindowTest, SyncChangedOnTheMessageThreadSwapsAtOnce)
{
    const auto editor = openEditor();
    EXPECT_FALSE (showsRateKnob (*editor));

    setSync (true);
    EXPECT_TRUE (showsRateKnob (*editor));

    setSync (false);
    EXPECT_FALSE (showsRateKnob (*editor));
}

TEST_F (EditorWindowTest, SyncAutomatedOnAnotherThreadSwapsLaterOnTheMessageThread)
{
    const auto editor = openEditor();

    struct ThreadWatcher : juce::ComponentListener
    {
        void componentVisibilityChanged (juce::Component&) override
        {
            if (! juce::MessageManager::getInstance()->isThisTheMessageThread())
                offMessageThread = true;
        }

        // Atomic because the callback would run on the other thread in just the case it is there
        // to catch.
        std::atomic<bool> offMessageThread { false };
    } watcher;

    auto& rateKnob = *panelOf (*editor).getChildComponent (19);
    rateKnob.addComponentListener (&watcher);

    std::thread audioThread ([this] {
        // Nine toggles start and end with "on", so the final state differs from the first one and
        // the wait below has something to see.
        for (int toggle = 0; toggle < 9; ++toggle)
            setSync (toggle % 2 == 0);
    });
    audioThread.join();

    EXPECT_FALSE (showsRateKnob (*editor)) << "nothing changes before the message thread runs";
    EXPECT_TRUE (test::pumpUntil ([&] { return showsRateKnob (*editor); }));
    EXPECT_FALSE (watcher.offMessageThread.load());

    // The watcher is destroyed before the editor, so the knob must forget it here.
    rateKnob.removeComponentListener (&watcher);
}

TEST_F (EditorWindowTest, TheSwapEndsOnTheSyncValueThatHoldsWhenItRuns)
{
    const auto editor = openEditor();

    // A change on the message thread carried "off"; before its swap ran, automation switched
    // Sync on from another thread and asked for a swap of its own.
    std::thread audioThread ([this] { setSync (true); });
    audioThread.join();
    // Calls the listener directly with the stale value 0 while the parameter already holds 1. A
    // swap that trusted the argument would hide the rate knob.
    dynamic_cast<juce::AudioProcessorValueTreeState::Listener&> (*editor).parameterChanged (kParameter_Sync, 0.0f);

    EXPECT_TRUE (showsRateKnob (*editor));
    // Lets the swap requested by the other thread run as well; it must end in the same state.
    test::pumpMessages (50);
    EXPECT_TRUE (showsRateKnob (*editor));
}

TEST_F (EditorWindowTest, AWindowClosedWithASwapPendingRunsNone)
{
    auto editor = openEditor();

    std::thread audioThread ([this] { setSync (true); });
    audioThread.join();
    // Destroys the editor after the request was made and before any message ran. Pumping
    // afterwards gives a leftover swap the chance to touch the destroyed window.
    editor.reset();

    test::pumpMessages (100);

    editor = openEditor();
    EXPECT_TRUE (showsRateKnob (*editor)) << "a new window starts from the parameter's value";
}

TEST_F (EditorWindowTest, OtherParametersChangeNothing)
{
    const auto editor = openEditor();

    processor->parameters.getParameter (kParameter_Mix)->setValueNotifyingHost (0.0f);
    // Covers the path from another thread, as the line above covers the message thread; neither
    // may cause a swap or a resize.
    std::thread audioThread ([this] { processor->parameters.getParameter (kParameter_Mode)->setValueNotifyingHost (0.0f); });
    audioThread.join();
    test::pumpMessages (50);

    EXPECT_FALSE (showsRateKnob (*editor));
    EXPECT_EQ (editor->getWidth(), 498);
}
