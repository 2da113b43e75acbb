#pragma once

namespace vaskebrin
{
// Curve pairs between the host's normalised value and a parameter's plain value.
enum class ParameterMapping
{
    Linear = 0,
    Quadratic = 1,
    BipolarQuadratic = 2,
    Cubic = 3,
    BipolarCubic = 4
};

// Each takes the range start, the range end and the value to convert, like the
// framework's range remap functions. Map: normalised to plain; UnMap: plain to normalised.
float vaskebrinLinearMapFunction (float start, float end, float normalised) noexcept;
float vaskebrinLinearUnMapFunction (float start, float end, float value) noexcept;
float vaskebrinQuadraticMapFunction (float start, float end, float normalised) noexcept;
float vaskebrinQuadraticUnMapFunction (float start, float end, float value) noexcept;
float vaskebrinBipolarQuadraticMapFunction (float start, float end, float normalised) noexcept;
float vaskebrinBipolarQuadraticUnMapFunction (float start, float end, float value) noexcept;
float vaskebrinCubicMapFunction (float start, float end, float normalised) noexcept;
float vaskebrinCubicUnMapFunction (float start, float end, float value) noexcept;
float vaskebrinBipolarCubicMapFunction (float start, float end, float normalised) noexcept;
float vaskebrinBipolarCubicUnMapFunction (float start, float end, float value) noexcept;

using CurveFunction = float (*) (float, float, float) noexcept;

struct CurvePair
{
    CurveFunction map;
    CurveFunction unmap;
};

// Any value outside the enumeration selects the Linear pair.
CurvePair getCurvePair (ParameterMapping mapping) noexcept;
} // namespace vaskebrin
