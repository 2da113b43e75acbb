#pragma once

namespace vaskebrin
{
// One-pole low-pass that turns a parameter's block value into a per-sample glide.
struct ParameterSmoother
{
    // Writes count smoothed values towards target into out.
    void process (float target, float* out, int count) noexcept;

    float coefficient = 0.0f;
    float current = 0.0f;
    // -1 glides; any other value makes the next process() jump to its target.
    int snapState = -1;
};
} // namespace vaskebrin
