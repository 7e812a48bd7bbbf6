// Types registered for the scene file, template and data asset tests, and a throwaway asset tree.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "engine/scene/AssetRef.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateRef.h"
#include "engine/scene/TypeRegistry.h"

namespace Velmora::Tests::SceneFiles {

using namespace Velmora::Scenes;

// The numbers skip from 1 to 5, so a reader that mixes up a name's place in the list with its
// value would turn Legend into 2. RegisterTypes repeats these names and numbers and has to change
// with them.
enum class Rarity : uint8_t { Common = 0, Rare = 1, Legend = 5 };

// Serves as the nested record: Everything holds it both in a list and in an optional. Tests build
// it with braces in member order, as in Drop{3, 0.75f, Rarity::Rare, ...}, so reordering the
// members breaks them.
struct Drop {
    int32_t Id = 0;
    float Chance = 0.5f;
    Rarity Kind = Rarity::Common;
    TemplateRef Template;
};

// The defaults are part of what is tested: a file that leaves out Multiplier must still give 1.3f.
struct Tuning {
    int32_t MaxXp = 10;
    float Multiplier = 1.3f;
    std::vector<int32_t> Steps;
};

// The virtual destructor makes the type polymorphic, which the dynamic_cast from a loaded base
// pointer to BuffEffect needs. RegisterTypes registers the derived records but not this base.
struct EffectData {
    virtual ~EffectData() = default;
};
struct BuffEffect : EffectData {
    float Power = 0.0f;
};
struct TimedEffect : EffectData {
    float Duration = 0.0f;
};
// Next is held as the base type, so another ChainEffect can follow, and two files can therefore
// name each other in a circle.
struct ChainEffect : EffectData {
    AssetRef<EffectData> Next;
};
struct SkillData {
    std::string Title;
    AssetRef<EffectData> Effect;
};

// Has no tie to Component, so a Handle<ITagged> refers to a component through an interface that is
// not itself a component.
struct ITagged {
    virtual ~ITagged() = default;
    virtual int Tag() const = 0;
};

class Marker : public Component {
public:
    int32_t Value = 0;
};

// Component is not the first base, so a field written at the wrong address shows.
class Tagged : public ITagged, public Component {
public:
    int Tag() const override { return Number; }
    int32_t Number = 7;
};

// RegisterTypes lists each of these fields under its own name; add a new one in both places, or
// files and copies will not know it.
class Everything : public Component {
public:
    bool Flag = false;
    int32_t Count = 0;
    int64_t Big = 0;
    uint8_t Small = 0;
    float Speed = 0.0f;
    double Precise = 0.0;
    std::string Label;
    Rarity Kind = Rarity::Common;
    float2 Uv = float2(0.0f);
    float3 Offset = float3(0.0f);
    float4 Tint = float4(0.0f);
    quaternion Turn = Math::Identity();
    std::vector<int32_t> Counts;
    std::vector<Drop> Drops;
    std::vector<std::string> Names;
    std::optional<float> Limit;
    std::optional<Drop> Special;
    Handle<SceneObject> Target;
    Handle<Marker> TargetMarker;
    Handle<ITagged> TargetTagged;
    TemplateRef Spawn;
    AssetRef<Tuning> Settings;
};

// Notes what its fields hold when its first callback comes.
class Probe : public Component {
public:
    // Shared by all probes in the process and not emptied between tests, so a test must clear it
    // before it compares entries. Their order is the order in which OnCreate ran.
    static inline std::vector<std::string> Journal;

    void OnCreate() override {
        // A probe on "Pair" with Value 1 and a partner "Second" writes "Pair 1 -> Second"; an
        // empty Partner writes "none". A field filled in only after OnCreate would show its
        // default here.
        Journal.push_back(Owner().Name() + " " + std::to_string(Value) + " -> " + (Partner ? Partner->Name() : "none"));
    }

    int32_t Value = 0;
    Handle<SceneObject> Partner;
    Handle<Probe> PartnerProbe;
};

// Counts constructions: shows whether a refused file made anything.
class Counted : public Component {
public:
    // Only ever counts up, as destruction does not lower it. Tests set it to 0 just before the
    // step they measure.
    static inline int Made = 0;
    Counted() { ++Made; }
    int32_t Value = 0;
};

// Must stay out of RegisterTypes: a test needs a tree holding it to be refused.
class Unregistered : public Component {};

inline void RegisterTypes() {
    // The initialiser of a local static runs once per process, so each fixture can call this from
    // SetUp without registering the types again.
    static const bool registered = [] {
        TypeRegistry::Enum<Rarity>({{"Common", 0}, {"Rare", 1}, {"Legend", 5}});
        // The quoted type name is what a file gives as "type", and the field names are its JSON
        // keys, so renaming either means changing the JSON in the tests.
        TypeRegistry::Record<Drop>("TestDrop")
            .Field("Id", &Drop::Id)
            .Field("Chance", &Drop::Chance)
            .Field("Kind", &Drop::Kind)
            .Field("Template", &Drop::Template);
        TypeRegistry::Record<Tuning>("TestTuning")
            .Field("MaxXp", &Tuning::MaxXp)
            .Field("Multiplier", &Tuning::Multiplier)
            .Field("Steps", &Tuning::Steps);
        TypeRegistry::Record<BuffEffect>("TestBuffEffect").Field("Power", &BuffEffect::Power);
        TypeRegistry::Record<TimedEffect>("TestTimedEffect").Field("Duration", &TimedEffect::Duration);
        TypeRegistry::Record<ChainEffect>("TestChainEffect").Field("Next", &ChainEffect::Next);
        TypeRegistry::Record<SkillData>("TestSkillData").Field("Title", &SkillData::Title).Field("Effect", &SkillData::Effect);
        TypeRegistry::Component<Marker>("TestMarker").Field("Value", &Marker::Value);
        TypeRegistry::Component<Tagged>("TestTagged").Field("Number", &Tagged::Number);
        TypeRegistry::Component<Everything>("TestEverything")
            .Field("Flag", &Everything::Flag)
            .Field("Count", &Everything::Count)
            .Field("Big", &Everything::Big)
            .Field("Small", &Everything::Small)
            .Field("Speed", &Everything::Speed)
            .Field("Precise", &Everything::Precise)
            .Field("Label", &Everything::Label)
            .Field("Kind", &Everything::Kind)
            .Field("Uv", &Everything::Uv)
            .Field("Offset", &Everything::Offset)
            .Field("Tint", &Everything::Tint)
            .Field("Turn", &Everything::Turn)
            .Field("Counts", &Everything::Counts)
            .Field("Drops", &Everything::Drops)
            .Field("Names", &Everything::Names)
            .Field("Limit", &Everything::Limit)
            .Field("Special", &Everything::Special)
            .Field("Target", &Everything::Target)
            .Field("TargetMarker", &Everything::TargetMarker)
            .Field("TargetTagged", &Everything::TargetTagged)
            .Field("Spawn", &Everything::Spawn)
            .Field("Settings", &Everything::Settings);
        TypeRegistry::Component<Probe>("TestProbe")
            .Field("Value", &Probe::Value)
            .Field("Partner", &Probe::Partner)
            .Field("PartnerProbe", &Probe::PartnerProbe);
        TypeRegistry::Component<Counted>("TestCounted").Field("Value", &Counted::Value);
        return true;
    }();
    (void)registered;
}

// A fresh asset tree under the system's temporary folder, made the asset root for the life of
// the object and removed afterwards. Every tree has its own canonical paths, so nothing cached by
// an earlier test is found again.
class AssetTree {
public:
    AssetTree() {
        // mkdtemp wants a name ending in six X's and overwrites them in place, so the string must
        // be writable; afterwards it holds the real folder name.
        std::string pattern = (std::filesystem::temp_directory_path() / "velmora-assets-XXXXXX").string();
        // ADD_FAILURE notes the failure and carries on. The fatal assertions return from the
        // function, which a constructor does not allow.
        if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "cannot create a folder from " << pattern;
        _root = pattern;
        for (const char* folder : {"Scenes", "Templates", "Resources"}) std::filesystem::create_directories(_root / folder);
        Assets::SetRoot(_root);
    }
    ~AssetTree() {
        // An empty path takes back the chosen root, and does so before the folder it named is
        // deleted.
        Assets::SetRoot({});
        // With an error code remove_all reports a file system error instead of throwing; an
        // exception leaving a destructor would end the process.
        std::error_code ignored;
        std::filesystem::remove_all(_root, ignored);
    }
    // A copy would delete the same folder a second time and reset the root while the other tree
    // was still in use.
    AssetTree(const AssetTree&) = delete;
    AssetTree& operator=(const AssetTree&) = delete;

    const std::filesystem::path& Root() const { return _root; }

    // Writes `text` to `relative` (e.g. "Scenes/Main.json"), making folders as needed.
    void Write(const std::filesystem::path& relative, const std::string& text) const {
        const std::filesystem::path file = _root / relative;
        std::filesystem::create_directories(file.parent_path());
        // An existing file is replaced, which tests rely on when they rewrite a path. The
        // temporary stream closes at the end of the statement, so the text is written out before
        // Write returns.
        std::ofstream(file, std::ios::binary) << text;
    }

private:
    std::filesystem::path _root;
};

}  // namespace Velmora::Tests::SceneFiles
