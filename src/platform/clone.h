#pragma once
// The originals-to-copies table of one instantiation. Components that hold handles into their own tree
// override remapReferences and pass those handles here, so the copy refers to the copied objects:
//
//   void remapReferences(const platform::CloneMap& map) override { map.remap(_ballShadow); map.remap(_pins);
//   }
#include <unordered_map>
#include <vector>

#include "platform/object.h"

namespace platform {

class CloneMap {
  public:
    void add(const Object& original, Object& copy) { map_[&original] = &copy; }
    // The copy of an object of the copied tree, or nullptr for one outside it.
    Object* find(const Object* original) const {
        auto it = map_.find(original);
        return it == map_.end() ? nullptr : it->second;
    }
    // Redirects a handle that points into the copied tree; others are left as they are.
    template <class T>
    void remap(Ref<T>& ref) const {
        if (Object* copy = find(ref.get())) ref = Ref<T>(dynamic_cast<T*>(copy));
    }
    template <class T>
    void remap(std::vector<Ref<T>>& refs) const {
        for (auto& r : refs)
            remap(r);
    }
    template <class T>
    void remap(T*& ptr) const {
        if (Object* copy = find(ptr)) ptr = dynamic_cast<T*>(copy);
    }

  private:
    std::unordered_map<const Object*, Object*> map_;
};

}  // namespace platform
