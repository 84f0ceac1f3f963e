/*
 * Each activation plays the caption once from its starting place, and the sequence ends by
 * deactivating the object, which readies it for the next activation.
 */
#include "player/hud/StageInfo.h"

#include "core/AdminCmds.h"
#include "engine/animation/Tween.h"
#include "engine/ui/Text.h"

namespace game {

void StageInfo::Awake() {
    _text = GetObject().Get<Text>();
    _group = GetObject().Get<Group>();
    if (!_group) _group = GetObject().Add<Group>();
    _startPosition = GetObject().LocalPosition();
}

void StageInfo::OnEnable() {
    _text->SetText(fmt::format("Stage {0}", AdminCmds::GetCurrentStage()));
    _text->UnderlayColor = underlayColor;
    // The previous run ended transparent and displaced, so both are restored before the new tweens
    // start.
    _group->Alpha = 1;
    GetObject().SetLocalPosition(_startPosition);

    // A sequence left over from an earlier activation would otherwise go on moving this caption
    // and switch it off early.
    Tweens::Kill(*this, false);
    Sequence()
        .Append(
            Tweens::MoveLocal(GetObject(), _startPosition - Vec2{0, moveUpDistance}, duration).SetEase(Ease::OutQuad))
        .Join(Tweens::Fade(*_group, 0, duration).SetEase(Ease::InQuad))
        .SetTarget(*this)
        .OnComplete([this] { GetObject().SetActive(false); });
}

} // namespace game
