/*
 * Builds the music player, the click sound, the version label, the save notice, the ads and the
 * performance monitor, each on objects of its own. `Bootstrap` is added last, when the rest is
 * there, and is given the monitor and the name "MainMenu" to go on to.
 */
#include "scenes/menu/StartupScene.h"

#include "core/BackgroundMusic.h"
#include "core/SaveNotice.h"
#include "core/menu/Bootstrap.h"
#include "core/menu/GameVersionInfo.h"
#include "engine/graphics/HeldPages.h"
#include "engine/scene/Scenes.h"
#include "scenes/Orders.h"
#include "scenes/ads/AdService.h"
#include "scenes/ui/Kit.h"

namespace game {

namespace {

void BuildMusic() {
    auto& player = Scenes::Create("Music");
    player.Add<AudioSource>().Loop = true;
    auto& music = player.Add<BackgroundMusic>();
    music.menuMusic = Sound::Load("music/menu");
    music.shopMusic = Sound::Load("music/shop");
    music.stageMusic = Sound::Load("music/stage");
}

void BuildClickSound() {
    auto& object = Scenes::Create("ClickSound");
    // The handler below sits on an event shared by all buttons and holds a reference to this
    // object's source, so the object has to outlive the scene it was made in.
    object.KeepAcrossScenes();
    auto& source = object.Add<AudioSource>();
    // The sound is loaded once, on subscribing, and kept in the handler, so a click needs no
    // loading.
    Button::OnAnyClick().Subscribe(source, [&source, click = Sound::Load("ui/click")](Button& button) {
        // The controls that are held, for walking and firing, answer no click and stay quiet.
        if (button.OnClick.HasSubscribers()) source.PlayOneShot(click);
    });
}

void BuildVersionLabel() {
    constexpr TextStyle FAINT{
        .size = 20, .color = ui::palette::TEXT_DIM.WithAlpha(0.4f), .align = anchors::LEFT, .outline = false};
    auto& screen = ui::Screen("VersionInfo", canvases::VERSION);
    auto& label = ui::Label(screen, "Version", "", FAINT, {.anchor = anchors::BOTTOM_LEFT});
    screen.Add<GameVersionInfo>(label);
    // The place is worked out again in this callback and not fixed once, since the active scene
    // changes while the label stays: 348 from the left in "Game", 20 elsewhere.
    ui::Follow(screen, [widget = label.GetObject().Get<Widget>()] {
        // In the game the walk buttons have the corner.
        widget->Place.offset = {Scenes::ActiveName() == "Game" ? 348.0f : 20.0f, -18};
    });
}

void BuildSaveNotice() {
    auto& screen = ui::Screen("SaveNotice", canvases::SAVE_NOTICE);
    auto& banner = ui::Box(
        screen, "Banner",
        {.anchor = anchors::TOP, .offset = {0, 16}, .size = {640, 100}, .padding = 18, .skin = ui::skins::PANEL});
    const TextStyle style = ui::fonts::Aligned(ui::fonts::Sized(ui::fonts::PARAGRAPH, 24), anchors::CENTER);
    // The label starts empty and goes to `SaveNotice` together with the banner it lies in.
    screen.Add<SaveNotice>(banner, ui::Label(banner, "Message", "", style));
}

} // namespace

void BuildStartupScene(Container&) {
    Scenes::Create("Pictures").Add<HeldPages>(std::vector<std::string>{"interface"});
    BuildMusic();
    BuildClickSound();
    BuildVersionLabel();
    BuildSaveNotice();
    BuildAdService();
    auto& monitor = Scenes::Create("PerformanceMonitor").Add<PerformanceMonitor>();
    Scenes::Create("Bootstrap").Add<Bootstrap>("MainMenu", monitor);
}

} // namespace game
