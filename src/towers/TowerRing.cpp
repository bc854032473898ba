#include "towers/TowerRing.h"

#include "battle/flow/GamePlay_Controller.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "shell/PhaseInput.h"
#include "towers/TowerPoint.h"
#include "towers/TowerRingPlacement.h"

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
    if (TowerPoint* old = current.Get())
        old->ActiveRange(false);
    if (point)
        point->ActiveRange(true);
    if (GameObject* r = Visible(ring, ringObj); r != ring.gameObject())
        r->SetActive(point != nullptr);
    current = Handle<TowerPoint>(point);
}

void TowerRing::Place(const Component& ring, const Handle<TowerPoint>& current) {
    if (TowerPoint* p = current.Get())
        ring.transform().SetPosition(TowerRingPlacement::ChangePositionToUI(p->center()));
}

bool TowerRing::TouchedOutside(const Component& ring, const ObjectHandle& ringObj, const Handle<TowerPoint>& current,
                               bool lockPoint) {
    if (!current.Get() || lockPoint)
        return false;
    return PhaseInput::IsTouchDown() && !PhaseInput::IsPointerOverGameObject(Visible(ring, ringObj));
}

bool TowerRing::BattleOver() {
    GamePlay_Controller* controller = GamePlay_Controller::Instance();
    return controller && controller->callEndGame;
}

} // namespace lw
