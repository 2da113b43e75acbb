#include "support/BundleHost.h"

#include <gtest/gtest.h>

#include <windows.h>

using namespace vaskebrin::test;

namespace
{
std::wstring modulePath()
{
    return BundleHost::getModuleFile().getFullPathName().toWideCharPointer();
}

class VersionResource
{
public:
    VersionResource()
    {
        const auto size = GetFileVersionInfoSizeW (modulePath().c_str(), nullptr);
        data.resize (size);

        if (size == 0 || ! GetFileVersionInfoW (modulePath().c_str(), 0, size, data.data()))
            data.clear();
    }

    bool isValid() const noexcept { return ! data.empty(); }

    const void* find (const wchar_t* key, UINT& length) const
    {
        void* value = nullptr;
        length = 0;
        return VerQueryValueW (data.data(), key, &value, &length) ? value : nullptr;
    }

    juce::String text (const juce::String& key) const
    {
        UINT length = 0;
        const auto* value = find (("\\StringFileInfo\\040904E4\\" + key).toWideCharPointer(), length);
        return value != nullptr ? juce::String (static_cast<const wchar_t*> (value)) : juce::String ("<none>");
    }

private:
    std::vector<char> data;
};

// Every DLL that the module names in its import table, from its own headers.
juce::StringArray importedLibraries (HMODULE module)
{
    const auto* base = reinterpret_cast<const char*> (module);
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*> (base);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*> (base + dos->e_lfanew);
    const auto& directory = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];

    juce::StringArray names;

    for (auto* entry = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*> (base + directory.VirtualAddress); entry->Name != 0; ++entry)
        names.add (base + entry->Name);

    return names;
}

juce::String pathOf (HMODULE module)
{
    wchar_t path[MAX_PATH] {};
    GetModuleFileNameW (module, path, MAX_PATH);
    return path;
}
} // namespace

TEST (WindowsModuleTest, CarriesTheVersionResource)
{
    const VersionResource resource;
    ASSERT_TRUE (resource.isValid());

    UINT length = 0;
    const auto* fixed = static_cast<const VS_FIXEDFILEINFO*> (resource.find (L"\\", length));
    ASSERT_NE (fixed, nullptr);
    EXPECT_EQ (fixed->dwFileVersionMS, (2u << 16) | 1u);
    EXPECT_EQ (fixed->dwFileVersionLS, 1u << 16);
    EXPECT_EQ (fixed->dwProductVersionMS, 0u);
    EXPECT_EQ (fixed->dwProductVersionLS, 0u);
    EXPECT_EQ (fixed->dwFileFlags, 0u);
    EXPECT_EQ (fixed->dwFileOS, 0u);
    EXPECT_EQ (fixed->dwFileType, 0u);

    const auto* translation = static_cast<const WORD*> (resource.find (L"\\VarFileInfo\\Translation", length));
    ASSERT_NE (translation, nullptr);
    ASSERT_EQ (length, 4u);
    EXPECT_EQ (translation[0], 0x0409);
    EXPECT_EQ (translation[1], 1252);

    EXPECT_EQ (resource.text ("CompanyName"), "Vaskebrin");
    EXPECT_EQ (resource.text ("FileDescription"), "VaskebrinKelvo2");
    EXPECT_EQ (resource.text ("FileVersion"), "2.1.1");
    EXPECT_EQ (resource.text ("ProductName"), "VaskebrinKelvo2");
    EXPECT_EQ (resource.text ("ProductVersion"), "2.1.1");
}

// A plain plug-in folder holds the module alone: everything it imports must come with Windows.
TEST (WindowsModuleTest, ImportsSystemLibrariesOnly)
{
    const auto module = LoadLibraryW (modulePath().c_str());
    ASSERT_NE (module, nullptr);

    wchar_t systemFolder[MAX_PATH] {};
    ASSERT_GT (GetSystemDirectoryW (systemFolder, MAX_PATH), 0u);

    const auto names = importedLibraries (module);
    EXPECT_TRUE (names.contains ("KERNEL32.dll", true)) << names.joinIntoString (", ");

    for (const auto& name : names)
    {
        const auto imported = GetModuleHandleA (name.toRawUTF8());
        ASSERT_NE (imported, nullptr) << name;
        EXPECT_TRUE (juce::File (pathOf (imported)).isAChildOf (juce::File (systemFolder))) << name << " from " << pathOf (imported);
    }

    FreeLibrary (module);
}
