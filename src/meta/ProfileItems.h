#pragma once
// The rows of a profile table: one hero, pet or tower of a profile, with
// its picture (grey while locked), its level where it has one, and the
// lock. Entries come from profiles validated by Profile::FromJson, so their
// ids name definitions of this build; a missing one shows an empty row.

#include "online/Profile.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace lw {

class HeroProfileItem final : public Component {
public:
    Handle<Image> icon;
    Handle<Text> levelText;
    ObjectHandle levelObj;
    ObjectHandle lockObj;

    void Setup(const HeroProfile& hero);

    static void Reflect(Fields<HeroProfileItem>& f) {
        f.Field("icon", &HeroProfileItem::icon)
            .Field("levelText", &HeroProfileItem::levelText)
            .Field("levelObj", &HeroProfileItem::levelObj)
            .Field("lockObj", &HeroProfileItem::lockObj);
    }
};

class PetProfileItem final : public Component {
public:
    Handle<Image> icon;
    Handle<Text> levelText;
    ObjectHandle levelObj;
    ObjectHandle lockObj;

    void Setup(const PetProfile& pet);

    static void Reflect(Fields<PetProfileItem>& f) {
        f.Field("icon", &PetProfileItem::icon)
            .Field("levelText", &PetProfileItem::levelText)
            .Field("levelObj", &PetProfileItem::levelObj)
            .Field("lockObj", &PetProfileItem::lockObj);
    }
};

class TowerProfileItem final : public Component {
public:
    Handle<Image> icon;
    ObjectHandle lockedObj;

    void Setup(const TowerProfile& tower);

    static void Reflect(Fields<TowerProfileItem>& f) {
        f.Field("icon", &TowerProfileItem::icon).Field("lockedObj", &TowerProfileItem::lockedObj);
    }
};

} // namespace lw
