/*
 * Arranges a list of level buttons in a zigzag, hangs star copies under their children, and
 * switches scenes by name from two click handlers.
 */
#include "devtools/AuthoringHelpers.h"

#include <algorithm>

#include "platform/gameobject.h"
#include "platform/log.h"
#include "platform/objects.h"
#include "platform/ui/rect_transform.h"

void ChangeNameOfGamaobjects::SetlevelSelectionButton() {
    for (std::size_t i = 0; i < levelParentButton.size(); ++i) {
        platform::GameObject* button = levelParentButton[i].get();
        // An empty slot is skipped but keeps its index, so the buttons after it do not move up.
        if (!button) continue;
        // The group is numbered by its first index, so three rows pass per group: index 4 has
        // group 3, place 1 and row 4, which with the default fields gives x = -270 and y = -42140
        // + 4 * 120 = -41660.
        const int group = static_cast<int>(i - i % 3);
        const int inGroup = static_cast<int>(i % 3);
        const float x = inGroup == 0   ? 0.0f
                        : inGroup == 1 ? -static_cast<float>(sideVal)
                                       : static_cast<float>(sideVal);
        const int row = inGroup == 0 ? group : group + 1;
        const glm::vec2 position(x, static_cast<float>(yval + row * subVal));
        if (auto* rect = button->getComponent<platform::ui::RectTransform>())
            rect->setAnchoredPosition(position);
        else
            button->transform().setLocalPosition(glm::vec3(position, 0.0f));
    }
}

void ChangeNameOfGamaobjects::NameSet() {
    if (!starObj) return;
    for (const auto& ref : levelParentButton) {
        platform::GameObject* button = ref.get();
        if (!button) continue;
        const auto children = button->transform().children();
        for (std::size_t c = 0; c < std::min<std::size_t>(4, children.size()); ++c) {
            platform::GameObject& star = platform::instantiate(*starObj);
            star.transform().setParent(children[c], true);
        }
    }
}

void DummySceneShifter::OnClickedMenuSCene() {
    platform::Log::debug("Menu SCene Click");
    platform::SceneLoader::loadScene("Menus");
}

void DummySceneShifter::OnClickedGameplaySCene() {
    platform::Log::debug("Gameplay SCene Click");
    platform::SceneLoader::loadScene("GameplayScene");
}
