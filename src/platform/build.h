#pragma once
// What kind of build this is. Testers' controls only ever show in a development build; a release build
// (CMake's Release or MinSizeRel) is not one. Tests may switch it for a scope.
namespace platform {

class Build {
  public:
    static bool development();
    static void setDevelopment(bool development);
};

class ScopedDevelopmentBuild {
  public:
    explicit ScopedDevelopmentBuild(bool development);
    ~ScopedDevelopmentBuild();
    ScopedDevelopmentBuild(const ScopedDevelopmentBuild&) = delete;
    ScopedDevelopmentBuild& operator=(const ScopedDevelopmentBuild&) = delete;

  private:
    bool previous_;
};

}  // namespace platform
