#include "support/BundleHost.h"
#include "support/HostWindow.h"
#include "support/HostedState.h"
#include "support/MessagePump.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

using namespace vaskebrin::test;

namespace
{
constexpr int timeoutMilliseconds = 5000;
constexpr int mixParameterIndex = 8;

// In the editor's unscaled layout: the middle of the scale-up corner button and of the
// preset bar's previous and next buttons.
const juce::Point<int> scaleUpButton { 488, 320 };
const juce::Point<int> previousPresetButton { 397, 26 };
const juce::Point<int> nextPresetButton { 422, 26 };
const juce::Point<int> savePresetButton { 474, 26 };

// The shown top-level windows with the title: the system's file dialogs and message boxes.
// A window's title comes from the thread that owns it, which may be busy waiting for the
// caller: then that window is passed over.
juce::Array<HWND> findWindowsTitled (const wchar_t* title)
{
    struct Search
    {
        const wchar_t* title;
        juce::Array<HWND> found;
    } search { title, {} };

    EnumWindows ([] (HWND window, LPARAM parameter) -> BOOL
                 {
                     auto& s = *reinterpret_cast<Search*> (parameter);
                     wchar_t text[64] {};
                     DWORD_PTR length = 0;
                     const auto answered = SendMessageTimeoutW (window, WM_GETTEXT, 64, reinterpret_cast<LPARAM> (text),
                                                                SMTO_ABORTIFHUNG, 100, &length);

                     if (answered != 0 && IsWindowVisible (window) && std::wcscmp (text, s.title) == 0)
                         s.found.add (window);

                     return TRUE;
                 },
                 reinterpret_cast<LPARAM> (&search));

    return search.found;
}

// Windows shows a message box in a modal loop of the thread that opens it, so the test's own
// code cannot run until it is closed: this closes each box as it appears, from a thread of its
// own, and counts them.
class MessageBoxCloser
{
public:
    explicit MessageBoxCloser (const wchar_t* titleToClose)
        : title (titleToClose)
        , thread ([this] { run(); })
    {
    }

    ~MessageBoxCloser()
    {
        stop = true;
        thread.join();
    }

    int getNumberClosed() const noexcept { return closed; }

private:
    void run()
    {
        std::vector<HWND> seen;

        while (! stop)
        {
            for (auto* box : findWindowsTitled (title))
            {
                if (std::find (seen.begin(), seen.end(), box) == seen.end())
                {
                    seen.push_back (box);
                    ++closed;
                }

                PostMessageW (box, WM_COMMAND, MAKEWPARAM (IDOK, BN_CLICKED), reinterpret_cast<LPARAM> (GetDlgItem (box, IDOK)));
            }

            Sleep (20);
        }
    }

    const wchar_t* title;
    std::atomic<bool> stop { false };
    std::atomic<int> closed { 0 };
    std::thread thread;
};

juce::File settingsFolder()
{
    return juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory).getChildFile ("Vaskebrin");
}

juce::File settingsFile()
{
    return settingsFolder().getChildFile ("Kelvo v2/Kelvo v2.settings");
}

juce::File commonFolder()
{
    return juce::File ("C:/Program Files/Common Files/Vaskebrin");
}

juce::File commonPresetFolder()
{
    return commonFolder().getChildFile ("Kelvo v2/Presets");
}

// The built module in a host of our own, its editor in a window of the desktop, clicked
// through the messages that Windows sends a window for a click of the left button.
class HostedWindowsEditorTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The tests make and remove the user's settings and the common preset folder, so they
        // run only where neither is there, as in a new Wine prefix.
        if (settingsFolder().exists() || commonFolder().exists())
            GTEST_SKIP() << "needs a system without the plug-in's settings and presets";

        ownsTheFolders = true;
        instance = host.createInstance();
        ASSERT_NE (instance, nullptr);

        window.setBounds (40, 40, 498, 330);
        window.addToDesktop (0);
        window.setVisible (true);
    }

    void TearDown() override
    {
        window.closeEditor();
        window.removeFromDesktop();
        instance.reset();

        if (ownsTheFolders)
        {
            settingsFolder().deleteRecursively();
            commonFolder().deleteRecursively();
        }
    }

    void openEditor()
    {
        ASSERT_TRUE (window.openEditorOf (*instance));
    }

    void closeEditor()
    {
        window.closeEditor();
        pumpMessages (50);
    }

    juce::Rectangle<int> editorSize() const { return window.getEditorBounds(); }

    bool editorReaches (juce::Rectangle<int> size)
    {
        return pumpUntil ([&] { return editorSize() == size; }, timeoutMilliseconds);
    }

    float mixValue() const { return instance->getParameters()[mixParameterIndex]->getValue(); }

    juce::String currentPresetPath()
    {
        const auto state = pluginStateIn (saveState (*instance));
        return state != nullptr ? state->getStringAttribute ("presetPath") : juce::String();
    }

    // A left click at a point of the editor's unscaled layout, sent to the innermost window
    // there, which is the plug-in's own.
    bool clickInEditor (juce::Point<int> point, float scale = 1.0f)
    {
        auto target = static_cast<HWND> (window.getPeer()->getNativeHandle());
        const auto scaled = (point.toFloat() * scale).roundToInt();
        POINT position { scaled.x, scaled.y };

        for (;;)
        {
            const auto child = ChildWindowFromPointEx (target, position, CWP_SKIPINVISIBLE);

            if (child == nullptr || child == target)
                break;

            MapWindowPoints (target, child, &position, 1);
            target = child;
        }

        if (target == window.getPeer()->getNativeHandle())
            return false;

        const auto where = MAKELPARAM (position.x, position.y);
        SendMessageW (target, WM_MOUSEMOVE, 0, where);
        SendMessageW (target, WM_LBUTTONDOWN, MK_LBUTTON, where);
        SendMessageW (target, WM_LBUTTONUP, 0, where);
        return true;
    }

    bool ownsTheFolders = false;
    BundleHost host;
    std::unique_ptr<juce::AudioPluginInstance> instance;
    HostWindow window { juce::Colours::magenta };
};
} // namespace

TEST_F (HostedWindowsEditorTest, OpensAndClosesAtTheScaleInTheApplicationDataFolder)
{
    struct Case
    {
        const char* stored;
        juce::Rectangle<int> size;
    };

    const Case cases[] = {
        { nullptr, { 498, 330 } },
        { "2.0", { 996, 660 } },
        { "1.0", { 498, 330 } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.stored != nullptr ? c.stored : "no settings file");

        // A plug-in reads its settings file once, when it first needs it.
        instance = host.createInstance();
        ASSERT_NE (instance, nullptr);

        if (c.stored != nullptr)
        {
            ASSERT_TRUE (settingsFile().getParentDirectory().createDirectory());
            ASSERT_TRUE (settingsFile().replaceWithText (juce::String ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<PROPERTIES>\r\n"
                                                                         "  <VALUE name=\"EditorScale\" val=\"")
                                                         + c.stored + "\"/>\r\n</PROPERTIES>\r\n"));
        }

        openEditor();
        EXPECT_TRUE (editorReaches (c.size)) << "the host's editor is " << editorSize().toString();
        EXPECT_TRUE (pumpUntil ([&] { return window.getLocalBounds() == c.size; }, timeoutMilliseconds));

        closeEditor();
        EXPECT_EQ (instance->getActiveEditor(), nullptr);
    }
}

TEST_F (HostedWindowsEditorTest, ScaleButtonStoresTheScaleForTheNextEditor)
{
    openEditor();
    ASSERT_TRUE (editorReaches ({ 498, 330 }));

    ASSERT_TRUE (clickInEditor (scaleUpButton));
    EXPECT_TRUE (editorReaches ({ 597, 396 })) << "the host's editor is " << editorSize().toString();

    const auto settings = juce::XmlDocument::parse (settingsFile());
    ASSERT_NE (settings, nullptr) << settingsFile().getFullPathName();
    const auto* stored = settings->getChildByAttribute ("name", "EditorScale");
    ASSERT_NE (stored, nullptr);
    EXPECT_EQ (static_cast<float> (stored->getDoubleAttribute ("val")), 1.2f);

    closeEditor();
    openEditor();
    EXPECT_TRUE (editorReaches ({ 597, 396 }));
}

TEST_F (HostedWindowsEditorTest, PresetButtonsStepThroughTheCommonFilesFolder)
{
    const auto factory = commonPresetFolder().getChildFile ("Factory");
    ASSERT_TRUE (factory.createDirectory());
    ASSERT_TRUE (factory.getChildFile ("Default.vk").replaceWithText (presetSettingMix (25)));
    ASSERT_TRUE (factory.getChildFile ("Full.vk").replaceWithText (presetSettingMix (60)));

    ASSERT_EQ (currentPresetPath(), "C:/Program Files/Common Files/Vaskebrin/Kelvo v2/Presets/Factory/Default.vk");

    openEditor();
    ASSERT_TRUE (editorReaches ({ 498, 330 }));

    ASSERT_TRUE (clickInEditor (nextPresetButton));
    EXPECT_TRUE (pumpUntil ([this] { return mixValue() == 0.6f; }, timeoutMilliseconds)) << "Mix " << mixValue();
    EXPECT_EQ (currentPresetPath(), "C:\\Program Files\\Common Files\\Vaskebrin\\Kelvo v2\\Presets\\Factory\\Full.vk");

    ASSERT_TRUE (clickInEditor (previousPresetButton));
    EXPECT_TRUE (pumpUntil ([this] { return mixValue() == 0.25f; }, timeoutMilliseconds)) << "Mix " << mixValue();
}

// Windows names files without regard to case: the extension matches in any case, the list
// sorts so, and the current preset is found in it under another spelling.
TEST_F (HostedWindowsEditorTest, PresetButtonsStepThroughAFolderSortedWithoutRegardToCase)
{
    const auto folder = juce::File::getSpecialLocation (juce::File::tempDirectory).getNonexistentChildFile ("kelvo-presets", {}, false);
    ASSERT_TRUE (folder.createDirectory());

    ASSERT_TRUE (folder.getChildFile ("alpha.vk").replaceWithText (presetSettingMix (10)));
    ASSERT_TRUE (folder.getChildFile ("Beta.VK").replaceWithText (presetSettingMix (20)));
    ASSERT_TRUE (folder.getChildFile ("gamma.Vk").replaceWithText (presetSettingMix (30)));
    ASSERT_TRUE (folder.getChildFile ("delta.txt").replaceWithText (presetSettingMix (40)));

    restoreState (*instance, withPresetPath (saveState (*instance), folder.getChildFile ("ALPHA.VK").getFullPathName()));

    openEditor();
    ASSERT_TRUE (editorReaches ({ 498, 330 }));

    struct Step
    {
        juce::Point<int> button;
        int mix;
        const char* file;
    };

    const Step steps[] = {
        { nextPresetButton, 20, "Beta.VK" },
        { nextPresetButton, 30, "gamma.Vk" },
        { nextPresetButton, 10, "alpha.vk" },
        { previousPresetButton, 30, "gamma.Vk" },
    };

    for (const auto& step : steps)
    {
        SCOPED_TRACE (step.file);
        ASSERT_TRUE (clickInEditor (step.button));
        EXPECT_TRUE (pumpUntil ([&] { return mixValue() == static_cast<float> (step.mix) / 100.0f; }, timeoutMilliseconds)) << "Mix " << mixValue();
        EXPECT_EQ (currentPresetPath(), folder.getChildFile (step.file).getFullPathName());
    }

    closeEditor();
    folder.deleteRecursively();
}

// The save dialog opens at the current preset's name in the User folder beside its Factory
// folder; taking it as offered writes the preset there, which the buttons then step to.
TEST_F (HostedWindowsEditorTest, SavedPresetIsListedAndSteppedTo)
{
    const auto folder = juce::File::getSpecialLocation (juce::File::tempDirectory).getNonexistentChildFile ("kelvo-presets", {}, false);
    ASSERT_TRUE (folder.getChildFile ("Factory").createDirectory());
    ASSERT_TRUE (folder.getChildFile ("User").createDirectory());
    ASSERT_TRUE (folder.getChildFile ("Factory/Warm.vk").replaceWithText (presetSettingMix (30)));
    ASSERT_TRUE (folder.getChildFile ("User/Apple.vk").replaceWithText (presetSettingMix (10)));

    restoreState (*instance, withPresetPath (saveState (*instance), folder.getChildFile ("Factory/Warm.vk").getFullPathName()));
    instance->getParameters()[mixParameterIndex]->setValueNotifyingHost (0.75f);

    openEditor();
    ASSERT_TRUE (editorReaches ({ 498, 330 }));

    ASSERT_TRUE (clickInEditor (savePresetButton));
    ASSERT_TRUE (pumpUntil ([&] { return findWindowsTitled (L"Save Preset").size() == 1; }, timeoutMilliseconds));
    SendMessageW (GetDlgItem (findWindowsTitled (L"Save Preset").getFirst(), IDOK), BM_CLICK, 0, 0);

    const auto saved = folder.getChildFile ("User/Warm.vk");
    ASSERT_TRUE (pumpUntil ([&] { return currentPresetPath() == saved.getFullPathName(); }, timeoutMilliseconds)) << currentPresetPath();

    const auto xml = juce::XmlDocument::parse (saved);
    ASSERT_NE (xml, nullptr);
    const auto* mix = xml->getChildByName ("Parameters") != nullptr ? xml->getChildByName ("Parameters")->getChildByAttribute ("id", "Mix") : nullptr;
    ASSERT_NE (mix, nullptr);
    EXPECT_FLOAT_EQ (static_cast<float> (mix->getDoubleAttribute ("value")), 75.0f);

    ASSERT_TRUE (clickInEditor (nextPresetButton));
    EXPECT_TRUE (pumpUntil ([this] { return mixValue() == 0.1f; }, timeoutMilliseconds)) << "Mix " << mixValue();
    ASSERT_TRUE (clickInEditor (nextPresetButton));
    EXPECT_TRUE (pumpUntil ([this] { return mixValue() == 0.75f; }, timeoutMilliseconds)) << "Mix " << mixValue();
    EXPECT_EQ (currentPresetPath(), saved.getFullPathName());

    closeEditor();
    folder.deleteRecursively();
}

// Old presets of another version in the folder: one click meets them all on its way and
// reports the first alone, and a preset that would not come back from the host's state is
// stepped past too.
TEST_F (HostedWindowsEditorTest, OneClickPastManyPresetsOfAnotherProductShowsOneWarning)
{
    ASSERT_TRUE (writePresetsToStepPast (commonPresetFolder().getChildFile ("Factory")));

    openEditor();
    ASSERT_TRUE (editorReaches ({ 498, 330 }));

    const MessageBoxCloser closer (L"Vaskebrin Kelvo v2");
    ASSERT_TRUE (clickInEditor (nextPresetButton));
    EXPECT_TRUE (pumpUntil ([this] { return mixValue() == 0.6f; }, timeoutMilliseconds)) << "Mix " << mixValue();

    // Boxes still to come would show within this time.
    EXPECT_TRUE (pumpUntil ([&] { return closer.getNumberClosed() > 0; }, timeoutMilliseconds));
    pumpMessages (500);
    EXPECT_EQ (closer.getNumberClosed(), 1);
}
