#pragma once

#include "processor/ProductConstants.h"
#include "processor/VaskebrinTemplateAudioProcessor.h"
#include "support/TemporaryHome.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include <sys/stat.h>

namespace vaskebrin::test
{
struct PlainValue
{
    juce::String identifier;
    float value;
};

// Two sets of nine values, each away from the defaults and from the other set.
const std::vector<PlainValue>& someValues();
const std::vector<PlainValue>& otherValues();

void setPlainValues (VaskebrinTemplateAudioProcessor& processor, const std::vector<PlainValue>& values);

// What the audio thread reads for the parameter.
float getPlainValue (VaskebrinTemplateAudioProcessor& processor, const juce::String& identifier);

// Each parameter holds its value, within the rounding of its curve.
void expectPlainValues (VaskebrinTemplateAudioProcessor& processor, const std::vector<PlainValue>& values);

// The Parameters element, one PARAM per value.
juce::String parametersXml (const std::vector<PlainValue>& values, const juce::String& tag = "Parameters");

// A state chunk laid out as the framework writes it, with the length field given or right.
juce::MemoryBlock createChunk (const juce::String& text);
juce::MemoryBlock createChunk (const juce::String& text, juce::int32 lengthField);

// What a path leads to, links followed: equal for the very same node, still of its kind.
struct NodeIdentity
{
    dev_t device;
    ino_t inode;
    mode_t mode;

    bool operator== (const NodeIdentity& other) const noexcept;
};

std::optional<NodeIdentity> identifyNode (const juce::File& file);

// Made in the folder, what no save may turn into a regular file: a FIFO and, when the tests
// run as root, who may make one, a character device with the number of /dev/null.
juce::Array<juce::File> makeNodesThatAreNoRegularFiles (const juce::File& folder);

// Saves in a child process that the system kills at the first byte written, as a host crash
// would end the save: what the save made before stays behind.
void saveKilledAtTheFirstByte (PresetManager& presets, const juce::File& file);

// A processor in a temporary HOME with an empty User folder in the product's preset folder.
class PresetFolderTest : public testing::Test
{
protected:
    void SetUp() override;

    TemporaryHome home;
    VaskebrinTemplateAudioProcessor processor;
    PresetManager& presets = processor.presetManager;
    const juce::File folder = juce::File (kProductPresetPath).getChildFile ("User");
};

// Counts the change messages a broadcaster delivers.
class ChangeCounter : private juce::ChangeListener
{
public:
    explicit ChangeCounter (juce::ChangeBroadcaster& broadcasterToWatch);
    ~ChangeCounter() override;

    int getCount() const noexcept { return count; }

private:
    void changeListenerCallback (juce::ChangeBroadcaster*) override { ++count; }

    juce::ChangeBroadcaster& broadcaster;
    int count = 0;
};
} // namespace vaskebrin::test
