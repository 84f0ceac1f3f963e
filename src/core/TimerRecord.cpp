#include "core/TimerRecord.h"

#include "core/Game.h"

#include <locale>
#include <sstream>

namespace game {

namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

constexpr std::int64_t TICKS_BEFORE_1970 = 621'355'968'000'000'000;
// The two top bits of a written date are flags; the highest marks a local time.
constexpr std::int64_t TICKS_MASK = (std::int64_t{1} << 62) - 1;
constexpr std::int64_t LOCAL_TIME_MARK = INT64_MIN;

std::int64_t TicksNow() {
    return TICKS_BEFORE_1970 + std::chrono::duration_cast<Ticks>(Time::WallClock().time_since_epoch()).count();
}

template <class Number>
bool ReadField(std::istream& fields, Number& number) {
    std::string text;
    if (!std::getline(fields, text, ',')) return false;
    std::istringstream field(text);
    field.imbue(std::locale::classic());
    return field >> number && (field >> std::ws).eof();
}

} // namespace

TimerRecord TimerRecord::Now(float duration, float remaining) {
    return {TicksNow(), duration, remaining};
}

std::optional<TimerRecord> TimerRecord::Parse(std::string_view text) {
    const std::size_t keyEnd = text.find(',');
    if (keyEnd == std::string_view::npos) return std::nullopt;

    std::istringstream fields{std::string(text.substr(keyEnd + 1))};
    TimerRecord record;
    if (!ReadField(fields, record.WrittenAt) || !ReadField(fields, record.Duration) ||
        !ReadField(fields, record.Remaining))
        return std::nullopt;
    record.WrittenAt &= TICKS_MASK;
    return record;
}

std::string TimerRecord::Text(std::string_view key) const {
    return fmt::format("{0},{1},{2}, {3}", key, WrittenAt | LOCAL_TIME_MARK, Duration, Remaining);
}

float TimerRecord::RemainingNow() const {
    // A record from the future was written before the clock was set back: no time has passed since.
    const double elapsed = std::max(0.0, std::chrono::duration<double>(Ticks(TicksNow() - WrittenAt)).count());
    return static_cast<float>(std::max(0.0, Remaining - elapsed));
}

} // namespace game
