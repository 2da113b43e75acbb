#include "parameters/ParameterUnit.h"

#include <gtest/gtest.h>

#include <limits>

using namespace vaskebrin;

namespace
{
struct TextCase
{
    ParameterUnit unit;
    float value;
    const char* expected;
};

const TextCase textCases[] = {
    { ParameterUnit::BipolarHz, 0.0f, "0.00 Hz" },
    { ParameterUnit::BipolarHz, 0.5f, "+ 0.50 Hz" },
    { ParameterUnit::BipolarHz, -0.5f, "- 0.50 Hz" },
    { ParameterUnit::BipolarHz, 0.001f, "+ 0.00 Hz" },
    { ParameterUnit::BipolarHz, -0.001f, "- 0.00 Hz" },
    { ParameterUnit::Hz, 9.99f, "9.99 Hz" },
    { ParameterUnit::Hz, 9.999f, "10.00 Hz" },
    { ParameterUnit::Hz, 10.0f, "10.0 Hz" },
    { ParameterUnit::Hz, 999.9f, "999.9 Hz" },
    { ParameterUnit::Hz, 999.99f, "1000.0 Hz" },
    { ParameterUnit::Hz, 1000.0f, "1.00 kHz" },
    { ParameterUnit::Hz, 2500.0f, "2.50 kHz" },
    { ParameterUnit::Millisecond, 12.34f, "12.3 ms" },
    { ParameterUnit::Millisecond, 49.96f, "50.0 ms" },
    { ParameterUnit::Millisecond, 50.0f, "50 ms" },
    { ParameterUnit::Millisecond, 123.4f, "123 ms" },
    { ParameterUnit::Millisecond, 99.96f, "100 ms" },
    { ParameterUnit::Percent, 50.0f, "50.0 %" },
    { ParameterUnit::Percent, -5.0f, "-5.0 %" },
    { ParameterUnit::BipolarPercent, -25.0f, "- 25.0 %" },
    { ParameterUnit::BipolarPercent, 0.0f, "0.0 %" },
    { ParameterUnit::BipolarPercent, 100.0f, "+ 100.0 %" },
    { ParameterUnit::Decibel, -6.0f, "- 6.0 dB" },
    { ParameterUnit::Decibel, 0.0f, "0.0 dB" },
    { ParameterUnit::Decibel, 0.01f, "+ 0.0 dB" },
    { ParameterUnit::Degree, -90.0f, "90.0 deg" },
    { ParameterUnit::Degree, 30.04f, "30.0 deg" },
    { ParameterUnit::Speed, 0.0f, "stop" },
    { ParameterUnit::Speed, -1.5f, "1.50 rev" },
    { ParameterUnit::Speed, 0.25f, "0.25 fwd" },
    { ParameterUnit::Interpolation, 0.0f, "Lo-Fi" },
    { ParameterUnit::Interpolation, 1.0f, "Vintage" },
    { ParameterUnit::Interpolation, 2.0f, "Modern" },
    { ParameterUnit::Interpolation, 0.5f, "" },
    { ParameterUnit::Interpolation, 3.0f, "" },
    { ParameterUnit::Text, 4.9f, "4" },
    { ParameterUnit::Text, -3.7f, "-3" },
    { ParameterUnit::Text, 16.0f, "16" },
    { ParameterUnit::Text, -0.7f, "0" },
    // Beyond the int range the whole number is still written out, and non-finite values
    // have texts of their own.
    { ParameterUnit::Text, 3.0e9f, "3000000000" },
    { ParameterUnit::Text, -3.0e9f, "-3000000000" },
    { ParameterUnit::Text, 3.4028235e38f, "340282346638528859811704183484516925440" },
    { ParameterUnit::Text, std::numeric_limits<float>::quiet_NaN(), "nan" },
    { ParameterUnit::Text, std::numeric_limits<float>::infinity(), "inf" },
    { ParameterUnit::Text, -std::numeric_limits<float>::infinity(), "-inf" },
};
} // namespace

TEST (ParameterValueText, EveryUnitWritesItsTextWhateverTheLength)
{
    for (const auto& c : textCases)
    {
        const auto text = getValueTextFunction (c.unit);

        for (const auto maximumLength : { 1, 2, 100 })
            EXPECT_EQ (text (c.value, maximumLength), juce::String (c.expected))
                << "unit " << static_cast<int> (c.unit) << ", value " << c.value << ", length " << maximumLength;
    }
}

TEST (ParameterValueText, UnitsSelectTheirNamedFunctions)
{
    EXPECT_EQ (getValueTextFunction (ParameterUnit::Text), &createTextValue);
    EXPECT_EQ (getValueTextFunction (ParameterUnit::Decibel), &createDecibelValue);
    EXPECT_EQ (getValueTextFunction (ParameterUnit::Degree), &createDegreeValue);
    EXPECT_EQ (getValueTextFunction (ParameterUnit::Hz), &createHzValue);
    EXPECT_EQ (getValueTextFunction (ParameterUnit::BipolarHz), &createBipolarHzValue);
    EXPECT_EQ (getValueTextFunction (ParameterUnit::Millisecond), &createMillisecondValue);
    EXPECT_EQ (getValueTextFunction (ParameterUnit::Percent), &createPercentValue);
    EXPECT_EQ (getValueTextFunction (ParameterUnit::BipolarPercent), &createBipolarPercentValue);
    EXPECT_EQ (getValueTextFunction (ParameterUnit::Speed), &createSpeedValue);
    EXPECT_EQ (getValueTextFunction (ParameterUnit::Interpolation), &createInterpolationValue);
}

TEST (ParameterValueText, NumericTextsReadBackAsTheSameText)
{
    // The units whose text is a number with its sign and suffix. The others are not read
    // back: kHz, magnitudes only, directions, names, and "50.0 ms" for a value just under 50.
    const ParameterUnit units[] = { ParameterUnit::Text,
                                    ParameterUnit::Decibel,
                                    ParameterUnit::BipolarHz,
                                    ParameterUnit::Percent,
                                    ParameterUnit::BipolarPercent };

    for (const auto unit : units)
    {
        const auto text = getValueTextFunction (unit);
        const auto read = getValueFromTextFunction (unit);

        // From -146 to 146, and closely around zero, where a value can show as a signed zero.
        for (const auto stepSize : { 0.0073f, 0.0000037f })
            for (int step = -20000; step <= 20000; ++step)
            {
                const auto value = static_cast<float> (step) * stepSize;
                const auto shown = text (value, 100);

                ASSERT_EQ (text (read (shown), 100), shown) << "unit " << static_cast<int> (unit) << ", value " << value;
            }
    }
}
