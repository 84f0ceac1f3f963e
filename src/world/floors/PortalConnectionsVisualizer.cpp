/*
 * Keeps a list of portal links, each with a type worked out from the two portals. Links come in
 * one at a time through AddConnection, or GatherConnections throws the list away and rebuilds it
 * from the portals' present targets. When disabled, both leave the list alone.
 */
#include "world/floors/PortalConnectionsVisualizer.h"

#include "core/Strings.h"
#include "engine/scene/Scenes.h"
#include "world/portals/CorridorPortal.h"
#include "world/portals/LiftPortal.h"

namespace game {

namespace {

using Connection = PortalConnectionsVisualizer::Connection;
using ConnectionType = PortalConnectionsVisualizer::ConnectionType;

bool IsLocked(const Ref<Portal>& portal) {
    const auto corridorPortal = portal.As<CorridorPortal>();
    return corridorPortal && corridorPortal->NeedKey;
}

// The order of the checks decides: a keycard portal makes the link Closed even when the other end
// is a lift, and a lift outranks "Start" or "End". Names match on any part, so "EndPortal" with
// "Portal2" gives StartEnd.
ConnectionType TypeOf(const Ref<Portal>& a, const Ref<Portal>& b) {
    const auto named = [&](std::string_view word) {
        return ContainsIgnoringCase(a->GetObject().Name, word) || ContainsIgnoringCase(b->GetObject().Name, word);
    };
    if (IsLocked(a) || IsLocked(b)) return ConnectionType::Closed;
    if (a.As<LiftPortal>() || b.As<LiftPortal>() || named("Lift")) return ConnectionType::Lift;
    return named("Start") || named("End") ? ConnectionType::StartEnd : ConnectionType::Normal;
}

std::string Describe(const Connection& link) {
    // Indexed by the value of ConnectionType, so the names must stay in the order of the enum.
    constexpr const char* TYPES[] = {"Normal", "Closed", "StartEnd", "Lift"};
    return fmt::format("{0} -> {1} ({2})", link.Source->GetObject().Name, link.Target->GetObject().Name,
                       TYPES[static_cast<int>(link.Type)]);
}

} // namespace

void PortalConnectionsVisualizer::AddConnection(Portal& source, Portal& target) {
    if (!_enabled) return;
    _connections.push_back({source, target, TypeOf(source, target)});
    if (DebugMode) Log::Info("Added connection: {}", Describe(_connections.back()));
}

void PortalConnectionsVisualizer::GatherConnections(Object& levelContainer) {
    if (!_enabled) {
        Log::Info("Portal Connections Visualizer is disabled. Enable it to gather connections.");
        return;
    }
    _connections.clear();
    auto portals = levelContainer.GetAllInChildren<Portal>(true);
    if (portals.empty()) portals = Scenes::FindAll<Portal>();

    std::set<std::string> pairs;
    for (const auto& portal : portals) {
        const auto target = portal->GetPortalTarget();
        if (!target) continue;
        // The smaller id goes first, so a link met from both of its ends gives one key: 7 to 3 and
        // 3 to 7 are both "3-7", and the second is dropped.
        const auto pair =
            fmt::format("{0}-{1}", std::min(portal.Id(), target.Id()), std::max(portal.Id(), target.Id()));
        if (pairs.insert(pair).second) AddConnection(*portal, *target);
    }

    if (!DebugMode) return;
    Log::Info("Total connections: {0}", _connections.size());
    for (const Connection& link : _connections) Log::Info("{}", Describe(link));
}

} // namespace game
