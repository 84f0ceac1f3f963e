#include "engine/FrameSteps.h"
#include "engine/storage/Store.h"
#include "playtest/Commands.h"
#include "playtest/CrashSession.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <iostream>
#include <random>

/// The same seed gives the same game, so a session is first played to its end, to learn what the store holds after
/// each frame. Children then play it again, and are killed.
namespace playtest {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int KILLS_PER_SESSION = 10;
/// A child may be slower than the rehearsal, and the commit is the last thing in a frame.
constexpr double LATEST_SHARE = 2;
constexpr float FRAME_SECONDS = 1.0f / 30;

/// A number that a child counts up and its parent reads after its death.
class SharedCounter {
public:
    SharedCounter() : _memory(mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0)) {
        if (_memory == MAP_FAILED) throw Failure("cannot share memory with a child");
    }
    SharedCounter(const SharedCounter&) = delete;
    SharedCounter& operator=(const SharedCounter&) = delete;
    ~SharedCounter() { munmap(_memory, sizeof(int)); }

    volatile int& Value() { return *static_cast<volatile int*>(_memory); }

private:
    void* _memory;
};

/// The kernel sends the signal, so it falls on any instruction, however busy the machine is.
void KillThisProcessIn(std::chrono::nanoseconds delay) {
    constexpr long SECOND = 1'000'000'000;
    sigevent event{};
    event.sigev_notify = SIGEV_SIGNAL;
    event.sigev_signo = SIGKILL;
    const long nanoseconds = std::max(1L, delay.count());
    const itimerspec when{.it_value = {nanoseconds / SECOND, nanoseconds % SECOND}};
    timer_t timer{};
    if (timer_create(CLOCK_MONOTONIC, &event, &timer) != 0 || timer_settime(timer, 0, &when, nullptr) != 0)
        throw Failure("cannot set a timer");
}

/// `work` has to arrange for the kill.
void RunChildUntilKilled(const std::function<void()>& work) {
    std::cout.flush();
    const pid_t child = fork();
    if (child < 0) throw Failure("cannot start a child");
    if (child == 0) {
        try {
            work();
            // A kill that is due follows within moments; one that is not must not hang the run.
            sleep(60);
        } catch (const std::exception& failure) {
            std::cerr << failure.what() << '\n';
        }
        _exit(1);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL)
        throw Failure("a child failed before it was killed");
}

class Session {
public:
    Session(PlaySettings settings, const fs::path& folder)
        : _settings(std::move(settings)), _origin(folder / "origin"), _current(folder / "current") {
        _settings.frameSeconds = FRAME_SECONDS;
        _settings.savePath = _current / "save.db";
        MakeOrigin();
        Rehearse();
    }

    /// In one of three ways: in any frame, in one that changes the save, or in a long one, which loads something.
    int PickFrame(std::mt19937_64& chance) const {
        const auto way = chance() % 3;
        std::vector<double> weights;
        for (const Frame& frame : _frames)
            weights.push_back(way == 0 ? 1 : way == 1 ? frame.ChangesProgress : double(frame.Took.count()));
        return std::discrete_distribution<int>(weights.begin(), weights.end())(chance);
    }

    /// Kills a child at this share of the time that a frame took in the rehearsal. Returns the number of the frame that
    /// it did not finish.
    int Kill(int frame, double share) {
        const auto delay = duration_cast<std::chrono::nanoseconds>(_frames[frame].Took * share);
        SharedCounter finished;
        RestoreOrigin();
        Playthrough game(_settings);
        game.AfterEachFrame.emplace_back([&] {
            finished.Value() = finished.Value() + 1;
            if (finished.Value() == frame) KillThisProcessIn(delay);
        });
        RunChildUntilKilled([&] {
            if (frame == 0) KillThisProcessIn(delay);
            PlaySession(game);
        });
        return finished.Value();
    }

    Snapshot ReadSave() const { return playtest::ReadSave(_settings.savePath); }

    /// What has been committed once so many frames are finished.
    const Snapshot& SaveAfter(int frames) const {
        return _saves[frames == 0 ? 0 : _frames[std::min<std::size_t>(frames, _frames.size()) - 1].Save];
    }

private:
    struct Frame {
        Clock::duration Took;
        /// Into `_saves`.
        std::size_t Save;
        bool ChangesProgress;
    };

    /// It is left by a kill as well, so every start has a write-ahead log to take in.
    void MakeOrigin() {
        fs::remove_all(_current);
        fs::remove_all(_origin);
        Playthrough game(_settings);
        RunChildUntilKilled([&] {
            PrepareSession(game);
            raise(SIGKILL);
        });
        fs::rename(_current, _origin);
    }

    void RestoreOrigin() const {
        fs::remove_all(_current);
        fs::copy(_origin, _current);
    }

    void Rehearse() {
        RestoreOrigin();
        _saves.push_back(ReadSave());
        RestoreOrigin();
        Playthrough game(_settings);
        Snapshot progress;
        auto start = Clock::now();
        game.AfterEachFrame.emplace_back([&] {
            const auto took = Clock::now() - start;
            bool changed = false;
            if (frame::WasSaveAsked()) {
                _saves.push_back(TakeSnapshot());
                const Snapshot earlier = std::exchange(progress, TakeProgress());
                changed = earlier != progress;
            }
            _frames.push_back({took, _saves.size() - 1, changed});
            start = Clock::now();
        });
        PlaySession(game);
        game.Finish();
    }

    PlaySettings _settings;
    fs::path _origin, _current;
    std::vector<Snapshot> _saves;
    std::vector<Frame> _frames;
};

/// True when the save is that of the frame that the child did not finish.
bool CheckSave(const Session& session, int finished) {
    return IsOfTheUnfinishedFrame(session.ReadSave(), session.SaveAfter(finished), session.SaveAfter(finished + 1));
}

} // namespace

void RunCrashes(Playthrough& game, int kills, Record& report) {
    std::mt19937_64 chance(game.Settings.seed);
    PlaySettings settings = game.Settings;
    std::optional<Session> session;
    int bad = 0, midCommit = 0;
    for (int kill = 0; kill < kills; ++kill) {
        if (kill % KILLS_PER_SESSION == 0) {
            std::cout << fmt::format("kill {} of {}", kill, kills) << std::endl;
            settings.seed = chance();
            session.emplace(settings, game.TemporaryFolder());
        }
        const int frame = session->PickFrame(chance);
        const int finished = session->Kill(frame, std::uniform_real_distribution<>(0, LATEST_SHARE)(chance));
        try {
            midCommit += CheckSave(*session, finished);
        } catch (const std::exception& failure) {
            ++bad;
            std::cerr << fmt::format("kill {}, after {} frames: {}\n", kill, finished, failure.what());
        }
    }
    report.Set("kills", kills).Set("bad_saves", bad).Set("saves_of_the_unfinished_frame", midCommit);
    if (bad > 0) throw Failure("{} of {} saves were bad", bad, kills);
}

} // namespace playtest
