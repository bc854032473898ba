#pragma once
// The information bubble: a title and a description placed beside the
// thing the player touched, opening towards the middle of its canvas, with
// one of six arrows pointing back at the point.
//
// Placement (Anchor), with the canvas's world centre (cx, cy) taken when the
// popup wakes and `offset` (ox, oy): the point is left when x < cx + 5,
// else right; bottom when y < cy - 3, middle below cy + 3, else top. Bottom
// and top regions move the bubble by (±ox, ±oy) towards the middle, middle
// ones by (±4, +1); exactly one arrow shows afterwards. A bubble that would
// then reach past an edge of the screen is moved back inside it, its arrow
// kept, so that its texts are never cut.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Templates.h"
#include "platform/ui/Text.h"
#include "shell/IPopup.h"

#include <string>

namespace lw {

class InfoPopup final : public Component, public IPopup {
public:
    Handle<Text> titleText;
    Handle<Text> describeText;
    ObjectHandle root;
    ObjectHandle directBotLeft;
    ObjectHandle directBotRight;
    ObjectHandle directTopLeft;
    ObjectHandle directTopRight;
    ObjectHandle directLeft;
    ObjectHandle directRight;
    Vector2 offset{3, 2.5f};

    Vector2 center() const { return m_center; }

    // x, y: the world position of the touched thing.
    void Show(float x, float y, const std::string& title, const std::string& describe);
    void Anchor(float x, float y);
    void Close();
    void InitPopup() override {}
    void Awake() override;

    static void Reflect(Fields<InfoPopup>& f) {
        f.Field("titleText", &InfoPopup::titleText)
            .Field("describeText", &InfoPopup::describeText)
            .Field("root", &InfoPopup::root)
            .Field("directBotLeft", &InfoPopup::directBotLeft)
            .Field("directBotRight", &InfoPopup::directBotRight)
            .Field("directTopLeft", &InfoPopup::directTopLeft)
            .Field("directTopRight", &InfoPopup::directTopRight)
            .Field("directLeft", &InfoPopup::directLeft)
            .Field("directRight", &InfoPopup::directRight)
            .Field("offset", &InfoPopup::offset);
    }

private:
    void KeepOnScreen(GameObject& bubble);

    Vector2 m_center{};
};

} // namespace lw
