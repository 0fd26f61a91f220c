#pragma once
// Assets by path, as the game loads them from its packaged resources. The game's scene builders register
// named placeholders here (materials, textures, sprites, clips, controllers, object templates); a load
// of an unknown path, or of an asset of another type, logs a warning and returns null.
//
//   platform::Resources::add("Sound/shoot", std::make_shared<platform::AudioClip>("shoot", 0.6f));
//   auto clip = platform::Resources::load<platform::AudioClip>("Sound/shoot");   // shared_ptr
//   platform::GameObject* menu = platform::Resources::load<platform::GameObject>("InAppLoadingMenu");
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/gameobject.h"
#include "platform/object.h"

namespace platform {

// Base of every named asset. Assets are shared: a change to one is seen by everyone holding it.
class Asset {
  public:
    explicit Asset(std::string name = {}) : name_(std::move(name)) {}
    virtual ~Asset() = default;
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

  private:
    std::string name_;
};

// One engine's resources. A registered template is kept across scene loads.
class ResourceRegistry {
  public:
    void add(std::string path, std::shared_ptr<Asset> asset);
    void addTemplate(std::string path, GameObject& original);
    void remove(std::string_view path);
    bool contains(std::string_view path) const;
    void clear() { entries_.clear(); }

    // Null, with a warning, for an unknown path or another kind of entry.
    std::shared_ptr<Asset> asset(std::string_view path) const;
    GameObject* objectTemplate(std::string_view path) const;

  private:
    struct Entry {
        std::shared_ptr<Asset> asset;
        Ref<GameObject> object;
        bool isTemplate = false;
    };
    const Entry* find(std::string_view path) const;
    std::map<std::string, Entry, std::less<>> entries_;
};

class Resources {
  public:
    static ResourceRegistry& registry();
    static void add(std::string path, std::shared_ptr<Asset> asset) {
        registry().add(std::move(path), std::move(asset));
    }
    static void addTemplate(std::string path, GameObject& original) {
        registry().addTemplate(std::move(path), original);
    }

    // shared_ptr<T> for assets, GameObject* for templates.
    template <class T>
    static auto load(std::string_view path) {
        if constexpr (std::is_same_v<T, GameObject>) {
            return registry().objectTemplate(path);
        } else {
            static_assert(std::is_base_of_v<Asset, T>, "resources are assets or object templates");
            auto base = registry().asset(path);
            auto typed = std::dynamic_pointer_cast<T>(base);
            if (base && !typed) wrongType(path);
            return typed;
        }
    }

  private:
    static void wrongType(std::string_view path);
};

}  // namespace platform
