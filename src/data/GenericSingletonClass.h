#pragma once
// Base of components the game wants exactly one of, reachable from anywhere and kept across scene loads.
// The first instance to come to life wins; a later one destroys its own scene object.
#include <string>
#include <typeinfo>

#include "data/SessionSingletons.h"
#include "platform/component.h"
#include "platform/gameobject.h"
#include "platform/object.h"
#include "platform/objects.h"

// T's class name without namespace or template arguments, for the object Instance creates.
std::string singletonObjectName(const std::type_info& type);

template <class T>
class GenericSingletonClass : public platform::Component {
  public:
    // Finds or creates the one T; never empty.
    static T& Instance() {
        if (T* existing = sessionInstance<T>()) return *existing;
        // Adopting one whose creation callback has not run yet is fine: that callback then finds itself.
        if (T* found = platform::findObjectOfType<T>()) {
            adoptSingleton(*found);
            return *found;
        }
        platform::GameObject& object = platform::createObject(singletonObjectName(typeid(T)));
        T& created = object.template addComponent<T>();
        adoptSingleton(created);
        return created;
    }

    // Deriving classes that override this call it first and stop when the object is being destroyed.
    void awake() override {
        platform::dontDestroyOnLoad(gameObject());
        // Once the instance's object is gone the registry reads empty and Instance makes a new one.
        registerSingleton(static_cast<T&>(*this), SingletonRule::FirstWinsDestroyCopies);
    }
};
