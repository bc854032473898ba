#pragma once
// The hero column of the battle HUD: its slots (the HeroUI components under
// it, in hierarchy order, inactive ones included), set up when it starts
// with the battle's lineup (GameSetup::heroesUsed): slot i gets the i-th
// hero's definition, the slots beyond the lineup none (hidden).
//
// `sourceReborn` and `sourceRipDie` are the effect templates the slots use
// when the scene's pool has no "Reborn" or "RipDie" of its own.

#include "data/HeroID.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

#include <vector>

namespace lw {

class HeroUI;

class HeroTable : public Component {
public:
    std::vector<Handle<HeroUI>> heroUIs;
    ObjectHandle sourceReborn;
    ObjectHandle sourceRipDie;

    static HeroTable* Instance();
    void Setup(const std::vector<HeroID>& heroes);
    // The slot at the 1-based index, or null outside 1 to the slot count.
    static HeroUI* GetHeroUI(int index);
    static const std::vector<Handle<HeroUI>>& GetHeroUIs();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void Reflect(Fields<HeroTable>& f) {
        f.Field("sourceReborn", &HeroTable::sourceReborn).Field("sourceRipDie", &HeroTable::sourceRipDie);
    }
};

} // namespace lw
