/*
 * Checks one button that many objects share: each source registers an action with a caption, and
 * the button stands for one source at a time. Offer registers a source whose action writes its own
 * name into clicked, and Shown clicks the button and compares that name with the caption. Clicks
 * and holds go by separate paths, so the tests raise OnClick, OnPress and OnRelease by hand.
 */
#include "core/InteractButton.h"

#include "engine/EngineTest.h"
#include "scenes/ui/Kit.h"

namespace game {
namespace {

class InteractButtonTest : public EngineTest {
protected:
    InteractButtonTest() {
        Scenes::Build("Hud", [this](Object& hud) {
            hud.Add<Canvas>();
            button = ui::TextButton(hud, "Interact");
            interact = button->GetObject().Add<InteractButton>(*button, ui::CaptionOf(*button), 0.5f);
        });
        Frames();
    }

    Object& Offer(const std::string& name) {
        auto& source = Scenes::Create(name);
        interact->EnableForObject(
            source, [this, name] { clicked = name; }, name);
        return source;
    }
    /// The label, provided that a click acts on the source of that name.
    std::string Shown() {
        if (!button->GetObject().ActiveSelf()) return "hidden";
        // Cleared first, so that a click without effect gives an empty string and not the name
        // left by an earlier call.
        clicked.clear();
        button->OnClick.Raise();
        EXPECT_EQ(clicked, ui::CaptionOf(*button).GetText());
        return clicked;
    }

    Ref<Button> button;
    Ref<InteractButton> interact;
    std::string clicked;
};

TEST_F(InteractButtonTest, ShowsTheNewestSourceAndFallsBackOnTheLastInItsRegistry) {
    EXPECT_EQ(Shown(), "hidden");
    auto& door = Offer("door");
    auto& lift = Offer("lift");
    interact->DisableForObject(door);
    EXPECT_EQ(Shown(), "lift");

    auto& crate = Offer("crate");
    auto& gun = Offer("gun");
    interact->EnableForObject(
        lift, [this] { clicked = "again"; }, "again");
    EXPECT_EQ(Shown(), "again");
    interact->DisableForObject(gun);
    // Coat becomes the newest and leaves at once, so the button falls back on the registry. That
    // now holds crate, in the place that door freed, and lift behind it, so lift wins although
    // crate came later.
    interact->DisableForObject(Offer("coat"));
    EXPECT_EQ(Shown(), "lift") << "the crate took the door's place, and the lift keeps its first entry";

    interact->DisableForObject(lift);
    EXPECT_EQ(Shown(), "crate");
    interact->DisableForObject(crate);
    EXPECT_EQ(Shown(), "hidden");
}

TEST_F(InteractButtonTest, AHoldActsAtThePressAndInEveryFrameAfterTheThreshold) {
    int steps = 0;
    Offer("door");
    interact->EnableHoldForObject(
        Scenes::Create("crate"), [&] { ++steps; }, "Hold to break");
    button->OnPress.Raise();
    // Seven frames of 0.0625 s make 0.4375 s, short of the 0.5 s passed in the fixture, so the
    // press alone has acted. The next three frames end at 0.5, 0.5625 and 0.625 s and act once
    // each, which makes 4.
    Frames(7, 0.0625f);
    EXPECT_EQ(steps, 1);
    Frames(3, 0.0625f);
    EXPECT_EQ(steps, 4);

    button->OnRelease.Raise();
    button->OnClick.Raise();
    Frames();
    EXPECT_EQ(steps, 4);
    EXPECT_EQ(clicked, "");
}

TEST_F(InteractButtonTest, HidingEndsAHoldSoThatTheNextCrateDoesNotBreakByItself) {
    int releases = 0, steps = 0;
    interact->OnButtonReleased.Subscribe([&] { ++releases; });
    auto& crate = Scenes::Create("crate");
    // The action removes its own source while the press is still being handled. That hides the
    // button and has to raise the release by itself, since OnRelease is not raised here.
    interact->EnableHoldForObject(
        crate, [&] { interact->DisableForObject(crate); }, "");
    button->OnPress.Raise();
    EXPECT_EQ(releases, 1);

    interact->EnableHoldForObject(
        Scenes::Create("next"), [&] { ++steps; }, "");
    Seconds(1);
    EXPECT_EQ(steps, 0);
}

} // namespace
} // namespace game
