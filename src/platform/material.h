#pragma once
// Textures and materials by name: what a renderer would draw with. A material has a shader name and
// named colours, textures and numbers ("_Color", "_MainTex", "_TintColor", ...).
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/color.h"
#include "platform/resources.h"

namespace platform {

class Texture : public Asset {
  public:
    explicit Texture(std::string name, int width = 0, int height = 0)
        : Asset(std::move(name)), width_(width), height_(height) {}
    int width() const { return width_; }
    int height() const { return height_; }

  private:
    int width_;
    int height_;
};

class Material : public Asset {
  public:
    explicit Material(std::string name, std::string shader = "Standard")
        : Asset(std::move(name)), shader_(std::move(shader)) {}

    const std::string& shader() const { return shader_; }
    void setShader(std::string shader) { shader_ = std::move(shader); }

    // Unset colours read as opaque white ("_Color") or clear black (others); unset textures as null.
    Color color(std::string_view property = "_Color") const;
    void setColor(std::string_view property, const Color& c);
    void setColor(const Color& c) { setColor("_Color", c); }
    std::shared_ptr<Texture> texture(std::string_view property = "_MainTex") const;
    void setTexture(std::string_view property, std::shared_ptr<Texture> t);
    std::shared_ptr<Texture> mainTexture() const { return texture("_MainTex"); }
    void setMainTexture(std::shared_ptr<Texture> t) { setTexture("_MainTex", std::move(t)); }
    float getFloat(std::string_view property) const;
    void setFloat(std::string_view property, float v);
    bool hasProperty(std::string_view property) const;

    // A separate copy named "<name> (Instance)", as a renderer makes for itself.
    std::shared_ptr<Material> instance() const;

  private:
    std::string shader_;
    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures_;
    std::map<std::string, float, std::less<>> floats_;
};

}  // namespace platform
