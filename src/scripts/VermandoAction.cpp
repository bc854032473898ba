/*
 * Cycles the characters in a coroutine that sleeps until a hide reports back, then lets the wave
 * callback stop that coroutine and drive the ending itself. The link between the two is
 * `character`, set by Bring and read by the hide, the wave call and Standup.
 */
#include "scripts/VermandoAction.h"

#include "battle/flow/GamePlay_SpawnEnemies.h"
#include "battle/state/GamePlay_Data.h"
#include "platform/EventLog.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "scripts/Vermando.h"
#include "scripts/VermandoTransform.h"

namespace lw {

GameObject* VermandoAction::Character(size_t index) const {
    return index < characters.size() ? characters[index].Get() : nullptr;
}

VermandoTransform* VermandoAction::TransformOf(GameObject* o) {
    return o ? o->GetComponent<VermandoTransform>() : nullptr;
}

void VermandoAction::Start() {
    if (GamePlay_SpawnEnemies* spawner = GamePlay_SpawnEnemies::Instance())
        spawner->onCallWave.Add<&VermandoAction::OnCallWave>(this);
    // This check also guarantees a non-empty list when IEAction takes the index modulo its size.
    if (!Character(0)) {
        LW_LOG_ERROR("the Vermando's set piece has no Vermando");
        return;
    }
    m_turns = StartCoroutine(IEAction());
}

void VermandoAction::Bring(GameObject* keep) {
    for (const ObjectHandle& c : characters)
        if (GameObject* o = c.Get(); o && o != keep)
            o->SetActive(false);
    character = ObjectHandle(keep);
    if (!keep)
        return;
    // Switched on before Apear, which plays its clip only on an object active in the hierarchy.
    keep->SetActive(true);
    if (EventLog::Enabled())
        EventLog::Record("vermando_turn", {{"character", keep->name}});
    if (VermandoTransform* t = TransformOf(keep))
        t->Apear();
}

Routine VermandoAction::IEAction() {
    for (size_t index = 0;; index = (index + 1) % characters.size()) {
        Bring(Character(index));
        co_await WaitForSeconds{kTurn};
        // Cleared before Hide, which calls back before returning when no clip can play; clearing
        // it afterwards would lose that report and leave the wait below stuck.
        m_hidden = false;
        Handle<VermandoAction> self(this);
        if (VermandoTransform* t = TransformOf(character.Get()))
            t->Hide([self] {
                if (VermandoAction* a = self.Get())
                    a->m_hidden = true;
            });
        else
            m_hidden = true;
        co_await WaitUntil([this] { return m_hidden; });
    }
}

void VermandoAction::OnCallWave() {
    if (m_fifth || GamePlay_Data::WaveCurrent() != kWaveStandup)
        return;
    m_fifth = true;
    StopCoroutine(m_turns);
    GameObject* vermando = Character(0);
    GameObject* out = character.Get();
    if (vermando && out == vermando && vermando->activeInHierarchy()) {
        // Its turn may have just ended: the Vermando stays and stands up.
        if (VermandoTransform* t = TransformOf(vermando))
            t->CancelHide();
        Standup();
        return;
    }
    VermandoTransform* t = TransformOf(out);
    // The null test comes first: TransformOf gives null for a null `out`, so `out` is not
    // dereferenced in that case.
    if (!t || !out->activeInHierarchy()) {
        BringVermando();
        return;
    }
    Handle<VermandoAction> self(this);
    // Replaces the callback a turn may have left on a hide in progress, so its end leads here and
    // no longer to the stopped coroutine.
    t->Hide([self] {
        if (VermandoAction* a = self.Get())
            a->BringVermando();
    });
}

void VermandoAction::BringVermando() {
    Bring(Character(0));
    Handle<VermandoAction> self(this);
    // The delay counts from the start of the appearance, not from its end.
    Invoke(
        [self] {
            if (VermandoAction* a = self.Get())
                a->Standup();
        },
        kStandupDelay);
}

void VermandoAction::Standup() {
    GameObject* out = character.Get();
    Vermando* v = out ? out->GetComponent<Vermando>() : nullptr;
    if (!v)
        return;
    if (EventLog::Enabled())
        EventLog::Record("vermando_standup");
    v->Standup();
}

} // namespace lw
