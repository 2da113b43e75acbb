/*
 * Drives the preset bar on a bare panel, without the editor, against a real processor and preset
 * files in a temporary home folder. A typical test writes presets, opens the bar, triggers a
 * button, a mouse press or a dialog method, then finds JUCE's own file dialog on the desktop and
 * accepts or cancels it. Clicks, dialog completions and changes of the shown name arrive through
 * the message queue, so the helpers pump it and the tests wait for a new name.
 */
#include "controls/Vaskebrin_TextButton.h"
#include "editor/PresetController.h"
#include "processor/ProductConstants.h"
#include "processor/VaskebrinTemplateAudioProcessor.h"
#include "support/DisplayErrors.h"
#include "support/MessagePump.h"
#include "support/RecordingOpener.h"
#include "support/WindowMouse.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

using namespace vaskebrin;

namespace
{
constexpr juce::Point<float> onName { 200.0f, 25.0f };

// The bar's buttons in the order it puts them on the panel.
enum ButtonIndex
{
    // The values are child indices on the panel. Child 0 is the name button, which shownName
    // reads, so these start at 1.
    previousButton = 1,
    nextButton = 2,
    loadButton = 3
};

// The framework's own dialog, found among the desktop's windows.
juce::FileChooserDialogBox* openDialog()
{
    auto& desktop = juce::Desktop::getInstance();

    for (int index = 0; index < desktop.getNumComponents(); ++index)
        if (auto* dialog = dynamic_cast<juce::FileChooserDialogBox*> (desktop.getComponent (index)))
            return dialog;

    return nullptr;
}

// openDialog stops at the first match, so it could not tell one open dialog from two.
int numberOfOpenDialogs()
{
    auto& desktop = juce::Desktop::getInstance();
    int count = 0;

    for (int index = 0; index < desktop.getNumComponents(); ++index)
        if (dynamic_cast<juce::FileChooserDialogBox*> (desktop.getComponent (index)) != nullptr)
            ++count;

    return count;
}

juce::FileBrowserComponent& browserOf (juce::FileChooserDialogBox& dialog)
{
    // Searches depth first, as the browser need not be a direct child of the dialog. A lambda
    // cannot name itself, so it calls itself through this std::function, captured by reference,
    // which outlives the search.
    std::function<juce::FileBrowserComponent* (juce::Component&)> find = [&find] (juce::Component& parent) -> juce::FileBrowserComponent* {
        for (auto* child : parent.getChildren())
        {
            if (auto* browser = dynamic_cast<juce::FileBrowserComponent*> (child))
                return browser;

            if (auto* inside = find (*child))
                return inside;
        }

        return nullptr;
    };

    return *find (dialog);
}

// The framework's own dialogs only: a desktop dialog program would open outside the test.
class WithoutDesktopDialogs
{
public:
    // The old value is copied into a juce::String before setenv runs, since the pointer from
    // getenv may not survive a change to the environment.
    WithoutDesktopDialogs() : previousPath (std::getenv ("PATH")) { ::setenv ("PATH", "/nonexistent", 1); }
    ~WithoutDesktopDialogs() { ::setenv ("PATH", previousPath.toRawUTF8(), 1); }

private:
    juce::String previousPath;
};

class PresetBarTest : public testing::Test
{
protected:
    PresetBarTest()
    {
        test::ignoreDisplayErrors();
        panel.setSize (498, 330);
    }

    ~PresetBarTest() override
    {
        // The bar goes while the panel and preset manager it was given still exist. Pumping then
        // lets messages left in the queue run before the members are destroyed.
        bar.reset();
        test::pumpMessages (20);
    }

    juce::File presetFolder() const { return home.getFolder().getChildFile (".local/share/Vaskebrin/Kelvo v2/Presets"); }

    juce::File writePreset (const juce::String& relativePath, float mix)
    {
        // savePreset writes the processor's current state, so the normalised value goes into the
        // live Mix parameter first. It stays there afterwards, which a test of loading has to
        // undo.
        processor.parameters.getParameter ("Mix")->setValueNotifyingHost (mix);
        const auto file = presetFolder().getChildFile (relativePath);
        file.getParentDirectory().createDirectory();
        processor.presetManager.savePreset (file);
        return file;
    }

    void openBar() { bar = std::make_unique<PresetController> (panel, processor.presetManager, 498); }

    // As the button reports a click to its listeners; the buttons' own mouse handling is theirs.
    void click (ButtonIndex index)
    {
        // triggerClick posts the click instead of performing it, so the pump below delivers it.
        dynamic_cast<juce::Button&> (*panel.getChildComponent (index)).triggerClick();
        test::pumpMessages (10);
    }

    juce::String shownName() { return dynamic_cast<Vaskebrin_TextButton&> (*panel.getChildComponent (0)).getText(); }

    // Chooses a file in the open dialog, or cancels it, and lets its completion run.
    void finishDialog (const juce::String& fileName)
    {
        auto* dialog = openDialog();
        // A failed ASSERT returns from this helper alone; the calling test carries on.
        ASSERT_NE (dialog, nullptr);

        if (fileName.isNotEmpty())
            browserOf (*dialog).setFileName (fileName);

        // 1 accepts and 0 cancels. The dialog leaves asynchronously, so wait until it is gone,
        // then pump a little more for the completion that loads or saves.
        dialog->exitModalState (fileName.isNotEmpty() ? 1 : 0);
        ASSERT_TRUE (test::pumpUntil ([] { return openDialog() == nullptr; }));
        test::pumpMessages (20);
    }

    // Declared first, so PATH is already replaced when the members below are built and comes back
    // after they are gone.
    WithoutDesktopDialogs onlyTheFrameworksDialogs;
    test::RecordingOpener opener;
    // Refers into opener and so must follow it. Both precede the processor, so the temporary home
    // is there when the processor starts.
    test::TemporaryHome& home = opener.home;
    VaskebrinTemplateAudioProcessor processor;
    juce::Component panel;
    std::unique_ptr<PresetController> bar;
};
} // namespace

TEST_F (PresetBarTest, PlacesItsFiveButtonsOnThePanel)
{
    openBar();

    // The first five rows of the layout table in PanelTest.cpp hold the same bounds, so moving a
    // button means changing both.
    const juce::Rectangle<int> expected[] = { { 150, 15, 198, 20 }, { 387, 16, 20, 20 }, { 412, 16, 20, 20 }, { 437, 16, 20, 20 }, { 464, 16, 20, 20 } };

    ASSERT_EQ (panel.getNumChildComponents(), 5);
    for (int index = 0; index < 5; ++index)
        EXPECT_EQ (panel.getChildComponent (index)->getBounds(), expected[index]) << index;

    EXPECT_EQ (shownName(), "Default") << "the default preset's name, although nothing was loaded";

    bar.reset();
    EXPECT_EQ (panel.getNumChildComponents(), 0) << "the buttons leave the panel with the bar";
}

TEST_F (PresetBarTest, SaveProposesTheUserFolderForAFactoryPreset)
{
    struct Case
    {
        juce::String current, proposed;
    };

    const auto root = presetFolder().getFullPathName();
    // The expected paths follow from replacing "/Factory/" with "/User/" from left to right,
    // matching case and whole folder names. In "/Factory/Factory/" the first match uses up the
    // shared slash, so the second folder stays; with "x" between them both are replaced.
    const Case cases[] = {
        { root + "/Factory/Default.vk", root + "/User/Default.vk" },
        { root + "/MyFactory/Warm.vk", root + "/MyFactory/Warm.vk" },
        { root + "/Factory/Factory/Deep.vk", root + "/User/Factory/Deep.vk" },
        { root + "/Factory/x/Factory/Deep.vk", root + "/User/x/User/Deep.vk" },
        { root + "/factory/Low.vk", root + "/factory/Low.vk" },
    };

    openBar();

    for (const auto& c : cases)
    {
        juce::File (c.proposed).getParentDirectory().createDirectory();
        // No preset file is written in this test, so the proposal has to come from the path alone.
        processor.presetManager.setCurrentPresetPath (c.current);
        bar->openSavePresetDialog();

        auto* dialog = openDialog();
        ASSERT_NE (dialog, nullptr);
        EXPECT_EQ (dialog->getName(), "Save Preset");
        EXPECT_TRUE (browserOf (*dialog).isSaveMode());
        EXPECT_EQ (browserOf (*dialog).getSelectedFile (0).getFullPathName(), c.proposed) << c.current;
        finishDialog ({});
    }
}

TEST_F (PresetBarTest, SavingNamesTheNewPresetOnceTheChangeMessageArrives)
{
    writePreset ("Factory/Default.vk", 0.3f);
    presetFolder().getChildFile ("User").createDirectory();
    openBar();

    bar->openSavePresetDialog();
    finishDialog ("Bright.vk");

    EXPECT_TRUE (presetFolder().getChildFile ("User/Bright.vk").existsAsFile());
    EXPECT_TRUE (test::pumpUntil ([this] { return shownName() == "Bright"; }));
}

TEST_F (PresetBarTest, ACancelledDialogDoesNothing)
{
    openBar();

    bar->openSavePresetDialog();
    finishDialog ({});
    bar->openLoadPresetDialog (true);
    finishDialog ({});

    EXPECT_EQ (processor.presetManager.getCurrentPresetPath(), kDefaultPresetPath);
    EXPECT_EQ (shownName(), "Default");
    EXPECT_FALSE (presetFolder().exists());
}

TEST_F (PresetBarTest, PressingTheNameOpensTheLoadDialogAtTheCurrentPresetOrWithAltAtTheFolder)
{
    const auto bright = writePreset ("User/Bright.vk", 0.25f);
    processor.presetManager.setCurrentPresetPath (bright.getFullPathName());
    openBar();
    test::WindowMouse mouse (panel);

    mouse.press (onName);
    mouse.release (onName);
    ASSERT_NE (openDialog(), nullptr);
    EXPECT_EQ (openDialog()->getName(), "Load Preset");
    EXPECT_EQ (browserOf (*openDialog()).getRoot(), bright.getParentDirectory());
    finishDialog ({});

    mouse.press (onName, juce::ModifierKeys::altModifier);
    mouse.release (onName);
    ASSERT_NE (openDialog(), nullptr);
    EXPECT_EQ (browserOf (*openDialog()).getRoot(), presetFolder());
    finishDialog ({});

    // That nothing happens can only be shown by waiting, so this waits 100 against the 5000
    // allowed where a reveal is expected.
    EXPECT_TRUE (opener.waitForArguments (100).isEmpty()) << "no reveal without Ctrl";
}

TEST_F (PresetBarTest, CtrlPressOnTheNameRevealsThePresetsFolderEvenWithAlt)
{
    const auto bright = writePreset ("User/Bright.vk", 0.25f);
    processor.presetManager.setCurrentPresetPath (bright.getFullPathName());
    openBar();
    test::WindowMouse mouse (panel);

    mouse.press (onName, juce::ModifierKeys::ctrlModifier | juce::ModifierKeys::altModifier);
    mouse.release (onName);

    // The current preset's own folder, not the presets folder above it that Alt alone selects for
    // the load dialog.
    EXPECT_EQ (opener.waitForArguments (5000), juce::StringArray (bright.getParentDirectory().getFullPathName()));
    EXPECT_EQ (openDialog(), nullptr);
}

TEST_F (PresetBarTest, AChosenFileIsLoaded)
{
    const auto warm = writePreset ("User/Warm.vk", 0.25f);
    // writePreset left Mix at 0.25, so without this change the check below would pass even if
    // nothing were loaded.
    processor.parameters.getParameter ("Mix")->setValueNotifyingHost (1.0f);
    openBar();

    click (loadButton);
    ASSERT_NE (openDialog(), nullptr);
    EXPECT_EQ (browserOf (*openDialog()).getRoot(), presetFolder()) << "the load button opens at the product's folder";
    // The entered name is resolved in the browser's folder. The dialog opened at Presets, so
    // without this move "Warm.vk" would mean Presets/Warm.vk, not User/Warm.vk.
    browserOf (*openDialog()).setRoot (warm.getParentDirectory());
    finishDialog ("Warm.vk");

    EXPECT_FLOAT_EQ (processor.parameters.getParameter ("Mix")->getValue(), 0.25f);
    EXPECT_TRUE (test::pumpUntil ([this] { return shownName() == "Warm"; }));
}

TEST_F (PresetBarTest, OpeningADialogClosesTheOneStillOpenWithoutItsCompletion)
{
    presetFolder().getChildFile ("User").createDirectory();
    openBar();

    bar->openSavePresetDialog();
    bar->openLoadPresetDialog (false);
    test::pumpMessages (50);

    EXPECT_EQ (numberOfOpenDialogs(), 1);
    EXPECT_EQ (openDialog()->getName(), "Load Preset");
    finishDialog ({});
    EXPECT_TRUE (presetFolder().findChildFiles (juce::File::findFiles, true).isEmpty()) << "nothing was saved";
}

TEST_F (PresetBarTest, ClosingTheEditorClosesAnOpenDialogWithoutItsCompletion)
{
    presetFolder().getChildFile ("User").createDirectory();
    openBar();

    bar->openSavePresetDialog();
    // With a name entered, a completion that still ran would have a file to write, and the last
    // check would find it.
    browserOf (*openDialog()).setFileName ("Lost.vk");
    bar.reset();
    test::pumpMessages (50);

    EXPECT_EQ (openDialog(), nullptr);
    EXPECT_FALSE (presetFolder().getChildFile ("User/Lost.vk").exists());
}

TEST_F (PresetBarTest, PreviousAndNextStepThroughTheFolder)
{
    const auto a = writePreset ("User/A.vk", 0.1f);
    writePreset ("User/B.vk", 0.2f);
    writePreset ("User/C.vk", 0.3f);
    processor.presetManager.loadPreset (a);
    openBar();

    // Both ends wrap around: next from C gives A, and previous from A gives C.
    const struct
    {
        ButtonIndex button;
        const char* name;
    } steps[] = { { nextButton, "B" }, { nextButton, "C" }, { nextButton, "A" }, { previousButton, "C" }, { previousButton, "B" } };

    for (const auto& step : steps)
    {
        click (step.button);
        EXPECT_TRUE (test::pumpUntil ([&] { return shownName() == step.name; })) << step.name;
    }
}

TEST_F (PresetBarTest, ARestoredHostStateRenamesTheShownPreset)
{
    openBar();

    // Restored.vk is not written to disk, so the shown name must come from the stored path, less
    // its folder and extension.
    juce::XmlElement state (kManufacturer);
    state.setAttribute ("presetPath", presetFolder().getChildFile ("User/Restored.vk").getFullPathName());
    processor.presetManager.setStateXml (&state);

    EXPECT_EQ (shownName(), "Default") << "the name follows asynchronously";
    EXPECT_TRUE (test::pumpUntil ([this] { return shownName() == "Restored"; }));
}
