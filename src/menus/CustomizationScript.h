#pragma once
// The customisation catalogue. Only the gender whose selections are in use lives here so far.

enum class PlayerGender : int { none = 0, MenPlayer = 1, FemalePlayer = 2 };

class CustomizationScript {
  public:
    // The one catalogue; the first one created keeps it.
    static CustomizationScript* instance;

    CustomizationScript();
    ~CustomizationScript();
    CustomizationScript(const CustomizationScript&) = delete;
    CustomizationScript& operator=(const CustomizationScript&) = delete;

    // Chooses the male or female selection keys.
    PlayerGender _genderStatus = PlayerGender::none;
};
