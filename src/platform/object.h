#pragma once
// Identity of everything the engine owns (objects, transforms, components) and the weak handle game code
// keeps to them. A handle tests false once its target is gone, so no stored pointer ever dangles.
#include <compare>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>

namespace platform {

class Object {
  public:
    Object();
    // A copy is a new object: a fresh creation number and its own liveness.
    Object(const Object&);
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    // Creation number, increasing: orders components deterministically.
    std::uint64_t instanceId() const { return id_; }

  private:
    template <class T>
    friend class Ref;
    struct Life {
        bool alive = true;
    };
    std::shared_ptr<Life> life_;
    std::uint64_t id_;
};

// Weak handle to an engine-owned object or component. Destroying the target (at the end of the frame)
// makes every handle to it test false and get() return nullptr.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : ptr_(p) {
        if (p) life_ = static_cast<const Object*>(p)->life_;
    }
    Ref(T& r) : Ref(&r) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& o)
        : ptr_(o.get()), life_(o.get() ? o.life_ : nullptr) {}

    bool alive() const { return life_ && life_->alive; }
    explicit operator bool() const { return alive(); }
    T* get() const { return alive() ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    void reset() {
        ptr_ = nullptr;
        life_.reset();
    }

    // The same target, or the typed component/object when it is one (empty otherwise).
    template <class U>
    Ref<U> as() const {
        return Ref<U>(dynamic_cast<U*>(get()));
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return !a.alive(); }
    friend bool operator==(const Ref& a, const T* p) { return a.get() == p; }

  private:
    template <class U>
    friend class Ref;
    T* ptr_ = nullptr;
    std::shared_ptr<Object::Life> life_;
};

}  // namespace platform
