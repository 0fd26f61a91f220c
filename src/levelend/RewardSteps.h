#pragma once
// Small steps the level end's reward screens share: showing what may be unwired, the coin balance on a
// label, and asking for a rewarded advert of a reward code.
#include "platform/gameobject.h"
#include "platform/object.h"

namespace platform::ui {
class Text;
}

namespace rewardsteps {

inline void setShown(const platform::Ref<platform::GameObject>& object, bool shown) {
    if (object) object->setActive(shown);
}
template <class C>
void setShown(const platform::Ref<C>& component, bool shown) {
    if (component) component->gameObject().setActive(shown);
}

// The stored coin balance, in decimal.
void showCoinBalance(const platform::Ref<platform::ui::Text>& label);

// Sets the pending reward code and asks the advert controller; `who` names the asker when it is missing.
void askForRewardedAd(int code, const char* who);

}  // namespace rewardsteps
