/*
 * Turns a count of watched adverts into a bar and a percentage, and decides at a dialog's first
 * start whether those parts are worth showing. The parts are borrowed pointers, and any of them
 * may be null.
 */
#include "modes/versus/AdvertProgress.h"

#include "modes/versus/MultiplayerUnlockDialogMenu.h"
#include "platform/log.h"

namespace advertprogress {

namespace {

void hide(const Parts& parts) {
    if (parts.bar) parts.bar->gameObject().setActive(false);
    if (parts.image) parts.image->setActive(false);
    if (parts.text) parts.text->gameObject().setActive(false);
}

}  // namespace

bool firstStart(float needed, const Parts& parts) {
    if (needed == 0.0f) {
        platform::Log::debug("0 ads in world cut so it will be unlocked.....");
        hide(parts);
        return true;
    }
    // A single advert hides the parts as well, but returns false: it still has to be watched.
    if (needed == 1.0f) {
        platform::Log::debug("1 ads in world cut slider will be off.....");
        hide(parts);
    }
    return false;
}

float show(int count, float needed, const Parts& parts) {
    // Two of five adverts give 0.4. The test also keeps a zero threshold out of the division.
    const float share = needed > 0.0f ? static_cast<float>(count) / needed : 1.0f;
    if (parts.bar) parts.bar->setFillAmount(share);
    if (parts.text) parts.text->setText(MultiplayerUnlockDialogMenu::percentText(share));
    return share;
}

}  // namespace advertprogress
