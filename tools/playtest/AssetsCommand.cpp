/*
 * Loads the game's assets and checks them against each other, then reports either the faults or
 * how many assets there are. CheckAssets runs one AssetCheck, whose steps go from single files to
 * templates, items, themes and floors, and at last to living actors. Try turns exceptions and
 * unexpected log entries into faults, and Require adds those that a comparison finds; both fill
 * the same set. Apart from that, CopyItemId works out the ID of one item and puts it on the
 * desktop's clipboard.
 */
#include "core/AdminCmds.h"
#include "core/SaveKeys.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Rig.h"
#include "engine/audio/Sound.h"
#include "engine/base/Assets.h"
#include "engine/scene/Resources.h"
#include "player/items/ArmorItem.h"
#include "player/items/WeaponItem.h"
#include "playtest/Commands.h"
#include "scenes/templates/Items.h"
#include "scenes/world/Tower.h"

namespace playtest {
namespace {

namespace items = game::items;
using game::ItemListing;

/// A weapon or an armor, on an object that is switched off.
game::BaseItem& MakeItem(const std::string& name) {
    auto& object = Scenes::Create(name);
    // Switched off before the item is added, so that the item never sits on an active object here.
    object.SetActive(false);
    // Only armors are looked up; any other name, even an unknown one, is passed on as a weapon.
    for (const ItemListing& armor : items::Armors())
        if (armor.Name == name) return items::AddArmor(object, name);
    return items::AddWeapon(object, name);
}

/// Loading checks each file by itself; this loads them all, and checks them against each other. It goes on after a
/// fault, so that one run shows them all.
class AssetCheck {
public:
    explicit AssetCheck(Playthrough& game) : _game(game) {}

    // Being a set, it keeps a fault once, however often it is met, and lists them in alphabetical
    // order.
    std::set<std::string> Faults;

    void Run() {
        CheckFiles();
        // An empty scene is enough for the checks that only create objects.
        Try([&] { _game.StartIn([](Container&) {}); });
        if (Scenes::ActiveIndex() < 0) return; // with half the templates missing, all that follows would fail
        // Each path has its own Try, so that one broken template does not hide the next.
        for (const auto& path : Resources::List()) Try([&] { Resources::LoadObject(path); });
        for (const auto& name : Assets::List("animation/clips", ".json")) Try([&] { CheckClipEvents(name); });
        for (const auto& name : Assets::List("animation/controllers", ".json")) Try([&] { CheckController(name); });
        Try([&] { CheckItems(); });
        Try([&] { CheckThemes(); });
        Try([&] { CheckFloors(); });
        Try([&] { CheckInPlay(); });
    }

private:
    // An exception ends only the check that threw it. Calls may be nested: the inner one swallows
    // its fault, and the outer check goes on. After a check that ran through, the log is asked as
    // well, since some faults are logged and not thrown.
    template <class Check>
    void Try(Check check) {
        try {
            check();
            _game.GameLog.ThrowIfUnexpected();
        } catch (const std::exception& fault) {
            Faults.insert(fault.what());
        }
    }

    // Does not stop the caller, unlike a throw. The arguments are evaluated even when the
    // condition holds, so they must be valid in either case.
    template <class... Args>
    void Require(bool holds, fmt::format_string<Args...> fault, Args&&... args) {
        if (!holds) Faults.insert(fmt::format(fault, std::forward<Args>(args)...));
    }

    void RequireTemplate(const std::string& path) {
        Require(bool(Resources::LoadObject(path)), "there is no template \"{}\"", path);
    }

    void CheckFiles() {
        for (const std::string folder : {"data", "animation"})
            for (const auto& name : Assets::List(folder, ".json"))
                Try([&] { Data::Load(fmt::format("{}/{}.json", folder, name)); });
        for (const auto& name : Assets::List("sounds", ".ogg")) Try([&] { Sound::Load(name); });
    }

    void CheckClipEvents(const std::string& set) {
        for (const Clip& clip : Clip::LoadSet(set))
            for (const AnimationEvent& event : clip.GetTracks().Events)
                if (event.Name.find("Sound") != std::string::npos) Try([&] { Sound::Load(event.Argument); });
    }

    void CheckController(const std::string& name) {
        const auto& controller = AnimatorController::Load(name);
        const auto& rig = Scenes::Create(name).Add<Rig>(controller.RigName);
        // A controller may go without a skin, but one that it names has to exist in its rig.
        Require(controller.Skin.empty() || rig.HasSkin(controller.Skin), "the controller {} names an unknown skin",
                name);
    }

    void CheckItems() {
        // The first of each pair is also the folder of the pick-ups, as in "LootableItems/Ammo/"
        // and the item's name.
        const std::pair<std::string, std::vector<ItemListing>> families[] = {{"Weapons", items::Weapons()},
                                                                             {"Armors", items::Armors()},
                                                                             {"Ammo", items::Ammunition()},
                                                                             {"Grenades", items::Grenades()},
                                                                             {"PMI", items::Consumables()}};
        // The first armor listed is exempt from the rules on spaces, commas and pick-ups, though
        // not from the one on unique names. Another armor put before it would take over the
        // exemption.
        const std::string jersey = items::Armors().front().Name;
        std::set<std::string> names;
        for (const auto& [family, listings] : families) {
            for (const ItemListing& item : listings) {
                // Keys of the save are made of names, and some records are split at commas.
                Require(names.insert(item.Name).second, "two items are called {}", item.Name);
                if (item.Name == jersey) continue;
                Require(item.Name.find_first_of(" ,") == std::string::npos, "\"{}\" is no item name", item.Name);
                // A consumable with no stock needs no pick-up; in the other families a stock of 0
                // excuses nothing.
                const bool neverCarried = family == "PMI" && item.Stock == 0;
                if (!neverCarried) RequireTemplate(fmt::format("LootableItems/{}/{}", family, item.Name));
            }
        }

        std::map<int, std::string> ids;
        for (const ItemListing& item : items::Weapons()) {
            // A failed emplace leaves the earlier entry in place, so holder then names the weapon
            // that had the ID first.
            const auto [holder, isNew] = ids.emplace(MakeItem(item.Name).GetHashCode(), item.Name);
            Require(isNew, "{} and {} share the ID {}", holder->second, item.Name, holder->first);
            CheckLevels(MakeItem(item.Name));
        }
        for (const ItemListing& item : items::Armors()) CheckLevels(MakeItem(item.Name));
    }

    void CheckLevels(game::BaseItem& item) {
        item.Initialize();
        // At least level 1 is checked, even if the item gives 0 as its highest. With 3, the levels
        // 1, 2 and 3 are.
        for (int level = 1; level <= std::max(item.GetMaxLevel(), 1); ++level)
            Require(bool(item.GetLevelStats(level)), "{} has no level {}", item.Name, level);
    }

    void CheckThemes() {
        for (const auto& [theme, kit] : Data::Load("data/places/themes.json")["themes"].Members()) {
            if (theme == "shop") continue;
            // Gathers the kinds over all corridors of one theme, because it is the theme as a
            // whole that must offer each of the three. A corridor whose file fails to load ends
            // the check of the remaining themes too, as one Try surrounds them all.
            std::set<std::string> kinds;
            for (const Data& name : kit["corridors"].Items()) {
                RequireTemplate("Corridors/" + name.String());
                kinds.insert(Data::Load("data/places/corridors/" + name.String() + ".json")["kind"].String());
            }
            for (const char* kind : {"starting", "plain", "side"})
                Require(kinds.contains(kind), "the theme {} has no {} corridor", theme, kind);
        }
    }

    /// A floor that the generation settings or a balance table leave out says so as it is generated.
    void CheckFloors() {
        _game.StartIn([](Container&) { game::BuildFloors(Scenes::Create("StandIn")); });
        for (int stage = game::AdminCmds::FIRST_STAGE; stage <= game::AdminCmds::LAST_STAGE; ++stage) {
            // The stage has to be in the save before the scene is loaded again, for the floor is
            // built according to it.
            _game.SetKey(game::SaveKeys::STAGE, stage);
            Scenes::Load(Scenes::ActiveIndex());
            // A Try for each stage lets the later floors be built after a faulty one.
            Try([&] { _game.Step(3); });
        }
    }

    /// Who listens to a clip's events shows only once the actors are alive.
    void CheckInPlay() {
        _game.StartInGame();
        // The first one stands at 5100 and the others follow 100 apart, which keeps them clear of
        // the floor and of each other.
        float x = 5000;
        for (const auto& path : Resources::List("Zombies/"))
            Try([&] { Instantiate(*Resources::LoadObject(path), {.position = Vec2{x += 100, 0}}); });
        // Lets the new actors come alive and subscribe; asked any sooner, their events could seem
        // to have no listeners.
        _game.Step(2);
        for (const auto& animator : Scenes::FindAll<Animator>())
            for (const Clip* clip : animator->Controller()->Clips)
                for (const AnimationEvent& event : clip->GetTracks().Events)
                    Require(animator->On(event.Name).HasSubscribers(), "nothing listens to {} in the clip {} of {}",
                            event.Name, clip->Name(), animator->Controller()->Name);
    }

    Playthrough& _game;
};

} // namespace

void CheckAssets(Playthrough& game, Record& report) {
    AssetCheck check(game);
    check.Run();
    // The faults are printed and counted before the throw, so that a failed run still shows them.
    // The figures further down are set only when there are none.
    for (const auto& fault : check.Faults) fmt::print("fault: {}\n", fault);
    report.Set("faults", int(check.Faults.size()));
    if (!check.Faults.empty()) throw Failure("the assets have faults");

    report.Set("weapons", int(items::Weapons().size()))
        .Set("armors", int(items::Armors().size()))
        .Set("grenades", int(items::Grenades().size()))
        .Set("consumables", int(items::Consumables().size()))
        .Set("zombies", int(Resources::List("Zombies/").size()))
        .Set("corridors", int(Resources::List("Corridors/").size()))
        .Set("sounds", int(Assets::List("sounds", ".ogg").size()));
}

void CopyItemId(Playthrough& game, const std::string& name, Record& report) {
    game.StartIn([](Container&) {});
    auto& item = MakeItem(name);
    // The same hash that CheckItems compares between weapons.
    item.ID = item.GetHashCode();
    item.CopyIDToClipboard();
    report.Set("id", item.ID);
    // A desktop's clipboard is emptied when the program that filled it ends, so one of its own has to hold the text.
    const auto handOver = fmt::format("printf {} | (wl-copy || xclip -selection clipboard) >/dev/null 2>&1", item.ID);
    // The shell tries xclip only if wl-copy fails, and the status of the pipe is that of the
    // group, so a failure here means that neither took the text.
    if (std::system(handOver.c_str()) != 0) throw Failure("copying needs a display, and wl-copy or xclip");
}

} // namespace playtest
