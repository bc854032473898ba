// A kept cast of a record follows the record: another record, another kind
// of record made where the last one was, or none.
#include "data/AttackData.h"
#include "data/BaseData.h"
#include "data/EnemyData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <new>

namespace lw {
namespace {

class KeptDataAsPlainRecord final : public DataKind<KeptDataAsPlainRecord, BaseData> {
public:
    static constexpr std::string_view kKind = "KeptDataAsPlainRecord";
};

TEST(KeptDataAs, FollowsTheRecordItIsAskedAbout) {
    KeptDataAs<AttackData> kept;
    EnemyData enemy;
    AttackData attack;
    EXPECT_EQ(kept.Of(&enemy), &enemy);
    EXPECT_EQ(kept.Of(&enemy), &enemy);
    EXPECT_EQ(kept.Of(&attack), &attack);
    EXPECT_EQ(kept.Of(nullptr), nullptr);

    // A record of another kind made in the memory of the last one.
    alignas(std::max(
        alignof(EnemyData),
        alignof(KeptDataAsPlainRecord))) unsigned char room[std::max(sizeof(EnemyData), sizeof(KeptDataAsPlainRecord))];
    BaseData* first = new (room) EnemyData();
    ASSERT_NE(kept.Of(first), nullptr);
    first->~BaseData();
    BaseData* second = new (room) KeptDataAsPlainRecord();
    ASSERT_EQ(static_cast<void*>(second), static_cast<void*>(first));
    EXPECT_EQ(kept.Of(second), nullptr) << "the kept cast outlived the record's kind";
    second->~BaseData();
}

} // namespace
} // namespace lw
