/*
 * Sorts the quests of one type into three groups and lays out a pooled row for each one that is
 * still active. Generate fills the group lists first and builds the rows from them afterwards, so
 * the group order decides the order on screen. Each row then fills itself through
 * QuestItem::Setup.
 */
#include "meta/QuestGenerator.h"

#include "data/ResourcesData.h"
#include "platform/GameObject.h"
#include "shell/PoolingObject.h"

namespace lw {

// Reads the content rather than the groups, so the answer follows claims made since Generate last
// ran.
bool QuestGenerator::NoticeActivate() {
    for (const auto& quest : ResourcesData::GetQuestDatas())
        if (quest && quest->questType == questType && quest->canClaim())
            return true;
    return false;
}

void QuestGenerator::Generate() {
    questDatasCanClaim.clear();
    questDatasCanClaimByAds.clear();
    questDatasNormal.clear();
    questItemsCanClaim.clear();
    for (const auto& quest : ResourcesData::GetQuestDatas()) {
        if (!quest || quest->questType != questType)
            continue;
        // Runs before the claim tests, so the quest is grouped by its state after a reset.
        quest->CheckQuest();
        if (quest->canClaim())
            questDatasCanClaim.push_back(quest.get());
        else if (quest->canClaimByAds())
            questDatasCanClaimByAds.push_back(quest.get());
        else
            questDatasNormal.push_back(quest.get());
    }
    for (const ObjectHandle& h : questItemObjs)
        if (GameObject* o = h.Get())
            o->SetActive(false);
    GameObject* source = questItemSource.Get();
    GameObject* parent = questParent.Get();
    if (!source || !parent)
        return;
    for (const auto* group : {&questDatasCanClaim, &questDatasCanClaimByAds, &questDatasNormal})
        for (const QuestData* quest : *group) {
            if (!quest->activate())
                continue;
            GameObject* row = PoolingObject::LookUpFromPool(questItemObjs, source);
            QuestItem* item = row ? row->GetComponent<QuestItem>() : nullptr;
            if (!item)
                continue;
            // The row joins its parent and is switched on before Setup, which reads the sibling
            // index for the rank and may switch the row off again.
            row->SetParent(parent, false);
            row->transform().SetLocalScale({1, 1, 1});
            row->SetActive(true);
            item->Setup(quest);
            if (quest->canClaim())
                questItemsCanClaim.emplace_back(item);
        }
}

} // namespace lw
