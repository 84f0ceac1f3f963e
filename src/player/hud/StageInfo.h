#pragma once

#include "core/Game.h"

namespace game {

/// The "Stage N" caption on its object's text. Whenever it is enabled it rises, fades and switches itself off.
class StageInfo final : public Component {
public:
    /// In pixels.
    float moveUpDistance = 50;
    float duration = 1.5f;
    Color underlayColor = colors::BLACK;

private:
    void Awake() override;
    void OnEnable() override;

    Ref<Text> _text;
    Ref<Group> _group;
    Vec2 _startPosition{0, 0};
};

} // namespace game
