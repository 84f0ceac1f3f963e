#pragma once

#include "ads/RewardTrigger.h"

namespace game {

/// A screen button that asks for a rewarded advertisement, and is locked while none is ready.
class RewardButton final : public RewardTrigger {
public:
    RewardButton(Button& button, std::string placement);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    Ref<Button> _button;
};

} // namespace game
