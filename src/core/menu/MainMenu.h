#pragma once

#include "core/Game.h"

namespace game {

struct ButtonState {
    Ref<engine::Button> Button;
    std::string LoadSceneName;
};

/// Plays the menu's music, and lets each of its buttons fade the screen and load a scene.
class MainMenu final : public Component {
public:
    /// `fadeImage` covers the screen and starts transparent. Without one, a scene loads at once.
    explicit MainMenu(const Ref<Image>& fadeImage) : _fadeImage(fadeImage) {}

    std::vector<ButtonState> ButtonStates;

    Task<> Load(std::string sceneName);

private:
    void Awake() override;
    void Start() override;

    Ref<Image> _fadeImage;
};

} // namespace game
