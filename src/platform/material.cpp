/*
 * Keeps colours, textures and numbers in three separate maps keyed by property name. Reading an
 * unset name gives a default without inserting it, so hasProperty reports just what was set. The
 * maps compare with std::less<>, which lets a string_view be looked up directly; the setters build
 * a string only for a new key.
 */
#include "platform/material.h"

namespace platform {

Color Material::color(std::string_view property) const {
    auto it = colors_.find(property);
    if (it != colors_.end()) return it->second;
    return property == "_Color" ? colors::white : colors::clear;
}

void Material::setColor(std::string_view property, const Color& c) {
    auto it = colors_.find(property);
    if (it != colors_.end())
        it->second = c;
    else
        colors_.emplace(std::string(property), c);
}

std::shared_ptr<Texture> Material::texture(std::string_view property) const {
    auto it = textures_.find(property);
    return it == textures_.end() ? nullptr : it->second;
}

void Material::setTexture(std::string_view property, std::shared_ptr<Texture> t) {
    // Setting null stores an entry: hasProperty is then true although texture still returns null.
    auto it = textures_.find(property);
    if (it != textures_.end())
        it->second = std::move(t);
    else
        textures_.emplace(std::string(property), std::move(t));
}

float Material::getFloat(std::string_view property) const {
    auto it = floats_.find(property);
    return it == floats_.end() ? 0.0f : it->second;
}

void Material::setFloat(std::string_view property, float v) {
    auto it = floats_.find(property);
    if (it != floats_.end())
        it->second = v;
    else
        floats_.emplace(std::string(property), v);
}

bool Material::hasProperty(std::string_view property) const {
    return colors_.count(property) || textures_.count(property) || floats_.count(property);
}

std::shared_ptr<Material> Material::instance() const {
    // The maps are copied but the textures in them are shared pointers, so both materials refer to
    // the same Texture objects. An instance of an instance gets the suffix twice.
    auto m = std::make_shared<Material>(*this);
    m->setName(name() + " (Instance)");
    return m;
}

}  // namespace platform
