#pragma once

#include <juce_core/juce_core.h>

namespace vaskebrin
{
// Shows a file's folder (or the folder itself) in the desktop's file manager; does nothing
// when that folder does not exist. On Linux the opener is started directly with the folder
// as its one argument: a path is never handed to a shell, whatever characters it holds.
void revealInFileManager (const juce::File& file);
} // namespace vaskebrin
