/*
 * Keeps a table keyed by path in which an entry is either a shared asset or a reference to a live
 * template object, told apart by isTemplate. Both typed lookups go through find(), which warns
 * about an unknown path, and then refuse an entry of the other kind. Resources forwards to the
 * registry that engineService supplies.
 */
#include "platform/resources.h"

#include "platform/engine_service.h"
#include "platform/log.h"

namespace platform {

void ResourceRegistry::add(std::string path, std::shared_ptr<Asset> asset) {
    entries_[std::move(path)] = Entry{std::move(asset), {}, false};
}

void ResourceRegistry::addTemplate(std::string path, GameObject& original) {
    // The table holds only a Ref, which does not keep the object alive, so the template itself has
    // to be exempted from scene unloading.
    original.world().dontDestroyOnLoad(original);
    entries_[std::move(path)] = Entry{nullptr, Ref<GameObject>(original), true};
}

void ResourceRegistry::remove(std::string_view path) {
    if (auto it = entries_.find(path); it != entries_.end()) entries_.erase(it);
}

bool ResourceRegistry::contains(std::string_view path) const {
    return entries_.find(path) != entries_.end();
}

const ResourceRegistry::Entry* ResourceRegistry::find(std::string_view path) const {
    auto it = entries_.find(path);
    if (it == entries_.end()) {
        Log::warning("Resources.Load: nothing at \"" + std::string(path) + "\"");
        return nullptr;
    }
    return &it->second;
}

std::shared_ptr<Asset> ResourceRegistry::asset(std::string_view path) const {
    const Entry* e = find(path);
    if (!e) return nullptr;
    if (e->isTemplate) {
        Log::warning("Resources.Load: \"" + std::string(path) + "\" is an object template");
        return nullptr;
    }
    return e->asset;
}

GameObject* ResourceRegistry::objectTemplate(std::string_view path) const {
    const Entry* e = find(path);
    if (!e) return nullptr;
    if (!e->isTemplate) {
        Log::warning("Resources.Load: \"" + std::string(path) + "\" is not an object template");
        return nullptr;
    }
    // An entry outlives its object: once the template is destroyed, contains() still reports the
    // path, but loads warn and return null until it is registered again.
    if (!e->object) {
        Log::warning("Resources.Load: the template at \"" + std::string(path) + "\" was destroyed");
        return nullptr;
    }
    return e->object.get();
}

ResourceRegistry& Resources::registry() {
    return engineService<ResourceRegistry>();
}

void Resources::wrongType(std::string_view path) {
    Log::warning("Resources.Load: \"" + std::string(path) + "\" has another type");
}

}  // namespace platform
