#pragma once
// The definition of one tower kind: icons and previews, the stats of every
// level of the normal track and the two branches, the four abilities bought
// with badges, the unlock rule and texts; through the player data its
// stored unlock flag and number of abilities bought. Each kind is a
// subclass that describes its abilities (see the <Kind>Database headers).
//
// Levels are triples (level, branch, node): (1,0,0) to (3,0,0) on the
// normal track, then (4, b, n) for node n of branch b (1 or 2).
//
// Contract
// - GetData returns a new copy of the level's stats, owned by the caller
//   (the golem and electric kinds adjust it by the abilities bought); the
//   authored record itself is GetAuthoredData. A triple that names no
//   authored level (level below 1, a branch other than 1 or 2 from level 4,
//   a node outside its branch) gives null and logs a caller error.
// - Progress reads go to the player data on every call. Frame loop only.

#include "data/BaseData.h"
#include "data/TowerData.h"
#include "data/TowerID.h"
#include "platform/Log.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lw {

struct TowerLevel {
    int level = 1;
    int branch = 0;
    int node = 0;

    // "(4,2,3)": the form the text keys embed.
    std::string Text() const;
    bool operator==(const TowerLevel&) const = default;
};

class TowerDatabase {
public:
    static constexpr int kAbilityCount = 4;

    TowerID towerID = TowerID::none;
    // Sprites.
    std::string icon;
    std::vector<std::string> iconAbilities;
    // [0] while the branch can still rise, [1] at its last node.
    std::vector<std::string> iconUpgraderBranch1;
    std::vector<std::string> iconUpgraderBranch2;
    // Object templates of the menu previews, in colour and greyed.
    std::string preview;
    std::string previewGray;
    // Badges for ability i at position i - 1.
    std::vector<int> priceUpgradeAbilities;
    int order = 0;
    // May be the upper tower of a stack on one tower point.
    bool combine = true;
    // Object template of the tower unit.
    std::string source;
    // Sound keys; entry b - 1 is the upgrade sound of branch b.
    std::vector<std::string> branchLastSounds;
    // Stats records (TowerData or the kind's richer record).
    std::vector<std::unique_ptr<BaseData>> dataNormals;
    std::vector<std::unique_ptr<BaseData>> dataBranch1;
    std::vector<std::unique_ptr<BaseData>> dataBranch2;
    bool unlockAwake = false;
    // Crystals.
    int priceUnlock = 0;
    int stageOpen = 0;

    TowerDatabase() = default;
    TowerDatabase(const TowerDatabase&) = delete;
    TowerDatabase& operator=(const TowerDatabase&) = delete;
    virtual ~TowerDatabase() = default;

    // The kind definition of a tower, empty; null for none or an unknown value.
    static std::unique_ptr<TowerDatabase> Make(TowerID towerID);
    // Null when the object has no known towerID. Faults go to the reader.
    static std::unique_ptr<TowerDatabase> Read(ContentReader& r);
    // The record kind of the kind's levels.
    static std::string_view DataKindOf(TowerID towerID);

    virtual std::unique_ptr<TowerData> GetData(TowerLevel level) const;
    const TowerData* GetAuthoredData(TowerLevel level) const;
    // The gold to build the tower: the price of (1,0,0); 0 without it.
    int price() const;
    // The number of levels of branch 0 (the normal track), 1 or 2; 0 otherwise.
    int GetMaxNode(int branch) const;
    // Links the template to this definition (SourceLinks) and returns its name.
    const std::string& GetSource() const;

    bool unlocked() const;
    // Stores the flag and posts TowerUnlocked.
    void Unlock() const;
    bool equipped() const;
    int skillLevel() const;
    void SetSkillLevel(int value) const;
    void UpgradeSkillLevel() const;
    bool IsUnlockedSkill(int skillIndex) const { return skillLevel() >= skillIndex; }
    // Unlocked, fewer than 3 abilities bought and the badges cover the next.
    bool canUpgradeSkill() const;
    const std::string& sound() const;

    std::string towerName() const;
    std::string mergeAbilityDescribe() const;
    const std::string& mergeAbilityDescribeKey() const { return m_mergeAbilityDescribe; }
    std::string GetAbilityName(int index) const;
    // The ability's text filled with the kind's values; none for an index outside 1-4.
    virtual std::optional<std::string> GetAbilityDescribe(int index) const = 0;
    std::string GetDescribe(TowerLevel level) const;

protected:
    virtual void ReadKind(ContentReader& r) = 0;
    // The unfilled key "ability_describe_<index>_tower_<kind>".
    std::string AbilityDescribeKey(int index) const;
    // For kinds whose every ability text takes one number: the text of
    // ability `index` filled with numbers[index - 1]; none for an index outside 1-4.
    std::optional<std::string> DescribeAbilityByNumber(int index,
                                                       const std::array<float, kAbilityCount>& numbers) const;
    // The entry of one of three lists chosen as GetData chooses stats; null
    // (logged) when the triple names no entry.
    template <class T>
    const T* Select(TowerLevel level, const std::vector<T>& normals, const std::vector<T>& branch1,
                    const std::vector<T>& branch2, const char* what) const;

private:
    std::string m_mergeAbilityDescribe;
};

template <class T>
const T* TowerDatabase::Select(TowerLevel l, const std::vector<T>& normals, const std::vector<T>& branch1,
                               const std::vector<T>& branch2, const char* what) const {
    const std::vector<T>* list = nullptr;
    int index = 0;
    if (l.level >= 1 && l.level < 4) {
        list = &normals;
        index = l.level - 1;
    } else if (l.level >= 4 && l.branch == 2) {
        list = &branch2;
        index = l.node - 1;
    } else if (l.level >= 4 && l.branch == 1) {
        list = &branch1;
        index = l.node - 1;
    }
    if (!list || index < 0 || size_t(index) >= list->size()) {
        LW_LOG_ERROR(std::string(EnumName(towerID)) + " tower has no " + what + " for level " + l.Text());
        return nullptr;
    }
    return &(*list)[size_t(index)];
}

} // namespace lw
