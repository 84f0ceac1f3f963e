/*
 * Runs the game frame by frame for a script or a test, with a clock and a save folder of its own.
 * Open makes a fresh application, and the Start methods build on it to reach the menu, the game or
 * a trial scene. All time then passes through StepBy, except for Away, which jumps. An unexpected
 * error in the log surfaces as a Failure after the frame that caused it, or on Close.
 */
#include "playtest/Playthrough.h"

#include "engine/audio/AudioSource.h"
#include "engine/platform/Window.h"
#include "engine/scene/Resources.h"
#include "engine/storage/Store.h"
#include "scenes/Setup.h"
#include "world/loot/LootableArmor.h"
#include "world/loot/LootableItemCollisionZone.h"

#include <filesystem>

namespace playtest {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono;

// The game's wall clock starts at this fixed noon and moves only in StepBy and Away, so a run does
// not depend on the day it is made.
constexpr auto FIRST_DAY = sys_days(2025y / June / 1) + 12h;
constexpr bool MAY_DRAW = !__has_feature(address_sanitizer);

std::string MakeTemporaryFolder() {
    // mkdtemp writes the real name over the X's, so the string has to be its own writable copy.
    std::string folder = fs::temp_directory_path() / "deadlift-XXXXXX";
    if (!mkdtemp(folder.data())) throw Failure("cannot make the folder {}", folder);
    return folder;
}

void Write(const std::string& key, const StoreValue& value) {
    if (const auto* whole = std::get_if<int>(&value)) Store::SetInt(key, *whole);
    if (const auto* real = std::get_if<float>(&value)) Store::SetFloat(key, *real);
    if (const auto* text = std::get_if<std::string>(&value)) Store::SetString(key, *text);
}

} // namespace

Playthrough::Playthrough(const PlaySettings& settings)
    : Settings(settings), GameLog(settings.verbose), _temporaryFolder(MakeTemporaryFolder()), _wallClock(FIRST_DAY) {}

// The application goes before the folder that may hold its save. The error code keeps a failed
// removal from throwing out of the destructor.
Playthrough::~Playthrough() {
    _application.reset();
    std::error_code ignored;
    fs::remove_all(_temporaryFolder, ignored);
}

// Before the game runs there is no store to write to, so the value waits for Open. Of two values
// for one key, the later wins.
void Playthrough::SetKey(const std::string& key, StoreValue value) {
    if (IsRunning())
        Write(key, value);
    else
        _keysToSet[key] = std::move(value);
}

void Playthrough::Open() {
    Close();
    const std::string savePath = Settings.savePath.empty() ? _temporaryFolder + "/save.db" : Settings.savePath;
    _application = std::make_unique<Application>(ApplicationSettings{.savePath = Settings.inMemory ? "" : savePath,
                                                                     .seed = Settings.seed,
                                                                     .wallClock = [this] { return _wallClock; },
                                                                     .debug = Settings.debug,
                                                                     .width = Settings.width,
                                                                     .height = Settings.height,
                                                                     .pixelsPerPoint = Settings.pixelsPerPoint,
                                                                     .unsafeBottomRight = Settings.unsafeBottomRight});
    // Written once the application exists, but before any scene can read them. The exchange
    // empties the list, so a second Open does not write them over the save again.
    for (const auto& [key, value] : std::exchange(_keysToSet, {})) Write(key, value);
    ForgetSounds();
    AudioSource::OnAnyPlay().Subscribe([this](Sound sound) { _heard.insert(sound.Name()); });
    game::RegisterGame();
}

void Playthrough::Start() {
    Open();
    Scenes::LoadNow("Startup");
    if (!WaitUntil([] { return Scenes::ActiveName() == "MainMenu"; })) throw Failure("the menu did not come up");
    Step();
}

void Playthrough::StartInGame(float openingSeconds) {
    Start();
    Scenes::LoadNow("Game");
    Wait(openingSeconds);
}

void Playthrough::StartIn(const Scenes::Builder& build) {
    Open();
    Scenes::Register("Trial", build);
    Scenes::LoadNow("Trial");
}

void Playthrough::Close() {
    _fingers.clear();
    _application.reset();
    // Checked after the application is gone, so that errors logged while it shuts down count too.
    GameLog.ThrowIfUnexpected();
}

// Clears the temporary folder only; a save at Settings.savePath stays.
void Playthrough::DeleteSave() {
    Close();
    fs::remove_all(_temporaryFolder);
    fs::create_directory(_temporaryFolder);
}

void Playthrough::Finish() {
    Close();
    GameLog.ThrowIfExpectedIsMissing();
}

void Playthrough::Step(int frames) {
    for (int i = 0; i < frames; ++i) StepBy(Settings.frameSeconds);
}

void Playthrough::StepBy(float seconds) {
    if (!IsRunning()) throw Failure("the game has not been started");
    // The clock moves first, so that the frame already sees its new time. Observers run only after
    // a frame without unexpected errors.
    _wallClock += duration_cast<system_clock::duration>(duration<double>(seconds));
    _application->Frame(seconds);
    GameLog.ThrowIfUnexpected();
    for (const auto& observer : AfterEachFrame) observer();
}

void Playthrough::Wait(float seconds) {
    // Rounded to whole frames: at 60 frames a second, 0.03 s are 2 frames, and less than half a
    // frame is none.
    Step(int(std::lround(seconds / Settings.frameSeconds)));
}

bool Playthrough::WaitUntil(const std::function<bool()>& condition, float mostSeconds) {
    // The condition is asked before the first frame and once more after the last. One second at 60
    // frames a second allows 60 steps and 61 looks, and a condition that already holds costs no
    // frame.
    for (long left = std::lround(mostSeconds / Settings.frameSeconds); !condition(); --left) {
        if (left <= 0) return false;
        Step();
    }
    return true;
}

void Playthrough::Away(double minutes) {
    _fingers.clear();
    if (IsRunning()) _application->SetInBackground(true);
    // Jumps without any frames in between, so the game meets the whole gap when it returns. If it
    // is closed, the next start simply happens later.
    _wallClock += duration_cast<system_clock::duration>(duration<double>(minutes * 60));
    if (!IsRunning()) return;
    _application->SetInBackground(false);
    Step();
}

Object& Playthrough::SpawnBesideHero(std::string_view path, float dx) {
    auto paths = Resources::List();
    // Takes a full path or its tail from a slash on: "Zombies/bully" fits "A/Zombies/bully", but
    // "bully" does not fit "A/bigbully". Exactly one template has to remain.
    std::erase_if(paths, [&](const std::string& p) { return p != path && !p.ends_with(fmt::format("/{}", path)); });
    if (paths.empty()) throw Failure("there is no template \"{}\"", path);
    if (paths.size() > 1) throw Failure("\"{}\" may be {} or {}", path, paths[0], paths[1]);
    Object& copy = Instantiate(*Resources::LoadObject(paths.front()), {.position = Hero().Position() + Vec2{dx, 0}});
    // As a dropper makes it: no dropper in the game leaves an armor worn through.
    if (const auto pickup = copy.Get<game::LootableItemCollisionZone>()) {
        pickup->Initialize(nullptr, 1);
        if (const auto armor = pickup->LootableItem.As<game::LootableArmor>()) armor->MakeNew(*pickup->Shop);
    }
    return copy;
}

Renderer& Playthrough::GetRenderer() {
    // Made at the first picture and kept from then on, so later changes to the width or height in
    // Settings do not reach it.
    if (!_window)
        _window = std::make_unique<Window>(
            WindowSettings{.width = Settings.width, .height = Settings.height, .offscreen = true});
    return _window->GetRenderer();
}

void Playthrough::Shot(const std::string& path) {
    if (!MAY_DRAW) {
        // Without drawing, the frame is still composed, so that this code runs too, but no file is
        // written.
        DrawList list;
        return ComposeFrame(list);
    }
    // Made absolute first, because a bare file name has no parent folder to create.
    fs::create_directories(fs::absolute(path).parent_path());
    GetRenderer().SavePng(path);
}

} // namespace playtest
