#pragma once
// The revival countdown of a hero slot. Reborn(time) greys the portrait and
// fills `load`; every frame (scaled game time) the fill falls with the time
// left; at the end, or on the step after SkipReborn, the fill empties, the
// portrait regains its colour and the slot sets its hero up again.
// A negative time counts as 0.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "platform/ui/Image.h"
#include "shell/ImageMaterial.h"

namespace lw {

class HeroUI;

class HeroUI_Reborn : public Component {
public:
    Handle<Image> load;
    Handle<ImageMaterial> icon;
    Handle<HeroUI> heroUI;
    bool skipReborn = false;

    void Init();
    void Reborn(float timeReborn);
    void SkipReborn() { skipReborn = true; }
    bool counting() const { return m_counting; }
    float elapsed() const { return m_t; }

    void Awake() override;
    void Update() override;

    static void Reflect(Fields<HeroUI_Reborn>& f) {
        f.Field("load", &HeroUI_Reborn::load).Field("icon", &HeroUI_Reborn::icon);
    }

private:
    bool m_counting = false;
    float m_t = 0;
    float m_time = 0;
};

} // namespace lw
