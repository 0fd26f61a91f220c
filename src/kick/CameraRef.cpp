#include "kick/CameraRef.h"

#include "platform/clone.h"
#include "platform/objects.h"

void CameraRef::awake() {
    if (!registerSingleton(*this, SingletonRule::FirstWinsDestroyCopies)) return;
}

void CameraRef::remapReferences(const platform::CloneMap& map) {
    map.remap(MainCamera);
}
