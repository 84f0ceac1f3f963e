/*
 * Shows one buff's icon with a countdown that removes the object at zero. Initialize sets the time
 * and starts CountDown, while UpdateTimerTime may correct the time from outside, and the loop goes
 * on from the new value.
 */
#include "player/hud/BuffUI.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

void BuffUI::Initialize(std::string id, Sprite icon, float duration, bool debuff) {
    // With an image or sprite missing, the object removes itself and no countdown starts.
    if (!IconImage || !icon || !IconImage->Sprite) {
        Destroy(GetObject());
        return;
    }
    ID = std::move(id);
    IconImage->Sprite = icon;
    UpdateTimerTime(duration, debuff);
    // Started after UpdateTimerTime, because the loop ends at once while the time is still 0.
    CountDown(debuff).Forget();
}

Task<> BuffUI::CountDown(bool debuff) {
    while (_remainingTime > 0) {
        UpdateTimerTime(_remainingTime - 1, debuff);
        co_await Delay(1, DestroyToken());
    }
    Destroy(GetObject());
}

void BuffUI::UpdateTimerTime(float value, bool debuff) {
    _remainingTime = value;
    UpdateTimeText(debuff);
}

void BuffUI::UpdateTimeText(bool debuff) {
    _remainingTime = std::max(_remainingTime, 0.0f);
    const int seconds = ToInt(_remainingTime);
    // The hours appear only from 3600 seconds on: 65 shows as 01:05, 3725 as 01:02:05.
    const std::string hours = seconds >= 3600 ? fmt::format("{:02}:", seconds / 3600) : "";
    TimeText->Color = debuff ? colors::RED : colors::WHITE;
    TimeText->SetText(fmt::format("{}{:02}:{:02}", hours, seconds / 60 % 60, seconds % 60));
}

} // namespace game
