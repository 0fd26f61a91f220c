#include "kick/CameraRef.h"

#include "platform/clone.h"
#include "platform/objects.h"

void CameraRef::awake() {
    if (instance && instance != this) {
        platform::destroy(gameObject());
        return;
    }
    instance = this;
}

void CameraRef::onDestroy() {
    if (instance == this) instance = nullptr;
}

void CameraRef::remapReferences(const platform::CloneMap& map) {
    map.remap(MainCamera);
}
