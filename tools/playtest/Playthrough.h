#pragma once

#include "engine/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/StoreBackend.h"
#include "playtest/Failure.h"
#include "playtest/LogWatch.h"
#include "playtest/Sight.h"

#include <optional>

namespace engine {
class Renderer;
class Window;
} // namespace engine

namespace playtest {

struct PlaySettings {
    std::uint64_t seed = 1;
    bool debug = false;
    /// In pixels.
    int width = 1600;
    int height = 720;
    float pixelsPerPoint = 1;
    /// In pixels: what a notch covers at the right and the bottom.
    Vec2 unsafeBottomRight{0, 0};
    float frameSeconds = 1.0f / 60;
    /// Empty: a throw-away save.
    std::string savePath;
    /// No save at all: quicker, but every start is a new game.
    bool inMemory = false;
    /// Prints the game's log.
    bool verbose = false;
};

/// The real game on a virtual clock, played by touch. Whatever cannot be done, and any error line that was not
/// expected, throws a `Failure`. Names are explained in Sight.h.
class Playthrough {
public:
    explicit Playthrough(const PlaySettings& settings = {});
    Playthrough(const Playthrough&) = delete;
    Playthrough& operator=(const Playthrough&) = delete;
    virtual ~Playthrough();

    /// Takes effect at the next start.
    PlaySettings Settings;
    LogWatch GameLog;
    /// They outlast restarts.
    std::vector<std::function<void()>> AfterEachFrame;
    /// What a script's `mark` saw, to be compared with later: the save and the loadout, and the loadout alone.
    std::optional<std::string> Marked;
    std::optional<std::string> MarkedLoadout;

    /// Writes a key of the save: at once while the game runs, or else as it next starts.
    void SetKey(const std::string& key, StoreValue value);

    // Starting a game that runs closes it first, and opens the same save again.

    /// As a player does, and on until the menu is there.
    void Start();
    /// Past the menu, and on for as long as the game scene needs to open.
    void StartInGame(float openingSeconds = 3);
    /// With the game's layers and templates, but in a scene of the caller's own.
    void StartIn(const Scenes::Builder& build);
    void Close();
    /// Closes the game and deletes the throw-away save.
    void DeleteSave();
    /// It holds the throw-away save, and goes with it.
    const std::string& TemporaryFolder() const { return _temporaryFolder; }
    bool IsRunning() const { return _application != nullptr; }
    /// Closes the game, and fails if an expected error never came.
    void Finish();

    void Step(int frames = 1);
    /// One frame of any length.
    void StepBy(float seconds);
    void Wait(float seconds);
    /// False when the time ran out first.
    bool WaitUntil(const std::function<bool()>& condition, float mostSeconds = 10);
    /// Moves the wall clock on, or back, while the game is closed or in the background.
    void Away(double minutes);

    // A widget in a scroll view is first dragged into sight.
    void Tap(const Object& target);
    /// Each target has a finger of its own.
    void Press(const Object& target);
    void Release(const Ref<const Object>& target);
    void Hold(const Object& target, float seconds);
    /// By interface pixels.
    void Drag(const Object& target, Vec2 by);
    void Tap(std::string_view name) { Tap(FindNamed(name)); }
    void Press(std::string_view name);
    void Release(std::string_view name);
    void Hold(std::string_view name, float seconds) { Hold(FindNamed(name), seconds); }
    void Drag(std::string_view name, Vec2 by) { Drag(FindNamed(name), by); }
    void ScrollTo(const Object& target);

    /// Holds a walk button until the hero is there, or has been carried off by a portal.
    void WalkTo(float x);
    /// The same, but it also ends when the object is gone, as a pick-up is on being collected.
    void WalkTo(const Object& target);
    void WalkTo(std::string_view name) { WalkTo(FindInWorld(name)); }

    /// A copy of a template, named by its path or the end of it, this far to the right of the hero.
    Object& SpawnBesideHero(std::string_view path, float dx);
    /// Whether this sound was started since the game was, or since `ForgetSounds`.
    bool Heard(std::string_view sound) const { return _heard.contains(sound); }
    void ForgetSounds() { _heard.clear(); }

    /// Writes a picture. A sanitizer's run only composes it, because the graphics driver leaks.
    void Shot(const std::string& path);
    /// One without a screen, made on first use.
    Renderer& GetRenderer();

private:
    struct Finger {
        int Id = 0;
        Vec2 Position{0, 0};
        std::string Name;
    };

    void Open();
    void Swipe(Vec2 from, Vec2 by);
    void Walk(float x, const std::function<bool()>& arrived);

    std::string _temporaryFolder;
    StoreEntries _keysToSet;
    std::chrono::system_clock::time_point _wallClock;
    std::map<Ref<const Object>, Finger> _fingers;
    int _lastFinger = 0;
    std::set<std::string, std::less<>> _heard;
    std::unique_ptr<Window> _window;
    std::unique_ptr<Application> _application;
};

} // namespace playtest
