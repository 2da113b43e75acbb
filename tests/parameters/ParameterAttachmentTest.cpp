#include "parameters/Vaskebrin_ParameterAttachment.h"
#include "processor/ParameterIdentifiers.h"
#include "processor/VaskebrinTemplateAudioProcessor.h"
#include "support/MessagePump.h"
#include "support/TemporaryHome.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <thread>
#include <vector>

using namespace vaskebrin;

namespace
{
struct Delivery
{
    juce::RangedAudioParameter* parameter;
    float plainValue;
};

struct RecordingListener : Vaskebrin_ParameterListener
{
    void parameterChanged (juce::RangedAudioParameter* parameter, float plainValue) override
    {
        deliveries.push_back ({ parameter, plainValue });
    }

    std::vector<Delivery> deliveries;
};

// What the host hears of the processor's parameters.
struct HostRecorder : juce::AudioProcessorListener
{
    void audioProcessorParameterChanged (juce::AudioProcessor*, int, float) override { ++changes; }
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}
    void audioProcessorParameterChangeGestureBegin (juce::AudioProcessor*, int) override { ++gestureBegins; }
    void audioProcessorParameterChangeGestureEnd (juce::AudioProcessor*, int) override { ++gestureEnds; }

    int changes = 0, gestureBegins = 0, gestureEnds = 0;
};

class ParameterAttachmentTest : public testing::Test
{
protected:
    ParameterAttachmentTest() { processor.addListener (&host); }
    ~ParameterAttachmentTest() override { processor.removeListener (&host); }

    juce::RangedAudioParameter& parameter (const juce::String& identifier)
    {
        return *processor.parameters.getParameter (identifier);
    }

    // The listener attached to a parameter set to normalisedValue, with nothing recorded yet.
    std::unique_ptr<Vaskebrin_ParameterAttachment> attachListenerAt (const juce::String& identifier, float normalisedValue)
    {
        parameter (identifier).setValueNotifyingHost (normalisedValue);

        auto attachment = std::make_unique<Vaskebrin_ParameterAttachment> (processor.parameters, identifier);
        attachment->setListener (&listener);
        listener.deliveries.clear();
        host.changes = 0;
        return attachment;
    }

    test::TemporaryHome home;
    VaskebrinTemplateAudioProcessor processor;
    HostRecorder host;
    RecordingListener listener;
};
} // namespace

TEST_F (ParameterAttachmentTest, UnknownIdentifierLeavesTheTreeAndTheHostUntouched)
{
    const auto stateBefore = processor.parameters.copyState().toXmlString();

    Vaskebrin_ParameterAttachment attachment (processor.parameters, "NoSuchParameter");
    attachment.setListener (&listener);
    attachment.beginGesture();
    attachment.setNormalisedValue (0.5f);
    attachment.resetToDefault();
    attachment.endGesture();

    EXPECT_TRUE (listener.deliveries.empty());
    EXPECT_EQ (attachment.getParameterID(), "");
    EXPECT_EQ (host.changes + host.gestureBegins + host.gestureEnds, 0);
    EXPECT_EQ (processor.parameters.copyState().toXmlString(), stateBefore);
}

TEST_F (ParameterAttachmentTest, SetListenerDeliversTheCurrentValueAtOnce)
{
    auto& mix = parameter (kParameter_Mix);
    mix.setValueNotifyingHost (0.75f);

    Vaskebrin_ParameterAttachment attachment (processor.parameters, kParameter_Mix);
    EXPECT_TRUE (listener.deliveries.empty()) << "construction sends nothing";

    attachment.setListener (&listener);

    ASSERT_EQ (listener.deliveries.size(), 1u);
    EXPECT_EQ (listener.deliveries[0].parameter, &mix);
    EXPECT_FLOAT_EQ (listener.deliveries[0].plainValue, 75.0f);
    EXPECT_EQ (attachment.getParameterID(), kParameter_Mix);
}

TEST_F (ParameterAttachmentTest, ChangesReachNoOneWithoutAListener)
{
    Vaskebrin_ParameterAttachment attachment (processor.parameters, kParameter_Feedback);
    attachment.setListener (nullptr);
    parameter (kParameter_Feedback).setValueNotifyingHost (0.1f);
    test::pumpMessages (50);

    attachment.setListener (&listener);

    ASSERT_EQ (listener.deliveries.size(), 1u);
    EXPECT_NEAR (listener.deliveries[0].plainValue, 10.0f, 1.0e-4f);
}

TEST_F (ParameterAttachmentTest, NormalisedPositionsAreClampedMappedAndSnapped)
{
    struct Case
    {
        const juce::String& identifier;
        float position;
        float expectedPlain, expectedNormalised;
    };

    const Case cases[] = {
        { kParameter_Feedback, 1.7f, 100.0f, 1.0f },
        { kParameter_Feedback, -0.2f, 0.0f, 0.0f },
        { kParameter_Level, 0.5f, 25.0f, 0.5f },
        { kParameter_Mode, 0.9f, 2.0f, 1.0f },
        { kParameter_Mode, 0.4f, 1.0f, 0.5f },
        { kParameter_RateD, 0.42f, 7.0f, 6.0f / 15.0f },
    };

    // In order: each row starts where the one before left its parameter.
    for (const auto& c : cases)
    {
        Vaskebrin_ParameterAttachment attachment (processor.parameters, c.identifier);
        RecordingListener caseListener;
        attachment.setListener (&caseListener);

        attachment.setNormalisedValue (c.position);

        EXPECT_NEAR (parameter (c.identifier).getValue(), c.expectedNormalised, 1.0e-6f) << c.identifier << " at " << c.position;
        ASSERT_EQ (caseListener.deliveries.size(), 2u) << "the change comes back before setNormalisedValue returns";
        EXPECT_NEAR (caseListener.deliveries[1].plainValue, c.expectedPlain, 1.0e-4f) << c.identifier << " at " << c.position;
    }
}

TEST_F (ParameterAttachmentTest, TheCurrentPositionSetsNothing)
{
    Vaskebrin_ParameterAttachment attachment (processor.parameters, kParameter_Feedback);
    attachment.setListener (&listener);
    listener.deliveries.clear();

    attachment.setNormalisedValue (0.75f);
    attachment.setNormalisedValue (0.75f + 1.0e-8f);

    EXPECT_TRUE (listener.deliveries.empty());
    EXPECT_EQ (host.changes, 0);
}

TEST_F (ParameterAttachmentTest, APositionWithinRoundingOfTheCurrentValueSetsNothing)
{
    auto& stereo = parameter (kParameter_Stereo);
    const auto attachment = attachListenerAt (kParameter_Stereo, 0.316f);

    // The next position up whose value does not come back as exactly the current normalised
    // value, only within rounding of it: an exact comparison would send it to the host.
    const auto current = stereo.getValue();
    const auto comesBackAs = [&stereo] (float position) { return stereo.convertTo0to1 (stereo.convertFrom0to1 (position)); };
    auto position = current;

    for (int step = 0; step < 16 && comesBackAs (position) == current; ++step)
        position = std::nextafter (position, 1.0f);

    ASSERT_NE (comesBackAs (position), current);
    ASSERT_LE (std::abs (comesBackAs (position) - current), std::numeric_limits<float>::epsilon() * current);

    attachment->setNormalisedValue (position);

    EXPECT_TRUE (listener.deliveries.empty());
    EXPECT_EQ (host.changes, 0);
    EXPECT_EQ (stereo.getValue(), current);
}

TEST_F (ParameterAttachmentTest, GesturesAreTheCallersAndReachTheHost)
{
    Vaskebrin_ParameterAttachment attachment (processor.parameters, kParameter_Stereo);

    attachment.beginGesture();
    attachment.setNormalisedValue (0.2f);
    attachment.setNormalisedValue (0.3f);
    attachment.endGesture();

    EXPECT_EQ (host.gestureBegins, 1);
    EXPECT_EQ (host.gestureEnds, 1);
    EXPECT_EQ (host.changes, 2);
}

TEST_F (ParameterAttachmentTest, ResetToDefaultSetsTheDefaultOnce)
{
    auto& feedback = parameter (kParameter_Feedback);
    const auto attachment = attachListenerAt (kParameter_Feedback, 0.2f);

    attachment->resetToDefault();
    EXPECT_FLOAT_EQ (feedback.getValue(), 0.75f);
    ASSERT_EQ (listener.deliveries.size(), 1u);
    EXPECT_FLOAT_EQ (listener.deliveries[0].plainValue, 75.0f);

    attachment->resetToDefault();
    EXPECT_EQ (listener.deliveries.size(), 1u);
    EXPECT_EQ (host.changes, 1);
}

TEST_F (ParameterAttachmentTest, ChangesFromAnotherThreadArriveMergedOnTheMessageThread)
{
    auto& level = parameter (kParameter_Level);
    Vaskebrin_ParameterAttachment attachment (processor.parameters, kParameter_Level);
    attachment.setListener (&listener);
    listener.deliveries.clear();

    std::thread audioThread ([&level] {
        for (int step = 1; step <= 10; ++step)
            level.setValueNotifyingHost (static_cast<float> (step) * 0.1f);
    });
    audioThread.join();

    EXPECT_TRUE (listener.deliveries.empty()) << "nothing is delivered off the message thread";
    test::pumpMessages (100);

    ASSERT_EQ (listener.deliveries.size(), 1u);
    EXPECT_FLOAT_EQ (listener.deliveries[0].plainValue, 100.0f);
}

TEST_F (ParameterAttachmentTest, NothingArrivesAfterDestruction)
{
    auto& level = parameter (kParameter_Level);

    {
        Vaskebrin_ParameterAttachment attachment (processor.parameters, kParameter_Level);
        attachment.setListener (&listener);
        listener.deliveries.clear();

        std::thread audioThread ([&level] { level.setValueNotifyingHost (0.3f); });
        audioThread.join();
    }

    test::pumpMessages (100);
    EXPECT_TRUE (listener.deliveries.empty());
}

TEST_F (ParameterAttachmentTest, TwoAttachmentsAreToldApartByIdentifier)
{
    struct RatioListener : Vaskebrin_ParameterListener
    {
        Vaskebrin_ParameterAttachment* numerator = nullptr;
        Vaskebrin_ParameterAttachment* denominator = nullptr;
        juce::StringArray seen;

        void parameterChanged (juce::RangedAudioParameter* changed, float) override
        {
            if (changed->getParameterID() == numerator->getParameterID())
                seen.add ("numerator");
            if (changed->getParameterID() == denominator->getParameterID())
                seen.add ("denominator");
        }
    } ratio;

    Vaskebrin_ParameterAttachment numerator (processor.parameters, kParameter_RateN);
    Vaskebrin_ParameterAttachment denominator (processor.parameters, kParameter_RateD);
    ratio.numerator = &numerator;
    ratio.denominator = &denominator;
    numerator.setListener (&ratio);
    denominator.setListener (&ratio);

    denominator.setNormalisedValue (1.0f);
    numerator.setNormalisedValue (0.0f);

    EXPECT_EQ (ratio.seen, juce::StringArray ({ "numerator", "denominator", "denominator", "numerator" }));
}
