/*
 * Gathers the screen rectangles of the HUD parts that a ring's buttons have to keep clear of.
 * CollectFixed looks up a set list of object paths, and Collect adds the wave-call indicators to
 * that. Objects are looked up afresh on each call, so a part that is hidden at the moment leaves
 * no rectangle.
 */
#include "towers/TowerRingCovers.h"

#include "battle/flow/Direct.h"
#include "battle/flow/DirectManager.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace lw {

const std::vector<const char*>& TowerRingCovers::Paths() {
    // A path that finds no object is skipped without a message, so renaming or moving a HUD object
    // means changing its path here too.
    static const std::vector<const char*> paths{"GamePlay/HUD/Widgets/Lives",
                                                "GamePlay/HUD/Widgets/Gold",
                                                "GamePlay/HUD/Widgets/WaveCounter",
                                                "GamePlay/HUD/Widgets/Stage",
                                                "GamePlay/HUD/HeroHud",
                                                "GamePlay/HUD/ItemBar/Items",
                                                "GamePlay/HUD/ItemBar/Toggle",
                                                "GamePlay/HUD/ButtonSpeed",
                                                "GamePlay/HUD/ButtonPause",
                                                "GamePlay/HUD/ButtonPlusHealthy",
                                                "GamePlay/HUD/ButtonShowEquipment"};
    return paths;
}

void TowerRingCovers::CollectFixed(std::vector<Rect>& out, std::vector<std::string_view>* names) {
    // Both lists are emptied before the engine is checked, so a call without an engine leaves no
    // old entries. They are then filled in step: names[i] belongs to out[i], but i is not an index
    // into Paths(), as skipped parts take no slot.
    out.clear();
    if (names)
        names->clear();
    Engine* engine = Engine::Current();
    if (!engine)
        return;
    for (const char* path : Paths())
        if (GameObject* o = engine->FindByPath(path); o && o->activeInHierarchy())
            if (RectTransform* rt = o->GetComponent<RectTransform>()) {
                out.push_back(rt->ScreenRect());
                if (names) {
                    const std::string_view p = path;
                    // Keeps what follows the last slash: "GamePlay/HUD/Widgets/Lives" gives
                    // "Lives". The view points into a string literal, so it stays valid after the
                    // return.
                    names->push_back(p.substr(p.rfind('/') + 1));
                }
            }
}

void TowerRingCovers::Collect(std::vector<Rect>& out, std::vector<std::string_view>* names) {
    CollectFixed(out, names);
    DirectManager* manager = DirectManager::Instance();
    // TowerRing::Switch conceals the indicators while a ring is open, and then only the fixed
    // parts are reported.
    if (!manager || manager->concealed())
        return;
    for (const Handle<Direct>& h : manager->directObjs)
        if (Direct* d = h.Get(); d && d->gameObject()->activeInHierarchy())
            if (RectTransform* rt = d->gameObject()->GetComponent<RectTransform>()) {
                out.push_back(rt->ScreenRect());
                if (names)
                    names->push_back("wave call");
            }
}

} // namespace lw
