#include "kick/CameraRef.h"

#include "platform/clone.h"
#include "platform/objects.h"

void CameraRef::awake() {
    registerSingleton(*this, SingletonRule::FirstWinsDestroyCopies);
}

void CameraRef::remapReferences(const platform::CloneMap& map) {
    map.remap(MainCamera);
}
