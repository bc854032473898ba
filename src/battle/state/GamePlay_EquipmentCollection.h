#pragma once
// The equipment pieces picked up during a battle, per hero, shown behind a
// HUD button and granted to the heroes on victory.
//
// Contract
// - Instance is the battle's collection from its Awake until it is destroyed;
//   the static operations do nothing (GetData reads empty) without one.
// - GetData lists the heroes in the order they first received a piece, each
//   with its pieces in pick-up order.
// - The button shows from the first piece on, with the count of all pieces
//   ("x{0}"); the count's animator plays "Pop" at each piece.
// - Nothing is stored: the pieces reach the heroes only through the victory.
// Frame loop only.

#include "data/EquipmentRecord.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Signal.h"
#include "platform/Templates.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Text.h"

#include <utility>
#include <vector>

namespace lw {

class GameObject;
class HeroDatabase;
class Transform;

class GamePlay_EquipmentCollection final : public Component {
public:
    using Inventory = std::vector<std::pair<const HeroDatabase*, std::vector<EquipmentRecord>>>;

    static GamePlay_EquipmentCollection* Instance();

    ObjectHandle buttonShowEquipment;
    Handle<Text> countText;

    static void AddEquipment(const HeroDatabase* heroDatabase, const EquipmentRecord& equipment);
    static const Inventory& GetData();
    // Where flying pieces land: the button's transform (null without one).
    static Transform* Target();
    // The button's press: runs showAsked, on which the battle controller
    // opens the collection board over the paused battle.
    void Show();
    Signal<> showAsked;

    void Awake() override;
    void OnDestroy() override;

    static void Reflect(Fields<GamePlay_EquipmentCollection>& f) {
        f.Field("buttonShowEquipment", &GamePlay_EquipmentCollection::buttonShowEquipment)
            .Field("countText", &GamePlay_EquipmentCollection::countText);
    }

private:
    Inventory m_inventory;
    Handle<Animator> m_anim;
};

} // namespace lw
