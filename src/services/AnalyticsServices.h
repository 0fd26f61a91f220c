#pragma once
// The analytics components on the persistent services object, with the bindings the scenes give them.
namespace platform {
class GameObject;
}  // namespace platform

namespace analyticsservices {

// The analytics hub (its first fetch bound to its start-up), the session-length reporter with every
// threshold on, and the level analytics router.
void addTo(platform::GameObject& services);

}  // namespace analyticsservices
