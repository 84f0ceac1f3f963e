/*
 * Posts touches and keys to Input on a canvas with two buttons and checks how the controls react.
 * The buttons made by AddButton write their events into one shared story, which Told hands over
 * and empties, so an expectation covers just what happened since the one before. Finger and Key
 * run frames after each post; a case that calls Input::Post itself puts several events into one
 * frame.
 */
#include "engine/WidgetTest.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/Input.h"

namespace engine {
namespace {

using enum TouchPhase;

class TouchTest : public WidgetTest {
protected:
    // The handlers outlive the call, so they capture a copy of the name.
    Button& AddButton(const std::string& name, Object& parent, const Place& place) {
        auto& button = Add(parent, place).Add<Button>();
        button.OnPress.Subscribe([=, this] { _story.push_back(name + " press"); });
        button.OnExit.Subscribe([=, this] { _story.push_back(name + " exit"); });
        button.OnRelease.Subscribe([=, this] { _story.push_back(name + " release"); });
        button.OnClick.Subscribe([=, this] { _story.push_back(name + " click"); });
        return button;
    }
    void Finger(TouchPhase phase, Vec2 position, int finger = 0) {
        Input::Post({finger, phase, position});
        Frames();
    }
    void Tap(Vec2 position) {
        Finger(Began, position);
        Finger(Ended, position);
    }
    void Key(const char* key, bool down) {
        Input::PostKey(key, down);
        Frames();
    }
    Story Told() { return std::exchange(_story, {}); }

    static constexpr Vec2 ON_WALK{50, 50}, ON_FIRE{1050, 50}, NOWHERE{700, 600};
    Story _story;
    Button& Walk = AddButton("walk", Root, At({0, 0}, {100, 100}));
    Button& Fire = AddButton("fire", Root, At({1000, 0}, {100, 100}));
};

// A button under two fingers is pressed once and let go once: finger 8 adds no second press,
// finger 7 leaving adds no release, and the click comes with the last finger.
TEST_F(TouchTest, TwoFingersWorkTwoButtons) {
    Finger(Began, ON_WALK, 7);
    Finger(Began, ON_FIRE, 8);
    Finger(Ended, ON_FIRE, 8);
    EXPECT_TRUE(Walk.IsPressed());
    Finger(Began, ON_WALK, 8);
    Finger(Ended, ON_WALK, 7);
    EXPECT_EQ(Told(), (Story{"walk press", "fire press", "fire release", "fire click"}));
    Finger(Ended, ON_WALK, 8);
    EXPECT_EQ(Told(), (Story{"walk release", "walk click"}));
    EXPECT_THAT(Input::WorldTouches(), testing::IsEmpty());
}

TEST_F(TouchTest, AButtonThatAnotherFingerHasCoveredIsNotClicked) {
    Fire.OnClick.Subscribe([&] { AddButton("window", Root, At({0, 0}, {900, 700})); });
    Finger(Began, ON_WALK, 1);
    Finger(Began, ON_FIRE, 2);
    // Posted without a frame, so both fingers lift in the same one. Fire's click opens a window
    // from 0,0 to 900,700, which covers Walk before finger 1 is handled there.
    Input::Post({2, Ended, ON_FIRE});
    Finger(Ended, ON_WALK, 1);
    EXPECT_EQ(Told(), (Story{"walk press", "fire press", "fire release", "fire click", "walk release"}));
}

TEST_F(TouchTest, AnInterruptedPressIsReleasedOnceAndIsNoClick) {
    const std::pair<const char*, std::function<void()>> interruptions[] = {
        {"cancelled", [&] { Finger(Cancelled, ON_WALK); }},
        {"hidden", [&] { Walk.GetObject().SetActive(false); }},
        {"canvas off", [&] { Root.Get<Canvas>()->SetEnabled(false); }},
        {"background", [&] { App->SetInBackground(true), App->SetInBackground(false); }},
        {"paused", [&] { App->SetGamePaused(true), App->SetGamePaused(false); }},
        {"scene unloaded", [&] { ReloadScene(); }},
    };
    // A round starts by undoing what the one before switched off. The reload comes last, since
    // Walk and Root belong to the scene it takes away.
    for (const auto& [name, interrupt] : interruptions) {
        Walk.GetObject().SetActive(true);
        Root.Get<Canvas>()->SetEnabled(true);
        Finger(Began, ON_WALK);
        interrupt();
        Frames();
        EXPECT_EQ(Told(), (Story{"walk press", "walk release"})) << name;
        Finger(Ended, ON_WALK);
        EXPECT_EQ(Told(), Story{}) << name;
    }
}

// The touch stays with the button where it began, so Fire tells nothing though the finger lifts on
// it.
TEST_F(TouchTest, AFingerThatSlidesOffPressesNothingElse) {
    Finger(Began, ON_WALK);
    Finger(Moved, NOWHERE);
    Finger(Moved, ON_FIRE);
    Finger(Ended, ON_FIRE);
    EXPECT_EQ(Told(), (Story{"walk press", "walk exit", "walk release"}));
}

TEST_F(TouchTest, LockedControlsStopTouchesButDoNotClick) {
    Walk.Interactable = false;
    Fire.GetObject().Add<Group>().Interactable = false;
    Tap(ON_WALK);
    Tap(ON_FIRE);
    // The two locks differ: a button with its own flag off is still pressed and released, while
    // one in a locked group tells nothing. Neither lets the touch through to the world.
    EXPECT_EQ(Told(), (Story{"walk press", "walk release"}));
    EXPECT_THAT(Input::WorldTouches(), testing::IsEmpty());
}

TEST_F(TouchTest, ASmallControlReachesOverItsCardButNotOverItsNeighbour) {
    auto& card = AddButton("card", Root, At({200, 200}, {400, 400}));
    auto& left = AddButton("left", card.GetObject(), At({100, 100}, {40, 40}));
    auto& right = AddButton("right", card.GetObject(), At({150, 100}, {100, 100}));
    const std::pair<Vec2, Button*> cases[] = {
        {{285, 285}, &left}, {{270, 320}, &card}, {{345, 320}, &left}, {{355, 320}, &right}};
    for (const auto& [point, button] : cases) EXPECT_EQ(Input::ObjectAt(point), Ref(button->GetObject())) << point.x;
    // Left spans 300 to 340. Widened about its middle, 320, to the least side of 84 it would reach
    // from 278 to 362, but its neighbour starts at 350 and cuts it off there.
    EXPECT_EQ(Input::TouchRect(left), (Rect{{278, 278}, {350, 362}}));
}

TEST_F(TouchTest, OnAScreenThatLooksSmallControlsAreLaidOutAsLargeAsAFingertip) {
    struct Case {
        Vec2 Pixels;
        float PixelsPerPoint, LeastSide;
    };
    const Case cases[] = {{{1600, 720}, 1, 84},
                          {{1830, 824}, 2, 84},
                          {{1334, 750}, 2, 92.16f},
                          {{1280, 720}, 2, 96},
                          {{960, 540}, 1.5f, 96}};
    // The row leaves room for the reach of a narrower control where that may be drawn small.
    Object& row = Add(Root, {.size = {FIT, FIT}}, {.flow = Flow::Row, .gap = 12});
    Object& picture = Add(row, {.size = {84, 84}});
    Button& grenade = AddButton("grenade", row, {.size = {84, 84}});
    // Widening 60 to 84 takes 12 on each side, which is exactly the gap to the grenade.
    Button& medicine = AddButton("medicine", row, {.size = {60, 84}});
    for (const auto& [pixels, pixelsPerPoint, least] : cases) {
        Screen::Resize(int(pixels.x), int(pixels.y), {0, 0}, {0, 0}, pixelsPerPoint);
        // Density counts as well as pixels: 1830 by 824 at two per point stays at 84, while 1334
        // by 750 at two needs 92.16. No frame runs after the resize, so sizes must be current when
        // read.
        EXPECT_NEAR(TouchArea::LeastSide(), least, 0.01f) << pixels.y;
        const bool small = least > 84;
        // Above 84 the narrow button is drawn as a full square; at 84 it keeps its 60 and the
        // touch area makes up the rest. The picture is no control and does not grow.
        const Vec2 drawn = small ? Vec2{least, least} : Vec2{60, 84};
        EXPECT_LT(Distance(RectOf(medicine.GetObject()).Size(), drawn), 0.01f) << pixels.y;
        EXPECT_NEAR(RectOf(row).Size().y, small ? least : 84, 0.01f) << pixels.y;
        EXPECT_EQ(RectOf(picture).Size(), Vec2(84)) << pixels.y;
        for (const Button* button : {&grenade, &medicine}) {
            const Vec2 reach = Input::TouchRect(*button).Size();
            EXPECT_GE(std::min(reach.x, reach.y), least - 0.02f) << pixels.y;
        }
    }
}

TEST_F(TouchTest, KeysPressOnlyControlsThatNothingCovers) {
    Walk.Keys = {"A", "Left"};
    Key("A", true);
    Key("A", true);
    Key("A", false);
    EXPECT_EQ(Told(), (Story{"walk press", "walk release", "walk click"}));

    Add(Root).Add<Image>().BlocksTouches = true;
    Key("Left", true);
    Tap(ON_WALK);
    EXPECT_EQ(Told(), Story{});
}

TEST_F(TouchTest, InAPausedGameOnlyWhatOutlivesScenesIsTouched) {
    Object& cover = Scenes::Create("Cover");
    cover.Add<Canvas>();
    cover.KeepAcrossScenes();
    AddButton("close", cover, At({650, 550}, {100, 100}));
    App->SetGamePaused(true);
    Tap(ON_WALK);
    // NOWHERE lies within the close button, which spans 650,550 to 750,650 on the kept canvas.
    Tap(NOWHERE);
    EXPECT_EQ(Told(), (Story{"close press", "close release", "close click"}));
}

TEST_F(TouchTest, ATapOnTheWorldWithinOneFrameIsSeenToBeginAndThenToEnd) {
    Input::Post({3, Began, NOWHERE});
    Input::Post({3, Ended, NOWHERE});
    for (const TouchPhase phase : {Began, Ended}) {
        Frames();
        // Both posts come before the first frame, yet the end is held back for the next one, so
        // code that looks once a frame sees both phases.
        ASSERT_EQ(Input::WorldTouches().size(), 1u);
        EXPECT_EQ(Input::WorldTouches()[0].Phase, phase);
    }
    Frames();
    EXPECT_THAT(Input::WorldTouches(), testing::IsEmpty());
}

TEST_F(TouchTest, ADragScrollsAndGlidesOnButIsNoClick) {
    auto& view = Add(Root, At({200, 200}, {300, 300})).Add<ScrollView>();
    Object& content = Add(view.GetObject(), {.size = {FILL, FIT}}, {.flow = Flow::Column});
    view.Content = content.Get<Widget>();
    for (int i = 0; i < 10; ++i) AddButton(std::to_string(i), content, {.size = {FILL, 200}});

    // Button 1 starts at 400, below button 0, so 450 is on it. A move of 3 by 5 still counts as a
    // tap.
    Finger(Began, {300, 450});
    Finger(Ended, {303, 445});
    EXPECT_EQ(Told(), (Story{"1 press", "1 release", "1 click"}));
    EXPECT_FALSE(Input::ObjectAt({300, 550})) << "what the view cuts off cannot be touched";

    Finger(Began, {300, 450});
    for (const float y : {425, 400, 375, 350}) Finger(Moved, {300, y});
    // Four moves of 25 shift the content by 100, from 200 to 100. To pass 0 it must glide over 100
    // further after the finger lifts.
    EXPECT_NEAR(RectOf(content).Min.y, 100, 0.01f);
    Finger(Ended, {300, 350});
    EXPECT_EQ(Told(), (Story{"1 press", "1 release"}));
    Seconds(3);
    EXPECT_LT(RectOf(content).Min.y, 0);

    view.SetScrollPosition({0, 0});
    // Position 0 is the lower end: the content's bottom meets the view's at 500.
    EXPECT_NEAR(RectOf(content).Max.y, 500, 0.01f);
}

TEST_F(TouchTest, ASliderFollowsTheFingerWithinItsBoundsAndAGaugeLetsItThrough) {
    auto& slider = Add(Root, At({200, 300}, {400, 50})).Add<Slider>();
    slider.WholeNumbers = true;
    slider.SetMaxValue(10);
    EXPECT_FALSE(Input::ObjectAt({400, 320}));

    std::vector<float> values;
    slider.OnValueChanged.Subscribe([&](float value) { values.push_back(value); });
    slider.Interactable = true;
    Finger(Began, {325, 320});
    Finger(Moved, {330, 320});
    Finger(Ended, {900, 600});
    slider.SetMaxValue(4);
    // The touch at 325 is 125 of 400 along, so 3.125 of 10, rounded to 3. At 330 it is 3.25, again
    // 3, and raises nothing. The lift at 900 is held to 10, and the lower maximum then pulls the
    // value down to 4.
    EXPECT_THAT(values, testing::ElementsAre(3, 10, 4));
}

} // namespace
} // namespace engine
