#pragma once
// The other-modes hub: one button per cup, each with a lock picture, leading to the cup's unlock dialog, its
// continue-or-reset menu or its team selection.
#include "data/SessionSingletons.h"
#include "platform/component.h"
#include "platform/object.h"

enum class LeagueState : int;

class OtherModesMenu : public platform::Component {
  public:
    static OtherModesMenu* instance() { return sessionInstance<OtherModesMenu>(); }

    platform::Ref<platform::GameObject> worldCupLockImage, championsLeagueLockImage, womensLeagueLockImage;

    void awake() override;
    void onEnable() override;
    void start() override;

    void OnClickWorldCUpButton();
    void OnClickChampionsLeagueButton();
    void OnClickWomensLeagueButton();
    void onclickBackButton();

  private:
    platform::GameObject* lockImage(LeagueState cup) const;
    void press(LeagueState cup);
};
