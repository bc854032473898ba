#pragma once
// The base of the rows of the ranked lists (the arena's room, the
// leaderboards, the tournaments): what they all show and how the player's
// own row stays in sight.
//
// - SetupRow(position, slot, id, name, countryCode, vipLevel, rowHeight,
//   spacing): positions 1 to 3 show the medal `rankIcon` (sprite
//   position - 1), later ones the number in `rankText`; the name as typed
//   (its text reads no rich text); `mine` when the id is the player's: the
//   frame `borderMineObj`, and background 0 from position 4 on; positions 1
//   to 3 take backgrounds 1 to 3 and every other row background 4, exactly
//   one shown; the avatar by its code; the VIP preview of the level (none
//   below 0); the row is placed at list slot `slot` (slot 0 at the top):
//   localY = -(h / 2 + (spacing + h) * slot).
// - The own row stays in sight (LateUpdate): while the list's content has
//   scrolled it past the viewport's top or bottom edge it is drawn last and
//   held at that edge; otherwise it goes back to its place, and to sibling
//   position `index` when the row keeps its sibling order.
// - ShowProfile (the row's button) opens "BoardProfilePlayer" for the row's id.
// Frame loop only.

#include "meta/OwnRowPin.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "platform/ui/Text.h"
#include "shell/GameObjectRenderer.h"
#include "shell/ImageUI.h"
#include "shell/ProfileAvatar.h"

#include <string>
#include <string_view>
#include <vector>

namespace lw {

class RankedRowItem : public Component {
public:
    Handle<ImageUI> rankIcon;
    Handle<ProfileAvatar> avatar;
    Handle<GameObjectRenderer> vipIcon;
    Handle<Text> rankText;
    Handle<Text> nameText;
    ObjectHandle borderMineObj;
    std::vector<ObjectHandle> backgrounds;

    std::string id;
    bool mine = false;
    float localY = 0;
    float size = 0;
    int index = 0;

    void ShowProfile();
    // Whether the row is held at an edge of the viewport now.
    bool pinned() const { return m_pin.pinned(); }
    // The background shown, or -1.
    int backgroundShown() const;

    void LateUpdate() override;

protected:
    // `keepsSiblingOrder`: the row goes back to sibling position `index` when in view.
    explicit RankedRowItem(bool keepsSiblingOrder) : m_keepsSiblingOrder(keepsSiblingOrder) {}

    void SetupRow(int position, int slot, std::string_view rowId, const std::string& name, int countryCode,
                  int vipLevel, float rowHeight, float spacing);

    template <class T> static void ReflectRow(Fields<T>& f) {
        f.Field("rankIcon", &T::rankIcon)
            .Field("avatar", &T::avatar)
            .Field("vipIcon", &T::vipIcon)
            .Field("rankText", &T::rankText)
            .Field("nameText", &T::nameText)
            .Field("borderMineObj", &T::borderMineObj)
            .Field("backgrounds", &T::backgrounds);
    }

private:
    OwnRowPin m_pin;
    int m_vipShown = -2;
    bool m_keepsSiblingOrder;
};

} // namespace lw
