#include "engine/base/AppState.h"

#include <utility>
#include <vector>

namespace engine::detail {
namespace {

struct Entry {
    void** Slot;
    void (*Destroy)(void*);
};

std::vector<Entry>& Entries() {
    static auto* entries = new std::vector<Entry>();
    return *entries;
}

} // namespace

void KeepUntilExit(void** slot, void (*destroy)(void*)) {
    Entries().push_back({slot, destroy});
}

void DestroyAppState() {
    // A destructor that asks for state that is gone makes it anew, and it is then destroyed in its turn.
    while (!Entries().empty()) {
        const Entry last = Entries().back();
        Entries().pop_back();
        last.Destroy(std::exchange(*last.Slot, nullptr));
    }
}

} // namespace engine::detail
