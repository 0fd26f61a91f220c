/*
 * Gives each new object the next creation number and marks it dead on destruction.
 */
#include "platform/object.h"

namespace platform {

namespace {
std::uint64_t nextId = 1;
}

Object::Object() : life_(std::make_shared<Life>()), id_(nextId++) {}

Object::Object(const Object&) : Object() {}

Object::~Object() {
    life_->alive = false;
}

}  // namespace platform
