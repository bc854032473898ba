#pragma once
// The spider web (see Enemy_DecoyEffect): the web passes hits on unchanged,
// is scaled to the enemy's box (width / 0.4) and holds a boss for a fifth of
// the time. Refused while the enemy is a chicken.

#include "battle/core/ISpiderWeb.h"
#include "enemies/Enemy_DecoyEffect.h"

namespace lw {

class Enemy_Chicken;
class Enemy_Data;

class Enemy_SpiderWeb : public Enemy_DecoyEffect, public ISpiderWeb {
public:
    static constexpr float kBossTime = 0.2f;

    std::string spiderWebSource = "Enemy_SpiderWeb";
    bool canSpiderWeb = true;
    Handle<Enemy_Data> enemy_Data;
    Handle<Enemy_Chicken> enemy_Chicken;

    void ToSpiderWeb(float time) override;
    bool IsSpiderWeb() const { return IsOn(); }

    void Awake() override;

    static void Reflect(Fields<Enemy_SpiderWeb>& f) {
        f.Field("spiderWebSource", &Enemy_SpiderWeb::spiderWebSource)
            .Field("canSpiderWeb", &Enemy_SpiderWeb::canSpiderWeb);
    }

protected:
    bool OtherOn() const override;
    void Fit(GameObject* decoy) override;
};

} // namespace lw
