#pragma once
// The hero fixture with another kit than Andor's alone in the team: the
// kit's shipped template (and the templates it raises) linked, its
// definition installed beside Andor's with plain stats the test adjusts,
// on stage 4 (stages 2 and 3 bring Andor whatever the team).

#include "HeroTestSupport.h"

#include <initializer_list>

namespace lw::test {

class KitTest : public HeroTest {
protected:
    // Links templates/<name>.json for each name.
    void LinkTemplates(std::initializer_list<const char*> names) {
        for (const char* n : names)
            assets().LinkFile(std::string("templates/") + n + ".json");
    }

    // Installs the kit `id` (template Hero_<key>) with `set` adjusting its
    // stats record, unlocks `intrinsics`, starts the scene and walks the hero in.
    template <class Data>
    void StartKit(HeroID id, const std::string& key, const std::function<void(Data&)>& set,
                  const std::vector<int>& intrinsics) {
        Install({}, {{0, 0}, {2, -3}}, {-6, 0}, {}, [&](ResourcesData& res) {
            std::unique_ptr<HeroDatabase> hero = KitDefinition(id, key);
            hero->voices = {"voice_" + key + "_1"};
            auto data = std::make_unique<Data>();
            data->maxHp = 1000;
            data->speedMovement = 2;
            data->damage = 100;
            data->range = 0.6f;
            data->rangeExtent = 0;
            data->timeAttack = 1;
            data->timeReborn = 10;
            data->timeMainSkill = 2;
            data->timeLoadMainSkill = 5;
            set(*data);
            hero->data = std::move(data);
            res.heroDatabases.push_back(std::move(hero));
            MapDatabase map = res.mapDatabases.back();
            map.stage = 4;
            res.mapDatabases.push_back(map);
            res.countStage = 4;
        });
        GameSetup::stageSelect = 4;
        GameDatas::SetHeroesUsed({id});
        for (int i : intrinsics)
            ResourcesData::GetHeroDatabase(id)->UnlockIntrinsic(i);
        StartScene();
        ASSERT_TRUE(WalkIn());
    }

    bool Playing(const char* clip, int track = 1) const {
        return Hero()->GetComponentInChildren<BaseAnimate>()->IsAnimation(clip, track);
    }
    template <class T> std::vector<T*> Live() {
        std::vector<T*> all;
        driver.engine().FindObjectsOfType(all);
        return all;
    }
};

} // namespace lw::test
