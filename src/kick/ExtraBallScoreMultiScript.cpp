#include "kick/ExtraBallScoreMultiScript.h"

#include "platform/objects.h"

void ExtraBallScoreMultiScript::awake() {
    if (instance && instance != this) {
        platform::destroy(gameObject());
        return;
    }
    instance = this;
}

void ExtraBallScoreMultiScript::onDestroy() {
    if (instance == this) instance = nullptr;
}

void ExtraBallScoreMultiScript::EnableExtraBall() {}
