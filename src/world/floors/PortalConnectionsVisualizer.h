#pragma once

#include "core/Game.h"

namespace game {

class Portal;

/// Lists a floor's links, for developers. It draws nothing.
class PortalConnectionsVisualizer final : public Component {
public:
    enum class ConnectionType { Normal, Closed, StartEnd, Lift };

    struct Connection {
        Ref<Portal> Source;
        Ref<Portal> Target;
        ConnectionType Type;
    };

    explicit PortalConnectionsVisualizer(bool enabled = true) : _enabled(enabled) {}

    /// Logs the links too.
    bool DebugMode = false;

    const std::vector<Connection>& Connections() const { return _connections; }
    void AddConnection(Portal& source, Portal& target);
    /// Lists them anew, each pair once: those below the container or, when it has no portal, those of the whole scene.
    void GatherConnections(Object& levelContainer);

private:
    bool _enabled;
    std::vector<Connection> _connections;
};

} // namespace game
