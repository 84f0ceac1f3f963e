/*
 * Reads the command line, plays the chosen subcommand in one Playthrough and prints a Record of
 * the outcome. Parsing just fills in the settings and stores the chosen command; the game is built
 * afterwards from the complete settings, and then the command runs on it. The exit code is 0 on
 * success and 1 when an exception stopped the run, unless parsing itself ends the program with a
 * code of its own.
 */
#include "engine/platform/Options.h"
#include "playtest/Commands.h"

#include <fmt/format.h>

#include <span>

using namespace playtest;

namespace {

using Command = std::function<void(Playthrough&, Record&)>;

/// The subcommands, and which of them was asked for.
class CommandLine {
public:
    CLI::App Program{"Plays Deadlift without a screen, on a virtual clock and a throw-away save.", "playtest"};
    PlaySettings Settings;
    Command Chosen;

    CommandLine() {
        Program.require_subcommand(1);

        // The lambdas capture `this` and read the members when the command runs, by which time
        // parsing has filled them in.
        Add("run", "Play a script", [this](auto& game, auto& report) { RunScript(game, _path, report); })
            .add_option("FILE", _path, "The script; - is the standard input")
            ->required();

        Add("assets", "Load and check all assets", [this](auto& game, auto& report) {
            _item.empty() ? CheckAssets(game, report) : CopyItemId(game, _item, report);
        }).add_option("--copy-id", _item, "Copy the ID of this weapon or armor instead");

        auto& gallery = Add("gallery", "Write pictures of all that the game shows",
                            [this](auto& game, auto& report) { MakeGallery(game, _path, _only, report); });
        gallery.add_option("DIR", _path, "Where they go")->required();
        gallery.add_option("--only", _only, "One set of pictures: screens, fights, cast, corridors, rigs or arcs");

        auto& monkey = Add("monkey", "Play at random, and check what must always hold",
                           [this](auto& game, auto& report) { RunMonkey(game, _minutes, _scripts, report); });
        monkey.add_option("--minutes", _minutes, "Of game time")->capture_default_str();
        monkey.add_option("--scripts", _scripts, "Where the scripts that repeat faults go")->capture_default_str();
        Add("crash", "Kill a playing game and check the saves that it leaves",
            [this](auto& game, auto& report) { RunCrashes(game, _kills, report); })
            .add_option("--kills", _kills, "How often")
            ->check(CLI::PositiveNumber)
            ->capture_default_str();

        Add("bench", "Time a fight, the start and floor changes", RunBenchmark);

        auto& climb = Add("climb", "Let a bot play from an empty save",
                          [this](auto& game, auto& report) { Climb(game, _climb, report); });
        climb.add_option("--to", _climb.to, "The floor to reach")->check(CLI::Range(2, 100))->capture_default_str();
        // The leading ! makes this a negative flag: giving it sets shops to false.
        climb.add_flag("!--no-shopping", _climb.shops, "Buy nothing, and fail if that is enough to get there");
        climb.add_option("--ruined-on", _climb.ruinedOn, "Start on this floor with nothing but broken weapons");
        climb.add_option("--picture", _climb.picture, "Write a picture of whatever stops the bot");
        Add("dps", "Measure each weapon against its card", MeasureWeapons);
    }

private:
    // Gives a subcommand the options that all of them share, and returns it so that the caller can
    // add its own. The callback merely notes the command, since it fires during parsing, before
    // there is a game to run it on.
    CLI::App& Add(const char* name, const char* description, const Command& command) {
        CLI::App& options = *Program.add_subcommand(name, description);
        options.callback([this, command] { Chosen = command; });
        options.add_option("--seed", Settings.seed, "The same seed gives the same game")->capture_default_str();
        AddSizeOption(options, Settings.width, Settings.height, Settings.pixelsPerPoint);
        options.add_flag("--debug", Settings.debug, "Show the developers' panels");
        options.add_flag("--verbose", Settings.verbose, "Print the game's log");
        return options;
    }

    // Shared by \"run\" and \"gallery\", which cannot clash because exactly one subcommand is
    // accepted.
    std::string _path;
    std::string _item;
    std::string _only;
    float _minutes = 10;
    std::string _scripts = ".";
    int _kills = 100;
    ClimbOptions _climb;
};

} // namespace

int main(int argc, char** argv) {
    // Lives outside the try block, so that whatever a command recorded before failing is still
    // printed.
    Record report;
    bool ok = true;
    try {
        CommandLine line;
        // A value here means that there is nothing to play, so the program leaves before a game is
        // built or a record printed.
        if (const auto exitCode = ParseOptions(line.Program, argc, argv)) return *exitCode;
        Playthrough game(line.Settings);
        line.Chosen(game, report);
        // Inside the try block, so that a failure while finishing also counts against the run.
        game.Finish();
    } catch (const std::exception& failure) {
        ok = false;
        // Pushes out earlier output first, so that the message does not appear ahead of it.
        std::cout << std::flush;
        std::cerr << failure.what() << fmt::format("\nTo repeat: {}\n", fmt::join(std::span(argv, argc), " "));
    }
    std::cout << report.Set("ok", ok).Text() << '\n';
    return ok ? 0 : 1;
}
