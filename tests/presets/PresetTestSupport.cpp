/*
 * Sets and reads processor parameters in plain units, builds state chunks with a right or
 * arbitrary length field, and prepares the unusual file nodes and interrupted saves that preset
 * tests need. Values travel as lists of identifier and plain value, so one list can be applied to
 * a processor, written as XML and checked afterwards. The helpers report through test assertions,
 * and a fatal one returns only from the helper, not from the test that called it.
 */
#include "presets/PresetTestSupport.h"

#include "processor/ParameterIdentifiers.h"

#include <csignal>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vaskebrin::test
{
const std::vector<PlainValue>& someValues()
{
    static const std::vector<PlainValue> values {
        { kParameter_Mode, 2.0f },
        { kParameter_Feedback, 33.0f },
        { kParameter_Frequency, -7.5f },
        { kParameter_RateN, 5.0f },
        { kParameter_RateD, 9.0f },
        { kParameter_Sync, 1.0f },
        { kParameter_Stereo, 40.0f },
        { kParameter_Level, 80.0f },
        { kParameter_Mix, 25.0f },
    };

    return values;
}

const std::vector<PlainValue>& otherValues()
{
    static const std::vector<PlainValue> values {
        { kParameter_Mode, 0.0f },
        { kParameter_Feedback, 90.0f },
        { kParameter_Frequency, 12.0f },
        { kParameter_RateN, 30.0f },
        { kParameter_RateD, 2.0f },
        { kParameter_Sync, 0.0f },
        { kParameter_Stereo, -60.0f },
        { kParameter_Level, 10.0f },
        { kParameter_Mix, 60.0f },
    };

    return values;
}

void setPlainValues (VaskebrinTemplateAudioProcessor& processor, const std::vector<PlainValue>& values)
{
    for (const auto& [identifier, value] : values)
    {
        auto* parameter = processor.parameters.getParameter (identifier);
        // The setter takes a normalised value, so a plain 33 for Feedback first passes through the
        // parameter's own range.
        parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
    }
}

float getPlainValue (VaskebrinTemplateAudioProcessor& processor, const juce::String& identifier)
{
    return processor.parameters.getRawParameterValue (identifier)->load();
}

void expectPlainValues (VaskebrinTemplateAudioProcessor& processor, const std::vector<PlainValue>& values)
{
    for (const auto& [identifier, value] : values)
        EXPECT_NEAR (getPlainValue (processor, identifier), value, 1.0e-3f) << identifier;
}

juce::String parametersXml (const std::vector<PlainValue>& values, const juce::String& tag)
{
    juce::String xml ("<" + tag + ">");

    for (const auto& [identifier, value] : values)
        xml << "<PARAM id=\"" << identifier << "\" value=\"" << value << "\"/>";

    return xml + "</" + tag + ">";
}

juce::MemoryBlock createChunk (const juce::String& text)
{
    return createChunk (text, static_cast<juce::int32> (text.getNumBytesAsUTF8()));
}

juce::MemoryBlock createChunk (const juce::String& text, juce::int32 lengthField)
{
    juce::MemoryOutputStream out;
    out.write ("VC2!", 4);
    // writeInt stores the length little-endian, and the closing zero byte is not part of it. A
    // text of 4 bytes with the right length gives a field of 4 and a block of 4 + 4 + 4 + 1 = 13
    // bytes.
    out.writeInt (lengthField);
    out.write (text.toRawUTF8(), text.getNumBytesAsUTF8());
    out.writeByte (0);
    return out.getMemoryBlock();
}

bool NodeIdentity::operator== (const NodeIdentity& other) const noexcept
{
    // The mode holds permission bits besides the file type, so a changed permission alone makes
    // two identities differ.
    return device == other.device && inode == other.inode && mode == other.mode;
}

std::optional<NodeIdentity> identifyNode (const juce::File& file)
{
    struct stat info {};

    // A dangling link fails here just as a missing file does, and both come back as no node.
    if (::stat (file.getFullPathName().toRawUTF8(), &info) != 0)
        return std::nullopt;

    return NodeIdentity { info.st_dev, info.st_ino, info.st_mode };
}

juce::Array<juce::File> makeNodesThatAreNoRegularFiles (const juce::File& folder)
{
    const auto fifo = folder.getChildFile ("fifo");
    // mkfifo fails when the name is taken, so the folder must not hold a "fifo" entry yet.
    EXPECT_EQ (::mkfifo (fifo.getFullPathName().toRawUTF8(), 0644), 0);
    juce::Array<juce::File> nodes { fifo };

    struct stat null {};

    if (::geteuid() == 0 && ::stat ("/dev/null", &null) == 0)
    {
        const auto device = folder.getChildFile ("null");
        // st_rdev is the number of the device itself; st_dev would be that of the file system
        // holding /dev/null.
        EXPECT_EQ (::mknod (device.getFullPathName().toRawUTF8(), S_IFCHR | 0666, null.st_rdev), 0);
        nodes.add (device);
    }

    return nodes;
}

void PresetFolderTest::SetUp()
{
    ASSERT_TRUE (folder.createDirectory());
}

// The broadcaster must outlive the counter, whose destructor unregisters from it.
ChangeCounter::ChangeCounter (juce::ChangeBroadcaster& broadcasterToWatch)
    : broadcaster (broadcasterToWatch)
{
    broadcaster.addChangeListener (this);
}

ChangeCounter::~ChangeCounter()
{
    broadcaster.removeChangeListener (this);
}

void saveKilledAtTheFirstByte (PresetManager& presets, const juce::File& file)
{
    const auto child = fork();
    ASSERT_GE (child, 0);

    if (child == 0)
    {
        // Were the signal ignored, the write would merely return an error and the child would
        // carry on.
        std::signal (SIGXFSZ, SIG_DFL);
        // A limit of zero still lets files be created; only writing data into them raises the
        // signal.
        const rlimit limit { 0, 0 };
        setrlimit (RLIMIT_FSIZE, &limit);
        presets.savePreset (file);
        // Reached only when the save wrote no file data, which the parent reports as a failure.
        // _exit skips the exit handlers and buffered output inherited from the parent.
        _exit (0);
    }

    int status = 0;
    ASSERT_EQ (waitpid (child, &status, 0), child);
    ASSERT_TRUE (WIFSIGNALED (status) && WTERMSIG (status) == SIGXFSZ) << "status " << status;
}
} // namespace vaskebrin::test
