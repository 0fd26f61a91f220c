/*
 * Writes the stored coin balance into the text on every frame, so balance changes need no event.
 */
#include "levelend/LevelCompleteHeaderBar.h"

#include <string>

#include "data/GameConstants.h"
#include "platform/ui/text.h"

void LevelCompleteHeaderBar::start() {
    show();
}

void LevelCompleteHeaderBar::update() {
    show();
}

void LevelCompleteHeaderBar::show() {
    if (Coins) Coins->setText(std::to_string(GameConstants::getCollectedCoins()));
}
