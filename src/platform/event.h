#pragma once
// Multicast event, usable as a static member of a game class:
//
//   static inline platform::Event<bool, Area> EventFinishShoot;
//   GoalDetermine::EventFinishShoot.add(this, &AutoResetAfterShootFinish::OnShootFinished);
//   GoalDetermine::EventFinishShoot.remove(this, &AutoResetAfterShootFinish::OnShootFinished);
//   GoalDetermine::EventFinishShoot.raise(true, Area::Normal);
//
// Handlers run in subscription order. Adding or removing while a raise runs is safe and counts from the
// next raise. A handler is identified by owner and method, so an owner removes exactly its own; removing
// an absent one does nothing. A handler whose owner is an engine object that has been destroyed is
// dropped instead of called.
#include <array>
#include <cstddef>
#include <cstring>
#include <exception>
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/object.h"

namespace platform {

template <class... Args>
class Event {
  public:
    constexpr Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
    void add(Owner* owner, Method method) {
        auto e = makeEntry(owner);
        e->method = methodKey(method);
        e->methodType = &typeid(Method);
        e->fn = [owner, method](Args... args) { (owner->*method)(std::forward<Args>(args)...); };
        insert(std::move(e));
    }
    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
    void remove(Owner* owner, Method method) {
        removeLast(static_cast<const void*>(owner), &typeid(Method), methodKey(method));
    }

    // Lambda form, keyed by its owner; remove(owner) takes it away again.
    template <class Owner, class F>
    requires(!std::is_member_function_pointer_v<std::decay_t<F>> &&
             std::is_invocable_v<F&, Args...>) void add(Owner* owner, F&& fn) {
        auto e = makeEntry(owner);
        e->fn = std::forward<F>(fn);
        insert(std::move(e));
    }
    // Every handler of the owner, methods and lambdas.
    void remove(const void* owner) {
        for (auto& e : entries_)
            if (e->owner == owner) drop(*e);
        compact();
    }

    void raise(Args... args) {
        each([&](Entry& e) { e.fn(args...); });
    }
    void operator()(Args... args) { raise(std::forward<Args>(args)...); }

    // As raise, but each handler runs in its own guard: one that throws is reported to onFailure with the
    // exception's description, and the handlers after it still run.
    template <class OnFailure>
    void raiseGuarded(OnFailure&& onFailure, Args... args) {
        each([&](Entry& e) {
            try {
                e.fn(args...);
            } catch (const std::exception& failure) {
                onFailure(std::string_view(failure.what()));
            } catch (...) {
                onFailure(std::string_view("an unknown failure"));
            }
        });
    }

    bool hasSubscribers() const { return subscriberCount() > 0; }
    // Whether anyone but owner listens: an observer that only counts raises is not an answer to them.
    bool hasSubscribersBesides(const void* owner) const {
        for (auto& e : entries_)
            if (!e->dropped && e->owner != owner) return true;
        return false;
    }
    std::size_t subscriberCount() const {
        std::size_t n = 0;
        for (auto& e : entries_)
            n += e->dropped ? 0 : 1;
        return n;
    }
    void clear() {
        for (auto& e : entries_)
            drop(*e);
        compact();
    }

  private:
    using Key = std::array<unsigned char, 2 * sizeof(void*)>;
    struct Entry {
        const void* owner = nullptr;
        const std::type_info* methodType = nullptr;  // null for a lambda
        Key method{};
        std::function<void(Args...)> fn;
        Ref<const Object> guard;
        bool guarded = false;
        bool dropped = false;
        bool droppedDuringRaise = false;  // still called by the raise in progress
    };

    template <class Call>
    void each(Call&& call) {
        ++depth_;
        const std::size_t n = entries_.size();  // added during the raise: from the next raise on
        for (std::size_t i = 0; i < n; ++i) {
            Entry& e = *entries_[i];
            if (e.guarded && !e.guard.alive()) {
                drop(e);
                continue;
            }
            if (e.dropped && !e.droppedDuringRaise) continue;
            call(e);
        }
        if (--depth_ == 0) {
            for (auto& e : entries_)
                e->droppedDuringRaise = false;
            compact();
        }
    }

    template <class Method>
    static Key methodKey(Method m) {
        static_assert(sizeof(Method) <= sizeof(Key), "unsupported member pointer size");
        Key k{};
        std::memcpy(k.data(), &m, sizeof(Method));
        return k;
    }
    template <class Owner>
    static std::unique_ptr<Entry> makeEntry(Owner* owner) {
        auto e = std::make_unique<Entry>();
        e->owner = static_cast<const void*>(owner);
        if constexpr (std::is_base_of_v<Object, Owner>) {
            if (owner) {
                e->guard = Ref<const Object>(static_cast<const Object*>(owner));
                e->guarded = true;
            }
        }
        return e;
    }
    // Entries are held by pointer so that growing the list never moves a handler that is running.
    void insert(std::unique_ptr<Entry> e) { entries_.push_back(std::move(e)); }
    void drop(Entry& e) {
        if (e.dropped) return;
        e.dropped = true;
        e.droppedDuringRaise = depth_ > 0;
    }
    void removeLast(const void* owner, const std::type_info* type, const Key& key) {
        for (std::size_t i = entries_.size(); i-- > 0;) {
            Entry& e = *entries_[i];
            if (!e.dropped && e.owner == owner && e.methodType && *e.methodType == *type && e.method == key) {
                drop(e);
                break;
            }
        }
        compact();
    }
    void compact() {
        if (depth_ > 0) return;
        std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) { return e->dropped; });
    }

    std::vector<std::unique_ptr<Entry>> entries_;
    int depth_ = 0;
};

}  // namespace platform
