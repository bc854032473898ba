/*
 * Runs a snapping list of worlds in which one entry is highlighted, and turns a choice into a
 * stored world index and a scene reload. The highlight moves in two ways, from View when the board
 * opens and from OnCenter when the player scrolls, and both keep `item` as the current entry.
 * Entries check the stage progress themselves and reach the board through their parents.
 */
#include "meta/BoardSelectWorldMap.h"

#include "data/GameDatas.h"
#include "data/TextFormat.h"
#include "data/TextIcon.h"
#include "platform/GameObject.h"
#include "shell/EffectManager.h"
#include "shell/Extensions.h"
#include "shell/GameNotice.h"
#include "shell/LanguageManager.h"
#include "shell/LoadingManager.h"
#include "shell/PopupManager.h"
#include "shell/PopupNotice.h"

namespace lw {

void BoardSelectWorldMap::Awake() {
    if (!snap)
        snap = Handle<ScrollRectSnap>(gameObject()->GetComponentInChildren<ScrollRectSnap>(true));
    // The callback holds a handle instead of `this`, so a call after the board is gone finds null
    // and does nothing.
    if (ScrollRectSnap* s = snap.Get())
        s->onCenter = [self = Handle<BoardSelectWorldMap>(this)](GameObject* centred) {
            if (BoardSelectWorldMap* b = self.Get())
                b->OnCenter(centred);
        };
}

void BoardSelectWorldMap::OnCenter(GameObject* centred) {
    SelectWorldItem* next = centred ? centred->GetComponent<SelectWorldItem>() : nullptr;
    // Centring the current entry again must not replay its "show", and an object that is no world
    // entry leaves the highlight where it was.
    if (!next || next == item.Get())
        return;
    if (SelectWorldItem* old = item.Get())
        old->Active(false);
    next->Active(true);
    item = Handle<SelectWorldItem>(next);
}

std::vector<SelectWorldItem*> BoardSelectWorldMap::Items() const {
    std::vector<SelectWorldItem*> items;
    gameObject()->GetComponentsInChildren<SelectWorldItem>(items);
    return items;
}

void BoardSelectWorldMap::OnBegin() {
    View(GameDatas::WorldMapIndex());
}

void BoardSelectWorldMap::OnClose() {
    if (!posHint)
        posHint = ObjectHandle(MenuObject(posHintName));
    EffectManager::BoardHint(gameObject(), posHint.Get());
}

void BoardSelectWorldMap::View(int worldIndex) {
    std::vector<SelectWorldItem*> items = Items();
    for (size_t i = 0; i < items.size(); ++i)
        items[i]->Active(int(i) + 1 == worldIndex);
    // An index outside 1 to the entry count hides the entries but leaves `item` and the scroll
    // position alone. `item` is set before the list moves, so a centre report for that same entry
    // returns early in OnCenter.
    if (worldIndex >= 1 && worldIndex <= int(items.size())) {
        item = Handle<SelectWorldItem>(items[size_t(worldIndex - 1)]);
        if (ScrollRectSnap* s = snap.Get())
            s->SetItem(items[size_t(worldIndex - 1)]->gameObject());
    }
}

void BoardSelectWorldMap::Select(int index) {
    GameDatas::SetWorldMapIndex(index);
    LoadingManager::Reload();
}

// Fills only the handles still unset. Active and Select call it too, so they work even when they
// run before Awake.
void SelectWorldItem::FindParts() {
    if (!anim)
        anim = Handle<Animator>(gameObject()->GetComponent<Animator>());
    if (!board)
        board = Handle<BoardSelectWorldMap>(gameObject()->GetComponentInParent<BoardSelectWorldMap>(true));
}

bool SelectWorldItem::open() const {
    return GameDatas::StageCurrent() >= stageRequire;
}

void SelectWorldItem::Start() {
    if (ImageMaterial* m = buttonSelectUI.Get())
        m->SetFloat("_EffectAmount", open() ? 0 : 1);
    const int stars = GameDatas::GetStars();
    if (Text* t = starRequireText.Get())
        t->text =
            TextFormat::Format("{0}/{1} {2}", {std::to_string(stars), std::to_string(starRequire), TextIcon::star});
    // Stars decide which button is shown, while the stage decides whether it works: with enough
    // stars but too low a stage, the select button is visible, grey, and answers with a notice.
    if (GameObject* b = buttonSelect.Get())
        b->SetActive(stars >= starRequire);
    if (GameObject* b = buttonRequireStar.Get())
        b->SetActive(stars < starRequire);
}

void SelectWorldItem::Active(bool on) {
    FindParts();
    if (Animator* a = anim.Get())
        a->Play(on ? "show" : "hide");
}

void SelectWorldItem::Select() {
    FindParts();
    if (!open()) {
        // Names the stage to finish, one below the one to reach: stageRequire 11 asks for stage
        // 10.
        GameNotice::PushNotice(
            LanguageManager::GetTextFormat("notice_requireCompleteStage", {std::to_string(stageRequire - 1)}),
            "notice_requireCompleteStage");
        return;
    }
    if (BoardSelectWorldMap* b = board.Get())
        b->Select(worldIndex);
}

void SelectWorldItem::NoticeRequireStar() {
    const std::string need = Extensions::ForceSizeText(std::to_string(starRequire) + TextIcon::star, 80);
    const std::string text = LanguageManager::GetTextFormat("notice_requireStarForWorld", {need});
    // Without the popup the same text still reaches the player as a plain notice.
    if (PopupNotice* p = PopupManager::OpenPopup<PopupNotice>("NoticeStarForWorldPopup"))
        p->Show(text, "notice_requireStarForWorld");
    else
        GameNotice::PushNotice(text, "notice_requireStarForWorld");
}

} // namespace lw
