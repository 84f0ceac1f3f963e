/*
 * Checks that saved values survive restarts, killed processes, damaged files, full disks and
 * read-only folders. A restart replaces the application on the same save path. Crashes are played
 * in a forked child that kills itself, after which the parent opens the save and looks at what is
 * left. The parent gives up its own application before it forks, since two may not hold one save.
 */
#include "engine/storage/Store.h"

#include "engine/EngineTest.h"

#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <filesystem>
#include <fstream>

namespace engine {
namespace {

namespace fs = std::filesystem;
using Store::Trouble;

std::string ContentOf(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

/// No file can grow while this exists.
class FullDisk {
public:
    FullDisk() {
        // By default this signal kills a process that writes past the limit. Ignored, it lets the
        // write fail with an error that the store can handle.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &_usual);
        // Only the soft limit drops to zero. The hard limit stays, so the destructor may raise the
        // soft one again without privileges.
        const rlimit none{0, _usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &_usual); }

private:
    rlimit _usual{};
};

class StoreTest : public EngineTest {
protected:
    StoreTest() { Restart(); }
    // Runs after teardown has ended the application, so nothing uses the folder any more.
    ~StoreTest() override { fs::remove_all(Folder); }

    // The old application is destroyed before the new one is built, so it has let go of the save
    // by then.
    void Restart() { App.emplace(ApplicationSettings{.savePath = Save}); }
    void SaveCoins(int coins) {
        Store::SetInt("Coins", coins);
        Store::Save();
        // The save is committed in the course of a frame; Save alone is not enough.
        Frames();
    }
    /// Runs this in a process of its own on the same save, which is killed unless it fails first.
    pid_t Fork(const std::function<void()>& run) {
        const pid_t child = fork();
        if (child != 0) return child;
        Guarded("the child", [&] {
            Restart();
            run();
            // Ends the child with no destructors and no flushing, as a crash would.
            raise(SIGKILL);
        });
        // Reached when the run has failed. It skips the destructors, which would otherwise delete
        // the folder under the parent.
        _exit(1);
    }

    // The space, question mark and percent sign check that the path is taken literally, and the
    // process number keeps parallel runs apart.
    const fs::path Folder = fs::temp_directory_path() / fmt::format("deadlift store?%{}", getpid());
    // The folder "new" does not exist yet, so the store has to create it.
    const std::string Save = Folder / "new/save.db";
};

TEST_F(StoreTest, KindsAreKeptApartAcrossARestart) {
    // The length is given because the text holds a zero byte: 12 bytes of Cyrillic, 5 of
    // punctuation, the zero and an x make 19.
    const std::string odd("Монеты'; --\0x", 19);
    Store::SetInt("int", -7);
    Store::SetFloat("float", 2);
    Store::SetFloat("nan", NAN);
    Store::SetFloat("zero", -0.0f);
    Store::SetString("string", "7");
    Store::SetString(odd, odd);
    Store::SetString("empty", "");
    SaveCoins(1);
    // No Save follows, so the deletion must be written when the application ends.
    Store::DeleteKey("Coins");
    Restart();

    EXPECT_FALSE(Store::TakeTrouble());
    EXPECT_EQ(Store::GetInt("int"), -7);
    EXPECT_EQ(Store::GetFloat("float"), 2);
    EXPECT_TRUE(std::isnan(Store::GetFloat("nan")));
    EXPECT_EQ(Store::GetString(odd), odd);
    EXPECT_EQ(Store::GetString("empty", "absent"), "");
    // A key read as another kind gives the default; even the string "7" is not turned into a
    // number.
    EXPECT_EQ(Store::GetInt("float", 5), 5);
    EXPECT_EQ(Store::GetInt("string", 5), 5);
    EXPECT_FALSE(Store::HasKey("Coins"));

    Store::DeleteAll();
    Restart();
    EXPECT_THAT(Store::Keys(), testing::IsEmpty());
}

TEST_F(StoreTest, AKilledGameLeavesWhatItsLastCommitHeld) {
    const std::pair<const char*, std::function<void()>> commits[] = {
        {"a save", [&] { SaveCoins(1); }}, {"the background", [&] { App->SetInBackground(true); }}};
    for (const auto& [name, commit] : commits) {
        App.reset();
        const auto play = [&] {
            Store::SetString("Earlier", name);
            commit();
            // Set after the commit, and the frame below commits nothing without a Save. The last
            // value is saved, but its frame never comes. Both must be lost.
            Store::SetInt("Unsaved", 1);
            Frames();
            Store::SetInt("InAnUnfinishedFrame", 1);
            Store::Save();
        };
        waitpid(Fork(play), nullptr, 0);
        Restart();
        EXPECT_THAT(Store::Keys(), testing::ElementsAre("Coins", "Earlier"));
        EXPECT_EQ(Store::GetString("Earlier"), name);
    }
}

TEST_F(StoreTest, ADamagedSaveIsSetAsideAndTheLastGoodStartComesBack) {
    // From an emptied file to a single flipped bit within a stored text, which leaves the size and
    // the rest intact.
    const std::function<void(std::string&)> damages[] = {
        [](std::string& file) { file.clear(); },
        [](std::string& file) { file.resize(file.size() - 700); },
        [](std::string& file) { file.assign(file.size(), 'x'); },
        [](std::string& file) { file[file.find("Magnum")] ^= 1; },
        [](std::string& file) { file[18] ^= 1; },
        [](std::string& file) { file[1024] ^= 0x55; },
    };
    Store::SetString("Weapon", "Magnum");
    SaveCoins(100);
    // This good start holds 100 coins and is what every later repair must bring back, not the 200
    // saved after it.
    Restart();

    std::vector<std::string> damaged;
    for (const auto& damage : damages) {
        SCOPED_TRACE(damaged.size());
        SaveCoins(200);
        App.reset();
        // The damaged bytes are kept here to be compared with the files set aside at the end.
        damage(damaged.emplace_back(ContentOf(Save)));
        std::ofstream(Save, std::ios::binary) << damaged.back();
        Restart();
        EXPECT_EQ(Store::TakeTrouble(), Trouble::RestoredFromCopy);
        EXPECT_EQ(Store::GetInt("Coins"), 100);
    }
    // Each damaged file gets the next number, from 1, so none overwrites an earlier one.
    for (std::size_t i = 0; i < damaged.size(); ++i)
        EXPECT_EQ(ContentOf(fmt::format("{}.damaged-{}", Save, i + 1)), damaged[i]) << i;
}

TEST_F(StoreTest, WithNoGoodCopyTheGameSaysSoAndBeginsAnew) {
    App.reset();
    // The copy is ruined too, so there is nothing to restore from.
    for (const auto& path : {Save, Save + ".copy"}) std::ofstream(path) << "not a database at all";
    Restart();
    EXPECT_EQ(Store::TakeTrouble(), Trouble::Lost);
    SaveCoins(5);
    Restart();
    EXPECT_FALSE(Store::TakeTrouble());
    EXPECT_EQ(Store::GetInt("Coins"), 5);
}

TEST_F(StoreTest, AFullDiskIsToldOnceAndSavingResumesByItself) {
    for (const bool fullFromTheStart : {false, true}) {
        SaveCoins(1);
        App.reset();
        const auto play = [&] {
            std::optional<FullDisk> full(std::in_place);
            // Fork has already started the application on a good disk; this starts it again on the
            // full one.
            if (fullFromTheStart) Restart();
            // No write succeeds, yet the count must go on in memory: 1 + 300 = 301.
            for (int i = 0; i < 300; ++i) SaveCoins(Store::GetInt("Coins") + 1);
            // The first call takes the trouble and the second must find none. The answer goes into
            // the save, as the child has no other way to tell the parent.
            Store::SetInt("ToldOnce", Store::TakeTrouble() == Trouble::CannotWrite && !Store::TakeTrouble());
            full.reset();
            // Nothing asks for a save after the disk is free again, so the store has to retry
            // within this time.
            Seconds(3);
        };
        waitpid(Fork(play), nullptr, 0);
        Restart();
        EXPECT_EQ(Store::GetInt("Coins"), 301) << fullFromTheStart;
        EXPECT_EQ(Store::GetInt("ToldOnce"), 1) << fullFromTheStart;
    }
}

TEST_F(StoreTest, ASaveInAReadOnlyFolderIsStillRead) {
    constexpr uid_t NOBODY = 65534;
    SaveCoins(7);
    App.reset();
    const auto folder = fs::path(Save).parent_path();
    for (const auto& file : fs::directory_iterator(folder)) fs::permissions(file, fs::perms(0444));
    fs::permissions(folder, fs::perms(0555));
    // Permissions do not bind root, so a test run as root steps down for a while.
    const bool wasRoot = geteuid() == 0 && seteuid(NOBODY) == 0;
    Restart();
    EXPECT_EQ(Store::GetInt("Coins"), 7);
    SaveCoins(8);
    EXPECT_EQ(Store::TakeTrouble(), Trouble::CannotWrite);

    // Must come before the permissions are restored, which an unprivileged user could not do to
    // root's files.
    ASSERT_TRUE(!wasRoot || seteuid(0) == 0);
    fs::permissions(folder, fs::perms::owner_all);
    for (const auto& file : fs::directory_iterator(folder)) fs::permissions(file, fs::perms(0644));
    Restart();
    // The 8 could not be written at first and was held in memory until the folder became writable.
    EXPECT_EQ(Store::GetInt("Coins"), 8);
}

TEST_F(StoreTest, ASecondGameOnTheSameSaveIsRefused) {
    App.reset();
    // The child stops while it holds the save open, and WUNTRACED lets the wait below return at
    // that moment.
    const pid_t first = Fork([] { raise(SIGSTOP); });
    waitpid(first, nullptr, WUNTRACED);
    EXPECT_THAT([&] { Restart(); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("already running")));
    kill(first, SIGKILL);
    waitpid(first, nullptr, 0);
    // The claim on the save must not outlive the killed process.
    EXPECT_NO_THROW(Restart());
}

} // namespace
} // namespace engine
