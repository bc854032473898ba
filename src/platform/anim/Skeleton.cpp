/*
 * Binds a skeleton to its data and skin and derives the setup pose from both. The data is held by
 * a bare pointer, so it must outlive the skeleton.
 */
#include "platform/anim/Skeleton.h"

namespace lw {

void Skeleton::SetData(const SkeletonData* data) {
    m_data = data;
    // Chosen before the reset below, because the setup sprite depends on the skin.
    m_skin = data && !data->skins.empty() ? &data->skins.front() : nullptr;
    SetToSetupPose();
}

bool Skeleton::SetSkin(std::string_view skinName) {
    if (!m_data)
        return false;
    const SkeletonSkin* s = m_data->FindSkin(skinName);
    if (!s) {
        m_data->ReportUnknown("skin", skinName);
        return false;
    }
    m_skin = s;
    return true;
}

std::string_view Skeleton::skinName() const {
    return m_skin ? std::string_view(m_skin->name) : std::string_view();
}

SkeletonPose Skeleton::SetupPose() const {
    SkeletonPose p;
    if (m_data)
        p.sprite = m_data->SpriteOf(m_skin);
    return p;
}

void Skeleton::SetToSetupPose() {
    m_pose = SetupPose();
}

} // namespace lw
