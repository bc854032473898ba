#!/usr/bin/env python3
"""What a player has when they first play a normal stage: the progression of
the reference player, read from the game's own data (assets/content, and the
few rules the code fixes: src/data/*ID.h, GameDatas.h and .cpp), so that a
change to a price, a reward or an unlock stage moves every figure here.

The reference player wins every stage once, in order, at the normal level,
with `stars` stars (3 by default: the first clean win, which pays the
one-time gifts); a player at stage N of hard has also won stages 1..N at
normal and 1..N-1 at hard, and one at very hard stages 1..N at normal and
hard and 1..N-1 at very hard, each with three stars, since a difficulty
opens only on a three-star win of the one below. After the victory
rewards (and the hero experience of leaving the victory board) of each win
the player spends what they have, in this order:
  1. crystals: every tower kind whose stage is reached, in the order they
     open, then the heroes bought for the battle's hero slots that the
     free heroes leave empty (the cheapest that cost crystals), then from
     the equipment tab's stage on one level of each lineup hero's worn
     item per two stages won since; the player saves for the first of
     these they cannot pay yet;
  2. badges: the next ability of the lineup's tower kinds, cheapest first,
     then of every other unlocked kind;
  3. gems: level-ups of the lineup's heroes, the lowest first (a hero that
     joined late catches up with the first);
  4. skill points: every hero level gives one, spent evenly on the basic
     and the main skill; the intrinsic skills open at their levels.
Daily gifts, quests, tournaments, shop and offers are left out: the
victories alone pay what is listed. Equipment from drops is random and is
not counted among what the player holds; the stage-19 armour is.

Interface (the stage proofs import it; names are only ever added):

    load(root=ASSETS) -> Pack
        The pack's definitions: pack.towers, pack.heroes, pack.pets,
        pack.items (lists of dicts in content order), pack.rewards (one per
        stage, entry s - 1 for stage s), pack.gifts (name -> dict), and the
        enumerations pack.ids[kind][name] -> stored number.
    player(stage, level="normal", stars=3, pack=None) -> Player
        The player who plays `stage` at `level` ("normal", "hard",
        "veryHard") for the first time. Fields:
          stage, level, stars, wins (list of (stage, level, stars)),
          towers: {tower: how it was unlocked} for every unlocked kind,
              how = "from the start" or "bought before stage S",
          tower_skills: {tower: abilities bought (0..4)},
          heroes: {hero: {"level", "exp", "basic", "main", "how"}} owned,
          heroes_used: the lineup (at most the open slots),
          pets: [pet] owned, items: {item: quantity} (none used up),
          equipment: {hero: [(kind, rank, level, worn)]},
          wallet: {"gem"|"crystal"|"badges": left after spending},
          earned, spent: {currency: total}.
    store_keys(player, towers_used=None, heroes_used=None, items_used=None,
               pack=None) -> dict of stored key -> int or str: what a headless run writes so
        that the battle sees that player (unlocks, skill levels, hero
        levels, experience and skills, intrinsics, lineups, pets carried,
        items, equipment, wallet, stars and StageCurrent). The lineups
        default to the player's; towers_used is a list of tower names.
    store_commands(player, ...) -> list of str
        The same as `store` command arguments ("set-int KEY VALUE",
        "set-string KEY 'TEXT'"), as tests/app/ScriptRun.h's RunScript runs
        them.
    earned(stage, level="normal", stars=3, pack=None) -> {currency: total}
        What the wins before `stage` paid.
    asks(stage, pack=None) -> list of (currency, what, amount)
        What the tower, hero and equipment screens ask of the reference
        player by `stage`: each tower kind open by then, the heroes bought
        for the slots, the abilities of the four starting kinds (of every
        kind open from stage 40), at the end of each world the gem
        level-ups that bring the later lineup heroes to the first one's
        level and one level more each (priced with the bars experience
        alone has filled), and from the equipment tab on one worn item per
        hero slot raised a level per two stages won since.
    opening_prices(stage, pack=None) -> list of (what, crystals)
        What the tower and hero screens first ask on `stage`: the tower
        kinds that open there, a hero for a slot that opens there with no
        free hero for it (the victory rewards pay these on the stage
        before).
    heroes_to_buy(stage, pack=None) -> int, slot_heroes(stage, pack=None)
        -> [hero definition]: the heroes bought for the slots by `stage`.
    battle_hero_slots(pack, stage) -> int: the heroes a battle there takes.
    default_pack(pack) -> Pack: `pack`, or the shipped pack read once.

    tools/stages/progression.py --table [--level L] [--stars S]
        prints the progression of stages 1 to the last stage.
"""
import json
import os
import re
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from make_world_map import STAGES_PER_WORLD  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
ASSETS = os.path.join(ROOT, "assets")
LEVELS = ("normal", "hard", "veryHard")
CURRENCIES = ("gem", "crystal", "badges")
GIFT_CURRENCY = {"GemGift": "gem", "CrystalGift": "crystal", "BadgesGift": "badges"}


def f32(x):
    """x rounded to single precision, as the game computes."""
    return struct.unpack("f", struct.pack("f", x))[0]


def read_enum(path, name):
    text = open(path, encoding="utf-8").read()
    body = re.search(r"enum class %s\b[^{]*\{(.*?)\};" % name, text, re.S).group(1)
    return {m.group(1): int(m.group(2)) for m in re.finditer(r"(\w+)\s*=\s*(-?\d+)", body)}


class Pack:
    pass


def load(root=ASSETS):
    content = os.path.join(root, "content")
    src = os.path.join(os.path.dirname(root), "src", "data")

    def read(rel):
        with open(os.path.join(content, rel), encoding="utf-8") as f:
            return json.load(f)

    def listed(member):
        out = []
        for rel in index[member]:
            doc = read(rel)
            out.extend(doc if isinstance(doc, list) else [doc])
        return out

    index = read("ResourcesData.json")
    pack = Pack()
    pack.towers = listed("towerDatabases")
    pack.heroes = listed("heroDatabases")
    pack.pets = listed("petDatabases")
    pack.items = listed("itemDatabases")
    pack.rewards = listed("rewardsVictories")
    pack.gifts = {g["name"]: g for g in listed("gifts")}
    pack.stages = len(index["mapDatabases"])
    pack.ids = {kind: read_enum(os.path.join(src, kind + ".h"), kind)
                for kind in ("TowerID", "HeroID", "PetID", "ItemID", "EquipmentID")}
    header = open(os.path.join(src, "GameDatas.h"), encoding="utf-8").read()
    pack.stage_equipment = int(re.search(r"stageEquipmentRequire\s*=\s*(\d+)", header).group(1))
    body = open(os.path.join(src, "GameDatas.cpp"), encoding="utf-8").read()
    slots = re.search(r"stagesRequireUnlockHeroSlot\(\)\s*\{.*?\{([\d,\s]+)\}", body, re.S).group(1)
    pack.slot_stages = [int(s) for s in slots.split(",")]
    return pack


_PACK = None


def default_pack(pack):
    global _PACK
    if pack is not None:
        return pack
    if _PACK is None:
        _PACK = load()
    return _PACK


# The game's hero rules (HeroDatabase, BoardHeroExperience).
HERO_LEVEL_MAX = 36
SKILL_LEVEL_MAX = 18
STAR_FACTOR = (0.2, 0.6, 1.2)
LEVEL_BONUS = (500, 1000, 1500)


def exp_for_level(level):
    return int(f32(3000.0 * f32(1.25 ** level))) // 1000 * 1000


def price_upgrade(level, exp=0):
    base = f32(float(int(f32(1000.0 * f32(1.2 ** level)))) + 2000.0)
    f = min(max(f32(1.0 - f32(exp) / f32(exp_for_level(level))), 0.0), 1.0)
    return int(f32(f32(base * f) * f32(0.01))) * 100


def exp_bonus(stage, level, stars):
    return int(f32(f32(STAR_FACTOR[stars - 1]) * f32(LEVEL_BONUS[level] * (level + 1) + 350 * stage + 200)))


def equipment_level_price(level):
    return 6 * level + 40


def gift_scaled(count, stars):
    """The count a pack of `count` gives at `stars` stars (0: dropped)."""
    n = stars * count // 3
    return n if stars * count > 2 else 0


def max_slot_hero(pack, stage_current):
    return 3 - sum(1 for s in pack.slot_stages if s > stage_current)


def win_gifts(pack, stage, level, stars, first_clean):
    """(gift name, count) of a win: the scaled packs, then the one-time packs
    on the first three-star win."""
    table = pack.rewards[stage - 1]["giftForLevels"][LEVELS.index(level)]
    out = [(p["gift"], gift_scaled(p["count"], stars)) for p in table["giftVictories"]]
    if stars == 3 and first_clean:
        out += [(p["gift"], p["count"]) for p in table.get("giftVictoriesOneTime", [])]
    return [(g, n) for g, n in out if n > 0]


def wins_before(stage, level, stars):
    """The wins of the reference player before their first battle on
    `stage` at `level`, in the order played."""
    wins = []
    for s in range(1, stage + 1):
        for i, lv in enumerate(LEVELS):
            if i > LEVELS.index(level):
                break
            if s == stage and lv == level:
                return wins
            # The levels below the played one need three stars to open it.
            wins.append((s, lv, stars if lv == level else 3))
    return wins


def battle_hero_slots(pack, stage):
    """The heroes a normal battle on `stage` takes at most (GameSetup): none
    on stage 1, Andor alone on 2 and 3, then the open slots."""
    if stage == 1:
        return 0
    if stage in (2, 3):
        return 1
    return max_slot_hero(pack, stage)


def heroes_to_buy(stage, pack=None):
    """How many heroes a player must have bought by `stage` to fill the
    battle's hero slots that the free heroes leave empty, on every stage up
    to it."""
    pack = default_pack(pack)
    need = 0
    for n in range(1, stage + 1):
        free = sum(1 for h in pack.heroes if hero_free(h, n))
        need = max(need, battle_hero_slots(pack, n) - free)
    return need


def slot_heroes(stage, pack=None):
    """The heroes bought for the slots by `stage`: the cheapest that cost
    crystals, as many as heroes_to_buy asks."""
    pack = default_pack(pack)
    bought = sorted((h for h in pack.heroes if h.get("priceUnlock", 0) > 0 and not h.get("unlockAwake")),
                    key=lambda h: h["priceUnlock"])
    return bought[:heroes_to_buy(stage, pack)]


def opening_prices(stage, pack=None):
    """(what, crystals) of what the tower and hero screens first ask on
    `stage`: the tower kinds that open there and a hero for a slot that
    opens there with no free hero to fill it."""
    pack = default_pack(pack)
    out = [("the %s tower" % t["towerID"], t.get("priceUnlock", 0)) for t in pack.towers
           if not t.get("unlockAwake") and tower_opens(t) == stage]
    before = slot_heroes(stage - 1, pack) if stage > 1 else []
    for h in slot_heroes(stage, pack)[len(before):]:
        out.append(("the hero %s" % h["heroID"], h["priceUnlock"]))
    return out


def tower_opens(t):
    return 0 if t.get("unlockAwake") else t.get("stageOpen", 0)


def hero_free(h, stage_current):
    return bool(h.get("unlockAwake")) and stage_current >= h.get("stageOpen", 0)


class Player:
    pass


def _new_player(pack, stage, level, stars):
    p = Player()
    p.stage, p.level, p.stars = stage, level, stars
    p.wins = []
    p.towers = {t["towerID"]: "from the start" for t in pack.towers if t.get("unlockAwake")}
    p.tower_skills = {t["towerID"]: 0 for t in pack.towers}
    p.heroes = {}
    p.heroes_used = []
    p.pets = []
    p.items = {}
    p.equipment = {}
    p.wallet = {c: 0 for c in CURRENCIES}
    p.earned = {c: 0 for c in CURRENCIES}
    p.spent = {c: 0 for c in CURRENCIES}
    p.clean = set()
    p.stage_current = 1
    p.equipment_since = None
    return p


def _own_hero(p, hid, how):
    if hid not in p.heroes:
        p.heroes[hid] = {"level": 1, "exp": 0, "basic": 0, "main": 0, "how": how}


def _battle_heroes(p, stage):
    """The heroes of a normal battle on `stage` (GameSetup.heroesUsed)."""
    if stage == 1:
        return []
    if stage in (2, 3):
        return ["andor"]
    return list(p.heroes_used) or ["andor"]


def _gain_exp(hero, gain):
    if hero["level"] >= HERO_LEVEL_MAX:
        return
    v = hero["exp"] + gain
    while hero["level"] < HERO_LEVEL_MAX and exp_for_level(hero["level"]) < v:
        v -= exp_for_level(hero["level"])
        hero["level"] += 1
    hero["exp"] = v if hero["level"] < HERO_LEVEL_MAX else 0


def _pay(p, currency, amount):
    if p.wallet[currency] < amount:
        return False
    p.wallet[currency] -= amount
    p.spent[currency] += amount
    return True


def _refresh_free(pack, p):
    for h in pack.heroes:
        if hero_free(h, p.stage_current):
            _own_hero(p, h["heroID"], "free from stage %d" % h.get("stageOpen", 0))
    for pet in pack.pets:
        if pet.get("unlockAwake") and p.stage_current >= pet.get("stageRequire", 0) and pet["petID"] not in p.pets:
            p.pets.append(pet["petID"])


def _fill_lineup(pack, p):
    slots = max_slot_hero(pack, p.stage_current)
    order = [h["heroID"] for h in pack.heroes if h["heroID"] in p.heroes]
    p.heroes_used = order[:slots]


def _spend(pack, p, gems=True):
    # Crystals: towers as they open, then heroes for the open slots, then
    # equipment; the player saves for the first of these they cannot pay.
    saving = False
    for t in sorted(pack.towers, key=tower_opens):
        tid = t["towerID"]
        if tid not in p.towers and tower_opens(t) <= p.stage_current:
            if not _pay(p, "crystal", t.get("priceUnlock", 0)):
                saving = True
                break
            p.towers[tid] = "bought before stage %d" % p.stage_current
    for h in slot_heroes(p.stage_current, pack):
        if saving or h["heroID"] in p.heroes or len(p.heroes) >= max_slot_hero(pack, p.stage_current):
            continue
        if not _pay(p, "crystal", h["priceUnlock"]):
            saving = True
            break
        _own_hero(p, h["heroID"], "bought before stage %d" % p.stage_current)
    _fill_lineup(pack, p)
    # Equipment: one level of each worn item per two stages since the tab.
    if not saving and p.equipment_since is not None:
        target = min(30, 1 + (p.stage_current - p.equipment_since) // 2)
        for hid in p.heroes_used:
            for i, (kind, rank, lvl, worn) in enumerate(p.equipment.get(hid, [])):
                while worn and lvl < target and _pay(p, "crystal", equipment_level_price(lvl)):
                    lvl += 1
                p.equipment[hid][i] = (kind, rank, lvl, worn)
    # Badges: abilities, the lineup's kinds first, the cheapest next one first.
    default_lineup = ["turret", "trooper", "archer", "wizard"]
    by_id = {t["towerID"]: t for t in pack.towers}
    while True:
        offers = []
        for tid in p.towers:
            n = p.tower_skills[tid]
            if n < 4:
                offers.append((tid not in default_lineup, by_id[tid]["priceUpgradeAbilities"][n], tid))
        if not offers:
            break
        _, price, tid = min(offers)
        if not _pay(p, "badges", price):
            break
        p.tower_skills[tid] += 1
    # Gems: level-ups, the lowest lineup hero first.
    while gems and p.heroes_used:
        hid = min(p.heroes_used, key=lambda h: (p.heroes[h]["level"], p.heroes_used.index(h)))
        hero = p.heroes[hid]
        if hero["level"] >= HERO_LEVEL_MAX or not _pay(p, "gem", price_upgrade(hero["level"], hero["exp"])):
            break
        hero["level"] += 1
        hero["exp"] = 0
    for hero in p.heroes.values():
        points = min(hero["level"], 2 * SKILL_LEVEL_MAX)
        hero["main"] = min(SKILL_LEVEL_MAX, (points + 1) // 2)
        hero["basic"] = min(SKILL_LEVEL_MAX, points - hero["main"])


def _win(pack, p, stage, level, stars):
    heroes = _battle_heroes(p, stage)
    first_clean = (stage, level) not in p.clean
    for name, count in win_gifts(pack, stage, level, stars, first_clean):
        gift = pack.gifts[name]
        kind = gift["kind"]
        if kind in GIFT_CURRENCY:
            c = GIFT_CURRENCY[kind]
            p.wallet[c] += count
            p.earned[c] += count
        elif kind == "ItemGift":
            p.items[gift["itemID"]] = p.items.get(gift["itemID"], 0) + count
        elif kind == "HeroGift":
            _own_hero(p, gift["heroID"], "won on stage %d at %s" % (stage, level))
        elif kind == "PetGift" and gift["petID"] not in p.pets:
            p.pets.append(gift["petID"])
    if stars == 3:
        p.clean.add((stage, level))
    if stage == pack.stage_equipment and level == "normal":
        first = heroes[0] if heroes else "andor"
        if not p.equipment.get(first):
            p.equipment.setdefault(first, []).append(("armor", 1, 1, True))
        p.equipment_since = stage
    for hid in heroes:
        if hid in p.heroes:
            _gain_exp(p.heroes[hid], exp_bonus(stage, LEVELS.index(level), stars))
    p.wins.append((stage, level, stars))
    p.stage_current = max(p.stage_current, stage + 1)


def player(stage, level="normal", stars=3, pack=None):
    pack = default_pack(pack)
    if level not in LEVELS:
        raise ValueError("level %r is none of %s" % (level, ", ".join(LEVELS)))
    if not 1 <= stage <= pack.stages:
        raise ValueError("stage %d is not among 1 to %d" % (stage, pack.stages))
    return _simulate(pack, stage, level, stars)


def _simulate(pack, stage, level, stars, gems=True):
    p = _new_player(pack, stage, level, stars)
    _refresh_free(pack, p)
    _spend(pack, p, gems)
    for s, lv, st in wins_before(stage, level, stars):
        _win(pack, p, s, lv, st)
        _refresh_free(pack, p)
        _spend(pack, p, gems)
    return p


def earned(stage, level="normal", stars=3, pack=None):
    return dict(player(stage, level, stars, pack).earned)


def asks(stage, pack=None):
    pack = default_pack(pack)
    out = []
    for t in sorted(pack.towers, key=tower_opens):
        if not t.get("unlockAwake") and tower_opens(t) <= stage:
            out.append(("crystal", "the %s tower (open from stage %d)" % (t["towerID"], tower_opens(t)),
                        t.get("priceUnlock", 0)))
    for h in slot_heroes(stage, pack):
        out.append(("crystal", "the hero %s for a lineup slot" % h["heroID"], h["priceUnlock"]))
    kinds = [t for t in pack.towers if t.get("unlockAwake")] if stage < 40 else \
        [t for t in pack.towers if tower_opens(t) <= stage]
    out.append(("badges", "the abilities of %s" % ", ".join(t["towerID"] for t in kinds),
                sum(sum(t["priceUpgradeAbilities"]) for t in kinds)))
    # At the end of every world: the level-up of each lineup hero that the
    # hero screen then asks (with the bar experience alone has filled),
    # after the levels that bring the later heroes to the first one's.
    for end in range(STAGES_PER_WORLD, stage + 1, STAGES_PER_WORLD):
        plain = _simulate(pack, end, "normal", 3, gems=False)
        heroes = [plain.heroes[h] for h in plain.heroes_used]
        if not heroes:
            continue
        top = max(h["level"] for h in heroes)
        gems = 0
        for h in heroes:
            exp = h["exp"]
            for lvl in range(h["level"], min(top + 1, HERO_LEVEL_MAX)):
                gems += price_upgrade(lvl, exp)
                exp = 0
        out.append(("gem", "the lineup's heroes at level %d after stage %d" % (min(top + 1, HERO_LEVEL_MAX), end - 1),
                    gems))
    if stage > pack.stage_equipment:
        target = min(30, 1 + (stage - pack.stage_equipment) // 2)
        per_item = sum(equipment_level_price(l) for l in range(1, target))
        slots = max_slot_hero(pack, stage)
        out.append(("crystal", "%d worn items at level %d" % (slots, target), slots * per_item))
    return out


def store_keys(p, towers_used=None, heroes_used=None, items_used=None, pack=None):
    pack = default_pack(pack)
    ids = pack.ids
    keys = {}
    for tid in p.towers:
        keys["TowerUnlocked%s" % tid] = 1
    for tid, n in p.tower_skills.items():
        if n:
            keys["TowerSkillLevel%s" % tid] = n
    by_id = {h["heroID"]: h for h in pack.heroes}
    for hid, hero in p.heroes.items():
        keys["HeroUnlocked%s" % hid] = 1
        keys["HeroLevel%s" % hid] = hero["level"]
        keys["HeroExpCurrent%s" % hid] = hero["exp"]
        keys["Hero%sSkillbasicLevel" % hid] = hero["basic"]
        keys["Hero%sSkillmainLevel" % hid] = hero["main"]
        for i, need in enumerate(by_id[hid].get("levelToUnlockIntrinsic", []), 1):
            if hero["level"] >= need:
                keys["HeroIntrinsic%dUnlocked%s" % (i, hid)] = 1
    for pet in p.pets:
        keys["PetUnlocked%s" % pet] = 1
    used = heroes_used if heroes_used is not None else p.heroes_used
    for hid, pet in zip(used, p.pets):
        keys["PetEquippedHero%s" % hid] = ids["PetID"][pet]
    for item, n in p.items.items():
        keys["QuantityItem%s" % item] = n
    for hid, pieces in p.equipment.items():
        record = {str(i): {"Item1": ids["EquipmentID"][k], "Item2": r, "Item3": l, "Item4": w}
                  for i, (k, r, l, w) in enumerate(pieces)}
        keys["EquipmentsHero%s" % hid] = json.dumps(record, separators=(",", ":"))
    if towers_used is not None:
        keys["TowersUsed"] = json.dumps([ids["TowerID"][t] for t in towers_used])
    keys["HeroesUsed"] = json.dumps([ids["HeroID"][h] for h in used])
    if items_used is not None:
        keys["ItemsUsed"] = json.dumps([ids["ItemID"][i] for i in items_used])
    keys["Gem"] = p.wallet["gem"]
    keys["Crystal"] = p.wallet["crystal"]
    keys["Badges"] = p.wallet["badges"]
    for s, lv, st in p.wins:
        key = "StarsLevel%sStage%d" % (lv, s)
        keys[key] = max(keys.get(key, 0), st)
    keys["StageCurrent"] = max([1] + [s + 1 for s, _, _ in p.wins])
    return keys


def store_commands(p, towers_used=None, heroes_used=None, items_used=None, pack=None):
    out = []
    for key, value in store_keys(p, towers_used, heroes_used, items_used, pack).items():
        if isinstance(value, int):
            out.append("set-int %s %d" % (key, value))
        else:
            out.append("set-string %s '%s'" % (key, value))
    return out


def table(level="normal", stars=3, pack=None):
    pack = default_pack(pack)
    lines = ["stage  towers (abilities)                           heroes (level)            pets  items"
             "            gem/crystal/badges earned | left"]
    for stage in range(1, pack.stages + 1):
        p = player(stage, level, stars, pack)
        towers = " ".join("%s%d" % (t[:3], p.tower_skills[t]) for t in p.towers)
        heroes = " ".join("%s%d" % (h[:4], p.heroes[h]["level"]) for h in p.heroes_used)
        items = " ".join("%s%d" % (i[:4], n) for i, n in p.items.items()) or "-"
        lines.append("%5d  %-44s %-25s %-5d %-16s %6d/%6d/%5d | %6d/%6d/%5d" % (
            stage, towers, heroes, len(p.pets), items, p.earned["gem"], p.earned["crystal"], p.earned["badges"],
            p.wallet["gem"], p.wallet["crystal"], p.wallet["badges"]))
    return "\n".join(lines)


def main(argv):
    if "--table" not in argv:
        print(__doc__)
        return 2
    level = argv[argv.index("--level") + 1] if "--level" in argv else "normal"
    stars = int(argv[argv.index("--stars") + 1]) if "--stars" in argv else 3
    print(table(level, stars))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
