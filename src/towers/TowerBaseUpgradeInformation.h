#pragma once
// The panel beside a selected ring button that describes the tower level
// the button would buy: the kind's name, the level's text and (in the
// derived panels) its figures.
//
// Contract
// - Setup fills the texts from the definition for a triple; a triple
//   without stats leaves the figures empty.
// - SetTarget shows the panel beside the target: at target + offset on each
//   axis, or at target − offset where the panel would leave the visible
//   screen of its canvas's camera on that side. The screen is measured at
//   every placement, so a resized window is taken into account.
// - With a ring to keep clear of, the panel then never covers the ring's
//   shown pictures (its buttons, their branch panels): where it would, it
//   moves beside them on the side it was on, or on the other side when
//   that side has no room; and it is kept inside the visible screen.
// Frame loop only.

#include "data/TowerDatabase.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Templates.h"
#include "platform/ui/Text.h"

namespace lw {

class TowerBaseUpgradeInformation : public Component {
public:
    Handle<Text> towerNameText;
    Handle<Text> describeText;
    Vector2 offset{0, 0};

    virtual void Setup(const TowerDatabase& database, TowerLevel level);
    void SetTarget(GameObject* target, GameObject* keepClear = nullptr);
    void Close();
    // The panel's place for an anchor at `position`, against the measures.
    Vector3 SetAnchor(Vector3 position) const;
    // `place` moved off the box (min, max) of a ring and into the screen.
    Vector3 KeepClear(Vector3 place, Vector2 ringMin, Vector2 ringMax) const;

    Vector3 root() const { return m_root; }
    Vector2 rootExtents() const { return m_rootExtents; }
    Vector2 extents() const { return m_extents; }

    template <class T> static void ReflectBase(Fields<T>& f) {
        f.Field("towerNameText", &T::towerNameText).Field("describeText", &T::describeText).Field("offset", &T::offset);
    }

protected:
    static void SetText(const Handle<Text>& label, std::string value);

private:
    void Measure();

    Vector3 m_root{};
    Vector2 m_rootExtents{};
    Vector2 m_extents{};
};

} // namespace lw
