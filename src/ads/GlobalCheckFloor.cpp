/*
 * Counts floor changes in app state, clearing the count only when an interstitial is requested.
 */
#include "ads/GlobalCheckFloor.h"

#include "ads/Placement.h"
#include "ads/SDKService.h"
#include "engine/base/AppState.h"

namespace game {

namespace {
struct FloorChanges {
    int Count = 0;
};
} // namespace

void GlobalCheckFloor::UpdateFloor() {
    int& count = AppState<FloorChanges>().Count;
    const auto service = SDKService::Instance();
    // The increment comes first, so with nothing ready at 3 the next call tries at 4.
    if (++count < MaxCount || !service || !service->CanShowInterstitial()) return;
    count = 0;
    service->ShowInterstitial(Placement::LEVEL_COMPLETED);
}

} // namespace game
