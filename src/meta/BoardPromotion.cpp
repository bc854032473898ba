/*
 * Runs the promotion board, which pairs tab buttons with offer boards and shows one offer at a
 * time. Awake collects both lists from the children, OnBegin picks an offer that is active, and
 * SelectTab switches to it and starts it. A sale-changed event repeats the choice when an offer
 * has ended.
 */
#include "meta/BoardPromotion.h"

#include "data/EventDispatcher.h"
#include "data/GameDatas.h"
#include "meta/BoardSale.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "shell/ImageUI.h"

namespace lw {
namespace {

// Keeps child order and skips children without the component; a null parent gives an empty list.
template <class T> std::vector<Handle<T>> PromotionChildrenWith(GameObject* parent) {
    std::vector<Handle<T>> found;
    for (int i = 0; parent && i < parent->childCount(); ++i)
        if (T* c = parent->GetChild(i)->GetComponent<T>())
            found.emplace_back(c);
    return found;
}

} // namespace

void BoardPromotion::Awake() {
    imageUIs = PromotionChildrenWith<ImageUI>(tabParent.Get());
    boardSales = PromotionChildrenWith<BoardSale>(boardParent.Get());
    // Tabs and offers are paired by index alone. A mismatch is only logged, and SelectTab skips
    // buttons that do not exist.
    if (imageUIs.size() != boardSales.size())
        LW_LOG_ERROR("the promotion board has " + std::to_string(imageUIs.size()) + " tabs for " +
                     std::to_string(boardSales.size()) + " offer boards");
}

void BoardPromotion::Start() {
    EventDispatcher::AddEvent(
        EventID::BoardSaleChanged,
        [self = Handle<BoardPromotion>(this)](const std::any& argument) {
            BoardPromotion* board = self.Get();
            const std::string* name = std::any_cast<std::string>(&argument);
            if (board && name)
                board->OnBoardSaleChanged(*name);
        },
        this);
}

// Tabs count from 1, and 0 means none. With three offers, 3 is valid while 4 is logged and treated
// as 0, which hides them all.
void BoardPromotion::SelectTab(int tabIndex) {
    if (tabIndex < 0 || size_t(tabIndex) > boardSales.size()) {
        LW_LOG_WARN("the promotion board has no tab " + std::to_string(tabIndex));
        tabIndex = 0;
    }
    // Everything is hidden before the chosen offer is shown, so two offers are never active
    // together and reselecting the open one switches it off and on again.
    for (const Handle<BoardSale>& h : boardSales)
        if (BoardSale* b = h.Get())
            b->gameObject()->SetActive(false);
    m_selected = tabIndex;
    BoardSale* shown = nullptr;
    for (size_t i = 0; i < boardSales.size(); ++i) {
        const bool selected = int(i) + 1 == tabIndex;
        if (BoardSale* b = boardSales[i].Get()) {
            b->gameObject()->SetActive(selected);
            if (selected)
                shown = b;
        }
        // Here sprite 0 marks the selected tab and 1 the others.
        if (i < imageUIs.size())
            if (ImageUI* look = imageUIs[i].Get())
                look->SetIndex(selected ? 0 : 1);
    }
    if (shown)
        shown->OnBegin();
}

// The offer named by boardSalePopEnd is preferred while it is active, otherwise the first active
// one. With the second and third offers active, tab 3 opens if the third has that name, else tab
// 2. With none active, all stay hidden.
void BoardPromotion::OnBegin() {
    SelectTab(0);
    const std::string last = GameDatas::boardSalePopEnd();
    int first = 0;
    for (size_t i = 0; i < boardSales.size(); ++i) {
        BoardSale* b = boardSales[i].Get();
        if (!b || !b->Activate())
            continue;
        if (b->boardName() == last) {
            SelectTab(int(i) + 1);
            return;
        }
        if (first == 0)
            first = int(i) + 1;
    }
    if (first != 0)
        SelectTab(first);
}

void BoardPromotion::OnBoardSaleChanged(const std::string& name) {
    if (!gameObject()->activeInHierarchy())
        return;
    for (const Handle<BoardSale>& h : boardSales)
        if (BoardSale* b = h.Get(); b && b->boardName() == name) {
            // Only an offer that is no longer active triggers a new choice; this happens even if
            // another tab was open.
            if (!b->Activate())
                OnBegin();
            return;
        }
}

bool BoardPromotion::HasSale() {
    // Scans the children afresh instead of reading boardSales, so the answer does not depend on
    // Awake having run.
    for (const Handle<BoardSale>& h : PromotionChildrenWith<BoardSale>(boardParent.Get()))
        if (BoardSale* b = h.Get(); b && b->Activate())
            return true;
    return false;
}

} // namespace lw
