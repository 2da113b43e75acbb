#include "presets/StoredNumberText.h"

namespace vaskebrin
{
namespace
{
constexpr int maximumExponentDigits = 9;

bool isDigit (juce::juce_wchar character) noexcept { return character >= '0' && character <= '9'; }
} // namespace

juce::String vaskebrinLimitExponentDigits (const juce::String& text)
{
    // Follows the framework's reader up to the exponent: spaces, a sign, digits with one point.
    auto character = text.getCharPointer().findEndOfWhitespace();

    if (*character == '-' || *character == '+')
        ++character;

    const auto mantissa = character;

    while (isDigit (*character))
        ++character;

    if (*character == '.')
        ++character;

    while (isDigit (*character))
        ++character;

    // Without a digit the reader stops before the exponent.
    const auto mantissaLength = character.getAddress() - mantissa.getAddress();

    if (mantissaLength == (*mantissa == '.' ? 1 : 0) || (*character != 'e' && *character != 'E'))
        return text;

    ++character;

    if (*character == '-' || *character == '+')
        ++character;

    while (*character == '0')
        ++character;

    const auto digits = character;

    while (isDigit (*character))
        ++character;

    if (character.getAddress() - digits.getAddress() <= maximumExponentDigits)
        return text;

    // Copied by their ends: a text from a file need not be valid UTF-8, and the framework sizes a
    // copy from a single pointer by decoding it, which comes out short for such bytes.
    return juce::String (text.getCharPointer(), digits) + juce::String::repeatedString ("9", maximumExponentDigits)
           + juce::String (character, text.getCharPointer().findTerminatingNull());
}
} // namespace vaskebrin
