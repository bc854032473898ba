#pragma once
// The scene's reward pops: bursts of icons flying from what granted a
// reward to its counter, with the counter's sound on arrival; and the hint
// markers that fly from a closing board to the button that reopens it, or
// towards the control the player should use next.
//
// Contract
// - Every operation does nothing in a scene without an EffectManager, and
//   a pop does nothing (and holds no counter) when its start or target is
//   missing.
// - A gem (crystal) pop holds the gem (crystal) counters' count-up until
//   its first icon lands, and lets go when the burst cannot land any more
//   (see BonusEffect), so a cut-off burst never freezes the counters.
// - Arrival sounds: "gem", "crystal", "battlePassPoint" (battle-pass and
//   VIP points alike), "gold".
// - Each burst that flies is in the event log: "reward_pop" {"flight" (gem,
//   crystal, battlePassPoint, vipPoint, gold), "from"}; GiftPop records
//   {"flight": "gift", "gift"}.
// Frame loop only.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "shell/BonusEffect.h"

#include <functional>
#include <string>
#include <string_view>

namespace lw {

class Gift;

class EffectManager final : public Component {
public:
    static EffectManager* Instance();

    ObjectHandle gemTrans;
    std::string gemIcon;
    ObjectHandle crystalTrans;
    std::string crystalIcon;
    ObjectHandle battlePassPointTrans;
    std::string battlePassPointIcon;
    ObjectHandle vipPointTrans;
    std::string vipPointIcon;
    ObjectHandle goldTrans;
    std::string goldIcon;
    ObjectHandle hintBoardSource;
    ObjectHandle hintBoardParent;
    ObjectHandle hintParent;
    ObjectHandle hintSource;

    static void GemPop(GameObject* from);
    static void GemPop(GameObject* from, GameObject* to);
    static void CrystalPop(GameObject* from);
    static void CrystalPop(GameObject* from, GameObject* to);
    static void BattlePassPointPop(GameObject* from);
    static void BattlePassPointPop(GameObject* from, GameObject* to);
    static void VipPointPop(GameObject* from);
    static void VipPointPop(GameObject* from, GameObject* to);
    static void GoldPop(GameObject* from);
    static void GoldPop(GameObject* from, GameObject* to);
    // Any other gift: only a debug-log line.
    static void GiftPop(const Gift& gift);
    static void BoardHint(GameObject* from, GameObject* posHint);
    static void Hint(GameObject* from, GameObject* posHint, std::function<void()> callback = {});

    BonusEffect* bonusEffect() const { return m_bonusEffect.Get(); }
    // The landing place of a flight's pops by the flight's name (see the
    // event log's names above), or null for an unknown name.
    ObjectHandle* TargetOf(std::string_view flight);

    void Awake() override;
    void OnDestroy() override;

    static void Reflect(Fields<EffectManager>& f) {
        f.Field("gemTrans", &EffectManager::gemTrans)
            .Field("gemIcon", &EffectManager::gemIcon)
            .Field("crystalTrans", &EffectManager::crystalTrans)
            .Field("crystalIcon", &EffectManager::crystalIcon)
            .Field("battlePassPointTrans", &EffectManager::battlePassPointTrans)
            .Field("battlePassPointIcon", &EffectManager::battlePassPointIcon)
            .Field("vipPointTrans", &EffectManager::vipPointTrans)
            .Field("vipPointIcon", &EffectManager::vipPointIcon)
            .Field("goldTrans", &EffectManager::goldTrans)
            .Field("goldIcon", &EffectManager::goldIcon)
            .Field("hintBoardSource", &EffectManager::hintBoardSource)
            .Field("hintBoardParent", &EffectManager::hintBoardParent)
            .Field("hintParent", &EffectManager::hintParent)
            .Field("hintSource", &EffectManager::hintSource);
    }

private:
    // A burst to `to` whose icons play `sound`; `hold` (if any) is the
    // counter flag held false until the first landing.
    static void Pop(GameObject* from, GameObject* to, const std::string& icon, const char* sound, bool* hold,
                    const char* flight);

    Handle<BonusEffect> m_bonusEffect;
};

} // namespace lw
