#pragma once
// The player's tap on an enemy makes it the preferred target of every
// attacker (TargetManager); `selectObj` marks the chosen enemy. A despawned
// enemy that was chosen clears the choice.
//
// A tap reaches one handler of the object, so the tap on an enemy (Tapped,
// from this component or from Enemy_Infomation, whichever the template
// lists first) does both of its jobs: the enemy becomes the chosen target
// when it carries this component, and its information panel opens when it
// carries an ICharacterInfomation.

#include "battle/core/IObjectDestroy.h"
#include "battle/core/ITarget.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Input.h"
#include "platform/Templates.h"

namespace lw {

class Enemy_SelectTarget : public Component, public ITarget, public IObjectDestroy, public IPointerClickHandler {
public:
    ObjectHandle selectObj;

    void Select(bool value) override;
    void OnDestroyObject() override;
    void OnPointerClick(PointerEventData& e) override;
    static void Tapped(GameObject* enemy);

    void Awake() override { Select(false); }

    static void Reflect(Fields<Enemy_SelectTarget>& f) { f.Field("selectObj", &Enemy_SelectTarget::selectObj); }
};

} // namespace lw
