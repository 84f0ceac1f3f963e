/*
 * Checks how long waits last, what cancels a routine, where its failures go and that its clean-up
 * runs while its surroundings still exist. Routines write into a story when they finish and,
 * through a Finally, when they are torn down, so a cancelled one shows as tidied without done. The
 * last test mixes routines, tweens, events and contacts and unloads the scene in their midst.
 */
#include "engine/EngineTest.h"
#include "engine/animation/Tween.h"
#include "engine/base/Time.h"
#include "engine/physics/Collider.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Worker : Component {
    explicit Worker(Story& story) : Told(story) {}

    Task<> Work(std::string name, float seconds, CancelToken token = {}) {
        // Runs whether the routine finishes or is cancelled, and "late" marks that the component
        // was destroyed by then.
        const Finally tidy([&] { Told.push_back(name + (IsDestroyed() ? " tidied late" : " tidied")); });
        co_await Delay(seconds, token);
        Told.push_back(name + " done");
    }
    Task<> Oversee() {
        const Finally tidy([&] { Told.emplace_back("outer tidied"); });
        co_await Work("inner", 5);
    }
    Task<> AwaitLoad() {
        const Finally tidy([&] { Told.emplace_back("load tidied"); });
        // This load unloads the worker's own scene, so the routine is cancelled and the line after
        // the wait is not reached.
        co_await Scenes::LoadAsync("Empty");
        Told.emplace_back("load done");
    }

    Story& Told;
};

struct TaskTest : EngineTest {
    Worker& NewWorker() { return Scenes::Create("Worker").Add<Worker>(story); }
    Story story;
};

// Wraps a bare wait in a task, so that a test can ask whether it is done.
Task<> Await(Wait wait) {
    co_await std::move(wait);
}

TEST_F(TaskTest, EveryWaitLastsAsLongAsItSaysAndAtLeastAFrame) {
    const struct {
        // At 50 frames a second Delay(1) takes 50. Zero, a negative delay and a condition that
        // already holds still take one frame.
        std::function<Wait()> wait;
        int frames;
    } cases[] = {{[] { return Delay(0); }, 1},          {[] { return Delay(-1); }, 1},
                 {[] { return Delay(1); }, 50},         {[] { return DelayFrames(3); }, 3},
                 {[] { return NextPhysicsStep(); }, 1}, {[] { return WaitUntil([] { return true; }); }, 1}};
    for (const auto& c : cases) {
        const Task<> task = Await(c.wait());
        int frames = 0;
        // The bound makes a wait that never ends fail the check instead of hanging the test.
        for (; !task.IsDone() && frames < 100; ++frames) Frames();
        EXPECT_EQ(frames, c.frames);
    }

    // With time stopped, only the wait in real time can end.
    Time::SetScale(0);
    const Task<> scaled = Await(Delay(0.1f)), real = Await(DelayRealtime(0.1f));
    Seconds(1);
    EXPECT_FALSE(scaled.IsDone());
    EXPECT_TRUE(real.IsDone());
}

TEST_F(TaskTest, ARoutineOutlivesItsComponentUnlessItsTokenSaysOtherwise) {
    Worker& worker = NewWorker();
    CancelSource source;
    worker.Work("free", 1).Forget();
    worker.Work("destroy", 1, worker.DestroyToken()).Forget();
    worker.Work("active", 1, worker.ActiveToken()).Forget();
    worker.Work("linked", 1, CancelSource::Linked(source.Token(), {}).Token()).Forget();

    // Cancelling tidies the linked routine at once. The next one starts with a token that is
    // already cancelled, so it is tidied before its delay begins.
    source.Cancel();
    worker.Work("late", 1, source.Token()).Forget();
    worker.GetObject().SetActive(false);
    EXPECT_THAT(story, ElementsAre("linked tidied", "late tidied", "active tidied"));

    story.clear();
    Destroy(worker.GetObject());
    Seconds(1);
    // The routine without a token runs its full second although its component is gone, hence
    // "late".
    EXPECT_THAT(story, ElementsAre("destroy tidied", "free done", "free tidied late"));
}

TEST_F(TaskTest, UnloadingCancelsTheScenesRoutinesWhileAllStillExists) {
    Worker& lasting = NewWorker();
    lasting.GetObject().KeepAcrossScenes();
    lasting.Work("music", 1).Forget();
    Worker& worker = NewWorker();
    worker.Oversee().Forget();
    worker.AwaitLoad().Forget();
    Frames(2);
    // The inner routine is tidied before the one awaiting it, and without "late", so the worker
    // was not yet destroyed.
    EXPECT_THAT(story, ElementsAre("inner tidied", "outer tidied", "load tidied"));
    story.clear();
    Seconds(1);
    EXPECT_THAT(story, ElementsAre("music done", "music tidied"));
}

Task<int> Fail(float seconds) {
    co_await Delay(seconds);
    throw std::runtime_error("oops");
}

Task<> Catch(Story& story) {
    try {
        // The exception crosses the await into this catch, so nothing is logged.
        co_await Fail(0);
    } catch (const std::exception& failure) {
        story.emplace_back(failure.what());
    }
    // Gives the index of the task that ends first: half a second beats a whole one, so 1.
    story.push_back(std::to_string(co_await WhenAny(Await(Delay(1)), Await(Delay(0.5f)))));
}

TEST_F(TaskTest, AFailureGoesToWhoeverAwaitsItOrElseToTheLog) {
    Catch(story).Forget();
    Seconds(2);
    EXPECT_THAT(story, ElementsAre("oops", "1"));
    Fail(0).Forget();
    Frames();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("oops")));
}

/// Does everything at once, and touches its neighbour in every clean-up.
struct Busybody : Component {
    Task<> Fidget() {
        // On cancellation this pokes the neighbour, whose subscriber starts a new tween while the
        // scene is being taken down.
        const Finally tidy([this] { Neighbour->Pokes.Raise(); });
        for (;;) co_await Tweens::Scale(Neighbour->GetObject(), {2, 2}, 0.05f).Finished();
    }
    void Start() override {
        Neighbour->Pokes.Subscribe(*this, [this] { Tweens::Scale(GetObject(), {1, 1}, 1); });
        Fidget().Forget();
    }
    void OnTriggerEnter(Collider&) override { ++Contacts; }
    void OnTriggerExit(Collider& other) override {
        --Contacts;
        // Reaches into the other object during its exit, so that object's component must still be
        // there.
        other.GetObject().Get<Busybody>()->Pokes.Raise();
    }
    void OnDestroy() override {
        // Each enter must have been matched by an exit before destruction begins.
        EXPECT_EQ(Contacts, 0);
        // Starts a routine and creates an object in a scene that is going; neither may stay
        // behind.
        Fidget().Forget();
        Scenes::Create("Leftover");
    }

    Ref<Busybody> Neighbour;
    Event<> Pokes;
    int Contacts = 0;
};

TEST_F(TaskTest, NothingDanglesWhenASceneGoesInTheMiddleOfEverything) {
    // The tween of 0.05 seconds spans two and a half frames, so the scene goes before, around and
    // after its end.
    for (int frames = 1; frames < 6; ++frames) {
        std::vector<Ref<Busybody>> all;
        for (int i = 0; i < 3; ++i) {
            Object& object = Scenes::Create("Busybody");
            object.Add<Collider>(ColliderSettings{.trigger = true});
            all.emplace_back(object.Add<Busybody>());
        }
        // A ring, 0 to 1 to 2 to 0, so whichever is destroyed first is still somebody's neighbour.
        for (int i = 0; i < 3; ++i) all[i]->Neighbour = all[(i + 1) % 3];
        Frames(frames);
        // All three lie on one spot, so each touches the two others.
        EXPECT_EQ(all[0]->Contacts, 2);
        ReloadScene();
        EXPECT_TRUE(Scenes::Roots().empty());
    }
}

} // namespace
} // namespace engine
