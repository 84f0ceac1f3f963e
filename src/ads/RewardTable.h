#pragma once

#include "ads/RewardTrigger.h"

namespace game {

/// A sign in the world that asks for a rewarded advertisement when the `TouchArea` on its object is tapped.
class RewardTable final : public RewardTrigger {
public:
    explicit RewardTable(std::string placement) : RewardTrigger(std::move(placement)) {}

private:
    void Awake() override;
    void Update() override;
    void OnPointerClick();

    bool _canShowReward = false;
};

} // namespace game
