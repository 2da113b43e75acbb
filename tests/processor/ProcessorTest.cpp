/*
 * Checks what a freshly built processor reports to a host: parameters, texts, programs and bus
 * layouts. The expected parameter values sit in one table whose row order is the host's parameter
 * order, and the first test walks the table and the processor's own list side by side. The fixture
 * gives each test a new processor within a temporary home, while the lifetime tests at the end
 * build theirs in the test body. No audio is processed, so tempo and preset path are expected at
 * their starting values.
 */
#include "processor/ParameterIdentifiers.h"
#include "processor/ProductConstants.h"
#include "processor/VaskebrinTemplateAudioProcessor.h"
#include "support/TemporaryHome.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace vaskebrin;

namespace
{
enum class Kind
{
    Choice,
    Float,
    Int,
    Bool
};

// The identifier is held by reference, so the constant it binds to must live as long as the table.
// The default is stored twice, in the parameter's own units and on the host's scale of 0 to 1, and
// a change of range or curve can affect either.
struct LayoutRow
{
    const juce::String& identifier;
    const char* name;
    Kind kind;
    float start, end, defaultValue, normalisedDefault;
    const char* defaultText;
    int versionHint;
};

// The normalised defaults follow from each curve. Rate N is index 23 of 0 to 31, 7 past "+1" at
// index 16, so it reads "+8". Rate D is (4 - 1) / 15. Frequency is cubic about its centre: cbrt
// (1/40) cubed times 20 gives 0.5 Hz. Level is a square: sqrt (0.5) squared times 100 gives 50 %.
const LayoutRow layout[] = {
    { kParameter_Mode, "Mode", Kind::Choice, 0, 2, 1, 0.5f, "Double", 0 },
    { kParameter_Feedback, "Feedback", Kind::Float, 0, 100, 75, 0.75f, "75.0 %", 0 },
    { kParameter_Frequency, "Frequency", Kind::Float, -20, 20, 0.5f, 0.5f + 0.5f * std::cbrt (1.0f / 40.0f), "+ 0.50 Hz", 0 },
    { kParameter_RateN, "Rate N", Kind::Choice, 0, 31, 23, 23.0f / 31.0f, "+8", 1 },
    { kParameter_RateD, "Rate D", Kind::Int, 1, 16, 4, 3.0f / 15.0f, "4", 1 },
    { kParameter_Sync, "Sync", Kind::Bool, 0, 1, 0, 0, "Off", 1 },
    { kParameter_Stereo, "Stereo", Kind::Float, -100, 100, 0, 0.5f, "0.0 %", 0 },
    { kParameter_Level, "Level", Kind::Float, 0, 100, 50, std::sqrt (0.5f), "50.0 %", 0 },
    { kParameter_Mix, "Mix", Kind::Float, 0, 100, 100, 1, "100.0 %", 0 },
};

// The three types are siblings in JUCE, so the order of the casts does not matter. What matches
// none of them counts as Float, even a null pointer, so the caller rules out null first.
Kind kindOf (juce::AudioProcessorParameter* parameter)
{
    if (dynamic_cast<juce::AudioParameterChoice*> (parameter) != nullptr)
        return Kind::Choice;

    if (dynamic_cast<juce::AudioParameterInt*> (parameter) != nullptr)
        return Kind::Int;

    if (dynamic_cast<juce::AudioParameterBool*> (parameter) != nullptr)
        return Kind::Bool;

    return Kind::Float;
}

class ProcessorTest : public testing::Test
{
protected:
    // Members are built in this order and destroyed in reverse, so the temporary home is there for
    // the processor's whole life.
    test::TemporaryHome home;
    VaskebrinTemplateAudioProcessor processor;
};
} // namespace

TEST_F (ProcessorTest, ListsTheNineParametersInHostOrder)
{
    const auto& hostParameters = processor.getParameters();
    // This has to stop the test on a mismatch: the loop runs to the host's count, and a longer
    // list would read past the end of the table.
    ASSERT_EQ (hostParameters.size(), static_cast<int> (std::size (layout)));

    for (int index = 0; index < hostParameters.size(); ++index)
    {
        const auto& row = layout[index];
        auto* parameter = dynamic_cast<juce::RangedAudioParameter*> (hostParameters[index]);
        ASSERT_NE (parameter, nullptr);
        SCOPED_TRACE (row.identifier);

        EXPECT_EQ (parameter->getParameterID(), row.identifier);
        EXPECT_EQ (parameter->getParameterIndex(), index);
        EXPECT_EQ (parameter->getName (100), row.name);
        EXPECT_EQ (kindOf (parameter), row.kind);
        EXPECT_EQ (parameter->getVersionHint(), row.versionHint);
        EXPECT_EQ (parameter->getNormalisableRange().start, row.start);
        EXPECT_EQ (parameter->getNormalisableRange().end, row.end);
        EXPECT_NEAR (parameter->convertFrom0to1 (parameter->getDefaultValue()), row.defaultValue, 1.0e-5f);
        EXPECT_NEAR (parameter->getDefaultValue(), row.normalisedDefault, 1.0e-6f);
        EXPECT_NEAR (parameter->getValue(), row.normalisedDefault, 1.0e-6f);
        EXPECT_EQ (parameter->getCurrentValueAsText(), row.defaultText);
        EXPECT_EQ (parameter->getLabel(), "");
        EXPECT_TRUE (parameter->isAutomatable());
        EXPECT_EQ (processor.parameters.getParameter (row.identifier), parameter);
    }
}

TEST_F (ProcessorTest, ParameterCurvesAndChoicesAreTheProducts)
{
    auto* frequency = processor.parameters.getParameter (kParameter_Frequency);
    // 0.75 is halfway from the centre to the top, and 0.5 cubed times 20 is 2.5; a linear range
    // would give 10.
    EXPECT_NEAR (frequency->convertFrom0to1 (0.75f), 2.5f, 1.0e-5f);

    auto* stereo = processor.parameters.getParameter (kParameter_Stereo);
    // 0.25 is halfway from the centre to the lower end, and the curve squares that distance: 0.5
    // squared times 100 is 25, below zero. A linear range would give -50.
    EXPECT_NEAR (stereo->convertFrom0to1 (0.25f), -25.0f, 1.0e-4f);

    auto* rateNumerator = dynamic_cast<juce::AudioParameterChoice*> (processor.parameters.getParameter (kParameter_RateN));
    ASSERT_NE (rateNumerator, nullptr);
    ASSERT_EQ (rateNumerator->choices.size(), 32);
    // No choice is 0, so a negative n sits at index n + 16 and a positive n at n + 15.
    EXPECT_EQ (rateNumerator->choices[0], "-16");
    EXPECT_EQ (rateNumerator->choices[15], "-1");
    EXPECT_EQ (rateNumerator->choices[16], "+1");
    EXPECT_EQ (rateNumerator->choices[31], "+16");

    auto* mode = dynamic_cast<juce::AudioParameterChoice*> (processor.parameters.getParameter (kParameter_Mode));
    ASSERT_NE (mode, nullptr);
    EXPECT_EQ (mode->choices, juce::StringArray ({ "Single", "Double", "Triple" }));
}

TEST_F (ProcessorTest, StartsWithTheProductsDefaults)
{
    EXPECT_EQ (processor.tempo.load(), 120.0f);
    EXPECT_EQ (processor.parameters.state.getType().toString(), "Parameters");
    EXPECT_EQ (processor.getParameters()[3], processor.parameters.getParameter (kParameter_RateN));
    EXPECT_EQ (processor.presetManager.getCurrentPresetPath(), kDefaultPresetPath);
}

TEST_F (ProcessorTest, ReportsItsNameTailMidiAndEditor)
{
    EXPECT_EQ (processor.getName(), "Kelvo v2");
    EXPECT_EQ (processor.getTailLengthSeconds(), 300.0);
    EXPECT_FALSE (processor.acceptsMidi());
    EXPECT_FALSE (processor.producesMidi());
    EXPECT_FALSE (processor.isMidiEffect());
    EXPECT_TRUE (processor.hasEditor());
    EXPECT_FALSE (processor.supportsDoublePrecisionProcessing());
    EXPECT_EQ (processor.getBypassParameter(), nullptr);
}

TEST_F (ProcessorTest, HasOneFixedProgramWithoutAName)
{
    EXPECT_EQ (processor.getNumPrograms(), 1);
    EXPECT_EQ (processor.getCurrentProgram(), 0);
    EXPECT_EQ (processor.getProgramName (0), "");
    EXPECT_EQ (processor.getProgramName (5), "");

    processor.setCurrentProgram (3);
    EXPECT_EQ (processor.getCurrentProgram(), 0);

    processor.changeProgramName (0, "Anything");
    EXPECT_EQ (processor.getProgramName (0), "");
}

TEST_F (ProcessorTest, DeclaresStereoInAndOutByDefault)
{
    // The counts are asserted because getBus returns null for a bus that does not exist, and its
    // result is dereferenced below.
    ASSERT_EQ (processor.getBusCount (true), 1);
    ASSERT_EQ (processor.getBusCount (false), 1);
    EXPECT_EQ (processor.getBus (true, 0)->getName(), "Input");
    EXPECT_EQ (processor.getBus (false, 0)->getName(), "Output");
    EXPECT_EQ (processor.getChannelLayoutOfBus (true, 0), juce::AudioChannelSet::stereo());
    EXPECT_EQ (processor.getChannelLayoutOfBus (false, 0), juce::AudioChannelSet::stereo());
    EXPECT_FALSE (processor.canAddBus (true));
    EXPECT_FALSE (processor.canRemoveBus (false));
}

TEST_F (ProcessorTest, AcceptsOnlyMonoToMonoMonoToStereoAndStereoToStereo)
{
    using Set = juce::AudioChannelSet;

    struct LayoutCase
    {
        const char* description;
        juce::Array<Set> inputs, outputs;
        bool supported;
    };

    // The channel set decides, not the number of channels: one discrete channel is refused where
    // mono passes. An empty list means a side without buses, refused just like a disabled bus. In
    // the last case the first bus on each side is enough, whatever follows it.
    const LayoutCase cases[] = {
        { "mono to mono", { Set::mono() }, { Set::mono() }, true },
        { "mono to stereo", { Set::mono() }, { Set::stereo() }, true },
        { "stereo to stereo", { Set::stereo() }, { Set::stereo() }, true },
        { "stereo to mono", { Set::stereo() }, { Set::mono() }, false },
        { "disabled input", { Set::disabled() }, { Set::stereo() }, false },
        { "disabled output", { Set::mono() }, { Set::disabled() }, false },
        { "no input bus", {}, { Set::stereo() }, false },
        { "no output bus", { Set::stereo() }, {}, false },
        { "5.1 input", { Set::create5point1() }, { Set::create5point1() }, false },
        { "stereo to 5.1", { Set::stereo() }, { Set::create5point1() }, false },
        { "a discrete channel that is not the centre", { Set::discreteChannels (1) }, { Set::mono() }, false },
        { "mono to a discrete channel", { Set::mono() }, { Set::discreteChannels (1) }, false },
        { "extra buses are not examined", { Set::mono(), Set::create5point1() }, { Set::stereo(), Set::quadraphonic() }, true },
    };

    for (const auto& c : cases)
    {
        juce::AudioProcessor::BusesLayout proposed;
        proposed.inputBuses = c.inputs;
        proposed.outputBuses = c.outputs;
        EXPECT_EQ (processor.isBusesLayoutSupported (proposed), c.supported) << c.description;
    }
}

TEST_F (ProcessorTest, HostResetOnlyRequestsAResetAndTouchesNothingElse)
{
    auto* feedback = processor.parameters.getParameter (kParameter_Feedback);
    // The value is normalised, and 0.2 differs from the default of 0.75, so a reset that restored
    // defaults would show.
    feedback->setValueNotifyingHost (0.2f);

    processor.reset();

    EXPECT_FLOAT_EQ (feedback->getValue(), 0.2f);
    EXPECT_EQ (processor.tempo.load(), 120.0f);
    EXPECT_EQ (processor.presetManager.getCurrentPresetPath(), kDefaultPresetPath);
}

TEST (ProcessorLifetime, ConstructingAndDestroyingTouchesNoFile)
{
    // The home has to exist before the first processor, so that a file written during
    // construction, reset or destruction would turn up in its listing.
    const test::TemporaryHome home;

    for (int i = 0; i < 3; ++i)
    {
        auto processor = std::make_unique<VaskebrinTemplateAudioProcessor>();
        processor->reset();
    }

    EXPECT_EQ (home.listContents(), juce::StringArray());
}

TEST (ProcessorLifetime, FactoryHookMakesAProcessor)
{
    const test::TemporaryHome home;
    const std::unique_ptr<juce::AudioProcessor> processor (createPluginFilter());

    EXPECT_NE (dynamic_cast<VaskebrinTemplateAudioProcessor*> (processor.get()), nullptr);
}
