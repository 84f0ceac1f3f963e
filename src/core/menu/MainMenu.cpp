/*
 * Wakes by binding every button that is set to a fade followed by a scene load, and starts the
 * menu music afterwards if a music player exists.
 */
#include "core/menu/MainMenu.h"

#include "core/BackgroundMusic.h"
#include "core/TweenAnimationManager.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Controls.h"

namespace game {

namespace {
constexpr float FADE_SECONDS = 1;
}

Task<> MainMenu::Load(std::string sceneName) {
    // The image must be active before the fade, because waking switched it off.
    if (_fadeImage) {
        _fadeImage->GetObject().SetActive(true);
        co_await TweenAnimationManager::Fade(_fadeImage, 1, FADE_SECONDS);
    }
    co_await Scenes::LoadAsync(sceneName);
}

void MainMenu::Awake() {
    for (const ButtonState& state : ButtonStates)
        if (state.Button)
            state.Button->OnClick.Rebind(*this, [this, scene = state.LoadSceneName] { Load(scene).Forget(); });
    if (_fadeImage) _fadeImage->GetObject().SetActive(false);
}

void MainMenu::Start() {
    if (const auto music = BackgroundMusic::Instance()) music->PlayMusic(MusicType::Menu);
}

} // namespace game
