/*
 * Checks how plain parameter values become text and how text becomes a number again.
 * getValueTextFunction picks a writer by unit and getValueFromTextFunction the matching reader. A
 * table pins the exact texts, and a sweep of values confirms that writing, reading and writing
 * again ends at the same text. The number reader vaskebrinReadNumber is then checked by itself, on
 * typed input with long runs of digits, huge exponents or no number at all.
 */
#include "parameters/ParameterUnit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

using namespace vaskebrin;

namespace
{
struct TextCase
{
    ParameterUnit unit;
    float value;
    const char* expected;
};

// The form is chosen before rounding: 9.999 is below 10 and keeps two decimals, which print as
// "10.00 Hz", while 10 itself has one; likewise 999.99 stays in Hz and 49.96 ms keeps its decimal.
// A bipolar sign also comes from the unrounded value, so 0.001 shows as "+ 0.00 Hz" but exact zero
// has no sign. Degree drops the sign and Speed turns it into a word. Text cuts toward zero, so
// -0.7 gives "0" without a minus. Interpolation names exact values, and 0.5 gives an empty text.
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

        // Lengths 1 and 2 are shorter than many of the texts, so any cutting would show; 100
        // leaves room for the longest, which has 39 digits.
        for (const auto maximumLength : { 1, 2, 100 })
            EXPECT_EQ (text (c.value, maximumLength), juce::String (c.expected))
                << "unit " << static_cast<int> (c.unit) << ", value " << c.value << ", length " << maximumLength;
    }
}

TEST (ParameterValueText, UnitsSelectTheirNamedFunctions)
{
    // These comparisons need a selector whose result compares with a plain function pointer;
    // returning a std::function would no longer compile here. The table of texts cannot replace
    // this test, since two functions might agree on the values listed there.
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
                // The step is multiplied and not summed up, so rounding errors do not build up
                // over 40001 steps. The small step size reaches 0.074 on either side, past 0.005
                // and 0.05, where texts with two decimals and with one stop showing zero.
                const auto value = static_cast<float> (step) * stepSize;
                const auto shown = text (value, 100);

                // Texts are compared, not values, because writing rounds: -0.0073 shows as "- 0.01
                // Hz" and reads back as -0.01, which shows the same text. ASSERT ends the test at
                // the first mismatch, as a broken reader could otherwise report up to 400010
                // failures.
                ASSERT_EQ (text (read (shown), 100), shown) << "unit " << static_cast<int> (unit) << ", value " << value;
            }
    }
}

TEST (ParameterValueText, TypedNumbersReadAsTheNearestDouble)
{
    // A number beyond the range of a double is expected as this finite limit with its sign, not as
    // infinity.
    constexpr auto largest = std::numeric_limits<double>::max();
    const std::string fourHundredZeros (400, '0');
    const auto fourHundredDigits = "9" + fourHundredZeros.substr (1);
    // Exactly halfway between 1 and the next double, which rounds to even, to 1.
    const std::string halfwayAboveOne = "1.00000000000000011102230246251565404236316680908203125";
    // The halfway number is 1 plus 2 to the power -53 and has 53 decimals. 900 more zeros keep it
    // a tie, and a 1 after them, at decimal 954, lifts it just above, so the result must be the
    // next double. A reader that drops digits past some length would return 1 instead.
    const auto farBeyond = std::string (900, '0');

    struct NumberCase
    {
        std::string text;
        // Empty means that no number begins the text, which is not the same as a number that reads
        // as 0.
        std::optional<double> number;
    };

    // 1.7976931348623157e308 is the largest double, and the number ending in 59 lies more than
    // half a step above it, so it overflows to the same limit. A blank may follow the sign but not
    // the comma: "- 5,25 Hz" is a number and ", 5" is none.
    const NumberCase cases[] = {
        { "5,5", 5.5 },
        { "- 5,25 Hz", -5.25 },
        { "1,5e2", 150.0 },
        { ",5", 0.5 },
        { "00012.5", 12.5 },
        { "0.5E1", 5.0 },
        // An exponent without digits is not part of the number.
        { "1e", 1.0 },
        { "5e+", 5.0 },
        { "5e-x", 5.0 },
        { "0e99999999999", 0.0 },
        // Out of range by the number's decimal order, whatever the sign of its exponent.
        { "5e4294967296", largest },
        { "-5e4294967296", -largest },
        { "2e2147483648", largest },
        { "1e-2147483649", 0.0 },
        { "1e-400", 0.0 },
        { "0." + fourHundredZeros + "1", 0.0 },
        { "0." + fourHundredZeros + "1e10", 0.0 },
        { fourHundredDigits, largest },
        { fourHundredDigits + "e-10", largest },
        { "1.7976931348623159e308", largest },
        { "1.7976931348623157e308", largest },
        { "4.9e-324", std::numeric_limits<double>::denorm_min() },
        // Rounded from every digit typed, however many.
        { halfwayAboveOne, 1.0 },
        { halfwayAboveOne + farBeyond, 1.0 },
        { halfwayAboveOne + farBeyond + "1", std::nextafter (1.0, 2.0) },
        // No digits where the number would begin.
        { "", std::nullopt },
        { "e5", std::nullopt },
        { ".e5", std::nullopt },
        { ", 5", std::nullopt },
        { "+-5", std::nullopt },
        { "nan", std::nullopt },
        { "-inf", std::nullopt },
        // Only ASCII digits count: here an Arabic-Indic one and zero.
        { "\xd9\xa1", std::nullopt },
        { "2\xd9\xa0" "e5", 2.0 },
    };

    // The comparison is exact, with no tolerance, and an empty optional equals only another empty
    // one, so a 0 returned for "nan" would fail.
    for (const auto& c : cases)
        EXPECT_EQ (vaskebrinReadNumber (juce::String (c.text)), c.number) << c.text.substr (0, 80);

    // Too small for a double, a number keeps its sign.
    const auto negativeZero = vaskebrinReadNumber ("-1e-400");
    // A failure has to stop the test here, because reading an empty optional is undefined.
    ASSERT_TRUE (negativeZero.has_value());
    // The sign bit is asked for because -0.0 == 0.0 holds, so the comparisons in the table cannot
    // see the sign of a zero.
    EXPECT_TRUE (std::signbit (*negativeZero));
}
