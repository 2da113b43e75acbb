#include "parameters/ParameterUnit.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>
#include <system_error>

namespace vaskebrin
{
namespace
{
juce::String fixed (float value, int decimals)
{
    return juce::String (static_cast<double> (value), decimals);
}

// The sign is decided on the unrounded value, so 0.001 still reads "+ 0.00".
juce::String signPrefix (float value)
{
    if (value < 0.0f)
        return "- ";

    if (value > 0.0f)
        return "+ ";

    return {};
}

// Digits beyond these cannot change the double a number rounds to, as its halfway points have
// at most 767 significant digits; a non-zero one among them can only lift the number off such a
// point, so a single '1' stands in for all of them.
constexpr int maximumSignificantDigits = 800;

// Decimal orders and exponents this far out are far beyond the double range: counting stops
// there instead of overflowing.
constexpr int orderLimit = 100000;

bool isDecimalDigit (juce::juce_wchar character) noexcept { return character >= '0' && character <= '9'; }

// Many users type a comma for the decimal point.
bool isDecimalPoint (juce::juce_wchar character) noexcept { return character == '.' || character == ','; }

// The number is written out again as 0.<significant digits>e<decimal order> for std::from_chars,
// which reports a number beyond the double range where the framework's reader overflows an int
// on a long exponent. The order alone tells overflow from underflow.
double readMagnitude (juce::String::CharPointerType character) noexcept
{
    char text[maximumSignificantDigits + 16] = { '0', '.' };
    auto* const firstDigit = text + 2;
    auto* write = firstDigit;
    auto droppedNonZeroDigit = false;
    auto order = 0;

    const auto addDigit = [&] (juce::juce_wchar digit, bool afterPoint)
    {
        if (write == firstDigit && digit == '0')
        {
            if (afterPoint)
                order = std::max (order - 1, -orderLimit);

            return;
        }

        if (! afterPoint)
            order = std::min (order + 1, orderLimit);

        if (write < firstDigit + maximumSignificantDigits)
            *write++ = static_cast<char> (digit);
        else
            droppedNonZeroDigit = droppedNonZeroDigit || digit != '0';
    };

    for (; isDecimalDigit (*character); ++character)
        addDigit (*character, false);

    if (isDecimalPoint (*character))
        for (++character; isDecimalDigit (*character); ++character)
            addDigit (*character, true);

    // An exponent without digits ("1e", "5e+") adds nothing, as the framework's reading has it.
    if (*character == 'e' || *character == 'E')
    {
        ++character;
        const auto negativeExponent = *character == '-';

        if (*character == '-' || *character == '+')
            ++character;

        auto exponent = 0;

        for (; isDecimalDigit (*character); ++character)
            exponent = std::min (exponent * 10 + static_cast<int> (*character - '0'), orderLimit);

        order = juce::jlimit (-orderLimit, orderLimit, order + (negativeExponent ? -exponent : exponent));
    }

    if (write == firstDigit)
        return 0.0;

    if (droppedNonZeroDigit)
        *write++ = '1';

    *write++ = 'e';
    write = std::to_chars (write, std::end (text), order).ptr;

    auto magnitude = 0.0;

    if (std::from_chars (text, write, magnitude).ec == std::errc::result_out_of_range)
        return order > 0 ? std::numeric_limits<double>::max() : 0.0;

    return magnitude;
}

struct TypedNumber
{
    double magnitude = 0.0;
    bool negative = false;
    bool hasSign = false;
};

std::optional<TypedNumber> readTypedNumber (const juce::String& text) noexcept
{
    TypedNumber number;
    auto character = text.getCharPointer().findEndOfWhitespace();

    if (*character == '-' || *character == '+')
    {
        number.negative = *character == '-';
        number.hasSign = true;
        character = (character + 1).findEndOfWhitespace();
    }

    // Digits must follow: the framework's reading would also take "nan" and "inf". From a text
    // that does not begin so, it reads no digits either, so such texts are left to it.
    if (! (isDecimalDigit (*character) || (isDecimalPoint (*character) && isDecimalDigit (character[1]))))
        return std::nullopt;

    number.magnitude = readMagnitude (character);
    return number;
}

float readPlainValue (const juce::String& text)
{
    // Kept within the float range, beyond which the conversion is undefined.
    if (const auto number = vaskebrinReadNumber (text))
        return static_cast<float> (juce::jlimit<double> (std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max(), *number));

    // The framework reads "nan" as a value that no parameter can take.
    const auto value = text.getFloatValue();
    return std::isnan (value) ? 0.0f : value;
}

// The signed units write a value too small to show as "+ 0.00" or "- 0.00", so a signed zero
// reads as a quarter of the last shown digit on that side: it shows the same text again.
float readSignedValue (const juce::String& text, float lastShownDigit)
{
    if (const auto number = readTypedNumber (text); number && number->hasSign && number->magnitude == 0.0)
        return (number->negative ? -0.25f : 0.25f) * lastShownDigit;

    return readPlainValue (text);
}

float readOneDecimalSignedValue (const juce::String& text) { return readSignedValue (text, 0.1f); }
float readTwoDecimalSignedValue (const juce::String& text) { return readSignedValue (text, 0.01f); }
} // namespace

juce::String createTextValue (float value, int)
{
    if (std::isnan (value))
        return "nan";

    if (std::isinf (value))
        return value < 0.0f ? "-inf" : "inf";

    // Written from the float itself: converting to int is undefined beyond the int range.
    // Adding zero turns the -0 of a value such as -0.5 into 0.
    const auto whole = std::trunc (value) + 0.0f;
    char digits[48];
    const auto written = std::to_chars (std::begin (digits), std::end (digits), whole, std::chars_format::fixed, 0);
    return juce::String (digits, static_cast<size_t> (written.ptr - digits));
}

juce::String createDecibelValue (float value, int)
{
    return signPrefix (value) + fixed (std::abs (value), 1) + " dB";
}

juce::String createDegreeValue (float value, int)
{
    return fixed (std::abs (value), 1) + " deg";
}

juce::String createHzValue (float value, int)
{
    if (value >= 1000.0f)
        return fixed (value * 0.001f, 2) + " kHz";

    return fixed (value, value < 10.0f ? 2 : 1) + " Hz";
}

juce::String createBipolarHzValue (float value, int)
{
    return signPrefix (value) + fixed (std::abs (value), 2) + " Hz";
}

juce::String createMillisecondValue (float value, int)
{
    auto text = fixed (value, 1);

    if (value >= 50.0f)
        text = text.dropLastCharacters (2);

    return text + " ms";
}

juce::String createPercentValue (float value, int)
{
    return fixed (value, 1) + " %";
}

juce::String createBipolarPercentValue (float value, int)
{
    return signPrefix (value) + fixed (std::abs (value), 1) + " %";
}

juce::String createSpeedValue (float value, int)
{
    if (value < 0.0f)
        return fixed (std::abs (value), 2) + " rev";

    if (value > 0.0f)
        return fixed (std::abs (value), 2) + " fwd";

    return "stop";
}

juce::String createInterpolationValue (float value, int)
{
    if (value == 0.0f)
        return "Lo-Fi";

    if (value == 1.0f)
        return "Vintage";

    if (value == 2.0f)
        return "Modern";

    return {};
}

ValueTextFunction getValueTextFunction (ParameterUnit unit) noexcept
{
    switch (unit)
    {
        case ParameterUnit::Decibel:        return createDecibelValue;
        case ParameterUnit::Degree:         return createDegreeValue;
        case ParameterUnit::Hz:             return createHzValue;
        case ParameterUnit::BipolarHz:      return createBipolarHzValue;
        case ParameterUnit::Millisecond:    return createMillisecondValue;
        case ParameterUnit::Percent:        return createPercentValue;
        case ParameterUnit::BipolarPercent: return createBipolarPercentValue;
        case ParameterUnit::Speed:          return createSpeedValue;
        case ParameterUnit::Interpolation:  return createInterpolationValue;
        case ParameterUnit::Text:           break;
    }

    return createTextValue;
}

std::optional<double> vaskebrinReadNumber (const juce::String& text) noexcept
{
    if (const auto number = readTypedNumber (text))
        return number->negative ? -number->magnitude : number->magnitude;

    return std::nullopt;
}

ValueFromTextFunction getValueFromTextFunction (ParameterUnit unit) noexcept
{
    switch (unit)
    {
        case ParameterUnit::Decibel:
        case ParameterUnit::BipolarPercent: return readOneDecimalSignedValue;
        case ParameterUnit::BipolarHz:      return readTwoDecimalSignedValue;
        case ParameterUnit::Text:
        case ParameterUnit::Degree:
        case ParameterUnit::Hz:
        case ParameterUnit::Millisecond:
        case ParameterUnit::Percent:
        case ParameterUnit::Speed:
        case ParameterUnit::Interpolation:  break;
    }

    return readPlainValue;
}
} // namespace vaskebrin
