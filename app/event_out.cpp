/*
 * Builds each event line from the time, the name and the fields, prints it, then tells the
 * observer.
 */
#include "event_out.h"

#include <cmath>

namespace app {

double roundedSeconds(double t) {
    return std::round(t * 1000.0) / 1000.0;
}

void EventOut::emit(const std::string& event, const EventJson& fields) {
    EventJson line = EventJson::object();
    line["t"] = roundedSeconds(gameTime_());
    line["event"] = event;
    if (fields.is_object()) {
        for (auto it = fields.begin(); it != fields.end(); ++it)
            line[it.key()] = it.value();
    }
    // Invalid UTF-8 is replaced here, where the default handler would throw.
    out_ << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
    out_.flush();
    if (observer_) observer_(event, fields);
}

}  // namespace app
