#include "parameters/ParameterFactory.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace vaskebrin;

namespace
{
// The framework keeps the overrides private; hosts reach them through the base.
juce::RangedAudioParameter& asHostSeesIt (juce::RangedAudioParameter& parameter) { return parameter; }
} // namespace

TEST (ParameterFactory, ContinuousParameterUsesTheMappingAndTheUnit)
{
    const auto created = createContinuousParameter (3, "Level", "Level", { 0.0f, 100.0f }, 50.0f, ParameterUnit::Percent, ParameterMapping::Quadratic);
    auto* parameter = &asHostSeesIt (*created);

    EXPECT_EQ (parameter->getParameterID(), "Level");
    EXPECT_EQ (parameter->getVersionHint(), 3);
    EXPECT_EQ (parameter->getName (100), "Level");
    EXPECT_EQ (parameter->getLabel(), "");
    EXPECT_TRUE (parameter->isAutomatable());
    EXPECT_FALSE (parameter->isMetaParameter());
    EXPECT_FALSE (parameter->isOrientationInverted());
    EXPECT_EQ (parameter->getCategory(), juce::AudioProcessorParameter::genericParameter);
    EXPECT_FLOAT_EQ (parameter->getDefaultValue(), std::sqrt (0.5f));
    EXPECT_FLOAT_EQ (parameter->convertFrom0to1 (0.5f), 25.0f);
    EXPECT_EQ (parameter->getText (parameter->getDefaultValue(), 1), "50.0 %");

    const auto& range = parameter->getNormalisableRange();
    EXPECT_EQ (range.interval, 0.0f);
    EXPECT_EQ (range.skew, 1.0f);
    EXPECT_FALSE (range.symmetricSkew);
}

TEST (ParameterFactory, UnknownMappingBuildsALinearParameter)
{
    const auto created = createContinuousParameter (0, "X", "X", { 0.0f, 100.0f }, 75.0f, ParameterUnit::Percent, static_cast<ParameterMapping> (7));
    auto* parameter = &asHostSeesIt (*created);

    EXPECT_FLOAT_EQ (parameter->convertFrom0to1 (0.25f), 25.0f);
    EXPECT_FLOAT_EQ (parameter->getDefaultValue(), 0.75f);
}

TEST (ParameterFactory, TypedTextIsReadByTheFrameworksDefaultConversion)
{
    const auto created = createContinuousParameter (0, "Mix", "Mix", { 0.0f, 100.0f }, 100.0f, ParameterUnit::Percent, ParameterMapping::Linear);

    EXPECT_FLOAT_EQ (asHostSeesIt (*created).getValueForText ("40"), 0.4f);
}

TEST (ParameterFactory, IntParameterTextGoesThroughTheUnit)
{
    const auto created = createIntParameter (1, "RateDenominator", "Rate D", { 1, 16 }, 4, ParameterUnit::Text);
    auto* parameter = &asHostSeesIt (*created);

    EXPECT_EQ (parameter->getVersionHint(), 1);
    EXPECT_EQ (created->getRange(), juce::Range<int> (1, 16));
    EXPECT_EQ (created->get(), 4);
    EXPECT_EQ (parameter->getLabel(), "");
    EXPECT_EQ (parameter->getText (1.0f, 1), "16");
    EXPECT_EQ (parameter->getText (parameter->getDefaultValue(), 0), "4");
}

TEST (ParameterFactory, ChoiceAndBoolParametersKeepTheFrameworksTexts)
{
    const auto choice = createChoiceParameter (0, "Mode", "Mode", { "Single", "Double", "Triple" }, 1);
    EXPECT_EQ (choice->getIndex(), 1);
    EXPECT_EQ (choice->getCurrentValueAsText(), "Double");
    EXPECT_EQ (asHostSeesIt (*choice).getText (1.0f, 3), "Triple");

    const auto toggle = createBoolParameter (1, "Sync", "Sync", false);
    EXPECT_EQ (toggle->getVersionHint(), 1);
    EXPECT_FALSE (toggle->get());
    EXPECT_EQ (asHostSeesIt (*toggle).getText (0.0f, 10), "Off");
    EXPECT_EQ (asHostSeesIt (*toggle).getText (1.0f, 10), "On");
}
