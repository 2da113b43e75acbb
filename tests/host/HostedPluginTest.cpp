/*
 * Loads the plug-in through BundleHost and checks what a host sees of it: its identity, its
 * parameters, the channel layouts it takes, its tail and one block of audio. Each test gets a host
 * and an instance of its own, so no parameter change is carried over to the next. Parameters are
 * addressed by their place in the host's list, so tests that index it first assert that it is long
 * enough. The text tests go through the conversions between the normalised 0 to 1 range and the
 * units a user reads.
 */
#include "support/BundleHost.h"

#include <gtest/gtest.h>

using namespace vaskebrin::test;

namespace
{
class HostedPluginTest : public testing::Test
{
protected:
    // A failed assertion here makes GoogleTest skip the test body, so the tests use the instance
    // without checking it again.
    void SetUp() override
    {
        instance = host.createInstance();
        ASSERT_NE (instance, nullptr);
    }

    // Declared before the instance and therefore destroyed after it: the plug-in goes while the
    // host that made it still exists.
    BundleHost host;
    std::unique_ptr<juce::AudioPluginInstance> instance;
};
} // namespace

TEST_F (HostedPluginTest, DescribesItselfWithThePublishedIdentity)
{
    const auto description = host.getDescription();

    EXPECT_EQ (description.name, "Kelvo v2");
    EXPECT_EQ (description.manufacturerName, "Vaskebrin");
    EXPECT_EQ (description.version, "2.1.1");
    EXPECT_EQ (description.category, "Fx|Modulation");
    EXPECT_FALSE (description.isInstrument);
    EXPECT_EQ (description.numInputChannels, 2);
    EXPECT_EQ (description.numOutputChannels, 2);
    EXPECT_EQ (instance->getName(), "Kelvo v2");
}

TEST_F (HostedPluginTest, ShowsTheNineParametersInHostOrder)
{
    struct Row
    {
        const char* name;
        float normalisedDefault;
        const char* text;
    };

    // The fractions spell out the mappings. Rate N has 32 positions and no zero: position 16 is
    // +1, so position 23 is +8. Rate D counts from 1, so position 3 of 0 to 15 is 4. Level is the
    // square of its position: sqrt (0.5) gives 50 %. Frequency is cubic around the middle and
    // reaches 20 Hz at the top: 0.5 Hz is 1/40 of that, whose cube root, 0.292, puts the default
    // near 0.646.
    const Row expected[] = {
        { "Mode", 0.5f, "Double" },
        { "Feedback", 0.75f, "75.0 %" },
        { "Frequency", 0.5f + 0.5f * std::cbrt (1.0f / 40.0f), "+ 0.50 Hz" },
        { "Rate N", 23.0f / 31.0f, "+8" },
        { "Rate D", 3.0f / 15.0f, "4" },
        { "Sync", 0.0f, "Off" },
        { "Stereo", 0.5f, "0.0 %" },
        { "Level", std::sqrt (0.5f), "50.0 %" },
        { "Mix", 1.0f, "100.0 %" },
    };

    const auto& parameters = instance->getParameters();
    ASSERT_GE (parameters.size(), static_cast<int> (std::size (expected)));

    for (int index = 0; index < static_cast<int> (std::size (expected)); ++index)
    {
        const auto& row = expected[index];
        auto* parameter = parameters[index];
        SCOPED_TRACE (row.name);

        EXPECT_EQ (parameter->getName (100), row.name);
        EXPECT_NEAR (parameter->getDefaultValue(), row.normalisedDefault, 1.0e-6f);
        // Nothing has been set on this instance yet, so its current value must still be the
        // default.
        EXPECT_NEAR (parameter->getValue(), row.normalisedDefault, 1.0e-6f);
        EXPECT_EQ (parameter->getCurrentValueAsText(), row.text);
        EXPECT_TRUE (parameter->isAutomatable());
    }

    // Beyond the nine, the framework's wrapper adds only its own bypass switch.
    for (int index = static_cast<int> (std::size (expected)); index < parameters.size(); ++index)
        EXPECT_EQ (parameters[index], instance->getBypassParameter());
}

TEST_F (HostedPluginTest, AcceptsTheThreeLayoutsOnly)
{
    using Set = juce::AudioChannelSet;

    struct LayoutCase
    {
        Set input, output;
        bool supported;
    };

    // Stereo to mono is refused although each of the two sets is accepted in another pair, so a
    // layout has to be judged as a pair and not side by side.
    const LayoutCase cases[] = {
        { Set::mono(), Set::mono(), true },
        { Set::mono(), Set::stereo(), true },
        { Set::stereo(), Set::stereo(), true },
        { Set::stereo(), Set::mono(), false },
        { Set::create5point1(), Set::create5point1(), false },
    };

    for (const auto& c : cases)
    {
        juce::AudioProcessor::BusesLayout layout;
        layout.inputBuses.add (c.input);
        layout.outputBuses.add (c.output);
        EXPECT_EQ (instance->checkBusesLayoutSupported (layout), c.supported)
            << c.input.getDescription() << " to " << c.output.getDescription();
    }
}

TEST_F (HostedPluginTest, ReportsTheTailAndNoMidi)
{
    // VST3 passes the tail as a whole number of samples, so the seconds are compared with a
    // tolerance of a millisecond.
    EXPECT_NEAR (instance->getTailLengthSeconds(), 300.0, 1.0e-3);
    EXPECT_FALSE (instance->acceptsMidi());
    EXPECT_FALSE (instance->producesMidi());
    EXPECT_TRUE (instance->hasEditor());
    // The framework's VST3 wrapper publishes a program list only for more than one program.
    EXPECT_EQ (instance->getNumPrograms(), 0);
}

TEST_F (HostedPluginTest, ProcessesABlock)
{
    instance->prepareToPlay (48000.0, 512);

    juce::AudioBuffer<float> buffer (2, 512);
    for (int channel = 0; channel < 2; ++channel)
        for (int i = 0; i < buffer.getNumSamples(); ++i)
            buffer.setSample (channel, i, 0.5f * std::sin (juce::MathConstants<float>::twoPi * 440.0f * static_cast<float> (i) / 48000.0f));

    juce::MidiBuffer midi;
    // Works in place: the sine in the buffer is the input, and the same buffer holds the output
    // afterwards.
    instance->processBlock (buffer, midi);
    instance->releaseResources();

    // Comes before the peak check, which an infinite sample would satisfy.
    for (int channel = 0; channel < 2; ++channel)
        for (int i = 0; i < buffer.getNumSamples(); ++i)
            ASSERT_TRUE (std::isfinite (buffer.getSample (channel, i)));

    EXPECT_GT (buffer.getMagnitude (0, buffer.getNumSamples()), 0.0f);
}

TEST_F (HostedPluginTest, EveryShownTextTypedBackShowsItself)
{
    const auto& parameters = instance->getParameters();
    ASSERT_GE (parameters.size(), 9);

    for (int index = 0; index < 9; ++index)
    {
        auto* parameter = parameters[index];
        SCOPED_TRACE (parameter->getName (100));

        // Steps of 1/4000 show every text that Frequency and Stereo can show near zero, where
        // "+ 0.00 Hz" stands for values too small to show.
        for (int step = 0; step <= 4000; ++step)
        {
            // Compares texts, not values: a text is rounded, so the value read from it may differ
            // from the one it was made from, but it has to give the same text again.
            const auto shown = parameter->getText (static_cast<float> (step) / 4000.0f, 1024);
            ASSERT_EQ (parameter->getText (parameter->getValueForText (shown), 1024), shown) << "step " << step;
        }
    }
}

TEST_F (HostedPluginTest, TypedNumbersSetTheValueTheyName)
{
    struct Case
    {
        int index;
        // UTF-8 bytes. Where an "e" follows a hex escape, the literal is split in two, because the
        // compiler would otherwise read the "e" as one more hex digit.
        const char* typed;
        const char* shown;
    };

    // The large exponents lie just past 32 bits, where a wrapped one would give another result:
    // 4294967296 would become 0 and turn "5e4294967296" into 5 Hz instead of the 20 Hz limit, and
    // -2147483649 would become 2147483647 and give 100 % instead of 0 %.
    const Case cases[] = {
        { 2, "- 5.00 Hz", "- 5.00 Hz" },
        { 2, "+ 5.00 Hz", "+ 5.00 Hz" },
        { 2, "-5", "- 5.00 Hz" },
        { 2, "5 Hz", "+ 5.00 Hz" },
        { 2, "  -7.5", "- 7.50 Hz" },
        { 2, "no number", "0.00 Hz" },
        { 6, "- 25.0 %", "- 25.0 %" },
        { 3, "8", "+8" },
        { 3, "+8", "+8" },
        { 3, "-3", "-3" },
        { 4, "+ 12", "12" },
        { 1, "40", "40.0 %" },
        { 0, "Triple", "Triple" },
        // Choice names in any case and with spaces around them.
        { 0, "triple", "Triple" },
        { 0, "DOUBLE", "Double" },
        { 0, " Triple ", "Triple" },
        // A number that names no numerator picks the nearest one.
        { 3, "17", "+16" },
        { 3, "99", "+16" },
        { 3, "1e3", "+16" },
        { 3, "8.4", "+8" },
        { 3, "0", "+1" },
        // The decimal comma.
        { 2, "5,5", "+ 5.50 Hz" },
        // Exponents beyond the int range: the number is out of range, not the exponent wrapped.
        { 2, "5e4294967296", "+ 20.00 Hz" },
        { 8, "5e4294967296", "100.0 %" },
        { 3, "5e4294967296", "+16" },
        { 4, "5e4294967296", "16" },
        { 1, "1e-2147483649", "0.0 %" },
        { 8, "2e2147483648", "100.0 %" },
        // Digits of other scripts end the number, whatever the system's wide digit test says:
        // Arabic-Indic one, zero and nines.
        { 8, "\xd9\xa1" "e99999999999", "0.0 %" },
        { 8, "7\xd9\xa0 %", "7.0 %" },
        { 1, "1e999999999\xd9\xa9\xd9\xa9\xd9\xa9", "100.0 %" },
        { 2, "-2\xd9\xa0" "e99999999999 Hz", "- 2.00 Hz" },
    };

    const auto& parameters = instance->getParameters();
    ASSERT_GE (parameters.size(), 9);

    for (const auto& c : cases)
    {
        auto* parameter = parameters[c.index];
        // Only the two conversions run and the parameter itself is not set, so the cases do not
        // depend on their order. fromUTF8 is needed for the typed texts beyond ASCII.
        EXPECT_EQ (parameter->getText (parameter->getValueForText (juce::String::fromUTF8 (c.typed)), 1024), juce::String (c.shown))
            << parameter->getName (100) << " \"" << c.typed << "\"";
    }
}
