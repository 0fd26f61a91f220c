#pragma once
// The persistent services object: the advert controller with the device advert settings and the reward
// dispatch, kept across scene loads. The splash builds it; the other scene builders and the runner build
// it only when it is missing. Also registers the templates these load by name.
namespace platform {
class Engine;
class GameObject;
}  // namespace platform

platform::GameObject& buildServices(platform::Engine& engine);
