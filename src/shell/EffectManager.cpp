/*
 * Launches reward bursts and hint markers for the scene. The static calls find the instance that
 * Awake registered. Each pop without a target passes the configured one to its two-argument form,
 * which adds the icon, sound key and hold flag and ends in Pop. Pop hands the burst to the
 * BonusEffect on the same object and holds counters back through their shared `active` flags.
 * Hints use pooled markers instead.
 */
#include "shell/EffectManager.h"

#include "data/Gift.h"
#include "platform/EventLog.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/SceneInstance.h"
#include "shell/Crystal.h"
#include "shell/Extensions.h"
#include "shell/Gem.h"
#include "shell/HintBoard.h"
#include "shell/PoolingManager.h"
#include "shell/ShellSound.h"
#include "shell/TargetMove.h"

namespace lw {

EffectManager* EffectManager::Instance() {
    return SceneInstance<EffectManager>::Get();
}

void EffectManager::Awake() {
    SceneInstance<EffectManager>::Set(this);
    // Without a BonusEffect on the object every pop is dropped, while the hints still work.
    m_bonusEffect = Handle<BonusEffect>(gameObject()->GetComponent<BonusEffect>());
}

// Returns the address of the field itself, so writing through it redirects later pops; the pointer
// is valid only while the manager lives.
ObjectHandle* EffectManager::TargetOf(std::string_view flight) {
    if (flight == "gem")
        return &gemTrans;
    if (flight == "crystal")
        return &crystalTrans;
    if (flight == "battlePassPoint")
        return &battlePassPointTrans;
    if (flight == "vipPoint")
        return &vipPointTrans;
    if (flight == "gold")
        return &goldTrans;
    return nullptr;
}

void EffectManager::OnDestroy() {
    SceneInstance<EffectManager>::Clear(this);
}

void EffectManager::Pop(GameObject* from, GameObject* to, const std::string& icon, const char* sound, bool* hold,
                        const char* flight) {
    EffectManager* m = Instance();
    BonusEffect* emitter = m ? m->bonusEffect() : nullptr;
    // These checks come before the flag is lowered: a pop that cannot fly must not leave a counter
    // waiting for a landing.
    if (!emitter || !from || !to)
        return;
    if (EventLog::Enabled())
        EventLog::Record("reward_pop", {{"flight", flight}, {"from", from->name}});
    // Lowered before Show, so that a callback run from within Show is not overwritten here.
    if (hold)
        *hold = false;
    // The callback owns a copy of the key, however long the icons fly.
    std::string key = sound;
    // The flag is captured as a plain pointer. The callers pass null or the address of a static
    // member, so it stays valid even when the counters and this manager are gone.
    auto arrive = [hold, key] {
        if (hold)
            *hold = true;
        ShellSound::PlaySound(key);
    };
    // Only raises the flag, with no sound; doing so after a landing has already raised it changes
    // nothing.
    auto release = [hold] {
        if (hold)
            *hold = true;
    };
    emitter->Show(from, to, icon, arrive, release);
}

void EffectManager::GemPop(GameObject* from) {
    // A target that is unset or gone arrives as null, and Pop then drops the burst.
    if (EffectManager* m = Instance())
        GemPop(from, m->gemTrans.Get());
}

void EffectManager::GemPop(GameObject* from, GameObject* to) {
    if (EffectManager* m = Instance())
        Pop(from, to, m->gemIcon, "gem", &Gem::active, "gem");
}

void EffectManager::CrystalPop(GameObject* from) {
    if (EffectManager* m = Instance())
        CrystalPop(from, m->crystalTrans.Get());
}

void EffectManager::CrystalPop(GameObject* from, GameObject* to) {
    if (EffectManager* m = Instance())
        Pop(from, to, m->crystalIcon, "crystal", &Crystal::active, "crystal");
}

void EffectManager::BattlePassPointPop(GameObject* from) {
    if (EffectManager* m = Instance())
        BattlePassPointPop(from, m->battlePassPointTrans.Get());
}

void EffectManager::BattlePassPointPop(GameObject* from, GameObject* to) {
    // The null flag means that no counter waits for this burst to land.
    if (EffectManager* m = Instance())
        Pop(from, to, m->battlePassPointIcon, "battlePassPoint", nullptr, "battlePassPoint");
}

void EffectManager::VipPointPop(GameObject* from) {
    if (EffectManager* m = Instance())
        VipPointPop(from, m->vipPointTrans.Get());
}

void EffectManager::VipPointPop(GameObject* from, GameObject* to) {
    // The sound key is shared with the battle-pass points, but the flight name is its own, so the
    // event log tells the two apart.
    if (EffectManager* m = Instance())
        Pop(from, to, m->vipPointIcon, "battlePassPoint", nullptr, "vipPoint");
}

void EffectManager::GoldPop(GameObject* from) {
    if (EffectManager* m = Instance())
        GoldPop(from, m->goldTrans.Get());
}

void EffectManager::GoldPop(GameObject* from, GameObject* to) {
    if (EffectManager* m = Instance())
        Pop(from, to, m->goldIcon, "gold", nullptr, "gold");
}

void EffectManager::GiftPop(const Gift& gift) {
    LW_LOG_INFO("gift pop...");
    if (EventLog::Enabled())
        EventLog::Record("reward_pop", {{"flight", "gift"}, {"gift", gift.name}});
}

void EffectManager::BoardHint(GameObject* from, GameObject* posHint) {
    EffectManager* m = Instance();
    if (!m || !from || !posHint)
        return;
    GameObject* marker = PoolingManager::GetObjectPooled(m->hintBoardSource.Get(), m->hintBoardParent.Get());
    if (!marker)
        return;
    // Placed at the start before Hint is called, since the pool call was given only a parent and
    // no position.
    marker->transform().SetPosition(from->transform().position());
    if (HintBoard* hint = marker->GetComponent<HintBoard>())
        hint->Hint(posHint);
}

void EffectManager::Hint(GameObject* from, GameObject* posHint, std::function<void()> callback) {
    EffectManager* m = Instance();
    if (!m || !from || !posHint)
        return;
    GameObject* marker = PoolingManager::GetObjectPooled(m->hintSource.Get(), from->transform().position());
    if (!marker)
        return;
    marker->SetParent(m->hintParent.Get(), true);
    TargetMove* move = marker->GetComponent<TargetMove>();
    if (!move) {
        LW_LOG_ERROR("the hint marker " + marker->name + " cannot fly: it has no TargetMove");
        return;
    }
    // The marker may be destroyed before it arrives, so the callback keeps a handle to it.
    ObjectHandle self(marker);
    move->SetTarget(posHint, [self, callback] {
        // The caller's callback runs first, and runs even if the marker is gone by then.
        if (callback)
            callback();
        if (GameObject* o = self.Get())
            Extensions::SetOff(o, 2);
    });
}

} // namespace lw
