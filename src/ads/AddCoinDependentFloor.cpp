/*
 * Derives the offer from the floor, shows it on the label, and keeps the sign up only while the
 * wallet holds less. A change of floor or of coins leads back to `OnChangeFloor`, which does that
 * work. `Inject` must have supplied the inventory before `OnEnable`, which reads it at once.
 */
#include "ads/AddCoinDependentFloor.h"

#include "ads/RewardTable.h"
#include "core/AdminCmds.h"
#include "engine/scene/Container.h"
#include "engine/ui/Text.h"
#include "inventory/model/InventoryModel.h"

namespace game {

AddCoinDependentFloor::AddCoinDependentFloor(RewardTable& rewardTable, Text& text, int multiplier)
    : _rewardTable(rewardTable), _text(text), _multiplier(multiplier) {}

void AddCoinDependentFloor::Construct(InventoryModel& inventoryModel) {
    _inventoryModel = inventoryModel;
}

void AddCoinDependentFloor::Inject(Container& container) {
    Construct(container.Resolve<InventoryModel>());
}

void AddCoinDependentFloor::OnEnable() {
    OnChangeFloor(AdminCmds::GetCurrentStage());
    AdminCmds::OnChangeFloor().Subscribe(*this, &AddCoinDependentFloor::OnChangeFloor);
    _inventoryModel->OnCoinsChanged.Subscribe(*this, &AddCoinDependentFloor::OnCoinsChanged);
    _rewardTable->OnShowFullVideo.Subscribe(*this, &AddCoinDependentFloor::OnShowFullVideo);
}

void AddCoinDependentFloor::OnDisable() {
    AdminCmds::OnChangeFloor().Unsubscribe(*this);
    _inventoryModel->OnCoinsChanged.Unsubscribe(*this);
    _rewardTable->OnShowFullVideo.Unsubscribe(*this);
}

void AddCoinDependentFloor::OnChangeFloor(int level) {
    // Floor 7 at the default multiplier of 100 offers 700: a wallet of 699 keeps the sign up, one
    // of 700 hides it.
    const int offer = ToInt(double(level) * _multiplier);
    _text->SetText(fmt::format("+{0}", offer));
    _rewardTable->GetObject().SetActive(_inventoryModel->Coins() < offer);
}

void AddCoinDependentFloor::OnCoinsChanged(int) {
    OnChangeFloor(AdminCmds::GetCurrentStage());
}

void AddCoinDependentFloor::OnShowFullVideo(bool isShowFull) {
    if (!isShowFull) return;
    // The floor is read once, so the payment and the refresh after it use the same one.
    const int stage = AdminCmds::GetCurrentStage();
    _inventoryModel->AddCoins(ToInt(double(stage) * _multiplier));
    OnChangeFloor(stage);
}

} // namespace game
