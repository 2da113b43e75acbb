#include "presets/PresetTestSupport.h"
#include "processor/ParameterIdentifiers.h"

#include <gtest/gtest.h>

using namespace vaskebrin;
using namespace vaskebrin::test;

namespace
{
// The writer escapes what a file may hold plainly: a quote inside single quotes comes back
// six bytes long, an "é" three times its size, and a tab four.
struct Shape
{
    const char* name;
    juce::String (*content) (size_t units);
    size_t unitsInFile;
};

juce::String attributeOf (const juce::String& repeated, size_t units)
{
    return " q='" + juce::String::repeatedString (repeated, static_cast<int> (units)) + "'";
}

juce::String presetText (const juce::String& parametersAttributes, const juce::String& children = {})
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Vaskebrin product=\"Kelvo v2\" version=\"2.1.1\"><Parameters"
           + parametersAttributes + ">" + children + "<PARAM id=\"Mix\" value=\"42\"/></Parameters></Vaskebrin>\n";
}

const Shape shapes[] = {
    { "quotes", [] (size_t units) { return presetText (attributeOf ("\"", units)); }, 1 },
    { "accented letters", [] (size_t units) { return presetText (attributeOf (juce::String::fromUTF8 ("\xc3\xa9"), units)); }, 2 },
    { "tabs", [] (size_t units) { return presetText (attributeOf ("\t", units)); }, 1 },
    { "tiny elements", [] (size_t units) { return presetText ({}, juce::String::repeatedString ("<a/>", static_cast<int> (units))); }, 4 },
};

class WrittenFormBoundTest : public PresetFolderTest
{
protected:
    void SetUp() override
    {
        PresetFolderTest::SetUp();
        setPlainValues (processor, someValues());
    }

    // Whether the preset loads; when it does not, nothing has changed.
    bool loads (const juce::String& text)
    {
        const auto file = folder.getChildFile ("Incoming.vk");
        EXPECT_TRUE (file.replaceWithText (text));

        const auto before = presets.getCurrentPresetPath();
        presets.loadPreset (file);

        if (presets.getCurrentPresetPath() == file.getFullPathName())
            return true;

        EXPECT_EQ (presets.getCurrentPresetPath(), before);
        expectPlainValues (processor, someValues());
        return false;
    }

    // The state chunk and the preset file written now restore the same state in a new instance.
    void expectWhatIsWrittenReadsBack()
    {
        juce::MemoryBlock chunk;
        processor.getStateInformation (chunk);
        EXPECT_LE (chunk.getSize(), kMaximumPresetSize);

        VaskebrinTemplateAudioProcessor restored;
        restored.setStateInformation (chunk.getData(), static_cast<int> (chunk.getSize()));
        EXPECT_EQ (restored.presetManager.getCurrentPresetPath(), presets.getCurrentPresetPath());
        EXPECT_FLOAT_EQ (getPlainValue (restored, kParameter_Mix), 42.0f);

        const auto saved = folder.getChildFile ("Saved.vk");
        presets.savePreset (saved);
        ASSERT_EQ (presets.getCurrentPresetPath(), saved.getFullPathName());
        EXPECT_LE (static_cast<size_t> (saved.getSize()), kMaximumPresetSize);

        VaskebrinTemplateAudioProcessor reloaded;
        reloaded.presetManager.loadPreset (saved);
        EXPECT_EQ (reloaded.presetManager.getCurrentPresetPath(), saved.getFullPathName());
        EXPECT_FLOAT_EQ (getPlainValue (reloaded, kParameter_Mix), 42.0f);
    }
};
} // namespace

TEST_F (WrittenFormBoundTest, PresetIsRefusedWhenWhatThePluginWritesFromItWouldPassTheBound)
{
    // Twelve kilobytes of quotes come back as a state of about 96.
    EXPECT_FALSE (loads (presetText (attributeOf ("\"", 12000))));

    // A file close to the bound, of elements that are written back as they are: the path the
    // state chunk adds takes it over.
    EXPECT_FALSE (loads (presetText ({}, juce::String::repeatedString ("<a/>", 16300))));
}

TEST_F (WrittenFormBoundTest, WhateverPresetLoadsIsWrittenBackWithinTheBound)
{
    for (const auto& shape : shapes)
    {
        SCOPED_TRACE (shape.name);

        // From small to as large as the file may be, each preset either loads and what is
        // written from it reads back, or changes nothing.
        size_t loaded = 0;

        for (size_t units = 1000; units * shape.unitsInFile < kMaximumPresetSize; units += 1000)
        {
            if (! loads (shape.content (units)))
                continue;

            ++loaded;
            expectWhatIsWrittenReadsBack();
            setPlainValues (processor, someValues());
            presets.setCurrentPresetPath (folder.getChildFile ("Start.vk").getFullPathName());
        }

        EXPECT_GT (loaded, 0u);
    }
}

TEST_F (WrittenFormBoundTest, StateChunkIsRefusedWhenWhatThePluginWritesFromItWouldPassTheBound)
{
    const auto start = folder.getChildFile ("Start.vk").getFullPathName();
    presets.setCurrentPresetPath (start);

    // What follows the Parameters element's name: its attributes, or more.
    const auto chunkWith = [] (const juce::String& afterTheName, const juce::String& presetPath)
    {
        return createChunk ("<?xml version=\"1.0\" encoding=\"UTF-8\"?> <Vaskebrin presetPath=\"" + presetPath + "\"><Parameters" + afterTheName
                            + "><PARAM id=\"Mix\" value=\"42\"/></Parameters></Vaskebrin>");
    };

    struct Case
    {
        const char* name;
        juce::MemoryBlock chunk;
        bool applies;
    };

    const Case cases[] = {
        { "quotes in single quotes", chunkWith (attributeOf ("\"", 12000), "/p.vk"), false },
        { "a path of accented letters", chunkWith ({}, "/" + juce::String::repeatedString (juce::String::fromUTF8 ("\xc3\xa9"), 20000)), false },
        { "a long plain path", chunkWith ({}, "/" + juce::String::repeatedString ("x", 40000)), true },
        // The framework's one-line writer cannot write an element with children after a text.
        { "text before nested elements", chunkWith ("><a>text<b><c/></b></a", "/p.vk"), true },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        ASSERT_LE (c.chunk.getSize(), kMaximumPresetSize);
        processor.setStateInformation (c.chunk.getData(), static_cast<int> (c.chunk.getSize()));

        if (c.applies)
        {
            EXPECT_NE (presets.getCurrentPresetPath(), start);
            expectWhatIsWrittenReadsBack();
        }
        else
        {
            EXPECT_EQ (presets.getCurrentPresetPath(), start);
            expectPlainValues (processor, someValues());
        }

        setPlainValues (processor, someValues());
        presets.setCurrentPresetPath (start);
    }
}
