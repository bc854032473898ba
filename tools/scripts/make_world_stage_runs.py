#!/usr/bin/env python3
"""Writes the proofs of every normal stage, 1 to 60, at the three
difficulties: for each, a scripted run with a lineup the player can have at
that stage wins it, for `lanewarden --headless --battle N --level L --seed 3
--script stage<N>_<level>.script` after the store commands the proof names
(stage1_no_towers.script loses them).

The proofs are kept in one table, stage_proofs.json beside this file, that
tests/app/StageBalanceScriptTest.cpp and the test labels of tests/CMakeLists.txt
read. Each row names its stage, its difficulty, its test suite ("Stages" for
the stages made by hand, "WorldStages" for the generated ones), its script,
the store commands run before the battle (what the player who has won the
earlier stages has: tower skill levels, heroes and their levels, items, and
the lineup taken in, from tools/stages/progression.py; "noTowersStore" for
the run with no towers, a new player's) and, for a run this tool writes,
its plan:

- "kinds": the lineup taken in, one letter a tower kind in its ring order
  (T turret, B barracks, A archer, W wizard, G golem, E electric, I ice,
  L alien); "order": the build order by kind, each on its next point (the
  barracks nearest the hold, the others by "by": "reach", the points that
  reach the most road first, or "near", nearest the hold first); "first":
  how many go up at the start; "upgrades": how many of the built towers
  each round upgrades while the gold lasts, along "branch" (1 or 2) from
  level 3 on; "call": each wave called early; "hero": the heroes sent to the
  hold each round ("hold", a road point, when the map's own does not
  serve; "heroSlots", how many of the lineup's heroes); "items": the first item held dropped on the hold each round;
  "until": the last round's frame, before the win (a round after it would
  tap the victory board).

A row that no plan the search tried wins says so ("unwon"); its test is
skipped with that note rather than passed. A very hard row whose stage's
normal run wins it too says so ("normalWinsToo", which the search notes).

A row without a plan is a run another tool writes (the stage lessons and
the bosses' set pieces at the normal level), proved here with its store.

    tools/scripts/make_world_stage_runs.py                  # writes the table's derived columns and the scripts
    tools/scripts/make_world_stage_runs.py --check          # exits 1 when a written file differs
    tools/scripts/make_world_stage_runs.py --search [--build DIR] [--stages 12,13] [--levels veryHard]
        # plays the rows' plans and, for a row whose plan does not win with
        # its margin, tries others and keeps the first that does
    tools/scripts/make_world_stage_runs.py --lean [--build DIR] [--stages ...]
        # gives a normal row whose run wins very hard too the weakest plan
        # that still wins normal, where that plan loses very hard
    tools/scripts/make_world_stage_runs.py --report FILE [--build DIR]
        # plays every proof and writes the markdown table of their results
"""
import argparse
import atexit
import concurrent.futures
import io
import json
import os
import shlex
import shutil
import subprocess
import sys
import tempfile
import threading

import make_stage_runs
from make_stage_runs import run_events, stage_geometry
from scriptgen import BRANCH1, BRANCH2, write

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "stages"))
TABLE = os.path.join(HERE, "stage_proofs.json")
NO_TOWERS = "stage1_no_towers.script"
LEVELS = ["normal", "hard", "veryHard"]
STAGES = range(1, 61)
# The lives a very hard win keeps where some plan can (of 3), and at the
# other levels (of 10 and 20).
MARGIN = {"normal": 2, "hard": 2, "veryHard": 2}
FRAMES = 60000
ROUND = make_stage_runs.ROUND

KIND_LETTERS = {"T": "turret", "B": "trooper", "A": "archer", "W": "wizard", "G": "golem", "E": "electric",
                "I": "ice", "L": "alien"}
TOWER_IDS = {"trooper": 0, "archer": 1, "wizard": 2, "turret": 3, "golem": 4, "electric": 5, "ice": 6, "alien": 7}
DEFAULT_KINDS = "TBAW"
BUTTON = "GamePlay/Towers/Rings/BuildRing/Ring/Button%d"

# The runs other tools write, played here as they are: the stage lessons and
# the special stages at the normal level. (The bosses' set pieces play a new
# player's battle: the proofs of the boss stages are this tool's.)
KEPT = {
    (1, "normal"): "stage1_archers.script",
    (1, "hard"): "stage1_archers.script",
    (1, "veryHard"): "stage1_archers.script",
    (2, "normal"): "stage2_andor.script",
    (6, "normal"): "stage6_normal.script",
    (7, "normal"): "stage7_normal.script",
    (8, "normal"): "stage8_normal.script",
    (9, "normal"): "stage9_normal.script",
    (11, "normal"): "stage11_normal.script",
}
# The stages made by hand (the others come from tools/stages/make_stages.py):
# their proofs run in every build, the generated stages' in the default one.
HAND_MADE = set(range(1, 12)) | {15, 20, 25}
# The store commands with which a stage's own scenes stay out of a proof:
# the lessons of stages 1, 2, 3 and 7, the angel crystal's board of stage 8
# (which the runs do not close: the angel is won already) and the Captain
# of stage 11 (Dylan is at hand).
SCENE_STORE = {1: ["set-int TutorialMap1 1"], 2: ["set-int TutorialMap2 1"], 3: ["set-int TutorialMap3 1"],
               7: ["set-int TutorialMap7 1"], 8: ["set-int PetUnlockedangel 1"], 11: ["set-int HeroUnlockeddylan 1"]}


_WARNED = []


class _DefaultPlayer:
    """The player of a pack without tools/stages/progression.py: the four
    kinds a new player has, at level 0, and Andor."""

    def __init__(self, stage, level):
        self.stage, self.level = stage, level
        self.towers = {t: "from the start" for t in ("trooper", "archer", "wizard", "turret")}
        self.tower_skills = {}
        self.heroes = {"andor": {"level": 1}} if stage > 1 else {}
        self.heroes_used = ["andor"] if stage > 1 else []
        self.pets = []
        self.items = {}


def _progression():
    try:
        import progression
    except ImportError:
        if not _WARNED:
            _WARNED.append(True)
            print("make_world_stage_runs: no tools/stages/progression.py; the default lineup at level 0",
                  file=sys.stderr)
        return None
    return progression


def player(stage, level):
    """The player who has won the stages before `stage` and plays it at
    `level` for the first time (progression.player)."""
    module = _progression()
    return module.player(stage, level) if module else _DefaultPlayer(stage, level)


def player_store(owned, plan):
    """The store commands that give a run `owned` and the plan's lineup
    (the player's own lineup for a run without a plan)."""
    module = _progression()
    towers = [KIND_LETTERS[k] for k in plan["kinds"]] if plan else None
    if module:
        # The battle reads none of the stars won (a key a stage and level,
        # and a store command a process each): they stay out.
        return [c for c in module.store_commands(owned, towers_used=towers) if not c.split()[1].startswith("StarsLevel")]
    if not towers:
        return []
    return ["set-string TowersUsed '%s'" % json.dumps([TOWER_IDS[t] for t in towers], separators=(",", ":"))]


def describe(plan, owned):
    """The lineup of a row, as the report and the test's messages name it."""
    kinds = plan["kinds"] if plan else DEFAULT_KINDS
    towers = ["%s %d" % (KIND_LETTERS[k], owned.tower_skills.get(KIND_LETTERS[k], 0)) for k in kinds]
    text = "towers " + ", ".join(towers)
    # Stage 1's battle takes no hero in.
    if owned.heroes_used and owned.stage > 1:
        text += "; heroes " + ", ".join("%s %d" % (h, owned.heroes[h]["level"]) for h in owned.heroes_used)
    if owned.pets:
        text += "; pets " + ", ".join(owned.pets)
    held = ["%s x%d" % (i, n) for i, n in owned.items.items() if n > 0]
    if held:
        text += "; items " + ", ".join(held)
    return text


def as_run(plan):
    """The plan as make_stage_runs.run_events reads a run."""
    buttons = {k: BUTTON % (i + 1) for i, k in enumerate(plan["kinds"])}
    run = dict(make_stage_runs.SPREAD, buttons=buttons, hero=bool(plan.get("hero", True)))
    for key in ("order", "first", "upgrades", "call", "by", "hold", "until", "items", "heroSlots"):
        if key in plan:
            run[key] = plan[key]
    if plan.get("branch"):
        run["branch"] = BRANCH1 if plan["branch"] == 1 else BRANCH2
    return run


def render(row):
    stage, level, plan = row["stage"], row["level"], row["plan"]
    events, hold, barracks, shooters = run_events(stage_geometry("normal", stage), as_run(plan))
    out = io.StringIO()
    print("# stage %d, %s (written by make_world_stage_runs.py from stage_proofs.json): %s;" %
          (stage, level, row["lineup"]), file=out)
    print("# build order %s, barracks on %s, the others on %s;" % (plan["order"], barracks, shooters), file=out)
    print("# %d built at the start, the rest and the upgrades every 10 s while the gold lasts%s;" %
          (plan["first"], ", each wave called early" if plan.get("call") else ""), file=out)
    print("# the hold at %s%s." % ([round(hold[0], 2), round(hold[1], 2)],
                                    ", where the heroes are sent every round" if plan.get("hero", True) else ""),
          file=out)
    write(events, out)
    return out.getvalue()


def load_table():
    with open(TABLE, encoding="utf-8") as f:
        return json.load(f)


def table_text(rows):
    return "[\n" + ",\n".join("  " + json.dumps(r, sort_keys=True) for r in rows) + "\n]\n"


def derive(rows):
    """Fills each row's derived columns (script, store, lineup) from its plan
    and the player's progression."""
    for row in rows:
        stage, level, plan = row["stage"], row["level"], row.get("plan")
        owned = player(stage, level)
        row["store"] = player_store(owned, plan) + SCENE_STORE.get(stage, [])
        # The run with no towers plays a new player's battle: the heroes of a
        # player who has won the earlier stages hold some of them alone.
        row["noTowersStore"] = SCENE_STORE.get(stage, [])
        row["lineup"] = describe(plan, owned)
        row["script"] = KEPT.get((stage, level)) or "stage%d_%s.script" % (stage, level)
        row["suite"] = "Stages" if stage in HAND_MADE else "WorldStages"
        if not plan:
            row.pop("plan", None)
    return rows


def texts(rows):
    out = {os.path.basename(TABLE): table_text(rows)}
    for row in rows:
        if row.get("plan"):
            out[row["script"]] = render(row)
    return out


_STORES = {}
_STORES_LOCK = threading.Lock()


def stored(binary, store):
    """A data dir that holds what the `store` commands write, made once per
    list of commands (a search plays many plans on one) and removed at exit."""
    key = tuple(store)
    with _STORES_LOCK:
        if key in _STORES:
            return _STORES[key]
        folder = tempfile.mkdtemp(prefix="stage-proof-store-")
        atexit.register(shutil.rmtree, folder, True)
        data = os.path.join(folder, "data")
        for command in store:
            done = subprocess.run([binary, "--data-dir", data, "store"] + shlex.split(command),
                                  capture_output=True, text=True, timeout=60)
            if done.returncode != 0:
                sys.exit("store %s failed: %s" % (command, done.stderr))
        _STORES[key] = data
        return data


def play(binary, stage, level, script_text, store, frames=FRAMES):
    """Plays one run on a fresh data dir; its battle_start and battle_end
    events (None when there was none) and the count of battle starts."""
    folder = tempfile.mkdtemp(prefix="stage-proof-")
    try:
        data = os.path.join(folder, "data")
        seed = stored(binary, store)
        if os.path.isdir(seed):
            shutil.copytree(seed, data)
        script = os.path.join(folder, "run.script")
        with open(script, "w") as f:
            f.write(script_text)
        done = subprocess.run([binary, "--headless", "--mode", "normal", "--battle", str(stage), "--level", level,
                               "--seed", "3", "--frames", str(frames), "--events", "--script", script,
                               "--data-dir", data], capture_output=True, text=True, timeout=600)
        if done.returncode != 0:
            sys.exit("stage %d %s: the run failed (%d): %s" % (stage, level, done.returncode, done.stderr[-2000:]))
        events = [json.loads(line) for line in done.stdout.splitlines() if line.startswith("{")]
        starts = [e for e in events if e.get("type") == "battle_start"]
        ends = [e for e in events if e.get("type") == "battle_end"]
        return (starts[0] if starts else None), (ends[0] if len(ends) == 1 else None), len(starts)
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def won(end, level):
    return end is not None and end["victory"] and end["wave"] == end["maxWave"]


def candidates(row, owned, wide=False):
    """The plans the search tries for a row, the likeliest first: the
    default lineup, then with the latest kinds unlocked in the wizard's or
    the turret's place; a few build orders each, the waves called early or
    not, the upgrades along no branch or the second; with every hero of the
    lineup sent to the hold, and the items held dropped there. `wide` tries
    more: the points nearest the hold first, fewer upgrades for more towers,
    more towers at the start, the first branch."""
    unlocked = [k for k in ("golem", "electric", "ice", "alien") if k in owned.towers]
    letters = {v: k for k, v in KIND_LETTERS.items()}
    lineups = [DEFAULT_KINDS]
    for kind in reversed(unlocked[-2:]):
        lineups += [DEFAULT_KINDS.replace("W", letters[kind]), DEFAULT_KINDS.replace("T", letters[kind])]
    items = any(n > 0 for n in owned.items.values())
    rich = row["stage"] >= 20
    for kinds in lineups:
        extra = [k for k in kinds if k not in "ABWT"]
        orders = ["A%sA" % e * 5 for e in extra] + ["%sT" % e * 7 for e in extra if "T" in kinds]
        orders += ["ATA" * 5, "WT" * 7, "AWA" * 5, "TAT" * 5]
        # A barracks at the hold, where the heroes stop the crowd in the others' fire.
        orders += ["AB" + "ATA" * 4]
        orders = [o for o in orders if all(k in kinds for k in o)][:5]
        shapes = [(first, 14, branch, "reach") for first in [8 if rich else 3] for branch in (None, 2)]
        if wide:
            shapes = [(first, upgrades, branch, by) for by in ("near", "reach") for first in (3, 6, 10)
                      for upgrades, branch in ((6, None), (14, 1), (10, 2))]
        for order in orders:
            for call in (True, False):
                for first, upgrades, branch, by in shapes:
                    plan = dict(kinds=kinds, order=order, first=first, upgrades=upgrades, call=call, by=by,
                                hero=row["stage"] > 1, until=FRAMES)
                    if branch:
                        plan["branch"] = branch
                    if items:
                        plan["items"] = True
                    if len(owned.heroes_used) > 1:
                        plan["heroSlots"] = len(owned.heroes_used)
                    yield plan


def search_row(binary, row, wide=False):
    """The row with the first plan that wins it with its margin (its own
    plan when that does), or with the best win found; the row unchanged
    and a note when nothing wins."""
    stage, level = row["stage"], row["level"]
    owned = player(stage, level)

    def attempt(plan):
        trial = dict(row, plan=plan)
        derive([trial])
        _, end, starts = play(binary, stage, level, render(trial), trial["store"])
        return trial, end, starts

    tried = 0
    best = None
    plans = ([row["plan"]] if row.get("plan") else []) + list(candidates(row, owned, wide))
    for plan in plans:
        tried += 1
        own = plan is row.get("plan")
        if own:
            trial, end, starts = attempt(plan)
        if not own or not won(end, level) or starts != 1:
            trial, end, starts = attempt(dict(plan, until=FRAMES))
            if not won(end, level):
                continue
            # The last round before the win, so that no tap lands on the victory board.
            trial, end, starts = attempt(dict(plan, until=(end["frame"] - 1) // ROUND * ROUND))
            if not won(end, level) or starts != 1:
                continue
        if end["lives"] >= MARGIN[level]:
            return trial, end, tried
        if best is None or end["lives"] > best[1]["lives"]:
            best = (trial, end)
    if best:
        return best[0], best[1], tried
    return row, None, tried


def normal_runs_at_very_hard(binary, rows, stages, jobs):
    """Plays each stage's normal run at very hard, which should lose it, and
    notes on the very hard row where it wins instead."""
    normal = {r["stage"]: r for r in rows if r["level"] == "normal"}
    wanted = [r for r in rows if r["level"] == "veryHard" and r["stage"] in stages and r["stage"] > 1]

    def one(row):
        run = normal[row["stage"]]
        text = render(run) if run.get("plan") else open(os.path.join(HERE, run["script"]), encoding="utf-8").read()
        return row, play(binary, row["stage"], "veryHard", text, run["store"])[1]

    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        for row, end in pool.map(one, wanted):
            row.pop("normalWinsToo", None)
            if end is not None and end["victory"]:
                row["normalWinsToo"] = "the normal run wins it too, with %d lives left" % end["lives"]
                print("stage %d veryHard: %s" % (row["stage"], row["normalWinsToo"]), flush=True)
    with open(TABLE, "w", encoding="utf-8") as f:
        f.write(table_text(rows))


def lean_row(binary, row, very_hard):
    """The normal row with the weakest plan that still wins the stage (fewer
    towers of its build order, fewer upgrades, no early calls), when that
    plan loses very hard; None when the weakest that wins normal wins very
    hard too."""
    plan = row["plan"]
    order = plan["order"]
    for k in range(2, len(order) + 1):
        for upgrades in sorted({0, k // 2, k}):
            lean = dict(plan, order=order[:k], first=min(plan["first"], k), upgrades=upgrades, call=False,
                        until=FRAMES)
            trial = dict(row, plan=lean)
            derive([trial])
            _, end, _ = play(binary, row["stage"], "normal", render(trial), trial["store"])
            if not won(end, "normal") or end["lives"] < MARGIN["normal"]:
                continue
            trial = dict(row, plan=dict(lean, until=(end["frame"] - 1) // ROUND * ROUND))
            derive([trial])
            _, end, starts = play(binary, row["stage"], "normal", render(trial), trial["store"])
            if not won(end, "normal") or starts != 1:
                continue
            _, hard_end, _ = play(binary, row["stage"], "veryHard", render(trial), trial["store"])
            return trial if hard_end is not None and not hard_end["victory"] else None
    return None


def rows_wanted(rows, stages, levels):
    return [r for r in rows if r["stage"] in stages and r["level"] in levels]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true")
    parser.add_argument("--search", action="store_true")
    parser.add_argument("--report")
    parser.add_argument("--build", default="build")
    parser.add_argument("--stages", default="1-60")
    parser.add_argument("--levels", default=",".join(LEVELS))
    parser.add_argument("--jobs", type=int, default=4)
    parser.add_argument("--wide", action="store_true", help="try many more plans, on the rows no plan wins yet")
    parser.add_argument("--lean", action="store_true",
                        help="give the normal rows whose run wins very hard too the weakest plan that wins normal")
    args = parser.parse_args()
    lo, _, hi = args.stages.partition("-")
    stages = set(range(int(lo), int(hi or lo) + 1)) if "," not in args.stages else {int(s) for s in args.stages.split(",")}
    levels = args.levels.split(",")
    rows = derive(load_table())
    binary = os.path.join(args.build, "lanewarden")
    if args.search:
        wanted = rows_wanted(rows, stages, levels)
        with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
            found = {(r["stage"], r["level"]): pool.submit(search_row, binary, r, args.wide) for r in wanted
                     if r.get("plan") and (r.get("unwon") or not args.wide)}
            for i, row in enumerate(rows):
                key = (row["stage"], row["level"])
                if key not in found:
                    continue
                new, end, tried = found[key].result()
                rows[i] = new
                new.pop("unwon", None)
                if end is None:
                    new["unwon"] = "no plan of %d tried wins it" % tried
                print("stage %d %s: %s after %d plans%s" % (
                    key[0], key[1], "won with %d lives" % end["lives"] if end else "NOT WON", tried,
                    "" if end else " (the row keeps its plan)"), flush=True)
                with open(TABLE, "w", encoding="utf-8") as f:
                    f.write(table_text(rows))
    if args.lean:
        # The normal runs of the stages whose very hard the normal run wins:
        # the weakest plan that wins normal, where it loses very hard.
        very_hard = {r["stage"]: r for r in rows if r["level"] == "veryHard" and r.get("normalWinsToo")}
        wanted = [i for i, r in enumerate(rows) if r["level"] == "normal" and r.get("plan")
                  and r["stage"] in very_hard and r["stage"] in stages]
        with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
            leans = {i: pool.submit(lean_row, binary, rows[i], very_hard[rows[i]["stage"]]) for i in wanted}
            for i, future in leans.items():
                lean = future.result()
                print("stage %d normal: %s" % (rows[i]["stage"], "a leaner plan %s" % lean["plan"]["order"] if lean
                                              else "the weakest plan that wins it wins very hard too"), flush=True)
                if lean:
                    rows[i] = lean
        with open(TABLE, "w", encoding="utf-8") as f:
            f.write(table_text(rows))
    if args.search or args.lean:
        normal_runs_at_very_hard(binary, rows, stages, args.jobs)
    if args.report:
        return report(binary, rows_wanted(rows, stages, levels), args.report, args.jobs)
    return make_stage_runs_write(rows)


def make_stage_runs_write(rows):
    from scriptgen import write_or_check

    return write_or_check("make_world_stage_runs", HERE, texts(rows), "proof files")


def report(binary, rows, path, jobs):
    scripts = {r["script"]: open(os.path.join(HERE, r["script"]), encoding="utf-8").read() for r in rows}

    def one(row):
        _, end, _ = play(binary, row["stage"], row["level"], scripts[row["script"]], row["store"])
        return row, end

    lines = ["| stage | difficulty | lineup | result | stars | lives left | in-game time |",
             "|---|---|---|---|---|---|---|"]
    failed = 0
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        for row, end in pool.map(one, rows):
            if end is None:
                lines.append("| %d | %s | %s | did not end | | | |" % (row["stage"], row["level"], row["lineup"]))
                failed += 1
                continue
            result = "won" if won(end, row["level"]) else "lost at wave %d/%d" % (end["wave"], end["maxWave"])
            failed += result != "won"
            lines.append("| %d | %s | %s | %s | %d | %d | %d:%02d |" % (
                row["stage"], row["level"], row["lineup"], result, end["stars"], end["lives"],
                int(end["time"]) // 60, int(end["time"]) % 60))
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
    print("%d proofs played, %d not won; the table is in %s" % (len(rows), failed, path))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
