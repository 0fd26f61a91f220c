#pragma once
// Events sent to the analytics-like services, as their recording providers received them, in order
// across services. Tests read them; the runner prints each as it arrives. A switch makes sends fail
// (the provider then reports the failure to its caller and records nothing).
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/engine.h"
#include "platform/event.h"

namespace platform {

using ParamValue = std::variant<std::string, std::int64_t, double>;
struct Param {
    std::string name;
    ParamValue value;
};
using Params = std::vector<Param>;
// Text maps keep the order they were built in.
using TextMap = std::vector<std::pair<std::string, std::string>>;
Params textParams(const TextMap& map);

struct SentEvent {
    std::string service;  // "analytics", "attribution", "engine", "gameanalytics"
    std::string name;
    Params params;
};

class SentEvents {
  public:
    static SentEvents& of(Engine& engine = Engine::current());

    const std::vector<SentEvent>& all() const { return all_; }
    std::vector<SentEvent> from(std::string_view service) const;
    // The first event of that service and name, or null.
    const SentEvent* find(std::string_view service, std::string_view name) const;
    int count(std::string_view service, std::string_view name) const;
    void clear() { all_.clear(); }

    void setFailing(std::string_view service, bool failing);
    void setFailingAll(bool failing);
    bool failing(std::string_view service) const;

    // For the recording providers: false when sends to the service fail.
    bool record(std::string_view service, std::string_view name, Params params);

    Event<const SentEvent&> sent;

  private:
    std::vector<SentEvent> all_;
    std::set<std::string, std::less<>> failing_;
    bool failingAll_ = false;
};

}  // namespace platform
