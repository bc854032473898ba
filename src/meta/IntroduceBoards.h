#pragma once
// The menu's introduction boards of a new battle item
// ("BoardIntroduceItem") and of the equipment ("BoardIntroduceEquipment");
// the hero and pet ones are the shell's, as the battle shows them too.
//
// BoardIntroduceItem contract
// - OnBegin hides `buttonContinue` and shows it again 1 s later (scaled
//   time; ActiveContinue). Setup(item): the item's avatar and name.
// - OnClose: the hint flight from the board to `posHint`, where the items
//   live in the menu. The continue button's action is the scene's (close).
//
// BoardIntroduceEquipment contract
// - View (its button): closes the board; among the heroes (content order)
//   that own equipment one is chosen uniformly from the game's random
//   source, "BoardHero" opens on it and on its equipment tab. With no hero
//   owning equipment it only closes.
// Frame loop only.

#include "meta/MenuBoard.h"
#include "platform/Handle.h"
#include "platform/Routine.h"
#include "platform/Templates.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>

namespace lw {

class ItemDatabase;

class BoardIntroduceItem final : public MenuBoard {
public:
    static constexpr float kContinueDelay = 1;

    Handle<Image> image;
    Handle<Text> itemNameText;
    ObjectHandle buttonContinue;
    ObjectHandle posHint;
    // The menu button the closing hint flies to, by name (posHint when unset).
    std::string posHintName;

    void Setup(const ItemDatabase* item);
    void ActiveContinue();

    void OnBegin() override;
    void OnClose() override;

    static void Reflect(Fields<BoardIntroduceItem>& f) {
        f.Field("image", &BoardIntroduceItem::image)
            .Field("itemNameText", &BoardIntroduceItem::itemNameText)
            .Field("buttonContinue", &BoardIntroduceItem::buttonContinue)
            .Field("posHint", &BoardIntroduceItem::posHint)
            .Field("posHintName", &BoardIntroduceItem::posHintName);
    }

private:
    Routine IEContinue();
    RoutineHandle m_continue;
};

class BoardIntroduceEquipment final : public MenuBoard {
public:
    void View();
};

} // namespace lw
