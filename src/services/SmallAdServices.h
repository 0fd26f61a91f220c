#pragma once
// Holders of advert services this configuration prepares for but does not drive: adverts drawn inside the
// scene, audio icon adverts and an offerwall. Their operations accept anything and do nothing.
#include <string>

#include "data/SessionSingletons.h"
#include "platform/component.h"
#include "platform/gameobject.h"
#include "platform/object.h"
#include "platform/routine.h"

namespace platform {
class Camera;
}

class GadsmeManager : public platform::Component {
  public:
    static constexpr float kStartWait = 5.0f;  // game seconds

    static GadsmeManager* Instance() { return sessionInstance<GadsmeManager>(); }

    platform::Ref<platform::Camera> _myCam;

    void awake() override;
    void start() override;

    // Panels pass false while they cover the play field, true once they are hidden.
    void BlockGadsmeClick(bool) {}
    void ChangeCamraForGadsme(platform::Camera*) {}

  private:
    platform::Routine waitAtStart();
};

class OdeeManager : public platform::Component {
  public:
    static constexpr float kInitialiseDelay = 2.0f;  // game seconds

    static OdeeManager* Instance() { return sessionInstance<OdeeManager>(); }

    bool _isInitializationInProgress = false;

    void awake() override;

    void InitializeOdeeSDK() {}
    void ShowIconAd() {}
    void RemoveAd() {}
    void OnInitializationFinished() {}
    void OnInitializationFailed(int, const std::string&) {}
    void SubscribePlacement(const std::string&) {}
    void onApplicationPause(bool) {}
};

class PubScaleAd : public platform::Component {
  public:
    static PubScaleAd* Instance() { return sessionInstance<PubScaleAd>(); }

    platform::Ref<platform::GameObject> AdCanvasPub;

    void awake() override;
};
