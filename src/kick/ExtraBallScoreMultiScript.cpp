/*
 * Offers an extra-ball pickup by cloning a template and sliding the clone back and forth between
 * two points. EnableExtraBall does the work; ExtraBallBool blocks another offer while it is set,
 * and nothing here clears it again.
 */
#include "kick/ExtraBallScoreMultiScript.h"

#include "data/GameConstants.h"
#include "platform/clone.h"
#include "platform/log.h"
#include "platform/objects.h"
#include "platform/tween.h"

void ExtraBallScoreMultiScript::awake() {
    registerSingleton(*this, SingletonRule::FirstWinsDestroyCopies);
}

void ExtraBallScoreMultiScript::start() {
    rand = 0;
}

void ExtraBallScoreMultiScript::EnableExtraBall() {
    const int type = GameConstants::Mode();
    const int level = GameConstants::GetLevelNumber();
    if (type == 8 || type == 44 || level <= 2 || GameConstants::CurrentGameMode() == GameMode::PracticeMode ||
        ExtraBallBool)
        return;
    const float kicks = GameConstants::hitsRemaining();
    // The comparison is exact, so only whole counts match: 5 offers a pickup, 4 or 5.5 does not.
    if (kicks != 2.0f && kicks != 5.0f && kicks != 7.0f) return;
    ExtraBallBool = true;
    // The old value decides the direction: 0 starts at PointMove1, 1 at PointMove2, 2 at
    // PointMove1 again.
    const int r = rand++;
    platform::GameObject* from = (r % 2 == 0 ? PointMove1 : PointMove2).get();
    platform::GameObject* to = (r % 2 == 0 ? PointMove2 : PointMove1).get();
    if (!ExtraBallObject || !from || !to) {
        platform::Log::error("ExtraBallScoreMultiScript: pickup template or its points are missing");
        return;
    }
    platform::GameObject& pickup = platform::instantiate(*ExtraBallObject);
    pickup.transform().setPosition(from->transform().position());
    pickup.setActive(true);
    platform::Tweens::move(pickup.transform(), to->transform().position(), 7.0f)
        .loops(-1, platform::LoopType::PingPong)
        .delay(2.0f);
}

void ExtraBallScoreMultiScript::remapReferences(const platform::CloneMap& map) {
    map.remap(ExtraBallObject);
    map.remap(PointMove1);
    map.remap(PointMove2);
}
