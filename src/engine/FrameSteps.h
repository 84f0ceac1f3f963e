#pragma once

#include <string>

/// What the application asks of each part of the engine, in the order in which a run meets it. Not for the game.
namespace engine::frame {

void OpenStore(const std::string& path);
void DispatchPointers();
void StepPhysics();
/// `progress` is how far, from 0 to 1, the frame has come towards the next step.
void InterpolateBodies(float progress);
void AdvanceAnimators();
void AdvanceTweens();
void LayOutWidgets();
void UpdateAudio();
/// Writes the changed keys if a save was asked for, or in any case when `force` is set.
void CommitStore(bool force);
/// Whether the frame that ended last had asked for a save.
bool WasSaveAsked();

void ReleasePointers();
void PauseAudio(bool paused);

} // namespace engine::frame
