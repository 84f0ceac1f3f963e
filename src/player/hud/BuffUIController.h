#pragma once

#include "core/Game.h"
#include "player/buffs/Buff.h"

namespace game {

class BuffUI;

/// Makes, finds and removes the icons of the active buffs.
class BuffUIController final : public Component {
public:
    Ref<BuffUI> buffUITemplate;
    Ref<Object> container;

    Task<> AddBuffToUI(std::shared_ptr<const Buff> buff, bool debuff);
    void RemoveBuffToUI(const Buff& buff);
    void UpdateBuffTime(const Buff& buff);
    void RemoveAllBuffs();

private:
    Ref<BuffUI> Find(const Buff& buff) const;

    std::vector<Ref<BuffUI>> buffsUI;
};

} // namespace game
