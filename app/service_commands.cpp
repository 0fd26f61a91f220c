/*
 * Script commands that steer the outside services: net sets the simulated network's reach, review
 * queues an answer for the store's review flow, and export writes the advert sequence's settings
 * to a folder. Each checks its words first and returns its usage or the reason as error text;
 * empty text means success.
 */
#include "service_commands.h"

#include "platform/services/recorders.h"
#include "platform/services/simulated_device.h"
#include "services/RewardedAdsSequenceManager.h"

namespace app {

namespace {
// "on" or "off" as the only word after the command.
bool onOff(const ScriptLine& line, bool& on) {
    if (line.words.size() != 2 || (line.words[1] != "on" && line.words[1] != "off")) return false;
    on = line.words[1] == "on";
    return true;
}
}  // namespace

CommandResult cmdNet(Runner& r, const ScriptLine& line) {
    bool on = true;
    if (!onOff(line, on)) return "usage: net on|off";
    // The cast gives null when another kind of network is in use, and the command then fails
    // instead of changing nothing unnoticed.
    auto* sim =
        dynamic_cast<platform::SimulatedReachability*>(&platform::Reachability::current(r.app().engine()));
    if (!sim) return "net: the network is not the simulated one";
    sim->set(on ? platform::NetworkReach::ViaLocalArea : platform::NetworkReach::NotReachable);
    return {};
}

CommandResult cmdReview(Runner& r, const ScriptLine& line) {
    if (line.words.size() != 2 || (line.words[1] != "ok" && line.words[1] != "error"))
        return "usage: review ok|error";
    auto* review =
        dynamic_cast<platform::RecordingStoreReview*>(&platform::StoreReview::current(r.app().engine()));
    if (!review) return "review: the review flow is not the recording one";
    review->queueAnswer(line.words[1] == "ok");
    return {};
}

CommandResult cmdExport(Runner&, const ScriptLine& line) {
    if (line.words.size() < 2) return "usage: export DIR";
    const RewardedAdsSequenceManager* manager = RewardedAdsSequenceManager::instance();
    if (!manager) return "export: there is no rewarded-advert sequence";
    // The rest of the line, not just words[1], so a folder name may hold spaces.
    const std::string dir = line.rest(1);
    if (!manager->CreateJasonOfLocalSettings(dir))
        return "export: cannot write " + dir + "/Resources/" + RewardedAdsSequenceManager::kExportName;
    return {};
}

}  // namespace app
