#pragma once
// The head-up display as the gameplay scene builds it, beside a level controller whose shooting area it
// shows and hides.
#include <gtest/gtest.h>

#include "support/game_test.h"

#include <string>
#include <utility>
#include <vector>

#include "data/GameConstants.h"
#include "levelplay/GamePlayManager.h"
#include "levelplay/HudManager.h"
#include "levelplay/HudScene.h"
#include "platform/engine.h"
#include "platform/gameobject.h"
#include "platform/log.h"
#include "platform/objects.h"
#include "platform/prefs.h"
#include "platform/ui/image.h"
#include "platform/ui/panel.h"
#include "platform/ui/text.h"

class HudTest : public GameTest {
  public:
    using Shown = std::pair<std::string, bool>;

  protected:
    std::vector<Shown> panels;
    platform::LogCapture log;
    platform::World& world = engine.world();

    GamePlayManager* level = nullptr;
    platform::GameObject* area = nullptr;
    HudManager* hud = nullptr;

    HudTest() {
        platform::ui::panelVisibilityChanged().add(
            this, [this](const std::string& name, bool shown) { panels.emplace_back(name, shown); });
    }
    // The display raises panel changes while the engine tears the scene down, after this fixture is gone.
    ~HudTest() override { platform::ui::panelVisibilityChanged().remove(this); }

    // The scene for a game mode, level number and level type; the shooting area starts hidden.
    void build(std::string_view mode = "Classic", int levelNumber = 5, int levelType = 1) {
        GameConstants::SetGameMode(mode);
        GameConstants::SetLevelNumber(levelNumber);
        GameConstants::Mode() = levelType;
        platform::GameObject& controller = world.create("GamePlayManager");
        level = &controller.addComponent<GamePlayManager>();
        area = &world.create("kickArea");
        area->setActive(false);
        level->AreaShoot = area;
        hud = &buildHud(world);
        panels.clear();
    }

    // Removes the scene built last, so that another can be built in the same test.
    void unbuild() {
        platform::destroy(hud->UI_Canvas);
        platform::destroy(hud->flyingBubbleCanvas->gameObject());
        platform::destroy(level->gameObject());
        platform::destroy(*area);
        engine.step(0.0f);
        panels.clear();
    }

    // Steps whose game time is exact in binary.
    void steps(int n, float dt = 0.125f) {
        for (int i = 0; i < n; ++i)
            engine.step(dt);
    }

    static std::string text(const HudManager::Label& label) { return label ? label->text() : "<unset>"; }
    static float fill(const HudManager::Bar& bar) { return bar ? bar->fillAmount() : -1.0f; }
    static bool shown(const HudManager::ObjectRef& object) { return object && object->activeSelf(); }
    template <class T>
    static bool shown(const platform::Ref<T>& component) {
        return component && component->gameObject().activeSelf();
    }
};
