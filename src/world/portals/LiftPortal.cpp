/*
 * Runs a lift on a click. The main lift lowers the stage and reloads the level without teleporting
 * the player. A lift that leads to another opens it, raises the stage and asks for the reload
 * before it moves the player, while one with any other target just moves him.
 */
#include "world/portals/LiftPortal.h"

#include "core/AdminCmds.h"
#include "core/BackgroundMusic.h"
#include "core/SaveData.h"
#include "core/SaveKeys.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Store.h"

namespace game {

void LiftPortal::Awake() {
    animator = GetObject().Get<Animator>();
}

void LiftPortal::Start() {
    ButtonPortal::Start();
    // For the main lift the store decides, whatever was set on Open before; other lifts keep their
    // value.
    if (IsMainLift) Open = Store::HasKey(SaveKeys::FIRST_OPEN_LIFT_KEY);
    if (Open && animator) animator->SetEnabled(true);
}

void LiftPortal::OnClick() {
    // A load that is pending is the ride that another finger began in this frame.
    if (!Open || !Player || Scenes::LoadPending()) return;
    FadeScreen();

    if (IsMainLift) {
        AdminCmds::ReduceStage(1);
        AdminCmds::ReloadLevel();
        return;
    }
    if (const auto arrival = GetPortalTarget().As<LiftPortal>()) {
        arrival->Open = true;
        SaveLiftOpenState();
    }
    SendPlayer();
    if (const auto music = BackgroundMusic::Instance()) music->PlayMusic(MusicType::Stage);
}

void LiftPortal::SaveLiftOpenState() const {
    // The stage is tested before AddStage changes it below; afterwards the first floor would no
    // longer be recognised.
    if (IsMainLift || AdminCmds::GetCurrentStage() == AdminCmds::FIRST_STAGE)
        SaveData::SaveInt(SaveKeys::FIRST_OPEN_LIFT_KEY, 1, true);
    if (IsMainLift) return;
    AdminCmds::AddStage(1);
    AdminCmds::ReloadLevel();
}

} // namespace game
