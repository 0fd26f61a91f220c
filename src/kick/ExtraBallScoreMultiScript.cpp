#include "kick/ExtraBallScoreMultiScript.h"

void ExtraBallScoreMultiScript::awake() {
    if (!instance) instance = this;
}

void ExtraBallScoreMultiScript::onDestroy() {
    if (instance == this) instance = nullptr;
}

void ExtraBallScoreMultiScript::EnableExtraBall() {}
