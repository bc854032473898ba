#pragma once
// The promotion board: the offer boards as tabs. Tab i (1-based) is the
// pair imageUIs[i-1] (its button's look) and boardSales[i-1] (the offer
// board), collected when it wakes from the direct children of tabParent and
// boardParent, in child order, active or not.
//
// - SelectTab(i): hides every offer board, shows board i only, sets the tab
//   looks (sprite 0 selected, 1 otherwise) and runs the shown board's
//   OnBegin. SelectTab(0) marks no tab; an index beyond the tabs is logged
//   and hides all.
// - OnBegin: the tab of the last popped offer (GameDatas::boardSalePopEnd)
//   when that offer is on, else the first tab whose offer is on, else none
//   (Activate is asked of each board tried, in tab order).
// - On BoardSaleChanged with the name of one of its boards whose offer has
//   gone off, OnBegin runs again; other names are ignored.
// - HasSale: any offer board under boardParent is on (collected anew).
// Frame loop only.

#include "meta/MenuBoard.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "shell/IBoardPromotion.h"

#include <string>
#include <vector>

namespace lw {

class BoardSale;
class ImageUI;

class BoardPromotion final : public MenuBoard, public IBoardPromotion {
public:
    ObjectHandle tabParent;
    ObjectHandle boardParent;
    std::vector<Handle<ImageUI>> imageUIs;
    std::vector<Handle<BoardSale>> boardSales;

    void SelectTab(int tabIndex);
    // The 1-based tab shown; 0 for none.
    int selectedTab() const { return m_selected; }
    bool HasSale() override;
    void OnBegin() override;

    void Awake() override;
    void Start() override;

    static void Reflect(Fields<BoardPromotion>& f) {
        f.Field("tabParent", &BoardPromotion::tabParent).Field("boardParent", &BoardPromotion::boardParent);
    }

private:
    void OnBoardSaleChanged(const std::string& name);

    int m_selected = 0;
};

} // namespace lw
