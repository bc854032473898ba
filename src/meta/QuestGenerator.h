#pragma once
// One tab page of the quest board: the quests of its `questType`.
//
// - The page builds its rows once, when it first starts: every quest of its
//   type is tested for its reset, then the quests are laid out in groups,
//   each in content order: claimable, claimable by video, the rest. Quests
//   whose rewards were both taken get no row. Rows are pooled copies of
//   `questItemSource` under `questParent`; the page is not rebuilt while
//   the menu lives (rows refresh in place, QuestItem).
// - OnBegin (shown by its board) does nothing more.
// - NoticeActivate (the tab's red dot): some quest of its type can be claimed.
// Frame loop only.

#include "data/QuestData.h"
#include "meta/ITab.h"
#include "meta/QuestItem.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "shell/INotice.h"

#include <vector>

namespace lw {

class QuestGenerator final : public Component, public ITab, public INotice {
public:
    QuestType questType = QuestType::none;
    ObjectHandle questItemSource;
    ObjectHandle questParent;
    std::vector<ObjectHandle> questItemObjs;

    // The groups of the build, and the rows of its claimable quests.
    std::vector<const QuestData*> questDatasCanClaim;
    std::vector<const QuestData*> questDatasCanClaimByAds;
    std::vector<const QuestData*> questDatasNormal;
    std::vector<Handle<QuestItem>> questItemsCanClaim;

    void OnBegin() override {}
    bool NoticeActivate() override;
    const std::vector<Handle<QuestItem>>& GetItemsActive() const { return questItemsCanClaim; }
    void Generate();

    void Start() override { Generate(); }

    static void Reflect(Fields<QuestGenerator>& f) {
        f.Field("questType", &QuestGenerator::questType)
            .Field("questItemSource", &QuestGenerator::questItemSource)
            .Field("questParent", &QuestGenerator::questParent);
    }
};

} // namespace lw
