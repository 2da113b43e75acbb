#include "support/BundleHost.h"

#include <pluginterfaces/base/ipluginbase.h>
#include <pluginterfaces/vst/vsttypes.h>

#include <gtest/gtest.h>

using namespace vaskebrin::test;

namespace
{
using GetFactoryFunction = Steinberg::IPluginFactory* (*) ();

#if JUCE_WINDOWS
using ModuleEntryFunction = bool (*) ();
constexpr const char* moduleEntryName = "InitDll";
constexpr const char* moduleExitName = "ExitDll";
#else
using ModuleEntryFunction = bool (*) (void*);
constexpr const char* moduleEntryName = "ModuleEntry";
constexpr const char* moduleExitName = "ModuleExit";
#endif
using ModuleExitFunction = bool (*) ();

// Opens the module file itself, as a host's scanner does, and holds its factory.
class LoadedModule
{
public:
    LoadedModule()
    {
        if (! library.open (BundleHost::getModuleFile().getFullPathName()))
            return;

        auto entry = reinterpret_cast<ModuleEntryFunction> (library.getFunction (moduleEntryName));
        auto getFactory = reinterpret_cast<GetFactoryFunction> (library.getFunction ("GetPluginFactory"));
        exit = reinterpret_cast<ModuleExitFunction> (library.getFunction (moduleExitName));

        if (entry != nullptr && getFactory != nullptr && exit != nullptr && enter (entry))
            factory = getFactory();
    }

    ~LoadedModule()
    {
        if (factory != nullptr)
            factory->release();

        if (exit != nullptr)
            exit();
    }

    Steinberg::IPluginFactory* factory = nullptr;

private:
    bool enter (ModuleEntryFunction entry)
    {
#if JUCE_WINDOWS
        return entry();
#else
        return entry (library.getNativeHandle());
#endif
    }

    juce::DynamicLibrary library;
    ModuleExitFunction exit = nullptr;
};

// Words as the SDK prints them, most significant byte first, whatever byte order the
// platform keeps them in.
juce::String classIdentifier (const Steinberg::TUID id)
{
    const auto uid = Steinberg::FUID::fromTUID (id);
    juce::String words;

    for (const auto value : { uid.getLong1(), uid.getLong2(), uid.getLong3(), uid.getLong4() })
        words << (words.isEmpty() ? "" : " ") << juce::String::toHexString (static_cast<juce::int64> (value)).paddedLeft ('0', 8).toUpperCase();

    return words;
}

struct ExpectedClass
{
    const char* category;
    const char* subCategories;
    const char* identifier;
};
} // namespace

TEST (VST3Factory, PublishesTheVendorAndBothClasses)
{
    LoadedModule module;
    ASSERT_NE (module.factory, nullptr);

    Steinberg::PFactoryInfo factoryInfo {};
    ASSERT_EQ (module.factory->getFactoryInfo (&factoryInfo), Steinberg::kResultOk);
    EXPECT_STREQ (factoryInfo.vendor, "Vaskebrin");
    EXPECT_STREQ (factoryInfo.url, "https://www.vaskebrin.com");
    EXPECT_STREQ (factoryInfo.email, "");
    EXPECT_EQ (factoryInfo.flags, 16);

    Steinberg::IPluginFactory2* factory2 = nullptr;
    ASSERT_EQ (module.factory->queryInterface (Steinberg::IPluginFactory2_iid, reinterpret_cast<void**> (&factory2)), Steinberg::kResultOk);

    // This framework version publishes no compatibility class.
    const ExpectedClass expected[] = {
        { "Audio Module Class", "Fx|Modulation", "ABCDEF01 9182FAEB 564B424E 6B656C32" },
        { "Component Controller Class", "Fx|Modulation", "ABCDEF01 1234ABCD 564B424E 6B656C32" },
    };

    ASSERT_EQ (module.factory->countClasses(), static_cast<Steinberg::int32> (std::size (expected)));

    for (Steinberg::int32 index = 0; index < module.factory->countClasses(); ++index)
    {
        const auto& row = expected[index];
        SCOPED_TRACE (row.category);

        Steinberg::PClassInfo2 info {};
        ASSERT_EQ (factory2->getClassInfo2 (index, &info), Steinberg::kResultOk);
        EXPECT_STREQ (info.category, row.category);
        EXPECT_STREQ (info.subCategories, row.subCategories);
        EXPECT_EQ (classIdentifier (info.cid), row.identifier);
        EXPECT_STREQ (info.name, "Kelvo v2");
        EXPECT_STREQ (info.vendor, "Vaskebrin");
        EXPECT_STREQ (info.version, "2.1.1");
        EXPECT_STREQ (info.sdkVersion, kVstVersionString);
        EXPECT_EQ (info.classFlags, 0u);
        EXPECT_EQ (info.cardinality, Steinberg::PClassInfo::kManyInstances);
    }

    factory2->release();
}

TEST (VST3Factory, GivesTheClassesInSixteenBitFormToo)
{
    LoadedModule module;
    ASSERT_NE (module.factory, nullptr);

    Steinberg::IPluginFactory3* factory3 = nullptr;
    ASSERT_EQ (module.factory->queryInterface (Steinberg::IPluginFactory3_iid, reinterpret_cast<void**> (&factory3)), Steinberg::kResultOk);

    for (Steinberg::int32 index = 0; index < module.factory->countClasses(); ++index)
    {
        Steinberg::PClassInfoW info {};
        ASSERT_EQ (factory3->getClassInfoUnicode (index, &info), Steinberg::kResultOk);
        EXPECT_EQ (juce::String (juce::CharPointer_UTF16 (reinterpret_cast<const juce::CharPointer_UTF16::CharType*> (info.name))), "Kelvo v2");
        EXPECT_EQ (juce::String (juce::CharPointer_UTF16 (reinterpret_cast<const juce::CharPointer_UTF16::CharType*> (info.vendor))), "Vaskebrin");
        EXPECT_EQ (juce::String (juce::CharPointer_UTF16 (reinterpret_cast<const juce::CharPointer_UTF16::CharType*> (info.version))), "2.1.1");
    }

    factory3->release();
}
