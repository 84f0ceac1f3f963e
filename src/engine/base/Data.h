#pragma once

#include "engine/base/Math.h"

#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// A missing or malformed asset or record. The message names the file and the field.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A value in a JSON document that knows where it came from. Reading it as something that it is not throws a
/// `DataError` which says so. Cheap to copy.
class Data {
public:
    /// An absent value.
    Data() = default;
    /// A baked asset, such as "data/weapons.json". Each file is parsed once.
    static Data Load(std::string_view path);
    /// `source` stands for the file's name in messages.
    static Data Parse(std::string_view text, std::string_view source);

    /// False for a member that is absent or null.
    explicit operator bool() const;
    bool IsString() const;
    bool IsNumber() const;
    bool IsArray() const;

    /// Asking for an absent member is no fault yet; reading it is.
    Data operator[](std::string_view member) const;
    Data At(std::size_t index) const;
    std::size_t Size() const;
    /// The elements of an array, or the members of an object in the file's order. An absent value has none.
    std::vector<Data> Items() const;
    std::vector<std::pair<std::string, Data>> Members() const;

    float Float() const;
    /// A number that the data's reader allows only from `least` to `most`.
    float FloatWithin(float least, float most) const;
    int Int() const;
    bool Bool() const;
    std::string String() const;
    /// From `[x, y]`.
    Vec2 Vector() const;
    /// From "#rrggbb", "#rrggbbaa" or `[r, g, b, a]`.
    Color Colour() const;
    /// The position of this string among `names`, for reading an enumeration.
    int OneOf(std::initializer_list<std::string_view> names) const;

    // The same, with what an absent value reads as.
    float Float(float absent) const { return *this ? Float() : absent; }
    int Int(int absent) const { return *this ? Int() : absent; }
    bool Bool(bool absent) const { return *this ? Bool() : absent; }
    std::string String(std::string_view absent) const { return *this ? String() : std::string(absent); }
    Vec2 Vector(Vec2 absent) const { return *this ? Vector() : absent; }
    Color Colour(Color absent) const { return *this ? Colour() : absent; }

    /// Refuses an object with a member that is not listed, which is most likely misspelt.
    void AllowOnly(std::initializer_list<std::string_view> members) const;
    /// Throws a `DataError` about this value.
    [[noreturn]] void Fail(std::string_view problem) const;
    /// This value as JSON text.
    std::string Text() const;

private:
    struct Document;
    Data(std::shared_ptr<const Document> document, const void* value, std::string path);

    std::shared_ptr<const Document> _document;
    const void* _value = nullptr;
    std::string _path;
};

/// Writes a JSON object, its members in the order given.
class Record {
public:
    Record& Set(std::string_view member, std::string_view value);
    Record& Set(std::string_view member, const char* value) { return Set(member, std::string_view(value)); }
    Record& Set(std::string_view member, bool value);
    Record& Set(std::string_view member, int value);
    Record& Set(std::string_view member, float value);
    Record& Set(std::string_view member, double value);
    Record& Set(std::string_view member, const Record& value);
    std::string Text() const { return "{" + _members + "}"; }

private:
    Record& Append(std::string_view member, std::string_view json);

    std::string _members;
};

} // namespace engine
