#include "playtest/Commands.h"
#include "playtest/monkey/Monkey.h"

#include <filesystem>
#include <fstream>

namespace playtest {

namespace {

constexpr float ROUND_MINUTES = 3;

/// False on a violation, and then the script stays. It is written as the round goes, so that a crash leaves it too.
bool PlayRound(const PlaySettings& settings, float minutes, const std::string& path, Monkey::Tally& tally) {
    std::ofstream script(path);
    if (!script) throw Failure("cannot write {}", path);
    try {
        Playthrough game(settings);
        Monkey monkey(game, settings.seed, script, tally);
        monkey.Watch();
        monkey.Begin();
        monkey.PlayFor(minutes * 60);
        game.Finish();
    } catch (const std::exception& violation) {
        fmt::print("{}\n  To repeat: playtest run {}\n", violation.what(), path);
        return false;
    }
    std::filesystem::remove(path);
    return true;
}

} // namespace

void RunMonkey(const Playthrough& game, float minutes, const std::string& folder, Record& report) {
    std::filesystem::create_directories(folder);
    PlaySettings settings = game.Settings;
    Monkey::Tally tally;
    int violations = 0;
    for (float played = 0; played < minutes; played += ROUND_MINUTES, ++settings.seed) {
        fmt::print("minute {} of {}: seed {}\n", played, minutes, settings.seed);
        std::fflush(stdout);
        const std::string path = fmt::format("{}/monkey-{}.play", folder, settings.seed);
        violations += !PlayRound(settings, std::min(ROUND_MINUTES, minutes - played), path, tally);
    }
    for (const auto& [what, count] : tally) report.Set(what, count);
    report.Set("violations", violations);
    if (violations > 0) throw Failure("the monkey broke the game in {} of its rounds", violations);
}

} // namespace playtest
