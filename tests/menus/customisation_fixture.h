/*
 * Loads the menus and runs a frame before each test, so the catalogue and the menu character exist
 * when the test body starts. The catalogue and the character are looked up again at each call, so
 * the helpers still hold after a test replaces the character. Others read the scene objects
 * themselves, which lets a test compare what is shown with what GenericVariables has stored.
 */
#pragma once
// The hub's catalogue on a returning player's menus, its menu character dressed by the first set-up.
#include "hub_fixture.h"

#include <set>
#include <string>
#include <vector>

#include "kick/BallRendererHandler.h"
#include "kick/PlayerAttributeController.h"
#include "menus/CustomisationScene.h"
#include "menus/CustomizationScript.h"
#include "platform/log.h"
#include "platform/material.h"
#include "platform/renderer.h"

class Customisation : public HubPastTutorials {
  protected:
    void SetUp() override {
        HubPastTutorials::SetUp();
        // Both values are stored before toMenus, so the scene loads with them in place.
        GameConstants::setFirstStartUITutorial("No");
        platform::Prefs::SetString("NewUserRewar", "Yes");
        toMenus();
        step();
    }
    static CustomizationScript& looks() { return *CustomizationScript::instance(); }
    static platform::GameObject& menuPlayer() { return *MenuManager::Instance()->SelectedPlayer; }
    static PlayerAttributeController& parts(platform::GameObject& model) {
        return *model.getComponent<PlayerAttributeController>();
    }
    static std::vector<int> statuses(ItemKind kind) {
        std::vector<int> s;
        for (int i = 0; i < static_cast<int>(looks().itemsOf(kind).size()); ++i)
            s.push_back(CustomizationScript::statusOf(kind, i));
        return s;
    }
    // Gives the first active object, or -1 if there is none: {null, off, on} gives 2. It reads the
    // object's own flag, so a hidden parent makes no difference.
    static int shownIndex(const std::vector<platform::Ref<platform::GameObject>>& objects) {
        for (std::size_t i = 0; i < objects.size(); ++i)
            if (objects[i] && objects[i]->activeSelf()) return static_cast<int>(i);
        return -1;
    }
    static std::string wornPicture(const platform::Ref<platform::GameObject>& part) {
        auto texture = part->getComponent<platform::Renderer>()->material()->mainTexture();
        return texture ? texture->name() : std::string();
    }
    static int shownBall(platform::GameObject& model) {
        return shownIndex(parts(model).UIFootball->getComponent<BallRendererHandler>()->foorball_Renderers);
    }
    static bool shown(const platform::Ref<platform::GameObject>& o) { return o && o->activeInHierarchy(); }
    // Switches the hub to the female character as the gender switch does, without its slide.
    void becomeFemale() {
        // The index is stored before the character is replaced, and the set-up follows so that it
        // dresses the new one.
        GameConstants::SetSelectedPlayerIndex(1);
        MenuManager::Instance()->InstantiatePlayer(1);
        looks().SettingUpCharacter();
        step();
    }
};
