/*
 * Sends the in-app purchase steps as analytics events; a click and a purchase share one event
 * name, and only the click carries an amount.
 */
#include "platform/log.h"
#include "services/AnalyticsSend.h"
#include "services/PluginCallBackManager.h"

void PluginCallBackManager::Inapp_Clicked_Analytics(const std::string& amount) {
    analyticssend::event("in_apps_purchases", {{"in_apps_clicked", amount}});
}

void PluginCallBackManager::InappSuccess() {
    analyticssend::event("in_app_success");
}

void PluginCallBackManager::InappPurchase() {
    analyticssend::event("in_apps_purchases");
    platform::Log::debug("in_apps_purchases");
}
