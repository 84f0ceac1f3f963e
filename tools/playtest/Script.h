#pragma once

#include "playtest/Playthrough.h"

namespace playtest {

/// Plays a script in the language of docs/playtest.md. A `Failure` names `source` and the line.
/// `shot`, if given, takes the place of that command.
void PlayScript(Playthrough& game, std::string_view script, std::string_view source,
                const std::function<void(const std::string&)>& shot = {});
/// One line of it. A `Failure` gives only the reason.
void PlayLine(Playthrough& game, const std::string& line);

} // namespace playtest
