/*
 * Answers two script commands, each by printing one event line. One walks the catalogue for a
 * single item kind and prints a status per item with the current selection; the other reads what
 * the menu's and the level's character wear at that moment. Worn items are told from the scene
 * objects: numbers come from texture names, positions from which object in a list is active. A
 * wrong word count or kind returns the usage text instead.
 */
#include "customisation_commands.h"

#include <cctype>
#include <string>

#include "kick/BallRendererHandler.h"
#include "kick/PlayerAttributeController.h"
#include "levelplay/GamePlayManager.h"
#include "menus/CustomizationScript.h"
#include "menus/MenuManager.h"
#include "platform/gameobject.h"
#include "platform/material.h"
#include "platform/renderer.h"

namespace app {

namespace {

using ObjectRef = platform::Ref<platform::GameObject>;

// The item number a worn picture is named with (its trailing digits), or null.
EventJson pictureNumber(const ObjectRef& part) {
    // A missing part, renderer, material or texture is passed down this chain as null, so an
    // undressed model gives null instead of failing.
    auto* renderer = part ? part->getComponent<platform::Renderer>() : nullptr;
    const auto material = renderer ? renderer->material() : nullptr;
    const auto texture = material ? material->mainTexture() : nullptr;
    if (!texture) return nullptr;
    const std::string& name = texture->name();
    std::size_t digits = name.size();
    // For a texture named "skin12" the index walks from 6 back to 4, which leaves "12". The cast
    // matters because isdigit is undefined for negative char values.
    while (digits > 0 && std::isdigit(static_cast<unsigned char>(name[digits - 1])))
        --digits;
    // A name without trailing digits stops here, since stoi throws on an empty string.
    if (digits == name.size()) return nullptr;
    return std::stoi(name.substr(digits));
}

// The first shown object of a list, or `none`.
EventJson firstShown(const std::vector<ObjectRef>& objects, EventJson none) {
    // Null entries are skipped but still counted, so the result is the position in the full list.
    for (std::size_t i = 0; i < objects.size(); ++i)
        if (objects[i] && objects[i]->activeSelf()) return static_cast<int>(i);
    return none;
}

EventJson shownBall(const ObjectRef& holder) {
    const auto* balls = holder ? holder->getComponent<BallRendererHandler>() : nullptr;
    return balls ? firstShown(balls->foorball_Renderers, nullptr) : EventJson(nullptr);
}

EventJson looksOf(platform::GameObject* model, const ObjectRef& ballHolder) {
    const auto* parts = model ? model->getComponent<PlayerAttributeController>() : nullptr;
    if (!parts) return nullptr;
    // With no head prop shown the value is -1, while the other fields use null for nothing found.
    return {{"face", pictureNumber(parts->UIPlayerSkin)},
            {"kit", pictureNumber(parts->UIPlayerBody)},
            {"ball", shownBall(ballHolder)},
            {"prop", firstShown(parts->PlayerHeadProps, -1)},
            {"hair", firstShown(parts->femaleHairs, nullptr)}};
}

}  // namespace

CommandResult cmdItems(Runner& r, const ScriptLine& line) {
    const char* usage = "usage: items body|skin|femaleSkin|football|emote|headProps";
    if (line.words.size() != 2) return usage;
    ItemKind kind{};
    if (!itemKindFromBuyType(line.words[1], kind)) return usage;
    const CustomizationScript* catalogue = CustomizationScript::instance();
    if (!catalogue) return "items: there is no customisation catalogue";
    EventJson status = EventJson::array();
    const int count = static_cast<int>(catalogue->itemsOf(kind).size());
    for (int i = 0; i < count; ++i)
        status.push_back(CustomizationScript::statusOf(kind, i));
    r.events().emit(
        "items",
        {{"kind", line.words[1]}, {"status", status}, {"selected", CustomizationScript::selectionOf(kind)}});
    return {};
}

CommandResult cmdDress(Runner& r, const ScriptLine& line) {
    if (line.words.size() != 1) return "usage: dress";
    // Either model may be absent; its entry is then null and the line is still printed.
    const MenuManager* hub = MenuManager::Instance();
    platform::GameObject* menu = hub ? hub->SelectedPlayer.get() : nullptr;
    const auto* menuParts = menu ? menu->getComponent<PlayerAttributeController>() : nullptr;
    const GamePlayManager* level = GamePlayManager::instance();
    platform::GameObject* kicker = level ? level->Player.get() : nullptr;
    r.events().emit("dress", {{"menu", looksOf(menu, menuParts ? menuParts->UIFootball : ObjectRef{})},
                              {"kicker", looksOf(kicker, level ? level->FootballRenderer : ObjectRef{})}});
    return {};
}

}  // namespace app
