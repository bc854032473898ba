#pragma once
// The arena's rank emblems: one emblem (ArenaRankUI), the strip of every
// rank centred on the player's (ArenaRankSort), and a fixed rank title of
// the information board (ArenaRankTitle).
//
// - ArenaRankUI: Active(false) shows the lock; Highlight sets the local
//   scale to 1 (true) or 0.5; SetRank(rank) puts `sprites[rank - 1]` on
//   every image at its native size. A rank outside the sprites is clamped
//   into them (logged): ranks come from the cloud.
// - ArenaRankSort: the emblems are the children of `body` with an
//   ArenaRankUI, in child order (emblem i shows rank i + 1), collected when
//   it wakes. SetRank(r) unlocks the emblems up to r, highlights r, shows
//   rank r's name in `rankText`, and at the end of the frame moves `body` so
//   that emblem r stands at the strip's centre.
// - ArenaRankTitle: shows the rank given by its parent's sibling index + 1
//   (the section it heads) with its name, when it starts.
// Frame loop only.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Routine.h"
#include "platform/Templates.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <string>
#include <vector>

namespace lw {

class ArenaRankUI final : public Component {
public:
    ObjectHandle lockObj;
    std::vector<Handle<Image>> images;
    std::vector<std::string> sprites;

    void Active(bool value);
    void Highlight(bool value);
    void SetRank(int rank);
    int rank() const { return m_rank; }

    static void Reflect(Fields<ArenaRankUI>& f) {
        f.Field("lockObj", &ArenaRankUI::lockObj)
            .Field("images", &ArenaRankUI::images)
            .Field("sprites", &ArenaRankUI::sprites);
    }

private:
    int m_rank = 0;
};

class ArenaRankSort final : public Component {
public:
    ObjectHandle body;
    Handle<Text> rankText;
    std::vector<Handle<ArenaRankUI>> arenaRankUIs;

    void SetRank(int rank);
    // The rank of the emblem at the centre once the frame has ended.
    int rankCentred() const { return m_centred; }

    void Awake() override;

    static void Reflect(Fields<ArenaRankSort>& f) {
        f.Field("body", &ArenaRankSort::body).Field("rankText", &ArenaRankSort::rankText);
    }

private:
    Routine IEUpdate(int rank);

    RoutineHandle m_update;
    int m_centred = 0;
};

class ArenaRankTitle final : public Component {
public:
    Handle<ArenaRankUI> ui;
    Handle<Text> nameText;

    // The rank of the section, from 1.
    int rank() const;
    void Start() override;

    static void Reflect(Fields<ArenaRankTitle>& f) {
        f.Field("ui", &ArenaRankTitle::ui).Field("nameText", &ArenaRankTitle::nameText);
    }
};

// The localised name of a rank ("rank_name_{0}"), the rank clamped into 1-10.
std::string ArenaRankName(int rank);
// The localised text of a rank change by its sign: "arena_rank_increase",
// "arena_rank_decrease" or "arena_rank_noChange".
std::string ArenaRankChangeText(int change);

} // namespace lw
