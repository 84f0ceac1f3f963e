/*
 * Keeps a shared list of the enabled drawables and draws those in view from back to front.
 * Enabling and disabling maintain the list, and `DrawAll` picks and sorts from it afresh on each
 * call.
 */
#include "engine/graphics/Drawable.h"

#include "engine/base/AppState.h"

namespace engine {

namespace {

struct Registry {
    struct Visible {
        int Order;
        std::uint64_t Id;
        const Drawable* Item;
    };

    std::vector<Drawable*> Enabled;
    std::vector<Visible> Sorted;
};

} // namespace

void Drawable::DrawAll(DrawList& list, const Rect& view) {
    auto& [enabled, sorted] = AppState<Registry>();
    sorted.clear();
    for (const Drawable* drawable : enabled)
        if (drawable->CullingBounds().Overlaps(view))
            sorted.push_back({drawable->SortingOrder, drawable->InstanceId(), drawable});
    // Removal shuffles the enabled list, so equal orders need the id to keep their places from
    // frame to frame.
    std::sort(sorted.begin(), sorted.end(),
              [](const auto& a, const auto& b) { return a.Order != b.Order ? a.Order < b.Order : a.Id < b.Id; });
    for (const auto& visible : sorted) visible.Item->Draw(list);
}

void Drawable::OnEnable() {
    auto& enabled = AppState<Registry>().Enabled;
    _registryIndex = enabled.size();
    enabled.push_back(this);
}

void Drawable::OnDisable() {
    auto& enabled = AppState<Registry>().Enabled;
    // The last entry fills the gap and learns its new index, which avoids a search. If this is
    // itself the last, it is just written over itself.
    enabled[_registryIndex] = enabled.back();
    enabled[_registryIndex]->_registryIndex = _registryIndex;
    enabled.pop_back();
}

} // namespace engine
