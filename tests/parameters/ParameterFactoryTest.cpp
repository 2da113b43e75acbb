/*
 * Checks the parameters that the factory functions build, looking at them as a host does, through
 * juce::RangedAudioParameter. A host deals in values normalised to 0 to 1, so the checks go back
 * and forth between that scale, the plain value and the text. The largest test feeds typed text to
 * continuous, integer and choice parameters and turns the normalised result back into a plain
 * value before comparing. The others look at the fixed properties, the default and the texts of a
 * new parameter. Each test builds its own parameters and shares none.
 */
#include "parameters/ParameterFactory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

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
    // The label stays empty because the text already ends in its unit, as in "50.0 %" below; a
    // host that shows the label after the text would otherwise show the unit twice.
    EXPECT_EQ (parameter->getLabel(), "");
    EXPECT_TRUE (parameter->isAutomatable());
    EXPECT_FALSE (parameter->isMetaParameter());
    EXPECT_FALSE (parameter->isOrientationInverted());
    EXPECT_EQ (parameter->getCategory(), juce::AudioProcessorParameter::genericParameter);
    // The quadratic mapping squares the normalised value: 0.5 gives 0.25 of the range, which is
    // 25. The default of 50 is half of the range, so its normalised value is the square root of
    // 0.5, about 0.707.
    EXPECT_FLOAT_EQ (parameter->getDefaultValue(), std::sqrt (0.5f));
    EXPECT_FLOAT_EQ (parameter->convertFrom0to1 (0.5f), 25.0f);
    // Length 1 is far shorter than the text, which must come back whole all the same.
    EXPECT_EQ (parameter->getText (parameter->getDefaultValue(), 1), "50.0 %");

    // An interval of 0 means no snapping and a skew of 1 no bend, so the curve checked above does
    // not come from the range's skew.
    const auto& range = parameter->getNormalisableRange();
    EXPECT_EQ (range.interval, 0.0f);
    EXPECT_EQ (range.skew, 1.0f);
    EXPECT_FALSE (range.symmetricSkew);
}

TEST (ParameterFactory, UnknownMappingBuildsALinearParameter)
{
    // A cast can put a number into the enum that names no mapping, and the factory must still
    // return a parameter. Linear shows in both numbers: 0.25 gives 25 of 100, where a square would
    // give 6.25, and 75 sits at 0.75.
    const auto created = createContinuousParameter (0, "X", "X", { 0.0f, 100.0f }, 75.0f, ParameterUnit::Percent, static_cast<ParameterMapping> (7));
    auto* parameter = &asHostSeesIt (*created);

    EXPECT_FLOAT_EQ (parameter->convertFrom0to1 (0.25f), 25.0f);
    EXPECT_FLOAT_EQ (parameter->getDefaultValue(), 0.75f);
}

TEST (ParameterFactory, TypedTextReadsAsTheNumberItHolds)
{
    juce::StringArray rates;
    for (int numerator = -16; numerator <= 16; ++numerator)
        if (numerator != 0)
            rates.add ((numerator > 0 ? "+" : "") + juce::String (numerator));

    const auto frequency = createContinuousParameter (0, "Frequency", "Frequency", { -20.0f, 20.0f }, 0.5f, ParameterUnit::BipolarHz, ParameterMapping::BipolarCubic);
    const auto stereo = createContinuousParameter (0, "Stereo", "Stereo", { -100.0f, 100.0f }, 0.0f, ParameterUnit::BipolarPercent, ParameterMapping::BipolarQuadratic);
    const auto mix = createContinuousParameter (0, "Mix", "Mix", { 0.0f, 100.0f }, 100.0f, ParameterUnit::Percent, ParameterMapping::Linear);
    const auto denominator = createIntParameter (1, "RateDenominator", "Rate D", { 1, 16 }, 4, ParameterUnit::Text);
    // Zero is left out of the list, so it has 32 entries with "+1" at index 16. The default index
    // 23 is therefore "+8", from 8 + 15.
    const auto numerator = createChoiceParameter (1, "RateNumerator", "Rate N", rates, 23);
    const auto mode = createChoiceParameter (0, "Mode", "Mode", { "Single", "Double", "Triple" }, 1);

    // Rate N's plain value is the choice's index: -16 to -1, then +1 to +16.
    const auto rate = [] (int value) { return static_cast<float> (value < 0 ? value + 16 : value + 15); };
    const std::string fourHundredZeros (400, '0');
    // A 9 and 399 zeros make 9e399, above the largest double of about 1.8e308; with "e-10" added
    // it is 9e389 and still too large.
    const auto fourHundredDigits = "9" + fourHundredZeros.substr (1);
    // The 1 stands at decimal place 401, so the number is 1e-401, far below the smallest double
    // above zero. With "e10" added it is 1e-391, which is still too small.
    const auto tooSmall = "0." + fourHundredZeros + "1";

    struct Case
    {
        // A reference, not a copy: the parameters created above must outlive the table.
        juce::RangedAudioParameter& parameter;
        std::string text;
        // In the parameter's own unit, or the index for a choice, and after clamping: "25" on a
        // range that ends at 20 expects 20.
        float plainValue;
    };

    // The exponents 4294967296 and 2147483648 are 2 to the power 32 and 31, so a 32-bit counter
    // would wrap and could turn a huge number into a small one. A signed zero expects a quarter of
    // the last digit shown: 0.0025 where two decimals show steps of 0.01, 0.025 where one shows
    // steps of 0.1. Some literals are split after a hex escape because the escape would otherwise
    // swallow the "e" and the digits behind it.
    const Case cases[] = {
        // The texts the parameters show, and numbers typed with or without sign, space and unit.
        { *frequency, "- 5.00 Hz", -5.0f },
        { *frequency, "+ 5.00 Hz", 5.0f },
        { *frequency, "-5", -5.0f },
        { *frequency, "-5.00 Hz", -5.0f },
        { *frequency, "5 Hz", 5.0f },
        { *frequency, "  -7.5", -7.5f },
        { *frequency, "0.00 Hz", 0.0f },
        { *frequency, "25", 20.0f },
        { *frequency, "-1e39", -20.0f },
        { *stereo, "- 25.0 %", -25.0f },
        { *stereo, "+ 100.0 %", 100.0f },
        { *mix, "40", 40.0f },
        { *mix, "- 5", 0.0f },
        // A signed zero stands for a value too small to show on that side of zero.
        { *frequency, "+ 0.00 Hz", 0.0025f },
        { *frequency, "- 0.00 Hz", -0.0025f },
        { *stereo, "+ 0.0 %", 0.025f },
        // Text that holds no number keeps the framework's reading, but never reads as NaN.
        { *frequency, "Hz", 0.0f },
        { *frequency, "inf", 20.0f },
        { *mix, "nan", 0.0f },
        { *denominator, "4", 4.0f },
        { *denominator, "+4", 4.0f },
        { *denominator, "+ 12", 12.0f },
        { *denominator, "4.7", 4.0f },
        { *denominator, "1e10", 16.0f },
        { *denominator, "x", 1.0f },
        { *numerator, "+8", rate (8) },
        { *numerator, "8", rate (8) },
        { *numerator, "+ 8", rate (8) },
        { *numerator, "-3", rate (-3) },
        // A number that names no numerator picks the nearest; a tie goes the way its sign points.
        { *numerator, "8.4", rate (8) },
        { *numerator, "8.5", rate (9) },
        { *numerator, "8,6", rate (9) },
        { *numerator, "-8.5", rate (-9) },
        { *numerator, "0", rate (1) },
        { *numerator, "+ 0.00", rate (1) },
        { *numerator, "-0", rate (-1) },
        { *numerator, "0.4", rate (1) },
        { *numerator, "-0.4", rate (-1) },
        { *numerator, "1e-400", rate (1) },
        { *numerator, "17", rate (16) },
        { *numerator, "-99", rate (-16) },
        { *numerator, "1e3", rate (16) },
        { *numerator, "5e4294967296", rate (16) },
        { *numerator, "-" + fourHundredDigits, rate (-16) },
        { *numerator, "+", rate (-16) },
        { *mode, "Triple", 2.0f },
        { *mode, "triple", 2.0f },
        { *mode, "DOUBLE", 1.0f },
        { *mode, " Triple\t", 2.0f },
        { *mode, "Trip", 0.0f },
        { *mode, "3", 0.0f },
        // A decimal comma, and exponents with and without digits.
        { *frequency, "5,5", 5.5f },
        { *frequency, "-5,25 Hz", -5.25f },
        { *frequency, "1,5e1", 15.0f },
        { *frequency, "1.5E-1", 0.15f },
        { *frequency, "1e", 1.0f },
        { *frequency, "5e+", 5.0f },
        { *denominator, "12,9", 12.0f },
        // Out of range by the number's decimal order: overflow reads as the end of the range,
        // underflow as zero, which keeps a sign as a signed zero does.
        { *frequency, "5e4294967296", 20.0f },
        { *frequency, "-5e4294967296", -20.0f },
        { *frequency, "1e-400", 0.0f },
        { *frequency, "-1e-400", -0.0025f },
        { *mix, "5e4294967296", 100.0f },
        { *mix, "2e2147483648", 100.0f },
        { *mix, "1e-2147483649", 0.0f },
        { *mix, tooSmall, 0.0f },
        { *mix, tooSmall + "e10", 0.0f },
        { *mix, fourHundredDigits, 100.0f },
        { *mix, fourHundredDigits + "e-10", 100.0f },
        { *denominator, "5e4294967296", 16.0f },
        { *denominator, "-" + fourHundredDigits, 1.0f },
        // Digits of other scripts end a number like any other character, also where the text
        // goes on to the framework's reader: Arabic-Indic, fullwidth, and U+10030 and U+10031,
        // whose low 16 bits are the codes of '0' and '1'.
        { *mix, "\xd9\xa1" "e99999999999", 0.0f },
        { *mix, "\xef\xbc\x95\xef\xbc\x90 %", 0.0f },
        { *mix, "\xf0\x90\x80\xb1" "e99999999999", 0.0f },
        { *mix, "7\xd9\xa0 %", 7.0f },
        { *mix, "4\xf0\x90\x80\xb0" "e99999999999", 4.0f },
        { *mix, "1e999999999\xd9\xa9\xd9\xa9\xd9\xa9", 100.0f },
        { *mix, "3e\xd9\xa9\xd9\xa9\xd9\xa9\xd9\xa9\xd9\xa9\xd9\xa9\xd9\xa9\xd9\xa9\xd9\xa9\xd9\xa9", 3.0f },
        { *frequency, "-2\xd9\xa0" "e99999999999 Hz", -2.0f },
        { *denominator, "\xd9\xa1\xd9\xa2", 1.0f },
    };

    for (const auto& c : cases)
    {
        auto& parameter = asHostSeesIt (c.parameter);
        // getValueForText gives a normalised value, so it goes through the parameter's mapping to
        // become comparable: "5 Hz" turns into a position between 0 and 1 and then into 5 again.
        const auto plainValue = parameter.convertFrom0to1 (parameter.getValueForText (juce::String (c.text)));

        // The way through the mapping and back rounds floats, so the tolerance grows with the
        // value, to 0.002 at 20. Near zero it is 0.0001, small enough to tell 0.0025 from 0 and
        // from -0.0025.
        EXPECT_NEAR (plainValue, c.plainValue, 1.0e-4f * std::max (1.0f, std::abs (c.plainValue)))
            << parameter.getParameterID() << " \"" << c.text.substr (0, 80) << "\"";
    }
}

TEST (ParameterFactory, IntParameterTextGoesThroughTheUnit)
{
    const auto created = createIntParameter (1, "RateDenominator", "Rate D", { 1, 16 }, 4, ParameterUnit::Text);
    auto* parameter = &asHostSeesIt (*created);

    EXPECT_EQ (parameter->getVersionHint(), 1);
    EXPECT_EQ (created->getRange(), juce::Range<int> (1, 16));
    EXPECT_EQ (created->get(), 4);
    EXPECT_EQ (parameter->getLabel(), "");
    // Normalised 1 is the end of the range, 16, written whole although the length asked for is 1.
    // The default 4 lies at 3/15, which is 0.2, and has to come back as exactly "4".
    EXPECT_EQ (parameter->getText (1.0f, 1), "16");
    EXPECT_EQ (parameter->getText (parameter->getDefaultValue(), 0), "4");
}

TEST (ParameterFactory, ChoiceAndBoolParametersKeepTheFrameworksTexts)
{
    const auto choice = createChoiceParameter (0, "Mode", "Mode", { "Single", "Double", "Triple" }, 1);
    EXPECT_EQ (choice->getIndex(), 1);
    EXPECT_EQ (choice->getCurrentValueAsText(), "Double");
    // Three choices have the indexes 0 to 2, so normalised 1 is index 2, and its text is not cut
    // to 3 characters.
    EXPECT_EQ (asHostSeesIt (*choice).getText (1.0f, 3), "Triple");

    const auto toggle = createBoolParameter (1, "Sync", "Sync", false);
    EXPECT_EQ (toggle->getVersionHint(), 1);
    EXPECT_FALSE (toggle->get());
    EXPECT_EQ (asHostSeesIt (*toggle).getText (0.0f, 10), "Off");
    EXPECT_EQ (asHostSeesIt (*toggle).getText (1.0f, 10), "On");
}
