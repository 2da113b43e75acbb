/*
 * Converts values between the 0 to 1 scale and a plain range along five curve shapes, each a map
 * with its inverse. The inverses go through proportionOf, which limits the value to the range
 * before the root is taken. The bipolar curves bend the distance from the middle of the range, and
 * sideOf puts back the direction that the power or the absolute value removed.
 */
#include "parameters/ParameterMapping.h"

#include <algorithm>
#include <cmath>

namespace vaskebrin
{
namespace
{
float clampUnit (float x) noexcept { return std::clamp (x, 0.0f, 1.0f); }

// -1 below the middle of the range, +1 from it on.
float sideOf (float x) noexcept { return x < 0.5f ? -1.0f : 1.0f; }

// A value below the range counts as its start, one above it as its end.
float proportionOf (float start, float end, float value) noexcept
{
    if (value < start)
        return 0.0f;

    // The end must lie above the start: an empty range would divide zero by zero here.
    return (std::min (value, end) - start) / (end - start);
}
} // namespace

float vaskebrinLinearMapFunction (float start, float end, float normalised) noexcept
{
    return start + clampUnit (normalised) * (end - start);
}

float vaskebrinLinearUnMapFunction (float start, float end, float value) noexcept
{
    return proportionOf (start, end, value);
}

float vaskebrinQuadraticMapFunction (float start, float end, float normalised) noexcept
{
    // A square is never negative, so only the upper end needs a limit. Over 0 to 100, 0.5 gives
    // 25.
    return start + std::min (normalised * normalised, 1.0f) * (end - start);
}

float vaskebrinQuadraticUnMapFunction (float start, float end, float value) noexcept
{
    return std::sqrt (proportionOf (start, end, value));
}

float vaskebrinBipolarQuadraticMapFunction (float start, float end, float normalised) noexcept
{
    const auto y = 2.0f * normalised - 1.0f;
    // Over -100 to 100, 0.25 gives y = -0.5, squared 0.25, signed -0.25, and so -100 + 0.75 * 100
    // = -25.
    return start + (sideOf (normalised) * std::min (y * y, 1.0f) + 1.0f) * ((end - start) * 0.5f);
}

float vaskebrinBipolarQuadraticUnMapFunction (float start, float end, float value) noexcept
{
    const auto n = proportionOf (start, end, value);
    // The root needs the absolute value, being NaN below zero. For -25 in -100 to 100, n is 0.375
    // and the result 0.25.
    return (sideOf (n) * std::sqrt (std::abs (2.0f * n - 1.0f)) + 1.0f) * 0.5f;
}

float vaskebrinCubicMapFunction (float start, float end, float normalised) noexcept
{
    // A cube keeps its sign, so limiting after the power also catches inputs below 0.
    return start + clampUnit (normalised * (normalised * normalised)) * (end - start);
}

float vaskebrinCubicUnMapFunction (float start, float end, float value) noexcept
{
    return std::cbrt (proportionOf (start, end, value));
}

float vaskebrinBipolarCubicMapFunction (float start, float end, float normalised) noexcept
{
    const auto y = 2.0f * normalised - 1.0f;
    return start + (sideOf (normalised) * std::min (std::abs (y) * (y * y), 1.0f) + 1.0f) * ((end - start) * 0.5f);
}

float vaskebrinBipolarCubicUnMapFunction (float start, float end, float value) noexcept
{
    const auto n = proportionOf (start, end, value);
    // std::cbrt accepts negative numbers, but without the absolute value the sign would count
    // twice and the lower half would land in the upper.
    return (sideOf (n) * std::cbrt (std::abs (2.0f * n - 1.0f)) + 1.0f) * 0.5f;
}

CurvePair getCurvePair (ParameterMapping mapping) noexcept
{
    switch (mapping)
    {
        case ParameterMapping::Quadratic:
            return { vaskebrinQuadraticMapFunction, vaskebrinQuadraticUnMapFunction };
        case ParameterMapping::BipolarQuadratic:
            return { vaskebrinBipolarQuadraticMapFunction, vaskebrinBipolarQuadraticUnMapFunction };
        case ParameterMapping::Cubic:
            return { vaskebrinCubicMapFunction, vaskebrinCubicUnMapFunction };
        case ParameterMapping::BipolarCubic:
            return { vaskebrinBipolarCubicMapFunction, vaskebrinBipolarCubicUnMapFunction };
        // Linear leaves the switch to share the final return. Without a default label, a compiler
        // can warn about an enumerator that has no case.
        case ParameterMapping::Linear:
            break;
    }

    return { vaskebrinLinearMapFunction, vaskebrinLinearUnMapFunction };
}
} // namespace vaskebrin
