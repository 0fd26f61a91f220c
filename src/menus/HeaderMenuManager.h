#pragma once
// The persistent top bar. Only the members the level controller uses so far live here.
#include "data/SessionSingletons.h"
#include "platform/component.h"
#include "platform/gameobject.h"
#include "platform/object.h"

class HeaderMenuManager : public platform::Component {
  public:
    using ObjectRef = platform::Ref<platform::GameObject>;

    // The first instance; may be absent.
    static HeaderMenuManager* instance() { return sessionInstance<HeaderMenuManager>(); }

    ObjectRef barPenal;    // the bar
    ObjectRef BG;          // its background
    ObjectRef SettingsBG;  // the settings button's image, with its button
    ObjectRef FireballPenel;

    void awake() override;
};
