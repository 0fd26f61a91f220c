/*
 * Relays fetched remote values to the current session's subscribers, storing nothing here.
 */
#include "services/AdController.h"

void AdController::OnFirebaseCompleteFetching(const platform::RemoteValues& values) {
    onFirebaseRemoteConfigSuccess().raise(values);
}
