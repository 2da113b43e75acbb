#pragma once

#include <juce_core/juce_core.h>

namespace vaskebrin
{
// Each including unit holds its own copies, built in this order from its own earlier ones.
static const juce::String kManufacturer ("Vaskebrin");
static const juce::String kProductName ("Kelvo v2");
static const juce::String kProductVersion ("2.1.1");
static const juce::String kPresetExtension ("*.vk");

// Fixed texts on purpose: hosts and installers agree on these folders, whatever the
// environment says. The forward slashes stay as they are on Windows too.
#if JUCE_WINDOWS
static const juce::String kProductPresetPath = juce::String ("C:/Program Files/Common Files/") + kManufacturer + "/" + kProductName + "/Presets";
#else
static const juce::String kProductPresetPath = juce::String ("~/.local/share/") + kManufacturer + "/" + kProductName + "/Presets";
#endif

static const juce::String kDefaultPresetPath = kProductPresetPath + "/Factory/Default.vk";
} // namespace vaskebrin
