#pragma once

#include "core/Game.h"
#include "engine/scene/Container.h"
#include "engine/storage/Store.h"
#include "playtest/Playthrough.h"

#include <gmock/gmock.h>

namespace game {

using playtest::Dump;
using playtest::FindInWorld;
using playtest::FindNamed;
using playtest::Hero;
using playtest::IsShown;
using playtest::TextOf;

/// A test on the real game, with all that a `Playthrough` can do. An error line that it does not expect fails it.
///
///     StartGame({{"Coins", 500}, {"Stage", 3}});
///     Resolve<InventoryPresenter>().AddCoins(1);
///     Tap("Inventory");
///     EXPECT_EQ(TextOf("Wallet"), "501");
class GameTest : public testing::Test, public playtest::Playthrough {
protected:
    /// Goes straight into the game scene with these keys in the save, and waits until it has opened. Calling it again
    /// is a restart.
    void StartGame(const StoreEntries& keys = {});
    /// A scene with nothing in it, for `Scenes::Build` and the game's templates.
    void StartEmpty();
    /// Plays lines of the play scripts' language.
    void Play(std::string_view script);

    /// An error line with this text has to come, and does not fail the test.
    void ExpectError(std::string text) { GameLog.Expect(std::move(text)); }
    bool Logged(std::string_view text) const { return GameLog.Contains(text); }

    /// A service of the scene.
    template <class T>
    static T& Resolve() {
        return Scenes::ActiveContainer().Resolve<T>();
    }
    /// The scene's first component of a type, active or not.
    template <class T>
    static T& First() {
        return *Scenes::Find<T>(true);
    }
    /// The component of a type on or below the named object.
    template <class T>
    static T& Named(std::string_view name) {
        return *FindNamed(name).GetInChildren<T>(true);
    }

    void TearDown() override { Finish(); }
};

} // namespace game
