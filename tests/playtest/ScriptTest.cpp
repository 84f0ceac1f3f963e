/*
 * Checks the script language that the other tests are written in, above all that it fails, with a
 * fitting reason, where a person could not act or see. The constructor builds one screen with a
 * button for each kind of obstacle and a long list to scroll. Each click leaves the name of the
 * button's parent in the store, and the scripts read it back from there.
 */
#include "scenes/ui/Kit.h"
#include "support/GameTest.h"

namespace game {
namespace {

/// Every other test of the game is only as good as these failures.
class ScriptTest : public GameTest {
protected:
    // Built in the constructor, so each test starts with the same fresh screen. The list holds 30
    // rows of 90, at least 2700 in a page of 400, so its far rows must be scrolled to.
    ScriptTest() {
        StartIn([](Container&) {
            auto& screen = ui::Screen("Screen", 0);
            AddButton(screen, "Covered", {.anchor = anchors::TOP_LEFT});
            ui::Panel(screen, "Cover", {.anchor = anchors::TOP_LEFT, .size = {300, 200}});
            AddButton(screen, "Outside", {.anchor = anchors::RIGHT, .offset = {900, 0}});
            AddButton(screen, "Hidden", {}).GetObject().SetActive(false);
            AddButton(screen, "Faulty", {.anchor = anchors::BOTTOM_LEFT}).OnClick.Subscribe([] { Log::Error("Oops"); });
            auto& page = ui::ScrollPage(screen, "List", Flow::Column, {.size = {400, 400}});
            for (int row = 0; row < 30; ++row)
                AddButton(ui::Row(ui::ContentOf(page), fmt::format("Row{}", row), {.size = {FILL, 90}}), "Buy", {});
        });
    }

    static Button& AddButton(Object& parent, const std::string& name, const ui::Layout& layout) {
        auto& button = ui::TextButton(parent, name, name, layout);
        // Stores the parent's name, because the list's buttons are all called Buy and only their
        // rows tell them apart.
        button.OnClick.Subscribe([name = parent.Name] { Store::SetString("Clicked", name); });
        return button;
    }
};

TEST_F(ScriptTest, ATapScrollsToItsTargetAndClicksNothingOnTheWay) {
    // Brings the last row into view without a tap, and the first line of the script then proves
    // that scrolling clicked nothing. Row3 afterwards needs the way back.
    ScrollTo(FindNamed("Row29/Buy"));
    Play(R"(expect key Clicked absent
            tap Screen/Row29/Buy
            expect key Clicked Row29
            tap Row3/Caption  # stands for its button
            wait until key Clicked "Row3" within 1)");
}

TEST_F(ScriptTest, WhatAPersonCouldNotDoOrSeeFailsAndSaysWhy) {
    // The order matters, since the cases share one game and its store. "Coins absent" fails with 5
    // because the case before it set that, Other must be missing until the last mark, and "nothing
    // was marked" has to come before the first mark.
    const std::pair<const char*, const char*> cases[] = {
        {"tap Covered", "covered by Screen/Cover"},
        {"tap Outside", "is hidden"},
        {"tap Hidden", "is hidden"},
        {"tap Buy", "may be"},
        {"expect hidden Misspelt", "nothing is called"},
        {"expect hidden Covered", "it is shown"},
        {"expect touchable Covered", "no finger"},
        {"expect text Covered Other", "it reads \"Covered\""},
        {"set Coins 5\nexpect key Coins > 5", "script:2"},
        {"expect key Coins absent", "holds 5"},
        {"expect key Other != 1", "absent"},
        {"wait until sound ui/buy within 1", "not played"},
        {"expect not visible Covered", "it holds"},
        {"expect unchanged", "nothing was marked"},
        {"mark\nset Coins 6\nexpect unchanged", "\"Coins = 5\" became \"Coins = 6\""},
        {"mark\nset Other 1\nexpect unchanged", "\"\" became \"Other = 1\""},
        {"wait 1 second", "not understood"},
        {"tap Faulty", "unexpected error: Oops"},
    };
    // Each script must throw, and its message must hold the given words, so failing for another
    // reason does not count.
    for (const auto& c : cases)
        EXPECT_THAT([&] { Play(c.first); }, testing::ThrowsMessage<playtest::Failure>(testing::HasSubstr(c.second)));
    // The counterpart to the failures: the same faulty tap passes once its error is announced.
    Play("expect error Oops\ntap Faulty");
    Play("mark\nwait 1\nexpect unchanged\nexpect not hidden Covered");
}

} // namespace
} // namespace game
