#pragma once
// The advert-count unlock dialogs' progress: a bar, an advert picture and a percentage.
#include "platform/gameobject.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace advertprogress {

struct Parts {
    platform::ui::Image* bar;
    platform::GameObject* image;
    platform::ui::Text* text;
};

// The dialog's first start: with no advert or a single one to watch there is no progress to show. True when
// nothing is to be watched, so the caller unlocks at once.
bool firstStart(float needed, const Parts& parts);
// The share of `needed` that `count` adverts make, shown; with no threshold the bar stands full.
float show(int count, float needed, const Parts& parts);

}  // namespace advertprogress
