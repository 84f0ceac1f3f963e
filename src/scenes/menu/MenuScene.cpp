/*
 * Builds the title screen from `data/menu.json`: a breathing background with glows and particles
 * on it, and in front of it the title, the play button and a link. `BuildMenuScene` loads the data
 * once and hands each builder its part, and each part names the keys it takes. The picture is made
 * of scene objects scaled to the screen, while the controls hang on a UI screen. The fade has a
 * further screen of its own and is built before `MainMenu`, which takes it on being added.
 */
#include "scenes/menu/MenuScene.h"

#include "core/TweenAnimationManager.h"
#include "core/menu/MainMenu.h"
#include "core/menu/OpenLinkButton.h"
#include "engine/animation/Tween.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/HeldPages.h"
#include "engine/graphics/Particles.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/Scenes.h"
#include "scenes/Orders.h"
#include "scenes/game/Effects.h"
#include "scenes/game/GameScene.h"
#include "scenes/ui/Kit.h"

namespace game {

namespace {

/// Enlarges a picture of this width where the screen is wider, as a phone's becomes under the browser's bars.
class CoverScreen final : public Component {
public:
    explicit CoverScreen(float width) : _width(width) {}

private:
    void OnEnable() override { LateUpdate(); }
    // Runs each frame, so a change of the screen's size is followed. A picture 20 wide on a screen
    // 25 wide is scaled by 1.25; on one 16 wide the maximum keeps it at 1, and its sides run past
    // the edges.
    void LateUpdate() override { GetObject().SetScale(Vec2(std::max(1.0f, Screen::Size().x / _width))); }

    float _width;
};

void Breathe(const Tween& tween) {
    tween.SetEase(Ease::InOutSine).SetLoops(-1, Loop::Yoyo);
}

void AddGlow(Object& picture, const Data& glow) {
    glow.AllowOnly({"at", "size", "color", "seconds"});
    auto& object = picture.AddChild("Glow", glow["at"].Vector());
    object.SetScale(Vec2(glow["size"].Float()));
    auto& light = object.Add<SpriteRenderer>(Sprite::Load("effects/glow"), 1);
    light.Color = glow["color"].Colour();
    // The target is the same colour at alpha 0, so the glow fades out and comes back without a
    // change of hue. `seconds` is one way: 3 makes a full pulse of 6.
    Breathe(Tweens::Tint(light, light.Color.WithAlpha(0), glow["seconds"].Float()));
}

Task<> PlayEvery(Ref<Particles> particles, float seconds) {
    while (true) {
        particles->Play();
        co_await Delay(seconds);
    }
}

void AddDrift(Object& picture, const Data& drift) {
    drift.AllowOnly({"effect", "at", "every"});
    auto& emitter = AddEmitter(picture, drift["effect"].String(), drift["at"].Vector());
    // The loop never ends, so the build must not wait for it.
    PlayEvery(emitter.Get<Particles>(), drift["every"].Float()).Forget();
}

void BuildPicture(const Data& menu) {
    Scenes::Create("Camera").Add<Camera>();

    const Sprite background = Sprite::Load("menu/background");
    auto& frame = Scenes::Create("Frame");
    // The covering scale sits on the frame and the breathing on its child. On one object
    // `CoverScreen` would overwrite the tween's scale every frame; as parent and child they
    // multiply, 1.25 and 1.04 giving 1.3.
    frame.Add<CoverScreen>(background.Size().x);
    auto& picture = frame.AddChild("Picture");
    picture.Add<SpriteRenderer>(background);
    Breathe(Tweens::Scale(picture, Vec2(1.04f), 9));

    // Both kinds become children of the picture, so they keep their places on it as it grows and
    // shrinks.
    for (const Data& glow : menu["glows"].Items()) AddGlow(picture, glow);
    for (const Data& drift : menu["drifts"].Items()) AddDrift(picture, drift);
}

void BuildTitle(Object& screen) {
    auto& title = ui::Picture(screen, "Title", "menu/title", {.anchor = anchors::TOP, .offset = {0, 26}}).GetObject();
    TweenAnimationManager::StartFloating(title, 7, 2.2f);
}

Button& BuildPlayButton(Object& screen) {
    auto& play = ui::TextButton(screen, "Play", "PLAY",
                                {.anchor = anchors::BOTTOM, .offset = {0, -30}, .size = {300, 92}}, ui::icons::PLAY);
    ui::CaptionOf(play).Style.size = 48;
    ui::CaptionOf(play).Style.italic = true;
    Breathe(Tweens::Scale(play.GetObject(), Vec2(1.05f), 0.8f));
    return play;
}

void BuildLinkButton(Object& screen, const Data& link) {
    link.AllowOnly({"caption", "url"});
    auto& button = ui::TextButton(screen, "Link", link["caption"].String(),
                                  {.anchor = anchors::BOTTOM_RIGHT, .margin = 20, .skin = ui::skins::BUTTON_DARK},
                                  ui::icons::LINK);
    auto& opener = button.GetObject().Add<OpenLinkButton>();
    opener.url = link["url"].String();
    button.OnClick.Subscribe(opener, &OpenLinkButton::OpenURL);
}

} // namespace

void BuildMenuScene(Container&) {
    const Data data = Data::Load("data/menu.json");
    data.AllowOnly({"link", "glows", "drifts"});
    Scenes::Create("Pictures").Add<HeldPages>(std::vector<std::string>{"menu", "interface"});
    BuildPicture(data);

    auto& screen = ui::Screen("Menu", canvases::MENU);
    BuildTitle(screen);
    auto& play = BuildPlayButton(screen);
    BuildLinkButton(screen, data["link"]);

    auto& fade = ui::Backdrop(ui::Screen("MenuFade", canvases::FADE), "Fade", colors::CLEAR);
    // Shown only as the menu fades out, and so the floor's pictures are uploaded then, and not all in its first frame.
    fade.GetObject().Add<HeldPages>(FloorPictures());
    screen.Add<MainMenu>(fade).ButtonStates = {{play, "Game"}};
}

} // namespace game
