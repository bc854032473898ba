#pragma once
// The hero fixture with another kit in the lineup: the kit's definition
// (values set by the test) replaces Andor's, its shipped template and the
// shot templates it fires are linked, and the battle is stage 4, whose
// lineup is the stored one.

#include "allies/HeroTestSupport.h"
#include "towers/projectiles/ProjectileComponents.h"

#include <filesystem>
#include <initializer_list>

namespace lw::test {

class HeroKitTest : public HeroTest {
protected:
    HeroKitTest() { RegisterProjectileComponents(); }

    // Installs `id` with `data` as its record, the shipped template
    // Hero_<name> and `templates` (names under templates/), then starts
    // the scene (`walkable` its walkable area when given) with `intrinsics`
    // unlocked and waits for the walk-in.
    void InstallKit(HeroID id, const std::string& name, std::unique_ptr<HeroData> data,
                    std::initializer_list<const char*> templates, const std::vector<int>& intrinsics = {},
                    int maxSkill = 2, std::vector<std::vector<Vector2>> walkable = {}) {
        Link("templates/Hero_" + name + ".json");
        for (const char* t : templates)
            Link(std::string("templates/") + t + ".json");
        Install({}, {{0, 0}, {2, -3}}, {-6, 0}, {}, [&](ResourcesData& res) {
            res.heroDatabases.clear();
            std::unique_ptr<HeroDatabase> hero = KitDefinition(id, name, maxSkill);
            hero->voices = {"voice_" + name + "_1"};
            hero->data = std::move(data);
            res.heroDatabases.push_back(std::move(hero));
            MapDatabase stage4 = res.mapDatabases.back();
            stage4.stage = 4;
            for (int stage = 3; stage <= 4; ++stage) {
                res.mapDatabases.push_back(stage4);
                res.mapDatabases.back().stage = stage;
            }
            res.countStage = 4;
        });
        GameSetup::stageSelect = 4;
        GameDatas::SetHeroesUsed({id});
        for (int i : intrinsics)
            ResourcesData::GetHeroDatabase(id)->UnlockIntrinsic(i);
        StartScene({}, std::move(walkable));
        ASSERT_TRUE(Hero()) << "the lineup brought no hero";
        ASSERT_TRUE(WalkIn());
    }

    // The common stats of a kit's record, as the fixture's Andor has them.
    template <class T> static std::unique_ptr<T> Record(float damage = 100, float range = 3) {
        auto data = std::make_unique<T>();
        data->maxHp = 1000;
        data->speedMovement = 2;
        data->damage = damage;
        data->range = range;
        data->rangeExtent = 0.4f;
        data->timeAttack = 1;
        data->timeReborn = 20;
        data->timeMainSkill = 2;
        data->timeLoadMainSkill = 5;
        return data;
    }

    Hero_ActiveSkill* Skill() const { return HeroPart<Hero_ActiveSkill>(); }

    // Drops the skill on `point` the way the HUD does; counts the charges spent.
    void UseSkill(Vector3 point) {
        Skill()->Action(point, [this](float) { ++spent; });
    }

    int spent = 0;

private:
    // Links once: a table of cases installs the kit again in one test.
    void Link(const std::string& path) const {
        if (!std::filesystem::exists(assets().root() / path))
            assets().LinkFile(path);
    }
};

} // namespace lw::test
