#pragma once

namespace game {

/// Adds the `SDKService`, with the local providers and their screens, to the scene being built.
void BuildAdService();

} // namespace game
