/*
 * Saves and restores the plug-in's state as a host does with a project, and checks that a good
 * state comes back whole while a damaged or oversized one changes nothing. The tests set known
 * values, save a chunk, often edit the plug-in's XML inside it, and restore it into the same or a
 * new instance. What counts is then read from the parameters or from the preset path in a state
 * saved afresh.
 */
#include "support/BundleHost.h"
#include "support/HostedState.h"

#include <gtest/gtest.h>

using namespace vaskebrin::test;

namespace
{
// Normalised values away from the defaults, one per parameter in host order; the discrete
// parameters' values lie on their steps.
const float someValues[] = { 1.0f, 0.3f, 0.2f, 3.0f / 31.0f, 9.0f / 15.0f, 1.0f, 0.8f, 0.4f, 0.25f };
// Differs from someValues in every place, so a parameter that a restore leaves out shows up.
const float otherValues[] = { 0.0f, 0.9f, 0.7f, 28.0f / 31.0f, 0.0f, 0.0f, 0.1f, 0.9f, 0.6f };

// Taking the array by reference fixes its length at nine for the compiler; the instance must have
// at least nine parameters, which SetUp asserts.
void setValues (juce::AudioPluginInstance& instance, const float (&values)[9])
{
    for (int index = 0; index < 9; ++index)
        instance.getParameters()[index]->setValueNotifyingHost (values[index]);
}

void expectValues (juce::AudioPluginInstance& instance, const float (&values)[9])
{
    // The state holds values in the parameter's own units, such as 42 for a Mix of 0.42, so the
    // tolerance leaves room for the conversion there and back.
    for (int index = 0; index < 9; ++index)
        EXPECT_NEAR (instance.getParameters()[index]->getValue(), values[index], 1.0e-5f)
            << instance.getParameters()[index]->getName (100);
}

class HostedStateTest : public testing::Test
{
protected:
    void SetUp() override
    {
        instance = host.createInstance();
        ASSERT_NE (instance, nullptr);
        ASSERT_GE (instance->getParameters().size(), 9);
    }

    BundleHost host;
    std::unique_ptr<juce::AudioPluginInstance> instance;
};
} // namespace

TEST_F (HostedStateTest, RestoresTheSavedParametersAfterTheyChanged)
{
    // Saved straight after the changes, as a host does when it writes its project at once.
    setValues (*instance, someValues);
    const auto state = saveState (*instance);

    // Without this change in between, a restore that did nothing would pass.
    setValues (*instance, otherValues);
    restoreState (*instance, state);

    expectValues (*instance, someValues);
}

TEST_F (HostedStateTest, ReopenedProjectGetsBackTheParametersAndTheCurrentPreset)
{
    setValues (*instance, someValues);
    const auto saved = saveState (*instance);

    const auto pluginState = pluginStateIn (saved);
    ASSERT_NE (pluginState, nullptr);
#if JUCE_WINDOWS
    EXPECT_EQ (pluginState->getStringAttribute ("presetPath"), "C:/Program Files/Common Files/Vaskebrin/Kelvo v2/Presets/Factory/Default.vk");
    const juce::String path ("C:\\Program Files\\Common Files\\Vaskebrin\\Kelvo v2\\Presets\\User\\Warm.vk");
#else
    EXPECT_EQ (pluginState->getStringAttribute ("presetPath"), "~/.local/share/Vaskebrin/Kelvo v2/Presets/Factory/Default.vk");
    const juce::String path ("/home/user/.local/share/Vaskebrin/Kelvo v2/Presets/User/Warm.vk");
#endif
    const auto project = withPresetPath (saved, path);
    // Closed before the new instance is made, so the values can reach that one only through the
    // saved chunk.
    instance.reset();

    auto reopened = host.createInstance();
    ASSERT_NE (reopened, nullptr);
    restoreState (*reopened, project);

    expectValues (*reopened, someValues);

    const auto resaved = pluginStateIn (saveState (*reopened));
    ASSERT_NE (resaved, nullptr);
    // The path has to come back character for character, on Windows with its backslashes.
    EXPECT_EQ (resaved->getStringAttribute ("presetPath"), path);
}

TEST_F (HostedStateTest, DamagedStateLeavesTheParametersAsTheyWere)
{
    setValues (*instance, someValues);
    const auto state = saveState (*instance);

    // Half a chunk and a mere five bytes. The cast gives both sizes one type, which the braced
    // list needs.
    for (const auto size : { state.getSize() / 2, static_cast<size_t> (5) })
    {
        restoreState (*instance, juce::MemoryBlock (state.getData(), size));
        expectValues (*instance, someValues);
    }
}

TEST_F (HostedStateTest, StateFarLargerThanAnyRealOneLeavesThePluginAsItWas)
{
    // The chunk holds otherValues while the instance goes on with someValues, so the values tell
    // whether a restore was applied.
    setValues (*instance, otherValues);
    const auto saved = saveState (*instance);
    setValues (*instance, someValues);

    // A path of 70000 characters takes the chunk past its limit; one of 60000 stays within it.
    for (const auto length : { 70000, 60000 })
    {
        SCOPED_TRACE (length);
        // The slash and ".vk" take four characters, so the path is exactly as long as the length
        // says.
        const auto path = "/" + juce::String::repeatedString ("x", length - 4) + ".vk";
        restoreState (*instance, withPresetPath (saved, path));

        // The border is 65536: 70000 is refused, 60000 applied. The refused length has to come
        // first, because the applied one replaces the someValues that a refusal is checked
        // against.
        const auto applied = length < 64 * 1024;
        expectValues (*instance, applied ? otherValues : someValues);

        const auto resaved = pluginStateIn (saveState (*instance));
        ASSERT_NE (resaved, nullptr);
        EXPECT_EQ (resaved->getStringAttribute ("presetPath") == path, applied);
    }
}

TEST_F (HostedStateTest, DigitsOfOtherScriptsEndAStoredNumber)
{
    const auto saved = saveState (*instance);
    auto pluginState = pluginStateIn (saved);
    ASSERT_NE (pluginState, nullptr);
    // Points into pluginState, so the edits below change the tree that is then put back into the
    // chunk.
    auto* parameters = pluginState->getChildByName ("Parameters");
    ASSERT_NE (parameters, nullptr);

    // Arabic-Indic nines, five and zero, and U+10030, whose low 16 bits are the code of '0'.
    const struct
    {
        int index;
        const char* identifier;
        // Reading stops at the foreign digit and ignores the rest, exponent included: the Stereo
        // text gives -2, where a counted zero would make it -20 with a huge exponent and end at
        // the lower limit.
        const char* value;
        const char* shown;
    } cases[] = {
        { 1, "Feedback", "1e999999999\xd9\xa9\xd9\xa9\xd9\xa9", "100.0 %" },
        { 8, "Mix", "\xd9\xa5" "e99999999999", "0.0 %" },
        { 6, "Stereo", "-2\xd9\xa0" "e99999999999", "- 2.0 %" },
        { 7, "Level", "4\xf0\x90\x80\xb0" "e99999999999", "4.0 %" },
    };

    for (const auto& c : cases)
    {
        auto* parameter = parameters->getChildByAttribute ("id", c.identifier);
        ASSERT_NE (parameter, nullptr) << c.identifier;
        parameter->setAttribute ("value", juce::String::fromUTF8 (c.value));
    }

    restoreState (*instance, withPluginState (saved, *pluginState));

    for (const auto& c : cases)
        EXPECT_EQ (instance->getParameters()[c.index]->getCurrentValueAsText(), c.shown) << c.identifier;
}

// Quotes inside single quotes, as any XML writer may write them, come back six bytes each
// from the plug-in's own writer: a state whose chunk would then be too large to restore is
// refused whole, while a modest one comes back through a new instance.
TEST_F (HostedStateTest, StateThatWouldNotComeBackFromItsOwnChunkLeavesThePluginAsItWas)
{
    setValues (*instance, someValues);
    const auto saved = saveState (*instance);

    // 12000 quotes are 12000 bytes in the text sent but 72000 when written back, past 65536; 100
    // become only 600. The refused count runs first, while Mix still has its value from
    // someValues.
    for (const auto quotes : { 12000, 100 })
    {
        SCOPED_TRACE (quotes);
        const auto text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?> <Vaskebrin presetPath=\"/presets/Quotes.vk\"><Parameters q='"
                          + juce::String::repeatedString ("\"", quotes) + "'><PARAM id=\"Mix\" value=\"42\"/></Parameters></Vaskebrin>";
        restoreState (*instance, withPluginText (saved, text));

        const auto applied = quotes == 100;
        auto* mix = instance->getParameters()[8];
        EXPECT_FLOAT_EQ (mix->getValue(), applied ? 0.42f : someValues[8]);

        // A new instance starts with Mix at 1.0, so finding 0.25 or 0.42 there proves that the
        // chunk just saved was accepted.
        auto reopened = host.createInstance();
        ASSERT_NE (reopened, nullptr);
        restoreState (*reopened, saveState (*instance));
        EXPECT_FLOAT_EQ (reopened->getParameters()[8]->getValue(), mix->getValue());
    }
}
