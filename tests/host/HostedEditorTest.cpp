#include "controls/Colours.h"
#include "support/BundleHost.h"
#include "support/ComponentPicture.h"
#include "support/DisplayErrors.h"
#include "support/HostWindow.h"
#include "support/HostedState.h"
#include "support/MessagePump.h"
#include "support/PixelChecks.h"
#include "support/TemporaryHome.h"
#include "support/XScreen.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace vaskebrin::test;

namespace
{
constexpr int timeoutMilliseconds = 5000;
constexpr int syncParameterIndex = 5;
constexpr int mixParameterIndex = 8;

const juce::Rectangle<int> baseSize { 498, 330 };
const juce::Rectangle<int> scaledSize { 597, 396 };

// In the editor's unscaled layout: the middle of the scale-up corner button, and the
// Frequency and Feedback groups, each a knob with its caption and value label.
const juce::Point<int> scaleUpButton { 488, 320 };
const juce::Point<int> previousPresetButton { 397, 26 };
const juce::Point<int> nextPresetButton { 422, 26 };
const juce::Rectangle<int> frequencyGroup { 164, 212, 62, 95 };
const juce::Rectangle<int> feedbackGroup { 96, 212, 62, 95 };
const juce::Point<float> mixKnobCentre { 443.0f, 243.0f };

// A colour the editor never draws. A new window starts with the pixels that were on the
// screen before it, perhaps another editor's, so the host window shows this while it holds
// no editor, and any of it left in a picture means the plug-in has not drawn there.
const juce::Colour notDrawnYet = juce::Colours::magenta;

int countPixels (const juce::Image& picture, juce::Colour colour)
{
    int count = 0;

    for (int y = 0; y < picture.getHeight(); ++y)
        for (int x = 0; x < picture.getWidth(); ++x)
            count += picture.getPixelAt (x, y) == colour ? 1 : 0;

    return count;
}

// The built module in a host of our own, its editor in a window on the X display, and the
// screen looked at and clicked on through a connection of the test's own.
class HostedEditorTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ignoreDisplayErrors();
        ASSERT_TRUE (screen.isOpen()) << "needs an X display with the XTEST and Composite extensions";

        instance = host.createInstance();
        ASSERT_NE (instance, nullptr);

        // Bottom right, away from the top left and the middle, where other display tests
        // open their windows and the server keeps its pointer.
        const auto area = screen.getBounds().reduced (20);
        window.setBounds (juce::jmax (0, area.getRight() - scaledSize.getWidth()),
                          juce::jmax (0, area.getBottom() - scaledSize.getHeight()),
                          baseSize.getWidth(),
                          baseSize.getHeight());
        window.setOpaque (true);
        window.addToDesktop (0);
        ASSERT_TRUE (pumpUntil ([this] { return screen.redirect (nativeWindow()); }));
        window.setVisible (true);
        waitForEmptyWindow();
    }

    void TearDown() override
    {
        window.closeEditor();
        window.removeFromDesktop();
        instance.reset();
    }

    void openEditor()
    {
        ASSERT_TRUE (window.openEditorOf (*instance));
    }

    void closeEditor()
    {
        window.closeEditor();
        waitForEmptyWindow();
    }

    void waitForEmptyWindow()
    {
        EXPECT_TRUE (pumpUntil ([this] {
            const auto picture = screen.capture (nativeWindow());
            return picture.isValid() && countPixels (picture, notDrawnYet) == picture.getWidth() * picture.getHeight();
        },
                                timeoutMilliseconds))
            << "the host window never showed itself without an editor";
    }

    juce::Rectangle<int> editorSize() const { return window.getEditorBounds(); }

    void* nativeWindow() const { return window.getPeer()->getNativeHandle(); }

    juce::Rectangle<int> windowArea() const { return screen.getWindowArea (nativeWindow()); }

    juce::File settingsFile() const { return home.getFolder().getChildFile ("Vaskebrin/Kelvo v2/Kelvo v2.settings"); }

    juce::File factoryFolder() const { return home.getFolder().getChildFile (".local/share/Vaskebrin/Kelvo v2/Presets/Factory"); }

    float mixValue() const { return instance->getParameters()[mixParameterIndex]->getValue(); }

    // A click in the editor's window at a point of its own.
    bool clickInEditor (juce::Point<int> point)
    {
        return pumpUntil ([&] { return screen.clickAt (nativeWindow(), windowArea().getPosition() + point); });
    }

    // Pumps the host's messages until the window has the size, the plug-in has drawn all of
    // it, with the editor's background in every corner, the picture holds still between two
    // looks and passes the check; returns that picture, or an empty one when it never came.
    juce::Image settledPicture (juce::Rectangle<int> size, const std::function<bool (const juce::Image&)>& check = {})
    {
        juce::Image picture, previous;
        auto nextLook = juce::Time::getMillisecondCounter();

        const auto settled = pumpUntil ([&] {
            if (juce::Time::getMillisecondCounter() < nextLook)
                return false;

            nextLook = juce::Time::getMillisecondCounter() + 25;
            previous = picture;
            picture = screen.capture (nativeWindow());

            return picture.isValid() && picture.getBounds() == size
                   && countPixels (picture, notDrawnYet) == 0
                   && showsEditorBackgroundInTheCorners (picture)
                   && previous.isValid() && samePicture (previous, picture)
                   && (check == nullptr || check (picture));
        },
                                        timeoutMilliseconds);

        if (! settled)
        {
            ADD_FAILURE() << "the window never showed the editor as expected; the last look is saved as hosted-editor-unsettled";

            if (picture.isValid())
                savePicture (picture, "hosted-editor-unsettled");

            return {};
        }

        return picture;
    }

    static bool showsEditorBackgroundInTheCorners (const juce::Image& picture)
    {
        const auto right = picture.getWidth() - 2, bottom = picture.getHeight() - 2;

        return showsColourAt (picture, 1, 1, vaskebrin::Colours::background)
               && showsColourAt (picture, right, 1, vaskebrin::Colours::background)
               && showsColourAt (picture, 1, bottom, vaskebrin::Colours::background)
               && showsColourAt (picture, right, bottom, vaskebrin::Colours::background);
    }

    // The Mix knob's red body where the panel drawn at the scale puts it.
    static testing::AssertionResult showsMixKnobAtScale (const juce::Image& picture, float scale)
    {
        const auto centre = (mixKnobCentre * scale).roundToInt();
        return showsColourAt (picture, centre.x, centre.y, vaskebrin::Colours::red);
    }

    static juce::Image part (const juce::Image& picture, juce::Rectangle<int> area)
    {
        return picture.getClippedImage (area);
    }

    TemporaryHome home; // before the instance: the plug-in keeps its settings below it
    XScreen screen;
    BundleHost host;
    std::unique_ptr<juce::AudioPluginInstance> instance;
    HostWindow window { notDrawnYet };
};
} // namespace

TEST_F (HostedEditorTest, ScaleButtonGrowsTheHostWindowAndTheNextEditorOpensAtThatScale)
{
    ASSERT_FALSE (settingsFile().exists());

    openEditor();
    EXPECT_EQ (editorSize(), baseSize);
    EXPECT_TRUE (showsMixKnobAtScale (settledPicture (baseSize), 1.0f));

    ASSERT_TRUE (clickInEditor (scaleUpButton));
    EXPECT_TRUE (pumpUntil ([this] { return editorSize() == scaledSize; }, timeoutMilliseconds))
        << "the host's editor is " << editorSize().toString();
    EXPECT_TRUE (showsMixKnobAtScale (settledPicture (scaledSize), 1.2f));

    const auto settings = juce::XmlDocument::parse (settingsFile());
    ASSERT_NE (settings, nullptr) << settingsFile().getFullPathName();
    const auto* stored = settings->getChildByAttribute ("name", "EditorScale");
    ASSERT_NE (stored, nullptr);
    EXPECT_EQ (static_cast<float> (stored->getDoubleAttribute ("val")), 1.2f);

    closeEditor();
    EXPECT_EQ (instance->getActiveEditor(), nullptr);

    openEditor();
    EXPECT_EQ (editorSize(), scaledSize);
    const auto reopened = settledPicture (scaledSize);
    ASSERT_TRUE (reopened.isValid());
    EXPECT_TRUE (showsMixKnobAtScale (reopened, 1.2f));
    savePicture (reopened, "hosted-editor");
}

TEST_F (HostedEditorTest, SyncSetByTheHostSwapsTheFrequencyGroupOnScreen)
{
    openEditor();
    const auto before = settledPicture (baseSize);
    ASSERT_TRUE (before.isValid());

    auto* sync = instance->getParameters()[syncParameterIndex];
    ASSERT_EQ (sync->getName (100), "Sync");

    sync->setValueNotifyingHost (1.0f);
    const auto withRate = settledPicture (baseSize, [&] (const juce::Image& picture) {
        return ! static_cast<bool> (samePicture (part (picture, frequencyGroup), part (before, frequencyGroup)));
    });
    ASSERT_TRUE (withRate.isValid());
    EXPECT_TRUE (samePicture (part (withRate, feedbackGroup), part (before, feedbackGroup)));
    savePicture (withRate, "hosted-editor-sync");

    sync->setValueNotifyingHost (0.0f);
    settledPicture (baseSize, [&] (const juce::Image& picture) {
        return static_cast<bool> (samePicture (part (picture, frequencyGroup), part (before, frequencyGroup)));
    });
}

TEST_F (HostedEditorTest, FifoInPlaceOfTheSettingsFileOpensTheEditorAtTheBaseScale)
{
    ASSERT_TRUE (settingsFile().getParentDirectory().createDirectory());
    ASSERT_EQ (mkfifo (settingsFile().getFullPathName().toRawUTF8(), 0644), 0);

    openEditor();

    EXPECT_EQ (editorSize(), baseSize);
    EXPECT_TRUE (showsMixKnobAtScale (settledPicture (baseSize), 1.0f));

    struct stat info {};
    ASSERT_EQ (stat (settingsFile().getFullPathName().toRawUTF8(), &info), 0);
    EXPECT_TRUE (S_ISFIFO (info.st_mode));
}

TEST_F (HostedEditorTest, PresetButtonsStepPastAPresetThatDoesNotLoad)
{
    // The instance starts at the default preset; an empty file, as a cut download leaves it,
    // lies between it and the next one.
    ASSERT_TRUE (factoryFolder().createDirectory());
    ASSERT_TRUE (factoryFolder().getChildFile ("Default.vk").replaceWithText (presetSettingMix (25)));
    ASSERT_TRUE (factoryFolder().getChildFile ("Empty.vk").create());
    ASSERT_TRUE (factoryFolder().getChildFile ("Full.vk").replaceWithText (presetSettingMix (60)));

    openEditor();
    ASSERT_TRUE (settledPicture (baseSize).isValid());

    ASSERT_TRUE (clickInEditor (nextPresetButton));
    EXPECT_TRUE (pumpUntil ([this] { return mixValue() == 0.6f; }, timeoutMilliseconds)) << "Mix " << mixValue();

    ASSERT_TRUE (clickInEditor (previousPresetButton));
    EXPECT_TRUE (pumpUntil ([this] { return mixValue() == 0.25f; }, timeoutMilliseconds)) << "Mix " << mixValue();
}

// Old presets of another version in the folder: one click meets them all on its way and
// reports the first alone, and a preset that would not come back from the host's state is
// stepped past too.
TEST_F (HostedEditorTest, OneClickPastManyPresetsOfAnotherProductShowsOneWarning)
{
    const juce::String warningTitle ("Vaskebrin Kelvo v2");
    ASSERT_TRUE (writePresetsToStepPast (factoryFolder()));

    openEditor();
    ASSERT_TRUE (settledPicture (baseSize).isValid());
    ASSERT_TRUE (clickInEditor (nextPresetButton));
    EXPECT_TRUE (pumpUntil ([this] { return mixValue() == 0.6f; }, timeoutMilliseconds)) << "Mix " << mixValue();

    ASSERT_TRUE (pumpUntil ([&] { return ! screen.findWindowsTitled (warningTitle).isEmpty(); }, timeoutMilliseconds));
    pumpMessages (300);
    const auto warnings = screen.findWindowsTitled (warningTitle);
    EXPECT_EQ (warnings.size(), 1);

    // The framework lays the box's one button out centred, its bottom at 95 % of the height.
    for (auto* warning : warnings)
    {
        const auto area = screen.getWindowArea (warning);
        EXPECT_TRUE (pumpUntil ([&] { return screen.clickAt (warning, area.getPosition() + juce::Point<int> (area.getWidth() / 2, area.proportionOfHeight (0.95f) - 20)); }));
    }

    EXPECT_TRUE (pumpUntil ([&] { return screen.findWindowsTitled (warningTitle).isEmpty(); }, timeoutMilliseconds));
}

TEST_F (HostedEditorTest, ScaleChangeLeavesAFifoThatTheSettingsFileLinksTo)
{
    ASSERT_TRUE (settingsFile().getParentDirectory().createDirectory());
    openEditor();
    ASSERT_TRUE (settledPicture (baseSize).isValid());

    // Linked after the editor read the missing file, so that the scale's write meets the FIFO.
    const auto fifo = home.getFolder().getChildFile ("fifo");
    ASSERT_EQ (mkfifo (fifo.getFullPathName().toRawUTF8(), 0644), 0);
    ASSERT_TRUE (fifo.createSymbolicLink (settingsFile(), false));

    ASSERT_TRUE (clickInEditor (scaleUpButton));
    EXPECT_TRUE (pumpUntil ([this] { return editorSize() == scaledSize; }, timeoutMilliseconds))
        << "the host's editor is " << editorSize().toString();

    struct stat info {};
    ASSERT_EQ (stat (fifo.getFullPathName().toRawUTF8(), &info), 0);
    EXPECT_TRUE (S_ISFIFO (info.st_mode));
    EXPECT_TRUE (settingsFile().isSymbolicLink());
    EXPECT_EQ (settingsFile().getParentDirectory().getNumberOfChildFiles (juce::File::findFilesAndDirectories), 1);
}
