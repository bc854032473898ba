/*
 * Takes a crystal once through breaking, freeing its pet and switching off. Break, reached by a
 * tap or a wave call, starts the breaking clip; an event of that clip calls FreePet and its
 * completion calls Finish, and when the clip can't play Break calls both itself. The flags broken,
 * m_freed and m_finished let each step pass once, however many callbacks arrive. FreePet sets
 * petDatabase after the unlock, and Finish reads it to decide whether to open the board.
 */
#include "gimmicks/AngelCrystal.h"

#include "allies/Ally_Attack.h"
#include "allies/Ally_Motor.h"
#include "allies/heroes/Hero_Data.h"
#include "allies/heroes/Hero_Pet.h"
#include "battle/core/ObjectInit.h"
#include "battle/flow/GamePlay_Controller.h"
#include "battle/flow/GamePlay_SpawnEnemies.h"
#include "battle/hud/HeroTable.h"
#include "battle/hud/HeroUI.h"
#include "battle/state/GamePlay_Data.h"
#include "battle/state/IBattleServices.h"
#include "data/GameSetup.h"
#include "data/HeroDatabase.h"
#include "data/PetDatabase.h"
#include "data/ResourcesData.h"
#include "platform/EventLog.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Templates.h"
#include "shell/BaseAnimate.h"
#include "shell/GameMenu_Popup.h"
#include "shell/IBoardIntroducePet.h"

#include <algorithm>

namespace lw {

void AngelCrystal::Awake() {
    if (!animate.Get())
        animate = Handle<BaseAnimate>(gameObject()->GetComponentInChildren<BaseAnimate>(true));
    const PetDatabase* angel = ResourcesData::GetPetDatabase(PetID::angel);
    if (angel && angel->unlocked())
        gameObject()->SetActive(false);
}

void AngelCrystal::Start() {
    // This callback captures a bare `this`, unlike the animation ones below, so OnDestroy has to
    // remove it by the id kept here.
    if (GamePlay_SpawnEnemies* spawner = GamePlay_SpawnEnemies::Instance())
        m_waveCalled = spawner->onCallWave.Add(this, [this] { OnCallWave(); });
    if (BaseAnimate* a = animate.Get()) {
        Handle<AngelCrystal> self(this);
        a->AddEvent([self](TrackEntry& e, const SkeletonEvent&) {
            AngelCrystal* c = self.Get();
            // Other clips may raise events too, so the name is compared, and nothing is freed
            // before Break has run.
            if (c && c->broken && e.animationName() == c->stateBroken)
                c->FreePet();
        });
        a->AddComplete([self](TrackEntry& e) {
            AngelCrystal* c = self.Get();
            if (c && c->broken && e.animationName() == c->stateBroken)
                c->Finish();
        });
    }
    StartCoroutine(IEHelp());
}

void AngelCrystal::OnDestroy() {
    if (GamePlay_SpawnEnemies* spawner = GamePlay_SpawnEnemies::Instance())
        spawner->onCallWave.Remove(m_waveCalled);
    m_waveCalled = 0;
}

Routine AngelCrystal::IEHelp() {
    for (;;) {
        co_await WaitForSeconds{Random::Cosmetic().Range(kHelpMin, kHelpMax)};
        float length = 0;
        if (BaseAnimate* a = animate.Get(); a && !broken)
            if (TrackEntry* e = a->ForceAnimation(stateHelp, 1, 1))
                length = e->animationDuration();
        // The next pause counts from the clip's end: a 2 s clip followed by a 12 s pause puts two
        // calls 14 s apart. When no clip was started, length is 0 and the loop goes on to its next
        // pause; once broken it keeps turning but plays nothing.
        co_await WaitForSeconds{length};
    }
}

void AngelCrystal::OnCallWave() {
    if (GamePlay_Data::WaveCurrent() == kBreakWave)
        Break();
}

void AngelCrystal::OnPointerClick(PointerEventData&) {
    Break();
}

void AngelCrystal::Break() {
    // The wave subscription lasts until OnDestroy, so a call may reach a crystal that is switched
    // off; the active test ignores it.
    if (broken || !gameObject()->activeInHierarchy())
        return;
    // Raised before the clip starts, because the animation callbacks ignore stateBroken while this
    // is false.
    broken = true;
    if (EventLog::Enabled())
        EventLog::Record("angel_crystal_broken", {{"wave", GamePlay_Data::WaveCurrent()}});
    BattleServices().PlaySound("angel_crystal_broken");
    GameMenu_Popup::AddAction("new_pet", PetID::angel);
    BaseAnimate* a = animate.Get();
    if (!a || stateBroken.empty() || !a->SetAnimation(stateBroken, 2, false)) {
        // Without the breaking clip nobody would free the pet.
        FreePet();
        Finish();
    }
}

GameObject* AngelCrystal::ChooseHero() {
    const std::vector<HeroID> used = GameSetup::heroesUsed();
    const bool withAndor = std::find(used.begin(), used.end(), HeroID::andor) != used.end();
    for (const Handle<HeroUI>& slot : HeroTable::GetHeroUIs()) {
        const HeroUI* ui = slot.Get();
        GameObject* hero = ui ? ui->hero.Get() : nullptr;
        if (!hero || !hero->activeInHierarchy())
            continue;
        // When Andor is among the battle's heroes only his slot counts, so the result is null
        // while he is off the field, even if another hero stands there.
        if (!withAndor)
            return hero;
        const Hero_Data* data = hero->GetComponent<Hero_Data>();
        if (data && data->database && data->database->heroID == HeroID::andor)
            return hero;
    }
    return nullptr;
}

void AngelCrystal::FreePet() {
    if (m_freed)
        return;
    // Raised before any check, so an attempt that stops early below is not repeated when Finish
    // calls FreePet again.
    m_freed = true;
    const PetDatabase* angel = ResourcesData::GetPetDatabase(PetID::angel);
    if (!angel) {
        LW_LOG_WARN("the angel crystal broke but the angel has no definition: no pet is freed");
        return;
    }
    // The unlock and petDatabase come before the search for a hero, so the player keeps the pet
    // and the board still opens when nobody can take it.
    angel->Unlock();
    petDatabase = angel;
    GameObject* hero = ChooseHero();
    if (!hero) {
        LW_LOG_WARN(
            "the angel crystal broke with no hero on the field: the angel is the player's, no one takes it now");
        return;
    }
    GameObject* copy = angel->GetSource().empty() ? nullptr : Templates::Instantiate(angel->GetSource());
    if (!copy)
        return;
    m_pet = ObjectHandle(copy);
    const GameObject* at = posAttack.Get();
    copy->transform().SetPosition(at ? at->transform().position() : transform().position());
    // Linked first, so that the pet's spawn already knows its master.
    if (Hero_Pet* link = hero->GetComponent<Hero_Pet>())
        link->SetPet(copy);
    if (ObjectInit* init = copy->GetComponent<ObjectInit>())
        init->Init();
    // Invokes the hero's move signal with its stand point, or with its current position when it
    // has no Ally_Attack; no move is ordered from the hero here.
    if (Ally_Motor* motor = hero->GetComponent<Ally_Motor>()) {
        const Ally_Attack* attack = hero->GetComponent<Ally_Attack>();
        motor->onMoveTo.Invoke(attack ? attack->posStand : hero->transform().position());
    }
    if (const Hero_Data* data = hero->GetComponent<Hero_Data>(); data && data->database)
        data->database->EquipPet(PetID::angel);
    if (EventLog::Enabled())
        EventLog::Record("angel_pet_freed", {{"hero", hero->name}});
}

void AngelCrystal::Finish() {
    if (m_finished)
        return;
    m_finished = true;
    // Covers a clip that completes without having raised an event; a pet already freed makes this
    // return at once. It has to precede the petDatabase test, which depends on it.
    FreePet();
    if (petDatabase)
        if (GamePlay_Controller* controller = GamePlay_Controller::Instance()) {
            GameObject* board = controller->OpenBoard("BoardIntroducePet");
            if (IBoardIntroducePet* b = board ? board->GetComponent<IBoardIntroducePet>() : nullptr)
                b->Setup(PetID::angel);
        }
    gameObject()->SetActive(false);
}

} // namespace lw
