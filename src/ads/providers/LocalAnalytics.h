#pragma once

#include "ads/providers/IAnalytics.h"

namespace game {

/// Keeps events as lines of JSON in a journal beside the save, and sends nothing anywhere.
class LocalAnalytics final : public Component, public IAnalytics {
public:
    Task<DependencyStatus> CheckAndFixDependencies() override;
    std::string DefaultApp() override;
    /// At `Debug`, a debug run also logs each event.
    void SetLogLevel(Verbosity level) override { _level = level; }
    void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) override;

private:
    Verbosity _level = Verbosity::Errors;
};

} // namespace game
