#pragma once
// The prize targets of a reward kick: when its panel is shown, each prize takes a spot of its own drawn
// from the panel's candidate spots.
#include <vector>

#include "platform/component.h"
#include "platform/gameobject.h"
#include "platform/object.h"

class RewardKickItemsManager : public platform::Component {
  public:
    using Objects = std::vector<platform::Ref<platform::GameObject>>;

    Objects RewardItemsConsumbablesLowQuantity;  // a second prize set; every start hides it
    Objects RewardItemsConsumbables;             // the prizes, named after what they pay
    Objects RewardItemsCustomizations;           // not used
    Objects PositionsPoints;                     // candidate spots
    int randomInt = 0;                           // the spot drawn last
    std::vector<int> numbersToChooseFrom{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};  // spots not used yet

    RewardKickItemsManager() = default;
    RewardKickItemsManager(const RewardKickItemsManager&) = default;

    void onEnable() override;
    void remapReferences(const platform::CloneMap& map) override;

    void disbaleAllItems();
    void SetPositionOfRewards();
    // A spot not drawn before; -1 once the pool is empty.
    int RandomRanger();
};
