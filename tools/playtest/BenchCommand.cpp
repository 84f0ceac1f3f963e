#include "core/AdminCmds.h"
#include "core/SaveKeys.h"
#include "engine/base/Time.h"
#include "engine/graphics/Atlas.h"
#include "engine/graphics/Font.h"
#include "engine/graphics/Renderer.h"
#include "engine/physics/BarePhysics.h"
#include "engine/platform/Window.h"
#include "engine/scene/Resources.h"
#include "engine/storage/Store.h"
#include "playtest/BenchFight.h"
#include "playtest/Commands.h"
#include "world/floors/LevelGenerator.h"

#include <malloc.h>

#include <iostream>
#include <numeric>

/// docs/performance.md says what each figure means.
namespace playtest {
namespace {

using game::AdminCmds;

/// The fights take turns, so that a change in the machine's load meets them all.
constexpr int ROUNDS = 3;
constexpr int SETTLING_FRAMES = 100;
constexpr int TIMED_FRAMES = 1000;
/// The bare world is copied anew this often, to take in the bodies that have come since.
constexpr int FRAMES_PER_COPY = 25;
constexpr int FLOOR_CHANGES = 200;
constexpr int WARMING_FLOOR_CHANGES = 8;

double Milliseconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

/// Of this thread's own work, whatever else the machine does.
double WorkedMs() {
    return Milliseconds(CLOCK_THREAD_CPUTIME_ID);
}

double WallMs() {
    return Milliseconds(CLOCK_MONOTONIC);
}

double Rounded(double figure) {
    return std::round(figure * 1e4) / 1e4;
}

class Samples {
public:
    void Add(double value) { _values.push_back(value); }
    template <class Work>
    void Time(Work work) {
        const double start = WorkedMs();
        work();
        Add(WorkedMs() - start);
    }

    double Mean() const { return Rounded(std::reduce(_values.begin(), _values.end()) / double(_values.size())); }
    double Percentile(int percent) {
        std::sort(_values.begin(), _values.end());
        return Rounded(_values.at((_values.size() - 1) * percent / 100));
    }

private:
    std::vector<double> _values;
};

struct FightFigures {
    Samples Frame, DrawCalls, Engaged;
    int Shots = 0;
};

void StartArmed(Playthrough& game) {
    game.DeleteSave();
    GiveEndlessRifle(game);
    game.StartInGame();
    // As the window does while the menu is up.
    for (const auto& path : Resources::List()) Resources::LoadObject(path);
}

int RoundsLeft() {
    return Store::GetInt("AssaultRifleBulletCount") + Store::GetInt("RifleBallInventoryEquipedBulletCount");
}

/// A frame as long as a physics step holds exactly one, like the dearer frames of a faster screen.
void PlayFrame(Playthrough& game, BenchFight& fight, DrawList& list) {
    fight.KeepUp();
    game.StepBy(Time::STEP);
    ComposeFrame(list);
}

void TimeFight(Playthrough& game, int crowd, FightFigures& figures) {
    StartArmed(game);
    BenchFight fight(game, crowd);
    DrawList list;
    for (int i = 0; i < SETTLING_FRAMES; ++i) PlayFrame(game, fight, list);

    const int rounds = RoundsLeft();
    for (int i = 0; i < TIMED_FRAMES; ++i) {
        figures.Frame.Time([&] { PlayFrame(game, fight, list); });
        figures.DrawCalls.Add(LastDrawCalls());
        figures.Engaged.Add(fight.Engaged());
    }
    figures.Shots += rounds - RoundsLeft();
}

/// Beside the very same fight, played once more so that the copies do not crowd the caches of the timed frames.
void TimeBarePhysics(Playthrough& game, int crowd, Samples& steps) {
    StartArmed(game);
    BenchFight fight(game, crowd);
    DrawList list;
    for (int i = 0; i < SETTLING_FRAMES; ++i) PlayFrame(game, fight, list);

    std::optional<BarePhysics> bare;
    for (int i = 0; i < TIMED_FRAMES; ++i) {
        if (i % FRAMES_PER_COPY == 0) bare.emplace();
        bare->Follow();
        steps.Time([&] { bare->Step(); });
        PlayFrame(game, fight, list);
    }
}

void TimeFights(Playthrough& game, Record& report) {
    FightFigures hundred, fourHundred;
    Samples bare;
    for (int round = 1; round <= ROUNDS; ++round) {
        std::cout << fmt::format("fights, round {} of {}", round, ROUNDS) << std::endl;
        TimeFight(game, 100, hundred);
        TimeBarePhysics(game, 100, bare);
        TimeFight(game, 400, fourHundred);
    }
    report.Set("frame_ms_100", hundred.Frame.Mean())
        .Set("frame_p99_ms_100", hundred.Frame.Percentile(99))
        .Set("frame_worst_ms_100", hundred.Frame.Percentile(100))
        .Set("frame_ms_400", fourHundred.Frame.Mean())
        .Set("bare_physics_ms_100", bare.Mean())
        .Set("draw_calls", int(std::max(hundred.DrawCalls.Percentile(100), fourHundred.DrawCalls.Percentile(100))))
        .Set("engaged_100", hundred.Engaged.Mean())
        .Set("engaged_400", fourHundred.Engaged.Mean())
        .Set("shots_100", hundred.Shots);
    if (hundred.Shots == 0 || hundred.Engaged.Mean() < 95) throw Failure("the fight that was timed was none");
}

double Megabytes(double bytes) {
    return Rounded(bytes / (1 << 20));
}

/// Of all pictures and the letters, were they all on the device at once.
double AllTexturesMegabytes() {
    double texels = double(Font::SHEET_WIDTH) * Font::SHEET_HEIGHT;
    for (const Atlas::Page& page : Atlas::Get().Pages) texels += double(page.Width) * page.Height;
    return Megabytes(texels * 4);
}

bool FloorIsBuilt() {
    return Scenes::ActiveName() == "Game" && Scenes::Find<game::LevelGenerator>()->GetLevelContainer().ChildCount() > 0;
}

/// From the request to the first picture of the generated floor.
void ChangeFloor(Playthrough& game, int floor, DrawList& list) {
    Store::SetInt(game::SaveKeys::STAGE, floor);
    AdminCmds::ReloadLevel();
    const Ref<Object> oldHero = Hero();
    do {
        game.Step();
        ComposeFrame(list);
    } while (oldHero || !FloorIsBuilt());
}

/// In the window, as a player goes from the menu to a floor of each theme: the longest frame, the work of a change
/// until no picture is left to upload, and the most textures that a floor kept.
void TimeDrawnFloors(Playthrough& game, Renderer& renderer, Record& report) {
    constexpr int THEMES = 4;
    Samples opening, changes, frames, fights;
    bool uploading = false;
    const auto frame = [&](Samples& times) {
        times.Time([&] {
            game.Step();
            renderer.Draw();
            uploading = renderer.PreloadSome();
        });
    };
    const auto open = [&](Samples& times) {
        while (!FloorIsBuilt() || uploading) frame(times);
    };
    // The pictures that a fight meets are all there before it.
    std::size_t mostBytes = 0;
    const auto fight = [&] {
        constexpr int CROWD = 14, FRAMES = 120;
        game.Wait(1);
        BenchFight zombies(game, CROWD);
        const std::size_t before = renderer.TexelsUploaded();
        for (int i = 0; i < FRAMES; ++i) {
            zombies.KeepUp();
            frame(fights);
        }
        if (renderer.TexelsUploaded() != before) throw Failure("a fight met pictures that were not yet uploaded");
        mostBytes = std::max(mostBytes, renderer.TextureBytes());
    };

    // As the window does while the menu is up.
    for (const auto& path : Resources::List()) Resources::LoadObject(path);
    GiveEndlessRifle(game);
    game.Tap("Menu/Play");
    open(opening);
    fight();
    for (int floor = 2; floor <= 1 + THEMES; ++floor) {
        const double start = WorkedMs();
        Store::SetInt(game::SaveKeys::STAGE, floor);
        AdminCmds::ReloadLevel();
        for (const Ref<Object> oldHero = Hero(); oldHero;) frame(frames);
        open(frames);
        changes.Add(WorkedMs() - start);
        fight();
    }
    report.Set("texture_mb_floor", Megabytes(double(mostBytes)))
        .Set("opening_frame_worst_ms", opening.Percentile(100))
        .Set("floor_change_drawn_ms", changes.Mean())
        .Set("floor_change_drawn_worst_ms", changes.Percentile(100))
        .Set("floor_change_frame_worst_ms", frames.Percentile(100))
        .Set("fight_drawn_frame_ms", fights.Mean())
        .Set("fight_drawn_frame_worst_ms", fights.Percentile(100));
}

/// Has to come first, because it counts from the start of the process.
void TimeStart(Playthrough& game, Record& report) {
    const double loading = WorkedMs(), start = WallMs();
    // Its own window, so that the textures are not on the heap that is weighed later.
    Window window({.width = game.Settings.width, .height = game.Settings.height, .offscreen = true});
    const double opening = WorkedMs() - loading;
    Renderer& renderer = window.GetRenderer();
    game.Start();
    renderer.Draw();
    report.Set("start_ms", Rounded(WorkedMs()))
        .Set("start_driver_ms", Rounded(opening))
        .Set("start_wall_ms", Rounded(loading + WallMs() - start));

    renderer.PreloadAll();
    report.Set("texture_mb", AllTexturesMegabytes()).Set("texture_mb_menu", Megabytes(double(renderer.TextureBytes())));
    TimeDrawnFloors(game, renderer, report);
}

/// So that a floor has been used, and is left in mid-fight.
void Skirmish(Playthrough& game) {
    constexpr int CROWD = 14, FRAMES = 120;
    game.Wait(1);
    BenchFight fight(game, CROWD);
    for (int frame = 0; frame < FRAMES; ++frame) {
        fight.KeepUp();
        game.Step();
    }
}

double HeapBytes() {
    const auto heap = mallinfo2();
    return double(heap.uordblks + heap.hblkhd);
}

void TimeFloorChanges(Playthrough& game, Record& report) {
    StartArmed(game);
    // Floors differ in size, so the heap is weighed while there is none.
    const auto heap = std::make_shared<double>();
    Scenes::OnBetweenScenes().Subscribe([heap] { *heap = HeapBytes(); });

    DrawList list;
    Samples worked, wall;
    double heapAtFirst = 0;
    for (int change = -WARMING_FLOOR_CHANGES; change <= FLOOR_CHANGES; ++change) {
        if (change % 50 == 0) std::cout << fmt::format("floor change {} of {}", change, FLOOR_CHANGES) << std::endl;
        game.GameLog.Clear();
        const double start = WallMs();
        worked.Time([&] { ChangeFloor(game, std::abs(change) % AdminCmds::LAST_STAGE + 1, list); });
        wall.Add(WallMs() - start);
        if (change == 0) heapAtFirst = *heap;

        Skirmish(game);
    }
    report.Set("floor_change_ms", worked.Mean())
        .Set("floor_change_worst_ms", worked.Percentile(100))
        .Set("floor_change_wall_ms", wall.Mean())
        .Set("heap_mb", Rounded(*heap / (1 << 20)))
        .Set("heap_growth_percent", Rounded((*heap / heapAtFirst - 1) * 100));
}

} // namespace

void RunBenchmark(Playthrough& game, Record& report) {
    TimeStart(game, report);
    TimeFights(game, report);
    TimeFloorChanges(game, report);
}

} // namespace playtest
