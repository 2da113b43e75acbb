#include "presets/WrittenFormSize.h"

namespace vaskebrin
{
namespace
{
// The writer breaks long lines by the position it reports, so it counts as a real stream would.
class ByteCounter final : public juce::OutputStream
{
public:
    void flush() override {}

    bool setPosition (juce::int64) override { return false; }

    juce::int64 getPosition() override { return count; }

    bool write (const void*, size_t numBytes) override
    {
        count += static_cast<juce::int64> (numBytes);
        return true;
    }

private:
    juce::int64 count = 0;
};

size_t countWritten (const juce::XmlElement& document, const juce::XmlElement::TextFormat& format)
{
    ByteCounter counter;
    document.writeTo (counter, format);
    return static_cast<size_t> (counter.getPosition());
}
} // namespace

size_t vaskebrinXmlFileSize (const juce::XmlElement& document)
{
    return countWritten (document, {});
}

size_t vaskebrinStateChunkSize (const juce::XmlElement& state)
{
    constexpr size_t headerAndEnd = 8 + 1;
    return headerAndEnd + countWritten (state, juce::XmlElement::TextFormat().singleLine());
}
} // namespace vaskebrin
