/*
 * Checks the life of scenes, objects, services and events, mostly by the order in which things
 * happen. Components and factories write into one story, and a test compares it after loading a
 * scene, running frames or destroying something. Where a fault is provoked, the error line is
 * taken from the log as part of the check.
 */
#include "engine/EngineTest.h"
#include "engine/base/AppState.h"
#include "engine/base/Time.h"
#include "engine/scene/Resources.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Tells each of its callbacks under its object's name. It holds only a reference, so the story
// must outlive it.
struct Narrator : Component {
    explicit Narrator(Story& story) : Told(story) {}
    void Tell(const char* what) { Told.push_back(GetObject().Name + " " + what); }
    void Inject(Container&) override { Tell("inject"); }
    void Awake() override { Tell("awake"); }
    void OnEnable() override { Tell("enable"); }
    void Start() override { Tell("start"); }
    void OnDisable() override { Tell("disable"); }
    void OnDestroy() override { Tell("destroy"); }
    Story& Told;
};

struct Updater : Component {
    explicit Updater(std::function<void()> step) : Step(std::move(step)) {}
    void Update() override { Step(); }
    std::function<void()> Step;
};

struct SceneTest : EngineTest {
    Story Take() { return std::exchange(story, {}); }
    // Teardown ends the application before this member goes, so late OnDestroy calls can still
    // write here.
    Story story;
};

TEST_F(SceneTest, ASceneIsBuiltAndInjectedWholeBeforeAnythingWakes) {
    Scenes::Register("Two", [this](Container&) {
        Object& a = Scenes::Create("a");
        a.Add<Narrator>(story);
        Object& hidden = a.AddChild("hidden");
        hidden.Add<Narrator>(story);
        // Switched off while the scene is being built: it is injected with the rest but does not
        // wake until it is switched on.
        hidden.SetActive(false);
        Scenes::Create("b").Add<Narrator>(story);
    });
    Scenes::LoadNow("Two");
    EXPECT_THAT(Take(),
                ElementsAre("a inject", "hidden inject", "b inject", "a awake", "b awake", "a enable", "b enable"));
    // Start waits for the first frame, whereas waking and enabling are done when LoadNow returns.
    Frames();
    EXPECT_THAT(Take(), ElementsAre("a start", "b start"));

    Scenes::Roots().front()->Child(0).SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("hidden awake", "hidden enable"));
    Scenes::LoadNow("Empty");
    // Everything is disabled before anything is destroyed, so in OnDisable the rest of the scene
    // still exists.
    EXPECT_THAT(Take(),
                ElementsAre("a disable", "hidden disable", "b disable", "a destroy", "hidden destroy", "b destroy"));
}

TEST_F(SceneTest, ATemplateSleepsAndItsCopiesWakeWhereTheyArePut) {
    Resources::Register("Things/Box", [this](Object& box) { box.Add<Narrator>(story); });
    // Loading builds the template, yet it gets no callbacks and Find does not see it. An unknown
    // path gives an empty result and no error line.
    const auto original = Resources::Load<Narrator>("Things/Box");
    EXPECT_FALSE(Resources::Load<Narrator>("Things/Ball"));
    EXPECT_FALSE(Scenes::Find<Narrator>(true));
    EXPECT_THAT(Take(), ElementsAre());

    // The position is meant in the world: {3, 4} under a shelf at {1, 1} is {2, 3} locally.
    Narrator& copy = Instantiate(*original, {.position = Vec2{3, 4}, .parent = Scenes::Create("Shelf", {1, 1})});
    EXPECT_THAT(Take(), ElementsAre("Box(Clone) inject", "Box(Clone) awake", "Box(Clone) enable"));
    EXPECT_EQ(copy.GetObject().LocalPosition(), Vec2(2, 3));
    // A template is not to be destroyed like a scene object, and it stays loaded when the scene
    // changes.
    EXPECT_THROW(Destroy(original->GetObject()), std::logic_error);
    ReloadScene();
    EXPECT_TRUE(original);
}

TEST_F(SceneTest, DestructionWaitsForTheFramesEndAndThenNothingDangles) {
    Object& parent = Scenes::Create("parent");
    const Ref<Narrator> child = parent.AddChild("child").Add<Narrator>(story);
    // The child is condemned three times, by itself, through its parent and through its component,
    // and must still hear OnDestroy once.
    Destroy(child->GetObject());
    Destroy(parent);
    Destroy(*child);
    EXPECT_TRUE(child);
    Frames();
    EXPECT_FALSE(child);
    // A dead reference throws instead of reaching freed memory.
    EXPECT_THROW(child->Tell("too late"), std::logic_error);
    EXPECT_EQ(std::count(story.begin(), story.end(), "child destroy"), 1);
}

TEST_F(SceneTest, AFaultInOneCallbackCostsAnErrorLineAndNotTheFrame) {
    int updates = 0;
    // Created before the sound one, so an exception that escaped would keep the second update from
    // running.
    Scenes::Create("Broken").Add<Updater>([] { throw std::runtime_error("oops"); });
    Scenes::Create("Sound").Add<Updater>([&] { ++updates; });
    Frames();
    EXPECT_EQ(updates, 1);
    EXPECT_THAT(TakeErrors(), ElementsAre("Exception in Update of Broken: oops"));
}

TEST_F(SceneTest, WhileTheGameIsPausedOnlyWhatOutlivesScenesGoesOn) {
    int game = 0, card = 0;
    Object& lasting = Scenes::Create("Card");
    lasting.Add<Updater>([&] { ++card; });
    lasting.KeepAcrossScenes();
    App->SetGamePaused(true);
    // This runs one frame and Frames(2) two more, hence 3 for the card. The pause has to hold
    // across the load, too.
    ReloadScene();
    Scenes::Create("Game").Add<Updater>([&] { ++game; });
    Frames(2);
    EXPECT_EQ(std::pair(game, card), std::pair(0, 3));
    EXPECT_EQ(Time::Now(), 0);
    App->SetGamePaused(false);
    Frames();
    EXPECT_EQ(game, 1);
}

TEST_F(SceneTest, ASecondApplicationIsARestart) {
    struct Counter {
        int Value = 0;
    };
    // The value belongs to the application: it survives a change of scene but not a new
    // application.
    AppState<Counter>().Value = 5;
    ReloadScene();
    EXPECT_EQ(AppState<Counter>().Value, 5);
    App.reset();
    App.emplace();
    EXPECT_EQ(AppState<Counter>().Value, 0);
}

TEST_F(SceneTest, ServicesAreMadeInTheOrderOfNeedAndTicked) {
    struct Wallet : Tracked {};
    struct Unused : Tracked {};
    struct Shop : Tracked, ITickable {
        void Tick() override { ++Ticks; }
        int Ticks = 0;
    };
    Scenes::Register("Services", [this](Container& container) {
        // Lazy and resolved by nobody, so it must not appear in the story.
        container.Bind<Unused>([this](Container&) { return story.push_back("unused"), MakeOwned<Unused>(); },
                               Container::Creation::Lazy);
        container.Bind<Shop, ITickable>([this](Container& c) {
            // Asks for a service that is bound further down, so the wallet has to be made in the
            // middle of making the shop.
            c.Resolve<Wallet>();
            story.push_back("shop");
            return MakeOwned<Shop>();
        });
        container.Bind<Wallet>([this](Container&) { return story.push_back("wallet"), MakeOwned<Wallet>(); });
    });
    Scenes::LoadNow("Services");
    EXPECT_THAT(story, ElementsAre("wallet", "shop"));
    const Ref<Shop> shop = Scenes::ActiveContainer().Resolve<Shop>();
    Frames(2);
    EXPECT_EQ(shop->Ticks, 2);
    ReloadScene();
    // The service goes with the scene whose container made it.
    EXPECT_FALSE(shop);

    Scenes::Register("Ring", [](Container& container) {
        // A service that needs itself must end in an error line and not in endless recursion.
        container.Bind<Wallet>([](Container& c) { return c.Resolve<Wallet>(), MakeOwned<Wallet>(); });
    });
    Scenes::Load("Ring");
    Frames();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Wallet is needed to make itself")));
}

TEST_F(SceneTest, AnEventUsesItsSubscribersAsTheyStoodButNeverADeadOne) {
    // Held by pointer so that a handler can destroy the event while it is being raised.
    auto event = std::make_unique<Event<int>>();
    const auto first = MakeOwned<Tracked>(), second = MakeOwned<Tracked>();
    auto third = MakeOwned<Tracked>();
    // The second subscriber still hears 7 although it is unsubscribed here, as the list was fixed
    // when raising began. The latecomer is not in that list, and the third is skipped because its
    // owner is dead. Neither the loss of the event nor the exception stops the rest.
    event->Subscribe(*first, [&](int) {
        event->Unsubscribe(*second);
        event->Subscribe([this](int) { story.push_back("latecomer"); });
        third.reset();
        event.reset();
        throw std::runtime_error("oops");
    });
    event->Subscribe(*second, [this](int value) { story.push_back(fmt::format("second {}", value)); });
    event->Subscribe(*third, [this](int) { story.push_back("third"); });
    event->Raise(7);
    EXPECT_THAT(story, ElementsAre("second 7"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("oops")));
}

} // namespace
} // namespace engine
