#pragma once

#include "core/Game.h"

namespace game {

/// Tells the player, in whatever scene, when the save was damaged or cannot be written.
class SaveNotice final : public Component {
public:
    SaveNotice(Object& banner, Text& message);

private:
    void Awake() override;
    void Update() override;

    Ref<Object> _banner;
    Ref<Text> _message;
    float _secondsLeft = 0;
};

} // namespace game
