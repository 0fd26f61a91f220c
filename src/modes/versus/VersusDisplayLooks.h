#pragma once
// Dressing the versus screens' display models: the opponent in the drawn record's looks, the human's keeper
// in the keeper drawn for the match, all through the catalogue's pictures.
#include "platform/gameobject.h"

namespace versuslooks {

// Kit, face (the female or male list by the opponent's own gender), hair for a female, head prop.
void dressOpponentKicker(platform::GameObject& model, bool female);
// The opponent's keeper body, skin, hair for a female and head prop.
void dressOpponentKeeper(platform::GameObject& model, bool female);
// The human side's keeper for this match; `female` is the player's gender.
void dressPlayerKeeper(platform::GameObject& keeper, bool female);
// Stands a model as the female kicker does.
void femaleIdle(platform::GameObject& model);

}  // namespace versuslooks
