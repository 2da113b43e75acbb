/*
 * Checks the two displays by measuring where their ink lies in a painted image and comparing that
 * with the curve worked out here from the same geometry. Both fixtures build their display on the
 * processor's parameter tree, so a test sets parameters, paints the component and measures the
 * picture. For the waveform the ink is averaged down single columns; for the canvas the crossings
 * along two rows give the pitch and phase of the coil. Some tests call parameterChanged()
 * directly, to deliver a value or a parameter that would not otherwise arrive.
 */
#include "controls/ColourIds.h"
#include "controls/Colours.h"
#include "controls/Vaskebrin_Canvas.h"
#include "controls/Vaskebrin_Waveform.h"
#include "processor/ParameterIdentifiers.h"
#include "support/ComponentPicture.h"
#include "support/ProcessorTreeTest.h"
#include "support/RepaintCounter.h"

#include <cmath>
#include <vector>

using namespace vaskebrin;

namespace
{
constexpr int waveformWidth = 132, waveformHeight = 44;
constexpr int canvasWidth = 498, canvasHeight = 108;
// Powers applied to the absolute cosine. Below 1 they lift values towards 1, which brings the
// curve closer to the bottom of the display.
constexpr float singleExponent = 1.0f, doubleExponent = 0.6002401f, tripleExponent = 0.30003002f;

// The middle of the ink in one column, weighted by coverage.
float inkCentreOfColumn (const juce::Image& image, int x)
{
    auto weight = 0.0f, sum = 0.0f;

    for (int y = 0; y < image.getHeight(); ++y)
    {
        const auto alpha = image.getPixelAt (x, y).getFloatAlpha();
        weight += alpha;
        // Half a pixel is added because row y covers y to y + 1. Full ink in rows 20 and 21 gives
        // 21.0, the line between them.
        sum += alpha * (static_cast<float> (y) + 0.5f);
    }

    // An empty column gives -1, which no point of the curve can match, since the curve never rises
    // above y = 2.
    return weight > 0.0f ? sum / weight : -1.0f;
}

// The middles of the stretches of ink along one row, leaving out those cut by the edges.
std::vector<float> inkCentresAlongRow (const juce::Image& image, int y)
{
    std::vector<float> centres;
    int start = -1;

    // Runs one step past the last column. That step counts as not inked and closes a stretch that
    // reaches the right edge.
    for (int x = 0; x <= image.getWidth(); ++x)
    {
        const auto inked = x < image.getWidth() && image.getPixelAt (x, y).getAlpha() > 127;

        if (inked && start < 0)
            start = x;

        if (! inked && start >= 0)
        {
            // A stretch cut by an edge has lost part of its width, so its middle would be wrong.
            // Otherwise x is the exclusive end: ink from column 10 to 13 closes at x = 14 and
            // gives 12.0.
            if (start > 0 && x < image.getWidth())
                centres.push_back (static_cast<float> (start + x) / 2.0f);

            start = -1;
        }
    }

    return centres;
}

// Where the waveform's curve lies in a column, screen y growing downward.
float curveHeightAtColumn (int x, float exponent)
{
    const auto w = static_cast<float> (waveformWidth - 4), h = static_cast<float> (waveformHeight - 4);
    // Takes the middle of the column, measured from the 2 pixel margin. For x = 10 and exponent 1,
    // i is 8.5 of 128, the cosine is about 0.914 and the result is 40 x 0.914 + 2, about 38.6.
    const auto i = static_cast<double> (x) + 0.5 - 2.0;
    return h * std::pow (std::abs (static_cast<float> (std::cos (juce::MathConstants<double>::twoPi * i / w))), exponent) + 2.0f;
}

void expectCurveWithExponent (const juce::Image& image, float exponent)
{
    // The columns keep clear of the sharp peak near x = 34, where the average of a column no
    // longer follows the curve. They still tell the modes apart: column 26 gives about 16.4, 23.7
    // and 31.4 for the three exponents.
    for (const auto x : { 10, 18, 26, 42, 60 })
        EXPECT_NEAR (inkCentreOfColumn (image, x), curveHeightAtColumn (x, exponent), 0.5f) << "column " << x << ", exponent " << exponent;
}

class WaveformTest : public test::ProcessorTreeTest
{
protected:
    WaveformTest() { waveform.setSize (waveformWidth, waveformHeight); }

    // The base class is constructed before this member and destroyed after it, so the tree
    // outlives the display that uses it.
    Vaskebrin_Waveform waveform { tree(), kParameter_Mode };
};

class CanvasTest : public test::ProcessorTreeTest
{
protected:
    CanvasTest() { canvas.setSize (canvasWidth, canvasHeight); }

    // The coil's turns pass their lowest point (bottomPhase) and their highest point
    // (topPhase) once per pitch, at x = (n + phase) x pitch - W / 20.
    void expectCoil (float pitch, float bottomPhase, float topPhase, const juce::String& pictureName)
    {
        const auto image = test::paintComponent (canvas);
        test::savePicture (image, pictureName);

        const auto radius = canvasWidth / 10.0f, shift = canvasWidth / 20.0f, centre = canvasHeight / 2.0f;
        // With a radius of 49.8 around the middle at 54, these are rows 103 and 4, the lowest and
        // highest the coil reaches.
        const std::pair<int, float> rows[] = { { static_cast<int> (centre + radius), bottomPhase },
                                               { static_cast<int> (centre - radius), topPhase } };

        for (const auto& [row, phase] : rows)
        {
            const auto centres = inkCentresAlongRow (image, row);
            // A single crossing would fit some phase by chance of position and say little about
            // the pitch, so at least two are required.
            ASSERT_GE (centres.size(), 2u) << pictureName << ", row " << row;

            for (const auto x : centres)
            {
                // Solves the formula for n, which must come out whole. At pitch 149.4 and phase
                // 0.25 the crossings lie near x = 12.5, 161.9 and 311.3. Dividing the tolerance by
                // the pitch makes it 1.5 pixels at any pitch.
                const auto turns = (x + shift) / pitch - phase;
                EXPECT_NEAR (turns, std::round (turns), 1.5f / pitch) << pictureName << ", row " << row << ", x " << x;
            }
        }
    }

    static float pitchForSpeed (float speed) noexcept
    {
        // Speed 0 gives the widest pitch, 149.4, and speed 1 or -1 the narrowest, 49.8. The sign
        // is dropped here and shows only in the phases.
        return (canvasWidth / 5.0f) * (1.0f - std::abs (speed)) + canvasWidth / 10.0f;
    }

    Vaskebrin_Canvas canvas { tree(), kParameter_Frequency, kParameter_RateN, kParameter_RateD, kParameter_Sync };
};
} // namespace

TEST_F (WaveformTest, DrawsTheCurveOfTheModeItsParameterSelects)
{
    const std::pair<float, float> cases[] = { { 0.0f, singleExponent }, { 1.0f, doubleExponent }, { 2.0f, tripleExponent } };

    for (const auto& [choice, exponent] : cases)
    {
        setPlainValue (kParameter_Mode, choice);
        const auto image = test::paintComponent (waveform);
        test::savePicture (image, "Waveform" + parameter (kParameter_Mode).getCurrentValueAsText());
        expectCurveWithExponent (image, exponent);
    }
}

TEST_F (WaveformTest, AnyModeButDoubleAndTripleDrawsTheSingleCurve)
{
    // The stored mode is the value truncated toward zero.
    const std::pair<float, float> cases[] = {
        { 3.0f, singleExponent }, { -1.0f, singleExponent }, { -0.5f, singleExponent }, { 1.9f, doubleExponent }, { 2.5f, tripleExponent }
    };

    for (const auto& [value, exponent] : cases)
    {
        // Called directly, so that values such as -1 and 3 reach the display without passing
        // through the parameter.
        waveform.parameterChanged (&parameter (kParameter_Mode), value);
        expectCurveWithExponent (test::paintComponent (waveform), exponent);
    }
}

TEST_F (WaveformTest, SpansTwoPixelsInsideEachEdge)
{
    // Reaching y = 2 and y = height - 2, a stroke 2 wide inks the rows next to the edges and
    // leaves the edge rows empty.
    setPlainValue (kParameter_Mode, 0.0f);
    const auto image = test::paintComponent (waveform);
    const auto w = waveformWidth - 4;
    const auto alpha = [&] (int x, int y) { return image.getPixelAt (x, y).getAlpha(); };

    // The curve touches the bottom at x = 2, 66 and 130. The last of these is the right end of the
    // curve, so the column just inside it, 129, is read.
    for (const auto x : { 2, 2 + w / 2, 1 + w })
        EXPECT_EQ (alpha (x, waveformHeight - 3), 255) << "bottom at column " << x;

    // Only some ink is asked for here, because the curve comes to a point at the top and need not
    // fill the pixel.
    for (const auto x : { 2 + w / 4, 2 + 3 * w / 4 })
        EXPECT_GT (alpha (x, 1), 0) << "top at column " << x;

    for (int x = 0; x < waveformWidth; ++x)
    {
        EXPECT_EQ (alpha (x, 0), 0) << "column " << x;
        EXPECT_EQ (alpha (x, waveformHeight - 1), 0) << "column " << x;
    }

    for (int y = 0; y < waveformHeight; ++y)
    {
        EXPECT_EQ (alpha (0, y), 0) << "row " << y;
        EXPECT_EQ (alpha (waveformWidth - 1, y), 0) << "row " << y;
    }
}

TEST_F (WaveformTest, NarrowerThanFourPixelsDrawsNothing)
{
    // With 2 pixels kept free on each side, these widths leave less than nothing to draw in: width
    // 3 gives -1.
    for (const auto width : { 0, 1, 2, 3 })
    {
        waveform.setSize (width, waveformHeight);
        EXPECT_TRUE (test::isBlank (test::paintComponent (waveform))) << "width " << width;
    }
}

TEST_F (WaveformTest, StrokesInGreyUntilItsOwnerSetsAColour)
{
    // Where the curve runs flat along the bottom, the stroke covers whole pixels.
    EXPECT_EQ (test::paintComponent (waveform).getPixelAt (4, waveformHeight - 3), Colours::grey);

    waveform.setColour (displayColourId, Colours::blue);
    EXPECT_EQ (test::paintComponent (waveform).getPixelAt (4, waveformHeight - 3), Colours::blue);
}

TEST_F (CanvasTest, CoilFollowsTheSpeedAndItsSign)
{
    struct Case
    {
        const char* name;
        bool sync;
        float frequency, numeratorChoice, denominator;
        float expectedSpeed;
    };

    // The source that is not in use holds a value that would give another speed, so reading the
    // wrong one shows up as a wrong pitch. By the case names, choices 16 to 31 count up from 1 to
    // 16 and choice 0 is 16 downwards.
    const Case cases[] = {
        { "CoilFrequencyZero", false, 0.0f, 23.0f, 4.0f, 0.0f },
        { "CoilFrequencyUp20", false, 20.0f, 23.0f, 4.0f, 1.0f },
        { "CoilFrequencyDown20", false, -20.0f, 23.0f, 4.0f, -1.0f },
        { "CoilRateUp16Over16", true, 0.0f, 31.0f, 16.0f, 0.39689f },
        { "CoilRateUp1Over16", true, 0.0f, 16.0f, 16.0f, 1.0f },
        { "CoilRateDown16Over1", true, 0.0f, 0.0f, 1.0f, -0.15752f },
    };

    for (const auto& c : cases)
    {
        setPlainValue (kParameter_Frequency, c.frequency);
        setPlainValue (kParameter_RateN, c.numeratorChoice);
        setPlainValue (kParameter_RateD, c.denominator);
        setPlainValue (kParameter_Sync, c.sync ? 1.0f : 0.0f);

        // Wound forwards, each turn passes its lowest point first; backwards, its highest.
        const auto forwards = c.expectedSpeed >= 0.0f;
        expectCoil (pitchForSpeed (c.expectedSpeed), forwards ? 0.25f : 0.75f, forwards ? 0.75f : 0.25f, c.name);
    }
}

TEST_F (CanvasTest, SwitchingSyncRedrawsFromTheOtherSource)
{
    // Frequency 0 means speed 0 and this rate means speed 1, so switching sync alone moves the
    // pitch between 149.4 and 49.8.
    setPlainValue (kParameter_Frequency, 0.0f);
    setPlainValue (kParameter_RateN, 16.0f);
    setPlainValue (kParameter_RateD, 16.0f);
    test::RepaintCounter repaints (canvas);

    const std::pair<float, float> steps[] = { { 1.0f, 1.0f }, { 0.0f, 0.0f }, { 1.0f, 1.0f } };

    for (const auto& [sync, speed] : steps)
    {
        // Cleared in each round, because painting and earlier steps must not account for the
        // repaint that this switch has to cause.
        repaints.reset();
        setPlainValue (kParameter_Sync, sync);
        EXPECT_GT (repaints.getCount(), 0);
        expectCoil (pitchForSpeed (speed), 0.25f, 0.75f, sync > 0.0f ? "CoilSyncOn" : "CoilSyncOff");
    }
}

TEST_F (CanvasTest, IgnoresAParameterItDoesNotShow)
{
    const auto before = test::paintComponent (canvas);
    test::RepaintCounter repaints (canvas);

    // Neither parameter was named when the canvas was built, so both calls must be dropped without
    // a repaint.
    canvas.parameterChanged (&parameter (kParameter_Feedback), 10.0f);
    canvas.parameterChanged (&parameter (kParameter_Mode), 2.0f);

    EXPECT_EQ (repaints.getCount(), 0);
    const auto after = test::paintComponent (canvas);

    for (int y = 0; y < canvasHeight; ++y)
        for (int x = 0; x < canvasWidth; ++x)
            ASSERT_EQ (after.getPixelAt (x, y), before.getPixelAt (x, y)) << x << ", " << y;
}

TEST_F (CanvasTest, StrokesInGreyUntilItsOwnerSetsAColour)
{
    EXPECT_EQ (canvas.findColour (displaySecondaryColourId), Colours::grey);

    setPlainValue (kParameter_Frequency, 0.0f);
    // The second low point of the coil at speed 0: 149.4 x 1.25 - 24.9 is 161.85 and 54 + 49.8 is
    // 103.8, which gives pixel (161, 103).
    const auto lowestPoint = juce::Point<int> (static_cast<int> (pitchForSpeed (0.0f) * 1.25f - canvasWidth / 20.0f),
                                               static_cast<int> (canvasHeight / 2.0f + canvasWidth / 10.0f));

    EXPECT_EQ (test::paintComponent (canvas).getPixelAt (lowestPoint.x, lowestPoint.y), Colours::grey);

    canvas.setColour (displayColourId, Colours::blue);
    EXPECT_EQ (test::paintComponent (canvas).getPixelAt (lowestPoint.x, lowestPoint.y), Colours::blue);
}
