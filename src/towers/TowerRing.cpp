/*
 * Does the work common to the rings that open on a tower point. The functions are static and work
 * on what the ring passes in: its component, its visible part, its current point and its Fit.
 * Switch changes the point, and Place then keeps the ring over it, reusing the shift stored in Fit
 * until something makes it stale. TouchedOutside and BattleOver give a ring its reasons to close.
 */
#include "towers/TowerRing.h"

#include "battle/controls/ObjectItem.h"
#include "battle/flow/DirectManager.h"
#include "battle/flow/GamePlay_Controller.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "shell/PhaseInput.h"
#include "towers/TowerBuilderTable.h"
#include "towers/TowerPoint.h"
#include "towers/TowerRingCovers.h"
#include "towers/TowerRingPlacement.h"
#include "towers/TowerUpgraderTable.h"

namespace lw {

GameObject* TowerRing::Visible(const Component& ring, const ObjectHandle& ringObj) {
    GameObject* r = ringObj.Get();
    return r ? r : ring.gameObject();
}

void TowerRing::HideAtWake(const Component& ring, const ObjectHandle& ringObj) {
    if (GameObject* r = ringObj.Get(); r && r != ring.gameObject())
        r->SetActive(false);
}

void TowerRing::Switch(const Component& ring, const ObjectHandle& ringObj, Handle<TowerPoint>& current,
                       TowerPoint* point) {
    // The old range goes off before the new one comes on, so choosing the same point again still
    // leaves its range shown.
    if (TowerPoint* old = current.Get())
        old->ActiveRange(false);
    if (point)
        point->ActiveRange(true);
    if (GameObject* r = Visible(ring, ringObj); r != ring.gameObject())
        r->SetActive(point != nullptr);
    current = Handle<TowerPoint>(point);
    if (DirectManager* directs = DirectManager::Instance()) {
        // Both tables are asked, not just the ring being switched, so closing one ring while the
        // other is open keeps the indicators hidden.
        const TowerBuilderTable* build = TowerBuilderTable::Instance();
        const TowerUpgraderTable* upgrade = TowerUpgraderTable::Instance();
        directs->Conceal((build && build->opening()) || (upgrade && upgrade->opening()));
    }
}

void TowerRing::Fit::Reserve() {
    found.reserve(TowerRingPlacement::kMaxRects);
    items.reserve(TowerRingPlacement::kMaxRects);
    buttons.reserve(TowerRingPlacement::kMaxRects);
    // CollectFixed adds at most one rectangle per path, so this capacity is enough.
    covers.reserve(TowerRingCovers::Paths().size());
}

void TowerRing::Place(const Component& ring, const ObjectHandle& ringObj, const Handle<TowerPoint>& current, Fit& fit) {
    TowerPoint* p = current.Get();
    if (!p)
        return;
    Vector2 base;
    // Without a screen position nothing can be measured: the ring goes straight to the converted
    // centre, unshifted, and fit stays as it was.
    if (!TowerRingPlacement::ScreenOf(p->center(), base)) {
        ring.transform().SetPosition(TowerRingPlacement::ChangePositionToUI(p->center()));
        return;
    }
    const Vector2 screen{float(Screen::width()), float(Screen::height())};
    // The screen size is compared as well, since a resize moves the edges that the buttons must
    // stay within.
    if (!fit.fresh || base.x != fit.base.x || base.y != fit.base.y || screen.x != fit.screen.x ||
        screen.y != fit.screen.y) {
        // The buttons are measured where the ring stands round its point.
        ring.transform().SetPosition(TowerRingPlacement::ScreenToUI(base));
        fit.found.clear();
        Visible(ring, ringObj)->GetComponentsInChildren(fit.found, false);
        fit.buttons.clear();
        for (Button* b : fit.found)
            if (b->isActiveAndEnabled())
                if (RectTransform* rt = b->gameObject()->GetComponent<RectTransform>())
                    fit.buttons.push_back(rt->ScreenRect());
        // Items go into the same list as the buttons, so Clearance treats both alike.
        fit.items.clear();
        Visible(ring, ringObj)->GetComponentsInChildren(fit.items, false);
        for (ObjectItem* item : fit.items)
            if (item->isActiveAndEnabled())
                if (RectTransform* rt = item->gameObject()->GetComponent<RectTransform>())
                    fit.buttons.push_back(rt->ScreenRect());
        TowerRingCovers::CollectFixed(fit.covers);
        // The rectangles were measured with the ring at base, so the shift is an offset from base
        // and never builds on the one before. With base (100, 300) and shift (40, 0) the ring
        // stands at (140, 300), and stays there on later calls with the same base.
        fit.shift = TowerRingPlacement::Clearance(fit.buttons, fit.covers, screen);
        fit.base = base;
        fit.screen = screen;
        fit.fresh = true;
    }
    ring.transform().SetPosition(TowerRingPlacement::ScreenToUI({base.x + fit.shift.x, base.y + fit.shift.y}));
}

void TowerRing::Refit(const Component& ring, const ObjectHandle& ringObj, const Handle<TowerPoint>& current, Fit& fit) {
    // If Place cannot measure now, for want of a point or a screen position, the flag stays false
    // and the next call that can will do it.
    fit.fresh = false;
    Place(ring, ringObj, current, fit);
}

bool TowerRing::TouchedOutside(const Component& ring, const ObjectHandle& ringObj, const Handle<TowerPoint>& current,
                               bool lockPoint) {
    if (!current.Get() || lockPoint)
        return false;
    return PhaseInput::IsTouchDown() && !PhaseInput::IsPointerOverGameObject(Visible(ring, ringObj));
}

bool TowerRing::BattleOver() {
    GamePlay_Controller* controller = GamePlay_Controller::Instance();
    // Without a controller the battle counts as still running.
    return controller && controller->callEndGame;
}

} // namespace lw
