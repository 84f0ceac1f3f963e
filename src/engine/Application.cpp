/*
 * Owns one run of the engine and drives it frame by frame. Each frame first sets the clock, then
 * runs input, physics, routines, updates, animation and scene changes in a fixed order, and ends
 * with layout, sound and the store. Hiding the window and pausing the game are separate flags that
 * are announced as one combined pause.
 */
#include "engine/Application.h"

#include "BuildInfo.h"
#include "engine/FrameSteps.h"
#include "engine/base/AppState.h"
#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/SceneGraph.h"
#include "engine/tasks/Scheduler.h"

namespace engine {
namespace {
Application* current = nullptr;
}

Application::Application(ApplicationSettings settings) : _settings(std::move(settings)) {
    if (current) throw std::logic_error("another application is running");
    detail::DestroyAppState();
    current = this;
    try {
        AppState<Clock>().Wall = _settings.wallClock;
        Random::Seed(_settings.seed);
        Screen::Resize(_settings.width, _settings.height, {0, 0}, _settings.unsafeBottomRight,
                       _settings.pixelsPerPoint);
        frame::OpenStore(_settings.savePath);
    } catch (...) {
        // The destructor does not run when a constructor throws, so the state and the pointer are
        // undone here; otherwise no later application could start.
        detail::DestroyAppState();
        current = nullptr;
        throw;
    }
}

Application::~Application() {
    // The scene goes first, so that whatever its teardown stores is still committed.
    SceneGraph::Get().ShutDown();
    frame::CommitStore(true);
    detail::DestroyAppState();
    current = nullptr;
}

Application& Application::Current() {
    if (!current) throw std::logic_error("no application is running");
    return *current;
}

void Application::Frame(float seconds) {
    if (_inBackground) return;
    auto& clock = AppState<Clock>();
    auto& graph = SceneGraph::Get();
    ++clock.Frame;
    clock.UncappedDelta = seconds;
    clock.RealDelta = std::clamp(seconds, 0.0f, Time::LONGEST_FRAME);
    clock.RealNow += clock.RealDelta;
    clock.Delta = _gamePaused ? 0 : clock.RealDelta * clock.Scale;
    clock.Now += clock.Delta;

    graph.RunStarts();
    frame::DispatchPointers();
    RunPhysicsSteps();
    Scheduler::Get().RunFrame();
    // Touches, physics and routines may have added components, which must start before their first
    // update.
    graph.RunStarts();
    graph.RunUpdates();
    if (!_gamePaused) frame::AdvanceAnimators();
    frame::AdvanceTweens();
    frame::InterpolateBodies(_unsteppedSeconds / Time::STEP);
    graph.RunLateUpdates();
    graph.RunDestructions();
    if (Scenes::LoadPending()) {
        graph.LoadRequestedScene();
        graph.RunDestructions();
    }
    frame::LayOutWidgets();
    frame::UpdateAudio();
    frame::CommitStore(false);
}

void Application::RunPhysicsSteps() {
    auto& clock = AppState<Clock>();
    // While steps run, the frame delta reads as one step. If a step were 0.02 s, a frame of 0.05 s
    // would run two and carry 0.01 s over, a progress of 0.5.
    const float frameDelta = std::exchange(clock.Delta, Time::STEP);
    constexpr float ROUNDING = 1e-6f;
    for (_unsteppedSeconds += frameDelta; _unsteppedSeconds + ROUNDING >= Time::STEP; _unsteppedSeconds -= Time::STEP) {
        // A pause that came during this frame still uses up the time, so that no backlog of steps
        // waits for the resume.
        if (_gamePaused) continue;
        ++clock.Step;
        SceneGraph::Get().RunStarts();
        frame::StepPhysics();
        Scheduler::Get().RunPhysicsStep();
    }
    clock.Delta = _gamePaused ? 0 : frameDelta;
}

void Application::SetInBackground(bool inBackground) {
    // Only the change to hidden takes the time, so a repeated call does not shorten the absence.
    if (inBackground && !_inBackground) _wentToBackground = Time::WallClock();
    if (!inBackground && _inBackground) {
        const std::chrono::duration<double> away = Time::WallClock() - _wentToBackground;
        AppState<Clock>().Background += std::max(0.0, away.count());
    }
    _inBackground = inBackground;
    if (inBackground) frame::ReleasePointers();
    AnnouncePause();
    if (inBackground) frame::CommitStore(true);
}

void Application::SetGamePaused(bool paused) {
    _gamePaused = AppState<Clock>().GamePaused = paused;
    if (paused) frame::ReleasePointers();
    AnnouncePause();
}

void Application::AnnouncePause() {
    const bool paused = _inBackground || _gamePaused;
    // Hiding a game that is already paused announces nothing, and showing it again does not resume
    // it.
    if (std::exchange(_pauseAnnounced, paused) == paused) return;
    frame::PauseAudio(paused);
    SceneGraph::Get().AnnouncePause(paused);
}

std::string Application::Version() {
    return build::APPLICATION_VERSION;
}

std::string Application::EngineVersion() {
    return build::ENGINE_VERSION;
}

} // namespace engine
