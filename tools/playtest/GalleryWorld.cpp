/*
 * Builds the pictures of rooms, figures, animations and bullet paths. Each Add method starts the
 * game or a bare trial scene through `_game`, sets things up, lets frames pass so that they take
 * effect, and calls Take. AddCorridors and AddEnds work inside the running game with far-off
 * copies of the corridors. The others draw on a Studio, with the helpers above them placing lines,
 * labels and figures in its coordinates. AddEnds is a check as well: it throws when controls cover
 * the hero.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/Rig.h"
#include "engine/base/Assets.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Resources.h"
#include "player/weapons/BulletModel.h"
#include "playtest/Gallery.h"
#include "scenes/templates/Items.h"
#include "scenes/ui/Kit.h"
#include "world/floors/Room.h"
#include "world/spawners/BaseZombieSpawner.h"

namespace playtest {
namespace {

namespace ui = game::ui;

constexpr int STRIPS_IN_A_PICTURE = 4;
constexpr int POSES_IN_A_STRIP = 8;
// In world units, as are all lengths in a Studio. Four strips make a view 18.4 units high.
constexpr float STRIP_HEIGHT = 4.6f;

/// A plain scene with its origin at the bottom left of the view.
class Studio {
public:
    // The height has to be set before Size() is asked for the middle. With the camera at half the
    // view's size, world point (0, 0) falls on the bottom left corner.
    explicit Studio(float height) : _camera(Scenes::Create("Camera").Add<Camera>()), _labels(ui::Screen("Labels", 0)) {
        _camera.ViewHeight = height;
        _camera.Background = Color::Hex(0x5b6877);
        _camera.GetObject().SetPosition(Size() * 0.5f);
    }

    Vec2 Size() const { return _camera.View().Size(); }
    // The world position is turned into a screen offset once, here. A camera moved or zoomed
    // afterwards would leave the labels behind.
    void Label(const std::string& text, Vec2 position) {
        ui::Label(_labels, "Label", text, ui::fonts::SMALL,
                  {.anchor = anchors::TOP_LEFT, .offset = _camera.WorldToScreen(position)});
    }

private:
    // Both belong to the scene and not to the Studio, so the picture can still be taken after the
    // builder has returned and the Studio is gone.
    Camera& _camera;
    Object& _labels;
};

// Dividing by the sprite's own bounds makes the object `size` units large whatever the sprite
// measures. It replaces any scale set before.
void Paint(Object& object, const char* spriteName, Vec2 size, Color color) {
    auto& renderer = object.Add<SpriteRenderer>(Sprite::Load(spriteName));
    renderer.Color = color;
    object.SetScale(size / renderer.Sprite.Bounds().Size());
}

// A line is a stretched white sprite, centered on the middle and turned. From (0, 0) to (3, 4) it
// sits at (1.5, 2), turned by about 53 degrees, 5 long and 0.04 thick.
void DrawLine(Vec2 from, Vec2 to, Color color) {
    auto& line = Scenes::Create("Line", (from + to) * 0.5f);
    line.SetRotation(Degrees(std::atan2(to.y - from.y, to.x - from.x)));
    Paint(line, "ui/white", {Distance(from, to), 0.04f}, color);
}

// Twelve lines through the center, 15 degrees apart, look like a disc. Half a turn is enough,
// because each line reaches out to both sides.
void DrawDot(Vec2 center, float radius, Color color) {
    constexpr int SPOKES = 12;
    for (int spoke = 0; spoke < SPOKES; ++spoke) {
        const Vec2 reach = Affine::From({0, 0}, 180.0f * float(spoke) / SPOKES).Vector({radius, 0});
        DrawLine(center - reach, center + reach, color);
    }
}

void DrawStrip(Studio& studio, const AnimatorController& controller, const Clip& clip, float floor) {
    studio.Label(fmt::format("{}: {}, {:g} s", controller.Name, clip.Name(), clip.Length()),
                 {0.2f, floor + STRIP_HEIGHT - 0.5f});
    DrawLine({0, floor}, {studio.Size().x, floor}, colors::INK);
    for (int pose = 0; pose < POSES_IN_A_STRIP; ++pose) {
        // Each pose stands in the middle of its eighth of the width: at 1, 3, 5 and so on up to 15
        // in a view 16 wide.
        const float x = studio.Size().x * (float(pose) + 0.5f) / POSES_IN_A_STRIP;
        // A looping clip ends as it begins, so its end is left out: 2 s give steps of 0.25 s, the
        // last at 1.75 s. A clip that plays once is divided by 7 instead, so that the last pose is
        // its very end at 2 s.
        const float share = float(pose) / (clip.Loops() ? POSES_IN_A_STRIP : POSES_IN_A_STRIP - 1);
        auto& rig = Scenes::Create("Pose", {x, floor}).Add<Rig>(controller.RigName);
        rig.SetSkin(controller.Skin);
        rig.Pose({&clip, clip.Length() * share}, {}, 0);
    }
}

/// Stands figures in two rows, each over its name. `dress` makes one of an object.
void LineUp(const std::vector<std::string>& names, const std::function<void(Object&, std::size_t)>& dress) {
    // Rounded up, so that an odd name goes to the upper row: 7 names stand 4 above and 3 below.
    const std::size_t columns = (names.size() + 1) / 2;
    Studio studio(2 * STRIP_HEIGHT);
    const float width = studio.Size().x / float(columns);
    for (const float floor : {0.6f, STRIP_HEIGHT + 0.6f}) DrawLine({0, floor}, {studio.Size().x, floor}, colors::INK);
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The first `columns` names fill the upper row. In a view 20 wide with 4 columns, index 5
        // is the second of the lower row, at x = 5 * 1.45 = 7.25 and y = 0.6.
        const Vec2 feet{width * (float(i % columns) + 0.45f), i < columns ? STRIP_HEIGHT + 0.6f : 0.6f};
        dress(Scenes::Create(names[i], feet), i);
        studio.Label(names[i], feet + Vec2{-0.7f, -0.15f});
    }
}

// AddWithRig has to come first, since the rig whose slot takes the weapon is looked up on the hero
// afterwards. The grip comes from grips.json under the weapon's name.
void Arm(Object& hero, const std::string& weapon) {
    Animator::AddWithRig(hero, "hero").SetInteger("Grip", Data::Load("animation/grips.json")[weapon]["grip"].Int());
    hero.Get<Rig>()->SetSlotSprite("weapon", Sprite::Load(std::string_view("weapons/" + weapon)));
}

void DrawArc(const game::BulletModel& bullet) {
    const auto points = bullet.ArcPreview();
    const Vec2 from = bullet.GetObject().Position();
    // When the distance decides, the view is just wide enough for the arc with 2 units to spare on
    // either side. On a screen twice as wide as high, an arc of 20 units gets a view 24 wide and
    // 12 high.
    Studio studio(std::max(9.0f, (bullet.ArcDistance + 4) * Screen::HEIGHT / Screen::Size().x));
    // Moves the arc so that the bullet's own position lands on (2, 2), wherever the template
    // stands.
    const auto at = [&](std::size_t index) { return points[index] - from + Vec2{2, 2}; };
    // At least 1, because it is a divisor below. A resolution of 30 puts a dot on every 6th point.
    const std::size_t last = points.size() - 1, dotEvery = std::max(bullet.PreviewResolution / 5, 1);
    for (std::size_t i = 1; i <= last; ++i) {
        DrawLine(at(i - 1), at(i), bullet.PreviewColor);
        if (i % dotEvery == 0) DrawDot(at(i), 0.1f, bullet.PreviewColor);
    }
    DrawDot(at(0), 0.15f, colors::GREEN);
    DrawDot(at(last), 0.15f, colors::RED);
    studio.Label(fmt::format("{}: {:g} units in {:g} s", bullet.Stats->Name, bullet.ArcDistance, bullet.ArcDuration),
                 {2, 1.5f});
}

} // namespace

void Gallery::AddCorridors() {
    constexpr Vec2 OUT_OF_THE_WAY{5000, 0};
    constexpr float DOORS_OPEN_SECONDS = 0.7f;
    _game.DeleteSave();
    _game.StartInGame();
    // Taken from the game's camera before GalleryCamera is made, so that rooms are seen from the
    // same height above the floor as in play.
    const float eyeHeight = Camera::Main()->GetObject().Position().y - Hero().Position().y;
    // Goes over a list of its own, so that switching canvases off cannot disturb the loop.
    for (const auto& canvas : std::vector(Canvas::Shown()))
        if (!canvas->IsWorld()) canvas->SetEnabled(false);
    auto& camera = Scenes::Create("GalleryCamera").Add<Camera>();
    _game.Step();

    for (const auto& name : Assets::List("data/places/corridors", ".json")) {
        Object& corridor = Instantiate(*Resources::LoadObject("Corridors/" + name), {.position = OUT_OF_THE_WAY});
        for (const Data& room : Data::Load("data/places/corridors/" + name + ".json")["rooms"].Items()) {
            const std::string roomName = room["name"].String();
            const Object& place = FindInWorld(corridor.Name + "/" + roomName);
            const Vec2 origin = place.Position();
            const float view = camera.View().Size().x, width = room["width"].Float();
            // Up to a fifth of a view may be missed before another picture is added. With a view
            // of 20, a room of 23 gets one picture and a room of 50 gets three.
            const int pictures = int(std::ceil(width / view - 0.2f));
            for (int i = 0; i < pictures; ++i) {
                const float share = pictures == 1 ? 0.5f : float(i) / float(pictures - 1);
                // The room runs to the right from its origin. In a room of 50 with a view of 20
                // the camera stands at 10, 25 and 40, so the outer pictures end at the room's
                // edges. A single picture is centered.
                camera.GetObject().SetPosition(origin + Vec2{view / 2 + (width - view) * share, eyeHeight});
                place.Get<game::Room>()->ShowFrom(camera.GetObject().Position().x);
                // Only a room's first picture has to wait for the doors.
                _game.Wait(i == 0 ? DOORS_OPEN_SECONDS : 0.03f);
                Take(fmt::format("corridors/{}_{}_{}", name, roomName, i + 1));
            }
        }
        // The next corridor takes the same spot, so this one is removed and a frame passes first.
        Destroy(corridor);
        _game.Step();
    }
}

void Gallery::AddEnds() {
    constexpr float WALL_INSET = 1;
    constexpr float SETTLING_SECONDS = 0.6f;
    _game.DeleteSave();
    _game.StartInGame();
    std::vector<std::pair<std::string, Ref<game::Room>>> rooms{{"shop", FindInWorld("ShopRoom").Get<game::Room>()}};
    Vec2 place{5000, 0};
    for (const auto& name : Assets::List("data/places/corridors", ".json")) {
        // Here all corridors stand at once, 200 units apart, the first at x = 5200.
        place.x += 200;
        Object& corridor = Instantiate(*Resources::LoadObject("Corridors/" + name), {.position = place});
        for (const Data& room : Data::Load("data/places/corridors/" + name + ".json")["rooms"].Items())
            rooms.emplace_back(name + "_" + room["name"].String(),
                               FindInWorld(corridor.Name + "/" + room["name"].String()).Get<game::Room>());
    }
    // Done after the corridors are made, so that their spawners are found too and send no zombies
    // at the hero.
    for (const auto& spawner : Scenes::FindAll<game::BaseZombieSpawner>()) spawner->GetObject().SetActive(false);

    std::vector<std::string> hidden;
    for (const auto& [name, room] : rooms)
        for (const float side : {-1.0f, 1.0f}) {
            const Rect bounds = room->Bounds();
            const float face = side < 0 ? bounds.Min.x + WALL_INSET : bounds.Max.x - WALL_INSET;
            // The hero starts 0.6 units from the wall's face and walks against it. In a room from
            // 0 to 20 that is 1.6 on the left and 18.4 on the right.
            Hero().SetPosition({face - side * 0.6f, room->GetObject().Position().y});
            _game.Hold(side < 0 ? "WalkLeft" : "WalkRight", 0.3f);
            _game.Wait(SETTLING_SECONDS);
            const std::string picture = fmt::format("ends/{}_{}", name, side < 0 ? "left" : "right");
            Take(picture);
            for (const auto& control : ControlsOverHero()) hidden.push_back(picture + " under " + control);
        }
    // Thrown only after the last room, so that one run takes every picture and lists everything it
    // found.
    for (const auto& fault : hidden) fmt::print("hidden hero: {}\n", fault);
    if (!hidden.empty()) throw Failure("the controls cover the hero at {} ends of rooms", hidden.size());
}

void Gallery::AddCast() {
    const auto lineUp = [&](const std::vector<std::string>& names, const auto& dress) {
        _game.StartIn([&](Container&) { LineUp(names, dress); });
        _game.Wait(0.5f);
    };
    std::vector<std::string> cast{"hero"}, weapons;
    for (const auto& kind : Data::Load("data/zombies.json").Members()) cast.push_back(kind.first);
    // The hero gets an animator, the others are held at the start of their first state and
    // mirrored. Each kind in zombies.json therefore needs a controller of its name with at least
    // one state.
    lineUp(cast, [&](Object& figure, std::size_t i) {
        if (i == 0) return Arm(figure, "RiotShotgun");
        const auto& controller = AnimatorController::Load(cast[i]);
        figure.Add<Rig>(controller.RigName).Pose({controller.States.front().Motion, 0}, {}, 0);
        figure.SetScale({-1, 1});
    });
    Take("cast/everyone");

    for (const auto& weapon : game::items::Weapons()) weapons.push_back(weapon.Name);
    lineUp(weapons, [&](Object& figure, std::size_t i) { Arm(figure, weapons[i]); });
    for (const auto& armor : game::items::Armors()) {
        // The line-up of weapons stays for all armors and only the skins change. HasSkin is asked
        // first, so that no rig is given an armor it has no skin for.
        for (const auto& rig : Scenes::FindAll<Rig>()) rig->SetSkin(rig->HasSkin(armor.Name) ? armor.Name : "");
        _game.Step();
        Take("cast/" + armor.Name);
    }
}

void Gallery::AddRigs() {
    for (const auto& name : Assets::List("animation/controllers", ".json")) {
        const auto& controller = AnimatorController::Load(name);
        for (std::size_t first = 0; first < controller.Clips.size(); first += STRIPS_IN_A_PICTURE) {
            _game.StartIn([&](Container&) {
                Studio studio(STRIP_HEIGHT * STRIPS_IN_A_PICTURE);
                // The first clip of a picture goes on top, with its floor at 14.2, and the fourth
                // at the bottom at 0.4. Ten clips make three pictures, the last with two strips.
                for (std::size_t row = 0; row < STRIPS_IN_A_PICTURE && first + row < controller.Clips.size(); ++row)
                    DrawStrip(studio, controller, *controller.Clips[first + row],
                              STRIP_HEIGHT * float(STRIPS_IN_A_PICTURE - 1 - row) + 0.4f);
            });
            _game.Step();
            Take(fmt::format("rigs/{}_{}", name, first / STRIPS_IN_A_PICTURE + 1));
        }
    }
}

void Gallery::AddArcs() {
    _game.StartIn([](Container&) {});
    for (const auto& path : Resources::List()) {
        const auto bullet = Resources::Load<game::BulletModel>(path);
        if (!bullet || !bullet->UseArcTrajectory) continue;
        // StartIn closes the running game and opens another, so the template is loaded again
        // inside the new scene and not carried over from the old one.
        _game.StartIn([&](Container&) { DrawArc(*Resources::Load<game::BulletModel>(path)); });
        _game.Step();
        Take("arcs/" + Resources::LoadObject(path)->Name);
    }
}

} // namespace playtest
