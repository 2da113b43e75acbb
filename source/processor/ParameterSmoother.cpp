#include "processor/ParameterSmoother.h"

#include <algorithm>

namespace vaskebrin
{
void ParameterSmoother::process (float target, float* out, int count) noexcept
{
    if (snapState != -1)
    {
        current = target;
        snapState = -1;
    }

    // Once the glide has reached its target exactly, a fill is all it costs.
    if (current == target)
    {
        std::fill (out, out + count, target);
        return;
    }

    for (int i = 0; i < count; ++i)
    {
        current = current + (target - current) * coefficient;
        out[i] = current;
    }
}
} // namespace vaskebrin
