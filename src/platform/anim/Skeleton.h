#pragma once
// The posed instance of a SkeletonData: its skin, its colour and the pose
// the animation state last applied.
//
// The pose holds what was last keyed: a property that no current track
// entry keys keeps its value, so clearing a track leaves the pose where the
// track left it until SetToSetupPose (the skin's sprite, no tint, no offset,
// scale 1). A clip that fades out completely (a mix or an empty animation)
// leaves what lies below it instead.

#include "platform/Math.h"
#include "platform/anim/SkeletonData.h"

#include <string_view>

namespace lw {

struct SkeletonPose {
    std::string_view sprite; // points into the skeleton data
    Color tint{};
    Vector2 offset{};
    float scale = 1;
};

class Skeleton {
public:
    // Forgets the skin (back to the data's first) and resets the pose.
    void SetData(const SkeletonData* data);
    const SkeletonData* data() const { return m_data; }

    // Switches the skin; an unknown name is logged and changes nothing.
    // Does not reset the pose (call SetToSetupPose).
    bool SetSkin(std::string_view skinName);
    const SkeletonSkin* skin() const { return m_skin; }
    std::string_view skinName() const;

    void SetToSetupPose();
    SkeletonPose SetupPose() const;
    const SkeletonPose& pose() const { return m_pose; }
    SkeletonPose& pose() { return m_pose; }

    // Multiplies everything drawn; alpha 0 draws nothing.
    Color color{};
    void SetColor(Color c) { color = c; }
    void SetAlpha(float a) { color.a = a; }

private:
    const SkeletonData* m_data = nullptr;
    const SkeletonSkin* m_skin = nullptr;
    SkeletonPose m_pose{};
};

} // namespace lw
