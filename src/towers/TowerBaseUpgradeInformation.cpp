/*
 * Fills an upgrade panel's texts and places it beside a target in world units. SetTarget drives
 * the placement: it activates the panel, measures the camera's view and the panel's half size,
 * lets SetAnchor choose a side and, when a ring with shown pictures is given, lets KeepClear move
 * the panel off it. SetAnchor and KeepClear only read the stored measures, so Measure has to run
 * before them. Setup touches the texts alone and does not depend on the placement.
 */
#include "towers/TowerBaseUpgradeInformation.h"

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <vector>

namespace lw {

void TowerBaseUpgradeInformation::SetText(const Handle<Text>& label, std::string value) {
    if (Text* t = label.Get())
        t->text = std::move(value);
}

void TowerBaseUpgradeInformation::Setup(const TowerDatabase& database, TowerLevel level) {
    SetText(towerNameText, database.towerName());
    SetText(describeText, database.GetDescribe(level));
}

void TowerBaseUpgradeInformation::Measure() {
    Camera* cam = Camera::Find("ui");
    if (RectTransform* rt = gameObject()->GetComponent<RectTransform>()) {
        // The camera named by the panel's root canvas takes precedence; the "ui" camera serves
        // when that one is not found.
        if (Canvas* canvas = rt->rootCanvas())
            if (Camera* own = Camera::Find(canvas->cameraId))
                cam = own;
        // Used as a half size on either side of the panel's place: a width of 300 gives 1.5, so
        // the panel spans 3 units.
        m_extents = rt->sizeDelta * (1.f / 200.f);
    }
    // With no camera the screen measures of the previous placement stay in force.
    if (!cam)
        return;
    m_root = cam->transform().position();
    float aspect = Screen::height() > 0 ? float(Screen::width()) / float(Screen::height()) : 1.f;
    m_rootExtents = {cam->orthographicSize * aspect, cam->orthographicSize};
}

Vector3 TowerBaseUpgradeInformation::SetAnchor(Vector3 position) const {
    Vector3 out = position;
    float candidateX = position.x + offset.x;
    // With the view centred on 0, half width 8, half panel 1.5 and offset 2, an anchor at 5 would
    // reach 7 + 1.5 = 8.5, past the edge, so the panel goes to 3.
    out.x = candidateX + m_extents.x > m_root.x + m_rootExtents.x ? position.x - offset.x : candidateX;
    float candidateY = position.y + offset.y;
    out.y = candidateY + m_extents.y > m_root.y + m_rootExtents.y ? position.y - offset.y : candidateY;
    return out;
}

namespace {

// The world box of the shown pictures under `root` (itself included), or
// false when none shows.
bool PicturesBox(GameObject* root, Vector2& min, Vector2& max) {
    std::vector<Image*> images;
    root->GetComponentsInChildren(images, false);
    bool any = false;
    for (Image* image : images) {
        RectTransform* rt = image->gameObject()->GetComponent<RectTransform>();
        if (!rt || !image->isActiveAndEnabled())
            continue;
        Vector3 corners[4];
        rt->GetWorldCorners(corners);
        for (const Vector3& c : corners) {
            // The first corner sets both bounds, because the caller passes them in without values;
            // later corners widen them. When the result is false they were not written and must
            // not be read.
            min = any ? Vector2{std::min(min.x, c.x), std::min(min.y, c.y)} : c.XY();
            max = any ? Vector2{std::max(max.x, c.x), std::max(max.y, c.y)} : c.XY();
            any = true;
        }
    }
    return any;
}

} // namespace

Vector3 TowerBaseUpgradeInformation::KeepClear(Vector3 place, Vector2 ringMin, Vector2 ringMax) const {
    // A hair of room between the panel and the ring.
    constexpr float kGap = 0.05f;
    const float left = m_root.x - m_rootExtents.x + m_extents.x;
    const float right = m_root.x + m_rootExtents.x - m_extents.x;
    // The comparisons are strict, so a panel that only touches the ring stays where it is.
    const bool overlaps = place.x - m_extents.x < ringMax.x && ringMin.x < place.x + m_extents.x &&
                          place.y - m_extents.y < ringMax.y && ringMin.y < place.y + m_extents.y;
    if (overlaps) {
        const float toRight = ringMax.x + kGap + m_extents.x;
        const float toLeft = ringMin.x - kGap - m_extents.x;
        const bool rightSide = place.x >= (ringMin.x + ringMax.x) * 0.5f;
        // For a ring from -1 to 1 and a half panel of 1.5, the right place is 1 + 0.05 + 1.5 =
        // 2.55, and the left one -2.55.
        if (rightSide)
            place.x = toRight <= right ? toRight : toLeft;
        else
            place.x = toLeft >= left ? toLeft : toRight;
    }
    // std::clamp needs an upper bound no lower than the lower one, which std::max ensures; a panel
    // wider than the view is then aligned with its left edge.
    place.x = std::clamp(place.x, left, std::max(left, right));
    place.y = std::clamp(place.y, m_root.y - m_rootExtents.y + m_extents.y,
                         std::max(m_root.y - m_rootExtents.y + m_extents.y, m_root.y + m_rootExtents.y - m_extents.y));
    return place;
}

void TowerBaseUpgradeInformation::SetTarget(GameObject* target, GameObject* keepClear) {
    gameObject()->SetActive(true);
    // The panel is already active at this point, so a null target shows it at its old place.
    if (!target)
        return;
    Measure();
    Vector3 place = SetAnchor(target->transform().position());
    Vector2 ringMin, ringMax;
    if (keepClear && PicturesBox(keepClear, ringMin, ringMax))
        place = KeepClear(place, ringMin, ringMax);
    transform().SetPosition(place);
}

void TowerBaseUpgradeInformation::Close() {
    gameObject()->SetActive(false);
}

} // namespace lw
