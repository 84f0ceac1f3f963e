/*
 * Switches between pages by activating one scroll view and deactivating the rest. A number without
 * a page changes nothing and raises no event.
 */
#include "inventory/shop/ScrollViewController.h"

#include "engine/ui/Controls.h"

namespace game {

void ScrollViewController::ChangePage(int pageNumber) {
    if (!HasPage(pageNumber)) return;
    SetScrollsToStartPosition();
    for (int page = 0; page < int(_scrolls.size()); ++page)
        if (HasPage(page)) _scrolls[page]->GetObject().SetActive(page == pageNumber);
    // Raised last, so listeners find the new page active and the scrolls already reset.
    OnPageChanged.Raise(pageNumber);
}

void ScrollViewController::SetScrollsToStartPosition() {
    for (int page = 0; page < int(_scrolls.size()); ++page) SetScrollPosition(page, 0, 1);
}

void ScrollViewController::SetScrollPosition(int scrollId, float positionX, float positionY) {
    if (HasPage(scrollId)) _scrolls[scrollId]->SetScrollPosition({positionX, positionY});
}

} // namespace game
