/*
 * Checks that errors in data name the file and the field, that a written record parses back to
 * equal values, and that colour tags in log text become terminal codes or disappear. Faulty reads
 * are kept as functions and run one at a time.
 */
#include "engine/base/Data.h"

#include "engine/base/Log.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

TEST(DataTest, AFaultNamesTheFileAndTheField) {
    const Data guns = Data::Parse(R"({"guns": [{"damage": "lots", "ammo": 1.5, "rnage": 3}]})", "guns.json");
    // The path grows with each step down, so a fault in this element is reported under guns[0]
    // even though the read starts from gun.
    const Data gun = guns["guns"].At(0);
    const struct {
        std::function<void()> read;
        const char* message;
    } cases[] = {{[&] { gun["damage"].Float(1); }, "guns.json: guns[0].damage: must be a number"},
                 {[&] { gun["ammo"].Int(); }, "guns.json: guns[0].ammo: must be a whole number"},
                 {[&] { gun["name"].String(); }, "guns.json: guns[0].name: is missing"},
                 {[&] { gun["rnage"].FloatWithin(0, 2.5f); }, "guns.json: guns[0].rnage: has to be from 0 to 2.5"},
                 {[&] {
                      // Catches a misspelt key, which would otherwise go unnoticed when no read
                      // asks for it.
                      gun.AllowOnly({"damage", "ammo", "range"});
                  },
                  "guns.json: guns[0].rnage: is unknown"},
                 {[&] { Data::Parse("{\n\"a\": }", "bad.json"); }, "bad.json: parse error at line 2"},
                 {[&] { Data::Load("data/none.json"); }, "data/none.json: the file is missing"}};
    for (const auto& c : cases) EXPECT_THAT(c.read, testing::ThrowsMessage<DataError>(testing::HasSubstr(c.message)));
}

TEST(DataTest, ARecordReadsBackAsItWasWritten) {
    // Quotes and Cyrillic letters test the escaping. The 0.1f is compared exactly, so the text
    // needs enough digits to restore the same float.
    const std::string text = Record().Set("name", "Откат: \"x\"").Set("inner", Record().Set("value", 0.1f)).Text();
    const Data data = Data::Parse(text, "record");
    EXPECT_EQ(data["name"].String(), "Откат: \"x\"");
    EXPECT_EQ(data["inner"]["value"].Float(), 0.1f);
}

TEST(LogTest, ColourTagsBecomeTerminalColoursOrAreDropped) {
    // The single "<" opens no tag and has to stay in the text.
    EXPECT_EQ(Log::Render("a <color=red>b</color> < c", false), "a b < c");
    EXPECT_EQ(Log::Render("<color=red>b</color><color=#0000ff>", true), "\033[31mb\033[0m\033[38;2;0;0;255m");
}

} // namespace
} // namespace engine
