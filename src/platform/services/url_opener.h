#pragma once
// Opens a web address in the system's browser.
#include <memory>
#include <string>

#include "platform/engine.h"

namespace platform {

class UrlOpener {
  public:
    virtual ~UrlOpener() = default;

    static UrlOpener& current(Engine& engine = Engine::current());
    static void install(std::unique_ptr<UrlOpener> provider, Engine& engine = Engine::current());

    virtual void open(const std::string& url) = 0;
};

}  // namespace platform
