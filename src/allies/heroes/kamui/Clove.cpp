/*
 * Chains a flight, a pause and a start: Fire hands the mover a callback to Land, Land sets the
 * countdown, and Update runs it out and calls Init once.
 */
#include "allies/heroes/kamui/Clove.h"

#include "battle/core/ObjectInit.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "shell/ParabolMove.h"

namespace lw {

void Clove::Awake() {
    parabolMove = Handle<ParabolMove>(gameObject()->GetComponent<ParabolMove>());
    init = Handle<ObjectInit>(gameObject()->GetComponent<ObjectInit>());
}

void Clove::Fire(Vector3 point) {
    ParabolMove* move = parabolMove.Get();
    if (!move) {
        Land();
        return;
    }
    Handle<Clove> self(this);
    move->SetDestination(point, {}, [self] {
        if (Clove* c = self.Get())
            c->Land();
    });
}

void Clove::OnEnable() {
    // Drops a countdown left from an earlier use, so a re-enabled clove cannot wake before it
    // lands.
    m_wakeLeft = 0;
}

void Clove::Land() {
    m_wakeLeft = kWake;
}

void Clove::Update() {
    if (m_wakeLeft <= 0)
        return;
    m_wakeLeft -= Time::deltaTime();
    if (m_wakeLeft > 0)
        return;
    m_wakeLeft = 0;
    if (ObjectInit* i = init.Get())
        i->Init();
}

} // namespace lw
