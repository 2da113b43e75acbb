#pragma once

#include <juce_core/juce_core.h>

#include <optional>

namespace vaskebrin
{
// This product writes a settings file of about 150 bytes. The limit also holds for what a
// compressed file expands to.
constexpr size_t kMaximumSettingsFileSize = 8192;

// The keys of a settings file in any of the framework's forms (XML, binary or compressed
// binary), read as the framework reads them; nothing for bytes that are none of these, that
// the XML parser cannot be trusted with, or that hold more than kMaximumSettingsFileSize.
std::optional<juce::StringPairArray> vaskebrinReadSettingsFile (const juce::MemoryBlock& bytes);

// The framework's XML form of the keys, every value stored as its text: the framework would
// first try to parse each value as XML, which needs the same guard as the files, and either
// form reads back as the same text.
juce::MemoryBlock vaskebrinCreateSettingsFileText (const juce::StringPairArray& values);
} // namespace vaskebrin
