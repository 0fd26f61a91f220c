/*
 * Limits the fill share and fits an element to its sprite.
 */
#include "platform/ui/image.h"

#include <algorithm>
#include <cmath>

#include "platform/gameobject.h"
#include "platform/ui/rect_transform.h"

namespace platform::ui {

void Image::setFillAmount(float amount) {
    fillAmount_ = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

void Image::setNativeSize() {
    if (!sprite_) return;
    if (auto* r = getComponent<RectTransform>()) {
        // With equal anchors the size is the size delta alone, so no share of the parent's size is
        // added.
        r->setAnchorMax(r->anchorMin());
        r->setSizeDelta(sprite_->size());
    }
}

}  // namespace platform::ui
