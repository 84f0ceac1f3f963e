/*
 * Wraps nodes of a parsed JSON document so that each knows its document and its path, and writes
 * JSON objects as text. Going down to a member or element extends the path; the readers check the
 * kind of value first and report a mismatch through `Fail`, which puts source, path and problem
 * into one message. All values taken from a document share its ownership, so one may outlive the
 * value that it was taken from.
 */
#include "engine/base/Data.h"

#include "engine/base/Assets.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <limits>
#include <map>

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// Makes an absent value and a JSON null look the same to all readers.
const Json& ValueOf(const void* value) {
    static const Json ABSENT;
    return value ? *static_cast<const Json*>(value) : ABSENT;
}

std::string Dump(const Json& value) {
    // Text that is not valid UTF-8 gets replacement characters here, where the library would
    // otherwise throw.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void Require(const Data& data, bool met, std::string_view kind) {
    if (!met) data.Fail(fmt::format("{} {}", data ? "must be" : "is missing; it must be", kind));
}

} // namespace

struct Data::Document {
    std::string Source;
    Json Root;
};

Data::Data(std::shared_ptr<const Document> document, const void* value, std::string path)
    : _document(std::move(document)), _value(value), _path(std::move(path)) {}

Data Data::Load(std::string_view path) {
    static std::map<std::string, Data> parsed;
    const std::string key = Assets::FullPath(path);
    // Only what has parsed is kept, so a file that failed is read again at the next call.
    if (const auto found = parsed.find(key); found != parsed.end()) return found->second;
    return parsed.emplace(key, Parse(Assets::Read(path), path)).first->second;
}

Data Data::Parse(std::string_view text, std::string_view source) {
    try {
        const auto document = std::make_shared<const Document>(Document{std::string(source), Json::parse(text)});
        return {document, &document->Root, ""};
    } catch (const Json::exception& failure) {
        // The library's messages begin with a bracketed tag, and this cuts up to the first space.
        // With no space, `find` gives `npos`, adding 1 wraps to 0 and the message stays whole.
        const std::string_view what = failure.what();
        throw DataError(fmt::format("{}: {}", source, what.substr(what.find(' ') + 1)));
    }
}

Data::operator bool() const {
    return !ValueOf(_value).is_null();
}

bool Data::IsString() const {
    return ValueOf(_value).is_string();
}

bool Data::IsNumber() const {
    return ValueOf(_value).is_number();
}

bool Data::IsArray() const {
    return ValueOf(_value).is_array();
}

Data Data::operator[](std::string_view member) const {
    const Json& value = ValueOf(_value);
    Require(*this, value.is_null() || value.is_object(), "an object");
    // On a null value this finds nothing, so a chain such as `data["a"]["b"]` gives an absent
    // value with the path `a.b` even when `a` is absent.
    const auto found = value.find(std::string(member));
    return {_document, found == value.end() ? nullptr : &*found,
            _path.empty() ? std::string(member) : fmt::format("{}.{}", _path, member)};
}

Data Data::At(std::size_t index) const {
    const Json& value = ValueOf(_value);
    // Stricter than asking for a member: an absent value is refused here, while an index past the
    // end gives an absent element.
    Require(*this, value.is_array(), "an array");
    return {_document, index < value.size() ? &value[index] : nullptr, fmt::format("{}[{}]", _path, index)};
}

std::size_t Data::Size() const {
    return ValueOf(_value).size();
}

std::vector<Data> Data::Items() const {
    Require(*this, !*this || IsArray(), "an array");
    std::vector<Data> items;
    items.reserve(Size());
    // An absent value has size 0, so `At`, which would refuse it, is not reached.
    for (std::size_t i = 0; i < Size(); ++i) items.push_back(At(i));
    return items;
}

std::vector<std::pair<std::string, Data>> Data::Members() const {
    const Json& value = ValueOf(_value);
    Require(*this, value.is_null() || value.is_object(), "an object");
    std::vector<std::pair<std::string, Data>> members;
    for (auto member = value.begin(); member != value.end(); ++member)
        members.emplace_back(member.key(), (*this)[member.key()]);
    return members;
}

float Data::Float() const {
    // The kind is tested before the number is fetched, and the range before it is narrowed: 1e39
    // is a valid double but too large for a float.
    Require(*this, IsNumber() && std::abs(ValueOf(_value).get<double>()) <= std::numeric_limits<float>::max(),
            "a number");
    return ValueOf(_value).get<float>();
}

float Data::FloatWithin(float least, float most) const {
    const float number = Float();
    if (number < least || number > most) Fail(fmt::format("has to be from {} to {}", least, most));
    return number;
}

int Data::Int() const {
    // What is not a number becomes 0.5, which the check for a whole number then refuses. 3.0
    // passes as 3.
    const double number = IsNumber() ? ValueOf(_value).get<double>() : 0.5;
    Require(*this, number == std::floor(number) && std::abs(number) <= std::numeric_limits<int>::max(),
            "a whole number");
    return int(number);
}

bool Data::Bool() const {
    Require(*this, ValueOf(_value).is_boolean(), "true or false");
    return ValueOf(_value).get<bool>();
}

std::string Data::String() const {
    Require(*this, IsString(), "a string");
    return ValueOf(_value).get<std::string>();
}

Vec2 Data::Vector() const {
    Require(*this, IsArray() && Size() == 2, "a pair of numbers");
    return {At(0).Float(), At(1).Float()};
}

Color Data::Colour() const {
    // Four numbers are taken as they are, with no check of their range. Anything else that is not
    // a string becomes empty text and fails below.
    if (IsArray() && Size() == 4) return {At(0).Float(), At(1).Float(), At(2).Float(), At(3).Float()};
    const std::string text = IsString() ? String() : "";
    Require(*this,
            (text.size() == 7 || text.size() == 9) && text[0] == '#' &&
                text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos,
            "a colour, as #rrggbb, #rrggbbaa or four numbers");
    // The digits are known to be hexadecimal by now, so `stoul` does not throw. `#ff800080` gives
    // the colour 0xff8000 and an alpha of 128 / 255, about 0.5.
    const float alpha = text.size() == 9 ? float(std::stoul(text.substr(7), nullptr, 16)) / 255 : 1;
    return Color::Hex(unsigned(std::stoul(text.substr(1, 6), nullptr, 16)), alpha);
}

int Data::OneOf(std::initializer_list<std::string_view> names) const {
    const auto* found = std::find(names.begin(), names.end(), String());
    if (found == names.end()) Fail(fmt::format("must be one of: {}", fmt::join(names, ", ")));
    // The result is a position, so the names have to stand in the order of the enumeration's
    // values.
    return int(found - names.begin());
}

void Data::AllowOnly(std::initializer_list<std::string_view> members) const {
    const Json& value = ValueOf(_value);
    Require(*this, value.is_null() || value.is_object(), "an object");
    for (auto member = value.begin(); member != value.end(); ++member)
        if (std::find(members.begin(), members.end(), member.key()) == members.end())
            (*this)[member.key()].Fail(fmt::format("is unknown; there are: {}", fmt::join(members, ", ")));
}

void Data::Fail(std::string_view problem) const {
    // Reads, for example, `data/weapons.json: pistol.damage: must be a number`.
    throw DataError(fmt::format("{}: {}: {}", _document ? _document->Source : "data",
                                _path.empty() ? "the top level" : _path, problem));
}

std::string Data::Text() const {
    return Dump(ValueOf(_value));
}

Record& Record::Set(std::string_view member, std::string_view value) {
    return Append(member, Dump(Json(value)));
}

Record& Record::Set(std::string_view member, bool value) {
    return Append(member, value ? "true" : "false");
}

Record& Record::Set(std::string_view member, int value) {
    return Append(member, std::to_string(value));
}

Record& Record::Set(std::string_view member, float value) {
    // JSON has no infinity and no NaN. Such a number is written as null, which `Data` reads as
    // absent.
    return Append(member, std::isfinite(value) ? fmt::to_string(value) : "null");
}

Record& Record::Set(std::string_view member, double value) {
    return Append(member, std::isfinite(value) ? fmt::to_string(value) : "null");
}

Record& Record::Set(std::string_view member, const Record& value) {
    // Takes the other record's text as it is now; members set on it later do not appear here.
    return Append(member, value.Text());
}

Record& Record::Append(std::string_view member, std::string_view json) {
    // The name is escaped here, but the value is pasted in as it comes and has to be valid JSON
    // already. Setting a member twice writes it twice.
    _members += fmt::format("{}{}:{}", _members.empty() ? "" : ",", Dump(Json(member)), json);
    return *this;
}

} // namespace engine
