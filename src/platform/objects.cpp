/*
 * Schedules a delayed destroy; a target already gone when it fires is skipped.
 */
#include "platform/objects.h"

namespace platform {

void destroy(GameObject& object, float delay) {
    Engine::current().scheduler().after(object, delay, [ref = Ref<GameObject>(object)] {
        if (GameObject* o = ref.get()) o->world().destroy(*o);
    });
}

}  // namespace platform
