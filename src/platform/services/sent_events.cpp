/*
 * Holds one ordered log per engine, shared by the recording providers. A send first passes the
 * failure switches, then is appended, then announced to listeners; queries scan the same list from
 * the oldest event on.
 */
#include "platform/services/sent_events.h"

#include <algorithm>
#include <memory>

namespace platform {

Params textParams(const TextMap& map) {
    Params params;
    params.reserve(map.size());
    for (const auto& [name, value] : map)
        params.push_back(Param{name, value});
    return params;
}

// Created on first use and then owned by the engine, so all callers with the same engine share one
// log.
SentEvents& SentEvents::of(Engine& engine) {
    if (auto* events = engine.service<SentEvents>()) return *events;
    return engine.addService(std::make_unique<SentEvents>());
}

std::vector<SentEvent> SentEvents::from(std::string_view service) const {
    std::vector<SentEvent> out;
    for (const auto& e : all_)
        if (e.service == service) out.push_back(e);
    return out;
}

// The pointer leads into the list itself, so a later record or clear may leave it dangling. Use
// from() for copies that last.
const SentEvent* SentEvents::find(std::string_view service, std::string_view name) const {
    for (const auto& e : all_)
        if (e.service == service && e.name == name) return &e;
    return nullptr;
}

int SentEvents::count(std::string_view service, std::string_view name) const {
    return static_cast<int>(std::count_if(all_.begin(), all_.end(), [&](const SentEvent& e) {
        return e.service == service && e.name == name;
    }));
}

// Switching one service back on does not lift setFailingAll(true), since failing() checks both.
void SentEvents::setFailing(std::string_view service, bool failing) {
    if (failing)
        failing_.emplace(service);
    else if (auto it = failing_.find(service); it != failing_.end())
        failing_.erase(it);
}

void SentEvents::setFailingAll(bool failing) {
    failingAll_ = failing;
    // Ending the general failure also forgets services switched off one by one: after
    // setFailing("engine", true), setFailingAll(false) lets "engine" send again.
    if (!failing) failing_.clear();
}

bool SentEvents::failing(std::string_view service) const {
    return failingAll_ || failing_.find(service) != failing_.end();
}

bool SentEvents::record(std::string_view service, std::string_view name, Params params) {
    // A refused send leaves no entry and raises no event; false is its only trace.
    if (failing(service)) return false;
    all_.push_back(SentEvent{std::string(service), std::string(name), std::move(params)});
    // A copy: a handler may send again and so move the list.
    const SentEvent event = all_.back();
    sent.raise(event);
    return true;
}

}  // namespace platform
