#pragma once
// The enemy preview of a wave-call indicator: one row per enemy kind that
// enters by the indicator's road (weakest first), the road traced by a
// scrolling line, the panel beside the indicator.
//
// Contract
// - Show(direct) is the indicators' tap logic: a tap on another indicator
//   selects it and opens (or moves) the preview; a second tap on the
//   selected one pays its early-call bonus and calls the wave; Show with no
//   indicator closes the preview. The selection works without a panel in
//   the scene; only the preview itself needs one.
// - The panel follows its indicator after every frame, beside it toward the
//   middle of the HUD (never over it); a touch that ends over neither the
//   indicator nor the panel closes it.
// Frame loop only.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

#include <vector>

namespace lw {

class Direct;
class GameObject;
class RectTransform;

class DirectShowEnemies final : public Component {
public:
    static DirectShowEnemies* Instance();
    // The indicator selected now, or null.
    static Direct* Selected();
    static void Show(Direct* direct);
    // Drops a selection whose indicator is gone (scene end).
    static void ForgetSelection();

    ObjectHandle enemyListTrans;
    ObjectHandle enemyItemSource;
    ObjectHandle follower;
    std::vector<ObjectHandle> enemyItems;
    ObjectHandle directLine;
    Handle<Direct> direct;

    void Setup(Direct* selected);
    // Calls the wave without a bonus (the panel's own button).
    void Select();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void LateUpdate() override;

    static void Reflect(Fields<DirectShowEnemies>& f) {
        f.Field("enemyListTrans", &DirectShowEnemies::enemyListTrans)
            .Field("enemyItemSource", &DirectShowEnemies::enemyItemSource);
    }

private:
    void Place();

    Handle<RectTransform> m_rect;
};

} // namespace lw
