/*
 * Replaces one set of path markers with another, in the order of the points given; an empty list
 * just removes the old ones and leaves count at 0.
 */
#include "kick/MyMultiSelection.h"

#include "platform/objects.h"
#include "platform/transform.h"

void MyMultiSelection::mark(const std::vector<glm::vec3>& points) {
    count = static_cast<int>(points.size());
    for (auto& marker : _gos)
        if (marker) platform::destroy(*marker);
    _gos.clear();
    _gos.reserve(points.size());
    for (const glm::vec3& p : points) {
        platform::GameObject& marker = platform::createObject("PathPoint");
        marker.transform().setPosition(p);
        _gos.emplace_back(&marker);
    }
}
