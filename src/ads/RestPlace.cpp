/*
 * Grows the sign when something on the trigger layers enters, and shrinks it away when that
 * leaves. `Awake` records the sign's full scale, which both animations need as an end point. An
 * earned reward shrinks the sign as well, and then uses each consumable.
 */
#include "ads/RestPlace.h"

#include "ads/RewardTable.h"
#include "engine/physics/Collider.h"
#include "player/buffs/PMIItem.h"
#include "player/buffs/PlayerBuffController.h"

namespace game {

namespace {
constexpr float SCALE_SECONDS = 0.25f;
}

RestPlace::RestPlace(RewardTable& rewardTable, LayerMask triggerLayer, std::vector<Ref<PMIItem>> loots)
    : _rewardTable(rewardTable), _triggerLayer(triggerLayer), _loots(std::move(loots)) {}

void RestPlace::Awake() {
    _rewardTable->GetObject().SetActive(false);
    _startScale = _rewardTable->GetObject().Scale();
}

void RestPlace::OnEnable() {
    _rewardTable->OnShowFullVideo.Subscribe(*this, &RestPlace::OnShowFullVideo);
}

void RestPlace::OnDisable() {
    _rewardTable->OnShowFullVideo.Unsubscribe(*this);
}

void RestPlace::OnTriggerEnter(Collider& other) {
    if (Physics::InMask(_triggerLayer, other.GetObject().GetLayer()) && !IsRested()) ShowReward();
}

void RestPlace::OnTriggerExit(Collider& other) {
    if (Physics::InMask(_triggerLayer, other.GetObject().GetLayer())) HideReward();
}

// One active buff is enough: with two consumables and only the second one's buff running, the sign
// stays away. An empty list never counts as rested.
bool RestPlace::IsRested() const {
    return std::any_of(_loots.begin(), _loots.end(),
                       [](const Ref<PMIItem>& loot) { return PlayerBuffController::Instance()->HasBuff(loot->Name); });
}

void RestPlace::ShowReward() {
    _rewardTable->GetObject().SetActive(true);
    ScaleTable({0, 0}, _startScale, Ease::OutBack);
}

void RestPlace::HideReward() {
    ScaleTable(_startScale, {0, 0}, Ease::InCirc);
    // Set after `ScaleTable` has replaced the tween, so it belongs to the shrinking one. The
    // object stays active until then, or the animation would not be seen.
    _scaleTween.OnComplete([table = _rewardTable] { table->GetObject().SetActive(false); });
}

void RestPlace::ScaleTable(Vec2 from, Vec2 to, Ease ease) {
    // Two live tweens would fight over the same scale.
    _scaleTween.Kill();
    _rewardTable->GetObject().SetScale(from);
    _scaleTween = Tweens::Scale(_rewardTable->GetObject(), to, SCALE_SECONDS).SetEase(ease);
}

void RestPlace::OnShowFullVideo(bool isShowFull) {
    if (!isShowFull) return;
    HideReward();
    for (const auto& loot : _loots) loot->Use();
}

} // namespace game
