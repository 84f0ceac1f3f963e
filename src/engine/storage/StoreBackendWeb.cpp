/*
 * Passes the store's entries to and from a JavaScript object on the page through Emscripten
 * values. Load converts what that object already holds, and Write sets each changed key before
 * asking for one commit.
 */
#include "engine/storage/StoreBackend.h"

#include <emscripten/val.h>

namespace engine {
namespace {

using emscripten::val;

val ToScript(const StoreValue& value) {
    if (const auto* whole = std::get_if<int>(&value)) return val(*whole);
    if (const auto* text = std::get_if<std::string>(&value)) return val(*text);
    // JavaScript has one number type, so a float is wrapped: 1.0 travels as {float: 1} and would
    // otherwise load as the integer 1.
    val boxed = val::object();
    boxed.set("float", std::get<float>(value));
    return boxed;
}

/// The page's `Save` (web/save.js), which has read IndexedDB before the program starts. It writes in the background, so
/// a failure is seen by the commit after the one that met it.
class PageBackend final : public StoreBackend {
public:
    Loaded Load() override {
        Loaded loaded;
        for (const val& entry :
             emscripten::vecFromJSArray<val>(val::global("Array").call<val>("from", _save["entries"]))) {
            const val value = entry[1];
            // Null and undefined must be skipped here, since looking up "float" on them below
            // would throw.
            if (!entry[0].isString() || value.isNull() || value.isUndefined()) continue;
            const auto key = entry[0].as<std::string>();
            if (value.isNumber()) loaded.Entries[key] = int(value.as<double>());
            if (value.isString()) loaded.Entries[key] = value.as<std::string>();
            // Plain numbers and strings have no such property and give undefined, so they keep
            // what was stored above.
            if (value["float"].isNumber()) loaded.Entries[key] = value["float"].as<float>();
        }
        if (!Writable()) loaded.Found = Condition::Unwritable;
        return loaded;
    }

    bool Write(const StoreEntries& entries, const StoreKeys& changed) override {
        for (const auto& key : changed) {
            const auto found = entries.find(key);
            // Undefined stands for a deleted key.
            _save.call<void>("set", key, found == entries.end() ? val::undefined() : ToScript(found->second));
        }
        _save.call<void>("commit");
        return Writable();
    }

private:
    bool Writable() const { return _save["writable"].as<bool>(); }

    // Looked up once on construction, so the page must have set it before the store is opened.
    val _save = val::module_property("page")["save"];
};

} // namespace

std::unique_ptr<StoreBackend> StoreBackend::Open(const std::string&) {
    return std::make_unique<PageBackend>();
}

} // namespace engine
