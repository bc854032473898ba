#include "towers/TowerBaseUpgradeInformation.h"

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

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
        if (Canvas* canvas = rt->rootCanvas())
            if (Camera* own = Camera::Find(canvas->cameraId))
                cam = own;
        m_extents = rt->sizeDelta * (1.f / 200.f);
    }
    if (!cam)
        return;
    m_root = cam->transform().position();
    float aspect = Screen::height() > 0 ? float(Screen::width()) / float(Screen::height()) : 1.f;
    m_rootExtents = {cam->orthographicSize * aspect, cam->orthographicSize};
}

Vector3 TowerBaseUpgradeInformation::SetAnchor(Vector3 position) const {
    Vector3 out = position;
    float candidateX = position.x + offset.x;
    out.x = candidateX + m_extents.x > m_root.x + m_rootExtents.x ? position.x - offset.x : candidateX;
    float candidateY = position.y + offset.y;
    out.y = candidateY + m_extents.y > m_root.y + m_rootExtents.y ? position.y - offset.y : candidateY;
    return out;
}

void TowerBaseUpgradeInformation::SetTarget(GameObject* target) {
    gameObject()->SetActive(true);
    if (!target)
        return;
    Measure();
    transform().SetPosition(SetAnchor(target->transform().position()));
}

void TowerBaseUpgradeInformation::Close() {
    gameObject()->SetActive(false);
}

} // namespace lw
