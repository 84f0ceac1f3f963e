#pragma once

#include "core/Game.h"
#include "engine/platform/System.h"

namespace game {

/// Opens a web address, or a page that ships with the game, in the browser.
class OpenLinkButton final : public Component {
public:
    std::string url;

    void OpenURL() const { System::OpenUrl(url); }
};

} // namespace game
