#pragma once
// Pets on the hero fixture: Andor with a pet of the test's record equipped,
// the shipped pet templates with their graves, balls, bullets and rings,
// and a stand-in rolling snowball that records how it was set.

#include "../HeroTestSupport.h"

#include "allies/heroes/Hero_Pet.h"
#include "allies/pets/Pet_Attack.h"
#include "allies/pets/Pet_Data.h"
#include "allies/pets/Pet_Destroy.h"
#include "data/EnumNames.h"
#include "data/PetData.h"
#include "data/PetDatabase.h"
#include "towers/projectiles/ISnowBall.h"
#include "towers/projectiles/ProjectileComponents.h"

#include <fstream>

namespace lw::test {

// Stands in for the rolling snowball: keeps what the roller handed it.
class TestSnowBall final : public Component, public ISnowBall {
public:
    static inline int count = 0;
    static inline ObjectHandle lastTarget;
    static inline uint32_t lastLayer = 0;
    static inline float lastLife = 0;
    static inline float lastDamage = 0;

    void SetTarget(GameObject* target, uint32_t layerTarget, float timeLife, const Damager& damager) override {
        ++count;
        lastTarget = ObjectHandle(target);
        lastLayer = layerTarget;
        lastLife = timeLife;
        lastDamage = damager.damage;
        gameObject()->SetActive(false);
    }
    static void Reflect(Fields<TestSnowBall>&) {}
};

struct PetSpec {
    float maxHp = 2000;
    float damage = 100;
    float range = 0.6f;
    float timeAttack = 1;
    float timeReborn = 5;
};

class PetTest : public HeroTest {
protected:
    PetTest() {
        RegisterProjectileComponents();
        ComponentRegistry::Register<TestSnowBall>("TestSnowBall");
        TestSnowBall::count = 0;
        for (PetID id : kPets)
            assets().LinkFile("templates/Pet_" + std::string(EnumName(id)) + ".json");
        for (const char* t : {"RipDiePet_pet", "AngelBall_pet", "ShakerCircle_pet", "ShakerOar_pet", "DamagerBall_pet",
                              "PetBallExplosion_pet", "Bullet_alien"})
            assets().LinkFile(std::string("templates/") + t + ".json");
        assets().Write("SnowBall_ice", R"({"name": "SnowBall_ice", "components": [{"type": "TestSnowBall"}]})");
    }

    static constexpr PetID kPets[] = {PetID::angel, PetID::servant, PetID::bunny, PetID::frozen,
                                      PetID::flame, PetID::bats,    PetID::boxer, PetID::shaker,
                                      PetID::ducky, PetID::buddy,   PetID::gobest};

    // A record of the pet's own kind with the spec's values (the kind's own at their defaults).
    static std::unique_ptr<PetData> Record(PetID id, const PetSpec& spec = {}) {
        std::unique_ptr<PetData> r;
        switch (id) {
        case PetID::angel:
            r = std::make_unique<AngelData>();
            break;
        case PetID::servant:
            r = std::make_unique<ServantData>();
            break;
        case PetID::bunny:
            r = std::make_unique<BunnyData>();
            break;
        case PetID::frozen:
            r = std::make_unique<FrozenData>();
            break;
        case PetID::boxer:
            r = std::make_unique<BoxerData>();
            break;
        case PetID::shaker:
            r = std::make_unique<ShakerData>();
            break;
        case PetID::ducky:
            r = std::make_unique<DuckyData>();
            break;
        case PetID::buddy:
            r = std::make_unique<BuddyData>();
            break;
        case PetID::gobest:
            r = std::make_unique<GobestData>();
            break;
        default:
            r = std::make_unique<PetData>();
            break;
        }
        r->maxHp = spec.maxHp;
        r->speedMovement = 2;
        r->damage = spec.damage;
        r->range = spec.range;
        r->rangeExtent = 0.4f;
        r->timeAttack = spec.timeAttack;
        r->timeReborn = spec.timeReborn;
        return r;
    }

    // Installs Andor with the pet of `record` equipped and brings him onto the map.
    // `source` replaces the shipped template.
    void SetUpPet(PetID id, std::unique_ptr<PetData> record, const AndorSpec& hero = {}, std::string source = {}) {
        auto holder = std::make_shared<std::unique_ptr<PetData>>(std::move(record));
        if (source.empty())
            source = "Pet_" + std::string(EnumName(id));
        Install(hero, {{0, 0}, {2, -3}}, {-6, 0}, {}, [id, holder, source](ResourcesData& res) {
            auto pet = std::make_unique<PetDatabase>();
            pet->petID = id;
            pet->source = source;
            pet->data = std::move(*holder);
            res.petDatabases.push_back(std::move(pet));
        });
        GameDatas::SetPetEquippedHero(HeroID::andor, id);
        StartScene();
        ASSERT_TRUE(WalkIn());
    }
    void SetUpPet(PetID id, const PetSpec& spec = {}) { SetUpPet(id, Record(id, spec)); }

    GameObject* Pet() const {
        const Hero_Pet* link = HeroPart<Hero_Pet>();
        return link ? link->pet() : nullptr;
    }
    template <class T> T* PetPart() const {
        GameObject* p = Pet();
        return p ? p->GetComponent<T>() : nullptr;
    }
    Vector3 PetPos() const { return Pet()->transform().position(); }
    // The shipped template of `pet` as a document, to write a variant of.
    static nlohmann::json ShippedTemplate(PetID pet) {
        std::ifstream in(std::string(Assets::BuiltInRoot()) + "/templates/Pet_" + std::string(EnumName(pet)) + ".json");
        return nlohmann::json::parse(in, nullptr, false);
    }
    // Steps until the pet has caught up with its master (bounded).
    bool PetSettles() {
        return driver.RunUntil([this] {
            Ally_Motor* m = PetPart<Ally_Motor>();
            return m && !m->forceMoving && !m->isMoving();
        });
    }
};

} // namespace lw::test
