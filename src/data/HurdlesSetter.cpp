#include "data/HurdlesSetter.h"

#include "platform/objects.h"

HurdlesSetter::~HurdlesSetter() {
    if (instance == this) instance = nullptr;
}

void HurdlesSetter::awake() {
    if (instance && instance != this) {
        platform::destroy(gameObject());
        return;
    }
    instance = this;
}

void HurdlesSetter::SetHurdles(glm::vec3) {
    // The layouts per level type come with the obstacle work.
}

void HurdlesSetter::HurdleInstanceDestroyer2() {
    // Nothing is built yet: the layouts per level type come with the obstacle work.
}
