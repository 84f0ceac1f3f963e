/*
 * Loads a scene made by `BuildAdService` and keeps hold of the service and its provider, so that a
 * test can ask the one for ads and steer how the other behaves.
 */
#pragma once

#include "ads/SDKService.h"
#include "ads/providers/LocalMediation.h"
#include "engine/EngineTest.h"
#include "engine/ui/Controls.h"
#include "scenes/ads/AdService.h"

namespace game {

/// The game's ad service on the local providers, not yet initialised.
class AdsTest : public EngineTest {
protected:
    using Behavior = LocalMediation::Behavior;
    // Long enough for an ad to load; the next is long enough to watch one to its end.
    static constexpr float LOAD_SECONDS = 1;
    static constexpr float WATCH_SECONDS = 5.1f;

    AdsTest() {
        Scenes::Register("Ads", [](Container&) { BuildAdService(); });
        Scenes::LoadNow("Ads");
        Service = SDKService::Instance();
        Provider = Scenes::Find<LocalMediation>();
    }

    // Presses the button directly, without a touch. With no card up there is nothing to press.
    void CloseTheCard() {
        for (const auto& button : Scenes::FindAll<Button>())
            if (button->GetObject().Name == "CloseAd") button->OnClick.Raise();
        Frames();
    }

    Ref<ISDKService> Service;
    Ref<LocalMediation> Provider;
};

} // namespace game
