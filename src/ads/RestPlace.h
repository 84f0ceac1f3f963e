#pragma once

#include "core/Game.h"
#include "engine/animation/Tween.h"
#include "engine/physics/Physics.h"

namespace game {

class PMIItem;
class RewardTable;

/// The rest spot: offers the buffs of its consumables to a player who steps into its trigger with none of them.
class RestPlace final : public Component {
public:
    RestPlace(RewardTable& rewardTable, LayerMask triggerLayer, std::vector<Ref<PMIItem>> loots);

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    bool IsRested() const;
    void ShowReward();
    void HideReward();
    void ScaleTable(Vec2 from, Vec2 to, Ease ease);
    void OnShowFullVideo(bool isShowFull);

    Ref<RewardTable> _rewardTable;
    LayerMask _triggerLayer;
    std::vector<Ref<PMIItem>> _loots;
    Vec2 _startScale{1, 1};
    Tween _scaleTween;
};

} // namespace game
