/*
 * Plays a script that is read whole from a file, or from standard input for "-".
 */
#include "playtest/Commands.h"
#include "playtest/Script.h"

#include <fstream>
#include <iostream>

namespace playtest {

void RunScript(Playthrough& game, const std::string& path, Record&) {
    std::ifstream file(path);
    std::istream& input = path == "-" ? std::cin : file;
    const std::string script(std::istreambuf_iterator<char>(input), {});
    // A file that cannot be opened reads as empty too.
    if (script.empty()) throw Failure("{} is missing or empty", path);
    PlayScript(game, script, path);
}

} // namespace playtest
