#include "parameters/ParameterMapping.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace vaskebrin;

namespace
{
struct CurveCase
{
    const char* description;
    CurveFunction curve;
    float start, end, input, expected;
};

const CurveCase curveCases[] = {
    { "linear map clamps below 0", vaskebrinLinearMapFunction, 0, 100, -0.5f, 0 },
    { "linear map clamps above 1", vaskebrinLinearMapFunction, 0, 100, 1.5f, 100 },
    { "linear map inside", vaskebrinLinearMapFunction, -20, 20, 0.25f, -10 },
    { "linear unmap below the range", vaskebrinLinearUnMapFunction, 0, 100, -10, 0 },
    { "linear unmap above the range", vaskebrinLinearUnMapFunction, 0, 100, 150, 1 },
    { "quadratic map at the middle", vaskebrinQuadraticMapFunction, 0, 100, 0.5f, 25 },
    { "quadratic map squares a negative input", vaskebrinQuadraticMapFunction, 0, 100, -0.5f, 25 },
    { "quadratic map below -1 is the end", vaskebrinQuadraticMapFunction, 0, 100, -2, 100 },
    { "quadratic map above 1 is the end", vaskebrinQuadraticMapFunction, 0, 100, 2, 100 },
    { "quadratic unmap", vaskebrinQuadraticUnMapFunction, 0, 100, 25, 0.5f },
    { "quadratic unmap below the range", vaskebrinQuadraticUnMapFunction, 0, 100, -5, 0 },
    { "bipolar quadratic map lower quarter", vaskebrinBipolarQuadraticMapFunction, -100, 100, 0.25f, -25 },
    { "bipolar quadratic map centre", vaskebrinBipolarQuadraticMapFunction, -100, 100, 0.5f, 0 },
    { "bipolar quadratic map upper quarter", vaskebrinBipolarQuadraticMapFunction, -100, 100, 0.75f, 25 },
    { "bipolar quadratic map below 0 is the start", vaskebrinBipolarQuadraticMapFunction, -100, 100, -1, -100 },
    { "bipolar quadratic map above 1 is the end", vaskebrinBipolarQuadraticMapFunction, -100, 100, 3, 100 },
    { "bipolar quadratic unmap", vaskebrinBipolarQuadraticUnMapFunction, -100, 100, -25, 0.25f },
    { "bipolar quadratic unmap centre", vaskebrinBipolarQuadraticUnMapFunction, -100, 100, 0, 0.5f },
    { "cubic map below 0 is the start", vaskebrinCubicMapFunction, 0, 100, -0.5f, 0 },
    { "cubic map above 1 is the end", vaskebrinCubicMapFunction, 0, 100, 1.5f, 100 },
    { "cubic map at the middle", vaskebrinCubicMapFunction, 0, 100, 0.5f, 12.5f },
    { "cubic unmap", vaskebrinCubicUnMapFunction, 0, 100, 12.5f, 0.5f },
    { "cubic unmap above the range", vaskebrinCubicUnMapFunction, 0, 100, 500, 1 },
    { "bipolar cubic map lower quarter", vaskebrinBipolarCubicMapFunction, -20, 20, 0.25f, -2.5f },
    { "bipolar cubic map upper quarter", vaskebrinBipolarCubicMapFunction, -20, 20, 0.75f, 2.5f },
    { "bipolar cubic map at 0", vaskebrinBipolarCubicMapFunction, -20, 20, 0, -20 },
    { "bipolar cubic map at 1", vaskebrinBipolarCubicMapFunction, -20, 20, 1, 20 },
    { "bipolar cubic map below 0 is the start", vaskebrinBipolarCubicMapFunction, -20, 20, -0.5f, -20 },
    { "bipolar cubic unmap above the centre", vaskebrinBipolarCubicUnMapFunction, -20, 20, 2.5f, 0.75f },
    { "bipolar cubic unmap below the centre", vaskebrinBipolarCubicUnMapFunction, -20, 20, -2.5f, 0.25f },
    { "bipolar cubic unmap above the range", vaskebrinBipolarCubicUnMapFunction, -20, 20, 40, 1 },
};
} // namespace

TEST (ParameterCurves, MapAndUnmapAsTabled)
{
    for (const auto& c : curveCases)
        EXPECT_NEAR (c.curve (c.start, c.end, c.input), c.expected, 1.0e-5f) << c.description;
}

TEST (ParameterCurves, EachPairIsItsOwnInverseInsideTheRange)
{
    for (const auto mapping : { ParameterMapping::Linear,
                                ParameterMapping::Quadratic,
                                ParameterMapping::BipolarQuadratic,
                                ParameterMapping::Cubic,
                                ParameterMapping::BipolarCubic })
    {
        const auto curves = getCurvePair (mapping);

        for (int step = 0; step <= 20; ++step)
        {
            const auto normalised = static_cast<float> (step) / 20.0f;
            const auto plain = curves.map (-20.0f, 20.0f, normalised);
            EXPECT_NEAR (curves.unmap (-20.0f, 20.0f, plain), normalised, 1.0e-4f)
                << "mapping " << static_cast<int> (mapping) << " at " << normalised;
        }
    }
}

TEST (ParameterCurves, UnknownMappingSelectsLinear)
{
    const auto curves = getCurvePair (static_cast<ParameterMapping> (7));
    EXPECT_EQ (curves.map, &vaskebrinLinearMapFunction);
    EXPECT_EQ (curves.unmap, &vaskebrinLinearUnMapFunction);
}
