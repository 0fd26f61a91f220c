#include "futsal_commands.h"

#include "autoplay.h"
#include "data/GenericVariables.h"
#include "levelplay/CutsceneNotice.h"
#include "menus/MenuManager.h"
#include "modes/cups/FutsalMatchHandler.h"
#include "modes/cups/FutsalPasCutsceneHandler.h"
#include "platform/gameobject.h"
#include "platform/objects.h"
#include "platform/random.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"

namespace app {

namespace {

constexpr double kStuckLimit = 60.0;
// Frozen play passes no game time: a run that stands still this many frames is stuck as well.
constexpr int kFrozenFrames = 60 * 600;

bool resultShown() {
    const MenuManager* hub = MenuManager::Instance();
    const platform::GameObject* panel = hub ? hub->FutsalWinPenal.get() : nullptr;
    return panel && panel->activeInHierarchy();
}

}  // namespace

CommandResult cmdFutsalPlay(Runner& r, const ScriptLine& line) {
    if (line.words.size() != 1) return "usage: futsalplay";
    if (GameConstants::CurrentGameMode() != GameMode::Futsal)
        return "futsalplay: the game mode is not futsal";
    // Its own source, so choosing shots never changes the game's random draws.
    platform::RandomSource pattern(0xf75a1);
    auto now = [&] { return r.app().gameTime(); };
    double lastMove = now();
    int still = 0;
    // Each kick follows its pass cutscene: a ball reset before the cutscene starts is no turn to kick.
    bool passEnded = false;
    int owner = 0;
    cutscenes::Changed().add(&owner, [&](const CutsceneNotice& c) {
        if (c.kind == CutsceneKind::Pass && c.action == CutsceneAction::Stop) passEnded = true;
    });
    // A swipe while the camera still swings in may miss the ball: the turn lasts until a kick counts.
    FutsalMatchHandler::Kicked().add(&owner, [&](const FutsalMatchHandler::KickInfo&) { passEnded = false; });
    struct Unsubscribe {
        int* owner;
        ~Unsubscribe() {
            cutscenes::Changed().remove(owner);
            FutsalMatchHandler::Kicked().remove(owner);
        }
    } unsubscribe{&owner};
    // A match already waiting for its kick when the command starts.
    const FutsalMatchHandler* match = FutsalMatchHandler::instance();
    passEnded = match && match->kicks > 0 && !GenericVariables::IsFutsalModeCutCamsPlayring();
    while (!resultShown()) {
        if (r.quitRequested()) return {};
        if (now() - lastMove > kStuckLimit || still > kFrozenFrames)
            return "futsalplay: nothing to press or kick for 60 s";
        bool moved = false;
        if (FutsalPasCutsceneHandler::WaitingForPress()) {
            moved = platform::ui::pressButton("PassButton");
        } else if (passEnded && FutsalMatchHandler::instance() && FutsalMatchHandler::instance()->kicks > 0 &&
                   !GenericVariables::IsFutsalModeCutCamsPlayring() && penaltyTurnReady()) {
            if (!kickPenalty(r, pattern)) return "futsalplay: no ball on screen";
            moved = true;
        }
        if (moved) {
            lastMove = now();
            still = 0;
        } else {
            ++still;
        }
        r.frame();
    }
    return {};
}

CommandResult cmdInput(Runner& r, const ScriptLine& line) {
    if (line.words.size() < 2) return "usage: input NAME TEXT";
    const std::string& name = line.words[1];
    platform::GameObject* object = platform::find(name);
    auto* field = object ? object->getComponent<platform::ui::InputField>() : nullptr;
    if (!field) return "input: no input field named '" + name + "'";
    if (!object->activeInHierarchy() || !field->interactable)
        return "input: the input field '" + name + "' is not shown or not interactable";
    field->setText("");
    field->type(line.words.size() > 2 ? line.rest(2) : std::string());
    field->submit();
    r.frame();
    return {};
}

}  // namespace app
