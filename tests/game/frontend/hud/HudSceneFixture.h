// The Game scene with its HUD and panels, run frame by frame as the skill-panel fixture runs it:
// clicks go through the interface's event system at an element's centre, the player's health
// through the world's damage road, gold through the bus as the fight's pick-ups bring it. The
// "Menu" scene the exit loads is stood in for by an empty scene whose loads are counted, unless a
// case asks for the real loader (which has no such scene).
#pragma once

#include <string>
#include <string_view>

#include "engine/render/Draw2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"
#include "game/components/CombatComponents.h"
#include "game/components/PlayerComponents.h"
#include "game/core/EventBus.h"
#include "game/enums/SoundType.h"
#include "game/events/GoldCollectableEvent.h"
#include "tests/game/frontend/skills/SkillSceneFixture.h"
#include "tests/support/ScenePath.h"

namespace Velmora::Tests {

class HudScene : public SkillScene {
protected:
    void SetUp() override {
        SkillScene::SetUp();
        if (!standInMenu) return;
        scenes.SetSceneBuilder([real = Scenes::SceneLoader::Builder(), this](Scenes::SceneRuntime& runtime, Scenes::Scene& scene) {
            if (scene.Name() == "Menu") ++menuLoads;
            else real(runtime, scene);
        });
    }

    // "HudCanvas/Hud/LevelText": the first name is a top-level object.
    Scenes::SceneObject& Object(std::string_view path) {
        Scenes::SceneObject* found = FindByPath(scenes, path);
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }
    template <class T>
    T& Get(std::string_view path) {
        T* component = Object(path).GetComponent<T>();
        EXPECT_NE(component, nullptr) << path;
        return *component;
    }
    std::string TextOf(std::string_view path) { return Get<Ui::Text>(path).GetText(); }
    float FillOf(std::string_view path) { return Get<Ui::Image>(path).FillAmount; }
    bool Shown(std::string_view path) { return Object(path).ActiveInHierarchy(); }

    // Layouts place their children when the interface is next drawn or hit; a position read
    // before that would be the unarranged one.
    void ArrangeLayouts() {
        for (const auto& scene : scenes.Scenes())
            for (Scenes::SceneObject* root : scene->RootObjects())
                if (root->ActiveInHierarchy()) Ui::LayoutRebuilder::RebuildDirty(*root);
    }
    // A press and, a frame later, a release at the element's centre.
    void Click(std::string_view path) {
        ArrangeLayouts();
        const Render::Rect2D rect = Get<Ui::RectTransform>(path).ScreenRect();
        const float2 centre{rect.X + rect.Width * 0.5f, rect.Y + rect.Height * 0.5f};
        events.ProcessPointer(0, centre, true);
        RunFor(Frame);
        events.ProcessPointer(0, centre, false);
        RunFor(Frame);
    }

    Ecs::Entity Player() { return world.EntityManager().GetSingletonEntity<Components::PlayerTag>(); }
    bool PlayerExists() { return !world.EntityManager().CreateEntityQuery(Ecs::EntityQueryDesc().WithAll<Components::PlayerTag>()).IsEmpty(); }
    Components::HealthData PlayerHealth() { return world.EntityManager().GetComponentData<Components::HealthData>(Player()); }
    void Damage(float amount) {
        world.EntityManager().GetBuffer<Components::TakeDamageBuffer>(Player()).Add(Components::TakeDamageBuffer{{}, amount});
        RunFor(Frame);
    }
    // A gold pick-up as the fight announces it.
    void PickGold(int32_t value) {
        EventBuses::GoldCollectableEvent pickup;
        pickup.GoldValue = value;
        pickup.CollectableType = Enums::SoundType::GoldCollect;
        EventBuses::EventBus<EventBuses::GoldCollectableEvent>::Raise(pickup);
    }
    // One pick through the skill panel: a level-up, the panel fading in, a tap on the slot.
    Abstracts::Controllers::ISkillController* PickSkill(int slot) {
        LevelUp();
        RunFor(PanelOpens);
        Abstracts::Controllers::ISkillController* skill = SkillIn(slot);
        ArrangeLayouts();
        Tap(slot);
        RunFor(1.0f);
        return skill;
    }

    bool standInMenu = true;
    int menuLoads = 0;
};

}  // namespace Velmora::Tests
