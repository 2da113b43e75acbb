#pragma once

namespace vaskebrin
{
// The custom controls' colour ids, in a block above the framework's own:
// 0x2000000 + 0x100 x group + member (groups: 1 buttons, 3 knobs, 4 displays, 8 switches).
enum ColourIds : int
{
    buttonColourId = 0x2000100,
    buttonDownColourId = 0x2000101,
    knobBackgroundColourId = 0x2000300,
    knobColourId = 0x2000301,
    displayColourId = 0x2000400,
    displaySecondaryColourId = 0x2000401,
    switchBackgroundColourId = 0x2000800,
    switchColourId = 0x2000801
};
} // namespace vaskebrin
