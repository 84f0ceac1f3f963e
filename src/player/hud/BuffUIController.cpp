/*
 * Keeps the buff icons in step with the buffs, matching them by UniqueId. An icon joins buffsUI a
 * frame after it is made and may destroy itself later, so lookups have to cope with missing and
 * dead entries.
 */
#include "player/hud/BuffUIController.h"

#include "engine/scene/Resources.h"
#include "player/hud/BuffUI.h"

namespace game {

Task<> BuffUIController::AddBuffToUI(std::shared_ptr<const Buff> buff, bool debuff) {
    const Ref<BuffUI> icon = Instantiate(*buffUITemplate, {.parent = container});
    co_await NextFrame();
    // RemoveAllBuffs may have destroyed the icon during the frame just waited.
    if (!icon) co_return;
    icon->Initialize(buff->UniqueId, buff->Sprite, buff->RemainingTime, debuff);
    // Icons that ran out by themselves leave dead references behind, which are cleared here.
    std::erase(buffsUI, nullptr);
    buffsUI.push_back(icon);
}

void BuffUIController::RemoveBuffToUI(const Buff& buff) {
    const auto icon = Find(buff);
    if (!icon) return;
    Destroy(icon->GetObject());
    std::erase(buffsUI, icon);
}

void BuffUIController::UpdateBuffTime(const Buff& buff) {
    if (const auto icon = Find(buff)) icon->UpdateTimerTime(buff.RemainingTime, buff.IsBackslash);
}

void BuffUIController::RemoveAllBuffs() {
    // Goes through the container rather than buffsUI, so icons still waiting for their first frame
    // are removed too.
    for (const auto& icon : container->Children()) Destroy(*icon);
    buffsUI.clear();
}

Ref<BuffUI> BuffUIController::Find(const Buff& buff) const {
    for (const auto& icon : buffsUI)
        if (icon && icon->ID == buff.UniqueId) return icon;
    return nullptr;
}

} // namespace game
