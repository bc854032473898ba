/*
 * Carries a dropped piece from the map to the collection. Setup starts the rise and a timed
 * coroutine; the coroutine calls MoveToTarget, which changes cameras and starts the flight, and
 * the flight's end calls Arrive. If a camera, the goal or the mover is missing, Arrive runs
 * directly, so the piece is still credited.
 */
#include "battle/hud/EquipmentPop.h"

#include "battle/camera/CameraManager.h"
#include "battle/state/GamePlay_EquipmentCollection.h"
#include "data/EquipmentDatabase.h"
#include "data/EquipmentRecord.h"
#include "data/GameSetup.h"
#include "data/ResourcesData.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Random.h"

namespace lw {

void EquipmentPop::Awake() {
    pointerMove = Handle<PointerMove>(gameObject()->GetComponent<PointerMove>());
    if (!pointerMove)
        pointerMove = Handle<PointerMove>(gameObject()->AddComponent<PointerMove>());
    if (!icon)
        icon = Handle<SpriteRenderer>(gameObject()->GetComponentInChildren<SpriteRenderer>());
}

int EquipmentPop::DrawStar(int stage) {
    // The stage is tested first, so below stage 30 no number is drawn from the game's random
    // sequence.
    if (stage >= 30 && Random::Game().Range(0, 100) < 25)
        return 3;
    return 1;
}

void EquipmentPop::Setup(const HeroDatabase* hero, const EquipmentDatabase& equipment) {
    if (SpriteRenderer* s = icon.Get()) {
        s->sprite = equipment.icon;
        s->cameraId = "main";
    }
    heroDatabase = hero;
    equipmentID = equipment.equipmentID;
    if (PointerMove* m = pointerMove.Get()) {
        m->speed = kRiseSpeed;
        // The full rise would take 3 s, but the flight starts after 2.5 s, about 1.25 units up.
        m->SetPoint(transform().position() + Vector3{0, kRise, 0});
    }
    // A reused pop may still have an earlier wait pending, which would launch this flight too
    // soon.
    StopAllCoroutines();
    StartCoroutine(IEAction());
}

Routine EquipmentPop::IEAction() {
    co_await WaitForSeconds{kWait};
    MoveToTarget();
}

Transform* EquipmentPop::target() const {
    return GamePlay_EquipmentCollection::Target();
}

void EquipmentPop::MoveToTarget() {
    Camera* from = CameraManager::GetCamera("main");
    Camera* to = CameraManager::GetCamera("ui");
    Transform* goal = target();
    if (!from || !to || !goal) {
        Arrive();
        return;
    }
    const Vector3 p = transform().position();
    // Going through screen coordinates keeps the pop at the same spot on screen when the drawing
    // camera changes.
    const Vector3 onHud = to->ScreenToWorldPoint(from->WorldToScreenPoint(p));
    transform().SetPosition({onHud.x, onHud.y, p.z});
    if (SpriteRenderer* s = icon.Get())
        s->cameraId = "ui";
    const Vector3 g = goal->position();
    PointerMove* m = pointerMove.Get();
    if (!m) {
        Arrive();
        return;
    }
    m->speed = kFlySpeed;
    // The callback holds a handle, so it does nothing if the pop is gone before the flight ends.
    Handle<EquipmentPop> self(this);
    m->SetPoint({g.x, g.y, p.z}, [self] {
        if (EquipmentPop* pop = self.Get())
            pop->Arrive();
    });
}

void EquipmentPop::Arrive() {
    // The star is drawn once, before the heroes are visited, so all of them receive the same
    // piece.
    const EquipmentRecord piece{equipmentID, DrawStar(GameSetup::stageSelect), 1, false};
    if (heroDatabase) {
        GamePlay_EquipmentCollection::AddEquipment(heroDatabase, piece);
    } else {
        for (HeroID id : GameSetup::heroesUsed())
            if (const HeroDatabase* hero = ResourcesData::GetHeroDatabase(id))
                GamePlay_EquipmentCollection::AddEquipment(hero, piece);
    }
    gameObject()->SetActive(false);
}

} // namespace lw
