#pragma once

#include "core/Game.h"
#include "engine/graphics/Sprite.h"

namespace game {

/// A buff's icon, which counts its own time down and removes itself at zero.
class BuffUI final : public Component {
public:
    /// Has to carry a placeholder sprite.
    Ref<Image> IconImage;
    Ref<Text> TimeText;
    /// The buff's `UniqueId`.
    std::string ID;

    void Initialize(std::string id, Sprite icon, float duration, bool debuff);
    void UpdateTimerTime(float value, bool debuff);
    void UpdateTimeText(bool debuff);

private:
    Task<> CountDown(bool debuff);

    float _remainingTime = 0;
};

} // namespace game
