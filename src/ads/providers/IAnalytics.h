#pragma once

#include "core/Game.h"

#include <string>
#include <variant>
#include <vector>

namespace game {

/// A provider that takes reports of events.
class IAnalytics {
public:
    enum class DependencyStatus { Available, Unavailable };
    enum class Verbosity { Debug, Errors };

    struct Parameter {
        std::string Name;
        std::variant<std::string, double> Value;
    };

    /// Ends on the main thread.
    virtual Task<DependencyStatus> CheckAndFixDependencies() = 0;
    /// Opens the provider's default app, to which events go from then on, and returns its name.
    virtual std::string DefaultApp() = 0;
    virtual void SetLogLevel(Verbosity level) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) = 0;

protected:
    ~IAnalytics() = default;
};

} // namespace game
