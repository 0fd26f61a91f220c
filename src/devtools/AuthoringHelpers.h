#pragma once
// Tools for the people who build the game, in no game scene: the level map's zigzag layout with its star
// decorations, and two buttons that switch between the menus and a gameplay test scene.
#include <vector>

#include "platform/component.h"
#include "platform/object.h"

namespace platform {
class GameObject;
namespace ui {
class Image;
class RectTransform;
}  // namespace ui
}  // namespace platform

class ChangeNameOfGamaobjects : public platform::Component {
  public:
    std::vector<platform::Ref<platform::GameObject>> levelParentButton;
    platform::Ref<platform::ui::RectTransform> buttonParent;
    platform::Ref<platform::ui::Image> purpleImage;
    platform::Ref<platform::GameObject> starObj;
    int yval = -42140;
    int subVal = 120;
    int sideVal = 270;

    // Groups of three: one centred button, then a left and a right one a step higher on a shared row. A
    // short last group lays out the buttons it has.
    void SetlevelSelectionButton();
    // Four stars a button, one under each of its first four children (fewer children, fewer stars).
    void NameSet();
    void ParentSet() {}
};

class DummySceneShifter : public platform::Component {
  public:
    void OnClickedMenuSCene();
    // The gameplay test scene is not shipped: the load logs as an unknown scene does.
    void OnClickedGameplaySCene();
};
