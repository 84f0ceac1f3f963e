/*
 * Puts zombie spawners into rooms and prepares what they share. PlaceSpawner turns a plan entry
 * into an object with a trigger, and with an area to spawn in if the plan gives a span. The
 * balance tables and zombie templates come from one shared Supplies, whose first use needs the
 * zombies to be registered.
 */
#include "core/AdminCmds.h"
#include "engine/base/AppState.h"
#include "scenes/world/Pieces.h"
#include "scenes/world/Zombies.h"
#include "world/spawners/EnemySpawnerCollisionZone.h"
#include "world/spawners/InfinityZombieSpawner.h"
#include "world/spawners/InstantZombieSpawner.h"
#include "world/zombies/EnemyPresenter.h"

namespace game {

namespace {

/// At the back of the floor band, from where each zombie drops to its own depth.
constexpr float SPAWN_HEIGHT = 0.72f;

// Writes one floor's row as text, with the floor's own number in place of the stage in the file. A
// key that is neither a kind, a time, a limit nor the stage fails, which catches misspelt kinds.
std::string RowForFloor(const Data& row, int stage) {
    Record record;
    record.Set("stage", stage);
    for (const auto& [name, value] : row.Members()) {
        const bool isKind = std::count(StageBalance::KINDS.begin(), StageBalance::KINDS.end(), name) > 0;
        if (isKind || name == "spawn_time" || name == "limit")
            record.Set(name, value.Int());
        else if (name != "stage")
            value.Fail("is no kind of zombie");
    }
    return record.Text();
}

/// In the files a row holds until the next one begins; a spawner wants one for every floor.
Data ReadBalanceTable(const std::string& path) {
    // With rows for the stages 1 and 4, the first fills floors 1, 2 and 3, and the second all from
    // 4 up to and including LAST_STAGE. Floors before the first row get none.
    const std::vector<Data> rows = Data::Load(path)["stage_balance"].Items();
    std::string filled;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int end = i + 1 < rows.size() ? rows[i + 1]["stage"].Int() : AdminCmds::LAST_STAGE + 1;
        // Catches a stage that is repeated or falls, and a last row that begins beyond LAST_STAGE.
        if (end <= rows[i]["stage"].Int()) rows[i]["stage"].Fail("is out of order");
        for (int stage = rows[i]["stage"].Int(); stage < end; ++stage)
            filled += (filled.empty() ? "" : ",") + RowForFloor(rows[i], stage);
    }
    return Data::Parse(R"({"stage_balance": [)" + filled + "]}", path);
}

/// What all spawners have in common, read once.
struct Supplies {
    // Each kind adds an entry, even if its template is missing, so the list keeps the order of
    // KINDS.
    Supplies() {
        const Data kinds = Data::Load("data/zombies.json");
        for (const std::string_view kind : StageBalance::KINDS)
            Zombies.push_back(LoadTemplate<EnemyPresenter>(fmt::format("Zombies/{}", kind), kinds[kind]));
    }

    // PlaceSpawner picks a table by the number of the spawner's kind, so these have to stay in the
    // order endless, batch, room.
    std::array<Data, 3> Tables{ReadBalanceTable("data/spawners/endless.json"),
                               ReadBalanceTable("data/spawners/batch.json"),
                               ReadBalanceTable("data/spawners/room.json")};
    std::vector<Ref<EnemyPresenter>> Zombies;
};

} // namespace

// With a trigger of [2, 10] and a spawn of [12, 18], the spawner stands at x = 15, its trigger
// runs from -13 to -5 in its own space, and its area from -3 to 3.
void PlaceSpawner(Object& room, Object& zombies, const Data& plan) {
    enum Kind { Endless, Batch, Room };
    plan.AllowOnly({"kind", "trigger", "spawn", "honest", "minPerType"});
    const int kind = plan["kind"].OneOf({"endless", "batch", "room"});

    const bool atOneSpot = plan["spawn"].IsNumber();
    const Vec2 origin{atOneSpot ? plan["spawn"].Float() : ReadSpan(plan["spawn"]).Center().x, SPAWN_HEIGHT};
    Object& object = room.AddChild("Spawner", origin);
    AddTrigger(object, "Trigger", ReadSpan(plan["trigger"]).Moved(-origin));
    object.Add<EnemySpawnerCollisionZone>();

    const Supplies& supplies = AppState<Supplies>();
    SpawnerSettings settings{
        .jsonFile = supplies.Tables.at(kind), .zombieTemplates = supplies.Zombies, .parentObject = zombies};
    // The spawner's object is on the Trigger layer already, so the area needs a child. It is
    // hardly any higher than a line, so places picked in it differ in x and barely in height.
    if (!atOneSpot) {
        const float half = ReadSpan(plan["spawn"]).Size().x / 2;
        settings.randomSpawnPosition = settings.accurateRandomSpawn = true;
        settings.areaCollider = AddTrigger(object.AddChild("Area"), "Default", {{-half, 0}, {half, 0.05f}});
    }
    // Of the three kinds, this one alone heeds honest and minPerType. Batch and room share a
    // class, and differ in their table and in the flag passed below.
    if (kind == Endless)
        object.Add<InfinityZombieSpawner>(std::move(settings), plan["honest"].Bool(true), plan["minPerType"].Int(1));
    else
        object.Add<InstantZombieSpawner>(std::move(settings), kind == Room);
}

} // namespace game
