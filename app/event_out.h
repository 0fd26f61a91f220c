#pragma once
// Prints one JSON object a line for each runner event, "t" and "event" first.
#include <functional>
#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

namespace app {

using EventJson = nlohmann::ordered_json;

class EventOut {
  public:
    EventOut(std::ostream& out, std::function<double()> gameTime)
        : out_(out), gameTime_(std::move(gameTime)) {}

    // fields: the event's own members, in order; "t" and "event" are put in front.
    void emit(const std::string& event, const EventJson& fields = EventJson::object());
    // Told the name and fields of every line printed from now on; an empty function stops it.
    using Observer = std::function<void(const std::string&, const EventJson&)>;
    void setObserver(Observer observer) { observer_ = std::move(observer); }

  private:
    std::ostream& out_;
    std::function<double()> gameTime_;
    Observer observer_;
};

// Game seconds rounded to the millisecond so the output reads stably.
double roundedSeconds(double t);

}  // namespace app
