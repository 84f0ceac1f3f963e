#pragma once

#include "ads/AdType.h"
#include "ads/Placement.h"
#include "core/Game.h"

#include <string>
#include <vector>

namespace game {

/// Turns a tap into a request for a rewarded advertisement, and reports how it ended. While it is enabled it reports
/// every rewarded advertisement that closes, whoever asked for it.
class RewardTrigger : public Component {
public:
    /// After each request.
    Event<> OnShowVideo;
    /// True when the reward was earned. A request of its own that could not be shown ends with false.
    Event<bool> OnShowFullVideo;

    /// The names that a trigger's placement is chosen from.
    static std::vector<std::string> GetPlacement() { return Placement::GetPlacement(); }

protected:
    /// `placement` is one of `GetPlacement()`.
    explicit RewardTrigger(std::string placement);

    void OnEnable() override;
    void OnDisable() override;

    void ShowReward();
    /// From its own request until that has ended.
    bool IsShowReward() const { return _isShowReward; }
    /// Counts this frame, and every so often sets `canShowReward` to whether an advertisement is ready.
    void Poll(bool& canShowReward);

private:
    void OnAdCompleted(AdType adType);
    void OnAdClosed(AdType adType);
    void OnAdNotShown(AdType adType);

    std::string _placement;
    float _updateInterval = 0.1f;
    float _time = 0;
    bool _isShowFull = false;
    bool _isShowReward = false;
    bool _isAsking = false;
    bool _wasRefused = false;
};

} // namespace game
