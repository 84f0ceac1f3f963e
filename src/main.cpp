/*
 * Starts the game: reads the command line into the window and application settings, then runs the
 * window with StartGame as its opening step. An exception that reaches main is logged and becomes
 * exit code 1.
 */
#include "engine/base/Log.h"
#include "engine/platform/GameLoop.h"
#include "engine/platform/Options.h"
#include "engine/platform/System.h"
#include "engine/scene/Scenes.h"
#include "scenes/Setup.h"

using namespace engine;

namespace {

void StartGame() {
    // Registration comes before the first scene is loaded.
    game::RegisterGame();
    Scenes::LoadNow("Startup");
}

int Run(int argc, char** argv) {
    // The defaults are set before the options are declared, because `--save` captures its default
    // for the help text at that point.
    WindowSettings window{.title = "Deadlift"};
    ApplicationSettings application{.savePath = System::DefaultSavePath(),
                                    .seed = std::uint64_t(std::chrono::system_clock::now().time_since_epoch().count())};

    CLI::App command("Deadlift: a hundred floors of zombies.", "deadlift");
    command.footer("Keys: A/D or the arrows walk, Space attacks, E interacts, R reloads, 1 to 6 work the quick bar,\n"
                   "I opens the inventory. The mouse is a finger.");
    command.set_version_flag("--version", "Deadlift " + Application::Version());
    command.add_flag("--debug", application.debug, "Show the developers' panels");
    command.add_option("--save", application.savePath, "Where progress is kept")
        ->type_name("FILE")
        ->capture_default_str();
    AddSizeOption(command, window.width, window.height, window.pointsPerPoint);
    command.add_flag("--fullscreen", window.fullscreen, "Fill the display");
    // Tests whether there is a code, not its value, so a code of 0 also ends the program before a
    // window opens.
    if (const auto exitCode = ParseOptions(command, argc, argv)) return *exitCode;

    return RunInWindow(window, application, StartGame) ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& failure) {
        Log::Error("{}", failure.what());
        return 1;
    }
}
