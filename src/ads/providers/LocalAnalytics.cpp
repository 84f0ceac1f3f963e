/*
 * Turns each event into one line of JSON and appends it to a local journal.
 */
#include "ads/providers/LocalAnalytics.h"

#include "engine/Application.h"
#include "engine/base/Data.h"
#include "engine/platform/System.h"

namespace game {

namespace {
constexpr const char* JOURNAL = "analytics.jsonl";
}

Task<IAnalytics::DependencyStatus> LocalAnalytics::CheckAndFixDependencies() {
    // There is nothing to check, yet the answer still comes a frame later.
    co_await NextFrame();
    co_return DependencyStatus::Available;
}

std::string LocalAnalytics::DefaultApp() {
    return JOURNAL;
}

void LocalAnalytics::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
    Record values;
    for (const Parameter& parameter : parameters)
        std::visit([&](const auto& value) { values.Set(parameter.Name, value); }, parameter.Value);
    const std::string line = Record().Set("event", name).Set("parameters", values).Text();

    // Written whatever the level, which governs only the echo to the log.
    System::AppendToJournal(JOURNAL, line);
    if (_level == Verbosity::Debug && Application::IsDebug()) Log::Info("[ANALYTICS] {}", line);
}

} // namespace game
