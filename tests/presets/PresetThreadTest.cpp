/*
 * Saves two presets with different values, then lets three threads work on one processor until a
 * deadline. The host thread feeds each chunk it saves straight back, the automation thread moves
 * every parameter, and the test's own thread alternates between the two presets and pumps
 * messages. A shared atomic flag ends both loops.
 */
#include "presets/PresetTestSupport.h"
#include "processor/ProductConstants.h"
#include "support/MessagePump.h"
#include "support/TemporaryHome.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace vaskebrin;
using namespace vaskebrin::test;

// Hosts save and restore on a thread of their own while the message thread loads presets,
// reads the preset name and lets the framework copy parameter values into the tree, and the
// audio thread sees automation. Run under ThreadSanitizer as well.
TEST (PresetThreadTest, StateCallsOnAHostThreadRaceNeitherPresetLoadsNorAutomation)
{
    const TemporaryHome home;
    VaskebrinTemplateAudioProcessor processor;
    auto& presets = processor.presetManager;

    const auto folder = juce::File (kProductPresetPath).getChildFile ("User");
    // Fatal assertions belong before the threads start: returning early past a joinable
    // std::thread would terminate the program.
    ASSERT_TRUE (folder.createDirectory());
    const juce::File files[] = { folder.getChildFile ("One.vk"), folder.getChildFile ("Two.vk") };

    setPlainValues (processor, someValues());
    presets.savePreset (files[0]);
    setPlainValues (processor, otherValues());
    presets.savePreset (files[1]);

    std::atomic<bool> running { true };
    std::atomic<int> chunksRead { 0 };

    std::thread host ([&]
    {
        while (running)
        {
            juce::MemoryBlock chunk;
            processor.getStateInformation (chunk);

            if (juce::AudioProcessor::getXmlFromBinary (chunk.getData(), static_cast<int> (chunk.getSize())) != nullptr)
                ++chunksRead;

            processor.setStateInformation (chunk.getData(), static_cast<int> (chunk.getSize()));
        }
    });

    std::thread automation ([&]
    {
        // The values stay in the normalised range, from 0 to 0.99: round 99 gives the parameter
        // with index 3 the value 102 % 100 / 100 = 0.02.
        for (int round = 0; running; ++round)
            for (auto* parameter : processor.getParameters())
                parameter->setValueNotifyingHost (static_cast<float> ((round + parameter->getParameterIndex()) % 100) / 100.0f);
    });

    juce::String lastName;
    const auto deadline = juce::Time::getMillisecondCounter() + 1500;

    for (int load = 0; juce::Time::getMillisecondCounter() < deadline; ++load)
    {
        presets.loadPreset (files[load % 2]);
        lastName = presets.getCurrentPresetName();
        pumpMessages (2);
    }

    // The flag has to fall before the joins, or neither loop would end.
    running = false;
    host.join();
    automation.join();

    // Without one readable chunk the host thread would have exercised nothing.
    EXPECT_GT (chunksRead.load(), 0);
    EXPECT_TRUE (lastName == "One" || lastName == "Two") << lastName;
}
