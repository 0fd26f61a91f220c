#pragma once
// Starts the app-open adverts: loads one once the second service is ready (shown at once, as the launch
// advert, while showShowOpenAdOnOpen), and on a return to the app shows one when the build's addType lets
// the resume trigger show.
#include <optional>
#include <string_view>

#include "data/GenericSingletonClass.h"

enum class AppOpenType { MaxAppOpen = 0, AdmobAppOpen, Both, Off };
enum class AppOpenShowCallStyle { AppState = 0, AppPause, AppFocus };

std::optional<AppOpenType> parseAppOpenType(std::string_view name);
std::optional<AppOpenShowCallStyle> parseAppOpenCallStyle(std::string_view name);

class AppOpenAdLauncher : public GenericSingletonClass<AppOpenAdLauncher> {
  public:
    // The registered one, or null (Instance() makes one).
    static AppOpenAdLauncher* instance() { return sessionInstance<AppOpenAdLauncher>(); }

    bool showShowOpenAdOnOpen = true;
    AppOpenType addType = AppOpenType::Off;
    AppOpenShowCallStyle callStyle = AppOpenShowCallStyle::AppState;

    void awake() override;
    void start() override;
    void onDestroy() override;

  private:
    void onServiceReady();
    void onReturn();
};
