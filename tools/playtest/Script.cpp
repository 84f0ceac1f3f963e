/*
 * Plays scripts line by line. Each line is split into a queue of words, and the commands take
 * theirs from the front, so the order of the Take calls is the grammar. PlayAll offers a line to
 * Prepare, whose commands also work with the game closed, and then to Play, which needs a running
 * game for everything but `expect`. Conditions are read once into a function that can be asked
 * again and again, as `wait until` does. Whatever does not fit throws a `Failure`, to which
 * PlayScript adds the source and the line.
 */
#include "playtest/Script.h"

#include "ads/providers/LocalMediation.h"
#include "engine/animation/Animator.h"
#include "engine/base/Saturating.h"
#include "engine/storage/Store.h"
#include "engine/ui/Input.h"
#include "playtest/monkey/Checks.h"
#include "playtest/monkey/Situation.h"
#include "world/loot/LootableItemCollisionZone.h"

#include <charconv>
#include <iomanip>
#include <sstream>

namespace playtest {
namespace {

// In seconds, for a `wait until` that has no `within`.
constexpr float LONGEST_WAIT = 30;

// The whole text has to be the number. As an int, "3.5" stops at the dot and gives nothing;
// "12px", a leading plus and a value out of range give nothing either.
template <class T>
std::optional<T> Parse(const std::string& text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

/// The words of a line, taken one by one. Double quotes hold a word together and keep it from being a keyword.
class Words {
public:
    explicit Words(const std::string& line) {
        std::istringstream stream(line);
        // A `#` starts a comment only where a word could begin, so `a#b` is one word. The check
        // for the end keeps trailing blanks from adding an empty word.
        while (stream >> std::ws && !stream.eof() && stream.peek() != '#') {
            // Looked up before reading, because std::quoted strips the quotes.
            Word& word = _words.emplace_back(Word{.Quoted = stream.peek() == '"'});
            if (!(stream >> std::quoted(word.Text))) throw Failure("a quote is not closed");
        }
    }

    bool AtEnd() const { return _words.empty(); }
    std::string Text() {
        if (AtEnd()) throw Failure("the line ends too early");
        std::string text = std::move(_words.front().Text);
        _words.pop_front();
        return text;
    }
    float Number() {
        const std::string text = Text();
        const auto number = Parse<float>(text);
        // Parsing accepts "inf" and "nan", which no command could use as a time, a place or a
        // count.
        if (!number || !std::isfinite(*number)) throw Failure("\"{}\" is no number", text);
        return *number;
    }
    // The type follows from the spelling: 7 is an int, 7.5 a float and "7" in quotes a text. The
    // int is tried first, since 7 would pass as a float as well; a whole number too large for an
    // int becomes a float.
    StoreValue Value() {
        const bool quoted = !AtEnd() && _words.front().Quoted;
        const std::string text = Text();
        if (const auto whole = Parse<int>(text); whole && !quoted) return *whole;
        if (const auto real = Parse<float>(text); real && !quoted) return *real;
        return text;
    }
    /// Takes the next word if it is this one.
    bool Take(std::string_view keyword) {
        // A word that does not match stays in the queue, which is what lets callers try one
        // keyword after another.
        if (AtEnd() || _words.front().Quoted || _words.front().Text != keyword) return false;
        _words.pop_front();
        return true;
    }
    // At the end of a line Text throws first, and the complaint is then that the line ends too
    // early.
    [[noreturn]] void Refuse() { throw Failure("\"{}\" is not understood here", Text()); }

private:
    struct Word {
        std::string Text;
        bool Quoted = false;
    };
    std::deque<Word> _words;
};

// `Actual` is worded for the message of a failed `expect` or `wait until`.
struct Finding {
    bool Holds;
    /// What is so instead.
    std::string Actual;
};
using Condition = std::function<Finding()>;
using Comparison = std::function<bool(const std::string&)>;

// Reads a sign and its operand, or a lone word that has to be equal. Equality compares text, so 5
// does not equal "5.00", while the four orders compare numbers.
Comparison ReadComparison(Words& words) {
    const std::pair<const char*, std::function<bool(float, float)>> orders[] = {
        {">", std::greater()}, {">=", std::greater_equal()}, {"<", std::less()}, {"<=", std::less_equal()}};
    for (const auto& [sign, order] : orders) {
        if (!words.Take(sign)) continue;
        // The bound is read now, while the line is at hand, and kept in the function. A text that
        // is no number satisfies none of the orders.
        return [holds = order, bound = words.Number()](const std::string& actual) {
            const auto number = Parse<float>(actual);
            return number && holds(*number, bound);
        };
    }
    if (words.Take("contains"))
        return [part = words.Text()](const std::string& actual) { return actual.find(part) != std::string::npos; };
    const bool equal = !words.Take("!=");
    return [equal, wanted = words.Text()](const std::string& actual) { return (actual == wanted) == equal; };
}

Condition ReadKeyCondition(Words& words) {
    const std::string key = words.Text();
    const bool absent = words.Take("absent");
    // `||` binds tighter than `?:`, so a comparison is read only when neither `absent` nor
    // `present` is there.
    const Comparison fits = absent || words.Take("present") ? [](const auto&) { return true; } : ReadComparison(words);
    return [=]() -> Finding {
        // A missing key fails every comparison, `!=` included.
        if (!Store::HasKey(key)) return {absent, "the key is absent"};
        return {!absent && fits(Store::Describe(key)), fmt::format("the key holds {}", Store::Describe(key))};
    };
}

Condition ReadTextCondition(Words& words) {
    const std::string name = words.Text();
    return [name, fits = ReadComparison(words)]() -> Finding {
        // What is not shown fails every comparison too, so a `wait until` goes on until the text
        // is there.
        if (!IsShown(name)) return {false, "it is not shown"};
        return {fits(TextOf(name)), fmt::format("it reads \"{}\"", TextOf(name))};
    };
}

Condition ReadDistanceCondition(Words& words) {
    const std::string name = words.Text();
    return [name, fits = ReadComparison(words)]() -> Finding {
        // Measured along x alone and rounded before it is compared: 1.996 becomes "2.00", which is
        // not `< 2`. Where nothing in the world has the name, FindInWorld throws instead of the
        // condition merely not holding.
        const auto distance = fmt::format("{:.2f}", std::abs(FindInWorld(name).Position().x - Hero().Position().x));
        return {fits(distance), fmt::format("it is {} away", distance)};
    };
}

/// How far further back than the hero it stands; negative when it is nearer.
Condition ReadDepthCondition(Words& words) {
    const std::string name = words.Text();
    return [name, fits = ReadComparison(words)]() -> Finding {
        const auto depth = fmt::format("{:.2f}", FindInWorld(name).Position().y - Hero().Position().y);
        return {fits(depth), fmt::format("it stands {} back", depth)};
    };
}

// Any animator that the scene has will do, whoever it belongs to. Without animators the answer is
// false.
bool AnyoneIsPlaying(const std::string& state) {
    const auto animators = Scenes::FindAll<Animator>();
    return std::any_of(animators.begin(), animators.end(),
                       [&](const Ref<Animator>& animator) { return animator->CurrentState().Name == state; });
}

Condition ReadCondition(Words& words, const Playthrough& game) {
    // Takes the subject from the line at once and leaves the test for later, each time the
    // condition is asked.
    const auto about = [&](auto holds, const char* otherwise) -> Condition {
        return [=, subject = words.Text()] { return Finding{holds(subject), otherwise}; };
    };
    // IsShown comes first because FindNamed throws on a name that nothing has.
    const auto isTouchable = [](const std::string& name) { return IsShown(name) && TouchPointOf(FindNamed(name)); };
    if (words.Take("key")) return ReadKeyCondition(words);
    if (words.Take("text")) return ReadTextCondition(words);
    if (words.Take("distance")) return ReadDistanceCondition(words);
    if (words.Take("depth")) return ReadDepthCondition(words);
    if (words.Take("animation")) return about(AnyoneIsPlaying, "nobody plays it");
    if (words.Take("visible")) return about([](const auto& name) { return IsShown(name); }, "it is not shown");
    if (words.Take("gone")) return about([](const auto& name) { return !IsShown(name); }, "it is still there");
    // Unlike "gone", this does not pass on a misspelt name.
    if (words.Take("hidden"))
        return about([](const auto& name) { return !IsShown(name) && (FindNamed(name), true); }, "it is shown");
    if (words.Take("touchable")) return about(isTouchable, "no finger reaches it");
    if (words.Take("scene")) return about([](const auto& name) { return Scenes::ActiveName() == name; }, "another is");
    // This test and the one for `sound` refer to the game itself, so such a condition must not
    // outlive it.
    if (words.Take("log")) return about([&](const auto& text) { return game.GameLog.Contains(text); }, "no such line");
    if (words.Take("sound")) return about([&](const auto& name) { return game.Heard(name); }, "it was not played");
    if (words.Take("not")) {
        // Turns round only the result: a `Failure` thrown by the inner condition still gets
        // through. `not key coins 5` holds when the key is absent, whereas `key coins != 5` does
        // not.
        return [condition = ReadCondition(words, game)] {
            return condition().Holds ? Finding{false, "it holds"} : Finding{true, ""};
        };
    }
    words.Refuse();
}

/// The save, but for the timers, which run by themselves, and the loadout when there is one.
std::string Snapshot() {
    // One line for each key, such as `coins = 5`, because ExpectUnchanged compares line by line.
    std::string text;
    for (const std::string& key : Store::Keys())
        if (key.find("Timer") == std::string::npos) text += fmt::format("{} = {}\n", key, Store::Describe(key));
    return IsInPlay() ? text + Loadout() : text;
}

std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) lines.push_back(line);
    return lines;
}

// Looks for lines that only one of the snapshots has, so their order does not matter. The first
// one lost and the first one new make up the message, as in "coins = 5" became "coins = 7". When
// several keys changed, the two may belong to different keys, and a side without such a line is
// empty.
void ExpectUnchanged(const Playthrough& game) {
    if (!game.Marked) throw Failure("nothing was marked");
    const auto before = LinesOf(*game.Marked), after = LinesOf(Snapshot());
    const auto lacks = [](const std::vector<std::string>& lines, const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) == lines.end();
    };
    const auto gone = std::find_if(before.begin(), before.end(), [&](const auto& line) { return lacks(after, line); });
    const auto come = std::find_if(after.begin(), after.end(), [&](const auto& line) { return lacks(before, line); });
    if (gone != before.end() || come != after.end())
        throw Failure("\"{}\" became \"{}\"", gone != before.end() ? *gone : "", come != after.end() ? *come : "");
}

void Expect(Words& words, Playthrough& game) {
    // Unlike the rest, this looks ahead: it tells the log watch about an error before it comes.
    if (words.Take("error")) return game.GameLog.Expect(words.Text());
    if (words.Take("unstuck")) return ExpectNothingStuck(game);
    if (words.Take("loadout")) {
        if (words.Take("kept")) return ExpectLoadoutSurvivesRestart(game);
        // Take removes `as` only if it is there, so Refuse names the first word that does not fit.
        if (!words.Take("as") || !words.Take("marked")) words.Refuse();
        if (!game.MarkedLoadout) throw Failure("no loadout was marked");
        return ExpectLoadout(game, *game.MarkedLoadout);
    }
    if (words.Take("unchanged")) return ExpectUnchanged(game);
    if (const Finding found = ReadCondition(words, game)(); !found.Holds) throw Failure("{}", found.Actual);
}

void WaitFor(Words& words, Playthrough& game) {
    if (!words.Take("until")) return game.Wait(words.Number());
    const Condition condition = ReadCondition(words, game);
    const float seconds = words.Take("within") ? words.Number() : LONGEST_WAIT;
    // On running out of time the condition is asked once more, so the message tells how things
    // stand now.
    if (!game.WaitUntil([&] { return condition().Holds; }, seconds))
        throw Failure("after {} s, {}", seconds, condition().Actual);
}

void SetAds(Words& words, Playthrough&) {
    using Behavior = game::LocalMediation::Behavior;
    const auto provider = Scenes::Find<game::LocalMediation>();
    if (words.Take("ready")) return provider->SetBehavior(Behavior::Ready);
    if (words.Take("none")) return provider->SetBehavior(Behavior::NoAds);
    if (words.Take("fail")) return provider->SetBehavior(Behavior::FailToDisplay);
    if (words.Take("unloadable")) return provider->SetBehavior(Behavior::FailToLoad);
    words.Refuse();
}

TouchPhase ReadPhase(Words& words) {
    if (words.Take("down")) return TouchPhase::Began;
    if (words.Take("move")) return TouchPhase::Moved;
    if (words.Take("up")) return TouchPhase::Ended;
    if (words.Take("cancel")) return TouchPhase::Cancelled;
    words.Refuse();
}

void PlayFrames(Words& words, Playthrough& game) {
    const int count = ToInt(words.Number());
    const float seconds = words.Number();
    // `frames 3 0.5` plays three frames of half a second each; a count of zero or less plays none.
    for (int frame = 0; frame < count; ++frame) game.StepBy(seconds);
}

/// At a point, or where a finger would come down on a shown widget.
void PostFinger(Words& words) {
    const int finger = ToInt(words.Number());
    const TouchPhase phase = ReadPhase(words);
    const std::string x = words.Text();
    // The first word decides: `finger 1 down 300 200` is a point and `finger 1 down Shop` a
    // widget. A widget whose name is a number cannot be given here, even in quotes.
    const auto point = Parse<float>(x) ? Vec2{*Parse<float>(x), words.Number()} : RequireTouchPoint(FindNamed(x));
    // No frame is run, so several fingers can be posted before the game sees any of them.
    Input::Post({finger, phase, point});
}

/// Plays a command that works with the game closed too; false when the line holds another.
bool Prepare(Words& words, Playthrough& game) {
    if (words.Take("set")) {
        const std::string key = words.Text();
        game.SetKey(key, words.Value());
    } else if (words.Take("debug")) {
        game.Settings.debug = true;
    } else if (words.Take("seed")) {
        game.Settings.seed = ToInt(words.Number());
    } else if (words.Take("screen")) {
        game.Settings.width = ToInt(words.Number());
        game.Settings.height = ToInt(words.Number());
        // The notch may follow the size directly or come after the scale, hence the two looks for
        // it. In `screen 1600 720 2 notch 80 40` the scale is 2 and the notch takes 80 at the
        // right and 40 at the bottom. What is left out goes back to a scale of 1 and no notch.
        bool notch = words.Take("notch");
        game.Settings.pixelsPerPoint = notch || words.AtEnd() ? 1 : words.Number();
        notch = notch || words.Take("notch");
        const float right = notch ? words.Number() : 0;
        game.Settings.unsafeBottomRight = {right, notch ? words.Number() : 0};
    } else if (words.Take("watch")) {
        WatchInvariants(game);
    } else if (words.Take("start")) {
        // `start` ends at the menu, `start game` goes on into the game scene, and `start game 5`
        // gives that scene five seconds to open.
        if (!words.Take("game"))
            game.Start();
        else
            words.AtEnd() ? game.StartInGame() : game.StartInGame(words.Number());
    } else if (words.Take("close")) {
        game.Close();
    } else if (words.Take("away")) {
        game.Away(words.Number());
    } else {
        return false;
    }
    return true;
}

void Play(Words& words, Playthrough& game) {
    // Has to come before the check for a running game, so that an error can be announced ahead of
    // `start` and the save looked at after `close`.
    if (words.Take("expect")) return Expect(words, game);
    if (!game.IsRunning()) throw Failure("the game has not been started");
    if (words.Take("wait")) return WaitFor(words, game);
    if (words.Take("ads")) return SetAds(words, game);
    if (words.Take("frames")) return PlayFrames(words, game);
    if (words.Take("finger")) return PostFinger(words);
    if (words.Take("tap")) return game.Tap(words.Text());
    if (words.Take("press")) return game.Press(words.Text());
    if (words.Take("release")) return game.Release(words.Text());
    if (words.Take("shot")) return game.Shot(words.Text());
    if (words.Take("dump")) return fmt::print("{}", Dump());
    if (words.Take("mark")) {
        game.Marked = Snapshot();
        // Outside of play an earlier loadout is dropped, so `expect loadout as marked` fails
        // instead of comparing with an old one.
        game.MarkedLoadout = IsInPlay() ? std::optional(Loadout()) : std::nullopt;
        // From here on `expect sound` counts only what starts after the mark.
        return game.ForgetSounds();
    }
    if (words.Take("walk"))
        return words.Take("by") ? game.WalkTo(Hero().Position().x + words.Number()) : game.WalkTo(words.Text());
    if (words.Take("hold")) {
        const std::string name = words.Text();
        return game.Hold(name, words.Number());
    }
    if (words.Take("drag")) {
        const std::string name = words.Text();
        // The braces matter: they evaluate from left to right, so x is taken from the line before
        // y.
        return game.Drag(name, Vec2{words.Number(), words.Number()});
    }
    if (words.Take("spawn")) {
        const std::string path = words.Text();
        Object& copy = game.SpawnBesideHero(path, words.Number());
        // As many as a dropper would have given.
        if (const auto pickup = copy.Get<game::LootableItemCollisionZone>(); pickup && !words.AtEnd())
            pickup->Initialize(nullptr, ToInt(words.Number()));
        return game.Step();
    }
    words.Refuse();
}

void PlayAll(Words& words, Playthrough& game) {
    if (!words.AtEnd() && !Prepare(words, game)) Play(words, game);
    // Leftover words are found only after the command has been played: `tap Shop twice` taps and
    // then fails on "twice". A blank line or a lone comment has no words and does nothing.
    if (!words.AtEnd()) words.Refuse();
}

} // namespace

void PlayLine(Playthrough& game, const std::string& line) {
    Words words(line);
    PlayAll(words, game);
}

void PlayScript(Playthrough& game, std::string_view script, std::string_view source,
                const std::function<void(const std::string&)>& shot) {
    std::istringstream lines{std::string(script)};
    int number = 1;
    for (std::string line; std::getline(lines, line); ++number) {
        try {
            Words words(line);
            // This uses up the command's words, and PlayAll then finds nothing left to play unless
            // the line holds too much.
            if (shot && words.Take("shot")) shot(words.Text());
            PlayAll(words, game);
        } catch (const std::exception& failure) {
            // Any standard exception is caught, not just a `Failure`, so errors from the game also
            // tell which line led to them.
            throw Failure("{}:{}: {}\n  {}", source, number, line, failure.what());
        }
    }
}

} // namespace playtest
