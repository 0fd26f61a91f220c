/*
 * Switches between two views by activating one camera object and deactivating the other, and
 * adapts the materials to the view.
 */
#include "kick/SwitchCamera.h"

#include "platform/clone.h"

namespace {
// Changes only the alpha, so each material keeps its colour.
void setAlpha(const std::shared_ptr<platform::Material>& material, float alpha) {
    if (!material) return;
    platform::Color c = material->color();
    c.a = alpha;
    material->setColor(c);
}
}  // namespace

void SwitchCamera::awake() {
    registerSingleton(*this, SingletonRule::LatestWins);
}

void SwitchCamera::remapReferences(const platform::CloneMap& map) {
    map.remap(_cameraFront);
    map.remap(_cameraBack);
}

void SwitchCamera::SetIsFront(bool front) {
    _isFront = front;
    if (_cameraFront) _cameraFront->setActive(front);
    if (_cameraBack) _cameraBack->setActive(!front);
    // Alpha shows only with a transparent shader, so this material changes shader along with the
    // view.
    if (_matGK3) _matGK3->setShader(front ? "Diffuse" : "Transparent/Diffuse");
    const float alpha = front ? 1.0f : 0.4f;
    for (const auto& material : {_matGK1, _matGK2, _matGK3, _matNetGoal})
        setAlpha(material, alpha);
}
