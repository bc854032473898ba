"""What the generators of the battle scripts share: the paths of the battle's
buttons, the taps that build or upgrade on a point, and the writing of timed
groups of steps as JSON lines for `lanewarden --script`."""
import json
import os
import shutil
import subprocess
import sys
import tempfile

POINT = "GamePlay/Towers/TowerPoints/TowerPoint (%d)"
# The default tower lineup is turret, trooper, archer, wizard.
TURRET = "GamePlay/Towers/Rings/BuildRing/Ring/Button1"
TROOPER = "GamePlay/Towers/Rings/BuildRing/Ring/Button2"
ARCHER = "GamePlay/Towers/Rings/BuildRing/Ring/Button3"
WIZARD = "GamePlay/Towers/Rings/BuildRing/Ring/Button4"
# The first kind of any lineup (a run that sets its own, such as one kind alone).
FIRST_KIND = "GamePlay/Towers/Rings/BuildRing/Ring/Button1"
UPGRADE = "GamePlay/Towers/Rings/UpgradeRing/Ring/Upgrade1"
# At level 3 the first upgrade button offers the two branches.
BRANCH1 = "GamePlay/Towers/Rings/UpgradeRing/Ring/Upgrade1/Branch/Branch1"
BRANCH2 = "GamePlay/Towers/Rings/UpgradeRing/Ring/Upgrade1/Branch/Branch2"
# The upgrade ring's button that opens the build ring for a second tower on the point.
ADD = "GamePlay/Towers/Rings/UpgradeRing/Ring/Add"
PORTRAIT = "GamePlay/HUD/HeroHud/Slot1/Portrait"
SKILL = "GamePlay/HUD/HeroHud/Slot1/Skill"
ITEM = "GamePlay/HUD/ItemBar/Items/Button"
# The wave-call indicator of the map's one road: a first tap opens the
# enemy preview, a second calls the wave early for a gold bonus.
CALL_WAVE = "GamePlay/HUD/Directs/Direct"


def taps(point, button):
    """Opens the ring of `point` and taps `button` twice (select, then do);
    a tap the gold does not cover is refused and costs nothing."""
    return [{"tap": POINT % point}, {"tap": button}, {"tap": button}]


def builds(points):
    """The taps that build, on each (point, button) in turn."""
    return [s for point, button in points for s in taps(point, button)]


def upgrades(points):
    """The taps of the first upgrade on each point in turn."""
    return [s for point in points for s in taps(point, UPGRADE)]


def branch_taps(point, branch):
    """Opens the ring of `point`, selects the first upgrade button (which
    shows the branch buttons from level 3 on) and taps the `branch` button
    (BRANCH1 or BRANCH2) twice, to upgrade along it."""
    return [{"tap": POINT % point}, {"tap": UPGRADE}, {"tap": branch}, {"tap": branch}]


def one_kind_rounds(first, later, upgrade_points, start_frame, rounds):
    """The timed groups of a run with one kind in the lineup (its button is
    FIRST_KIND): builds on `first` at `start_frame`, then at each frame of
    `rounds` builds on the free points of `later` and upgrades
    `upgrade_points` while the gold lasts."""
    events = [(start_frame, builds([(point, FIRST_KIND) for point in first]))]
    for frame in rounds:
        events.append((frame, builds([(point, FIRST_KIND) for point in later]) + upgrades(upgrade_points)))
    return events


def drag(source, to_world):
    return {"drag": {"from": source, "toWorld": to_world}}


def call_wave():
    return [{"tap": CALL_WAVE}, {"tap": CALL_WAVE}]


def write(events, out=None):
    """Prints (frame, steps) groups in frame order (groups of one frame keep
    their order) on `out` (stdout by default): the first step of each carries
    the frame, the rest follow it on the script's cursor."""
    out = out or sys.stdout
    events.sort(key=lambda e: e[0])
    for frame, seq in events:
        seq[0] = {"frame": frame, **seq[0]}
        for s in seq:
            print(json.dumps(s), file=out)


def write_or_check(tool, folder, texts, what="scripts"):
    """Writes each text of `texts` (a name relative to `folder` -> its text)
    where it differs, or with --check on the command line writes nothing and
    answers 1 when one differs; the generator's exit code."""
    check = "--check" in sys.argv[1:]
    stale = []
    for name, text in texts.items():
        path = os.path.join(folder, name)
        old = open(path, encoding="utf-8").read() if os.path.exists(path) else None
        if old == text:
            continue
        stale.append(name)
        if not check:
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
    if check and stale:
        print("%s: stale or missing: %s; run tools/scripts/%s.py" % (tool, ", ".join(stale), tool))
        return 1
    print("%s: %d %s %s" % (tool, len(texts), what, "up to date" if check else "written"))
    return 0


def replay(binary, args, groups, frames, name):
    """Runs `binary` with `args` for `frames` frames on a fresh data dir,
    playing the (frame, steps) `groups` as a script, and returns the events
    it printed. A failed run ends the generator `name` with its stderr."""
    folder = tempfile.mkdtemp(prefix=name + "-")
    try:
        script = os.path.join(folder, "run.script")
        with open(script, "w") as f:
            for frame, steps in sorted(groups, key=lambda g: g[0]):
                for i, step in enumerate(steps):
                    line = dict(step)
                    if i == 0:
                        line = {"frame": frame, **line}
                    f.write(json.dumps(line) + "\n")
        out = subprocess.run([binary] + args + ["--frames", str(frames), "--script", script, "--data-dir",
                                                os.path.join(folder, "data")],
                             capture_output=True, text=True, timeout=600)
        if out.returncode != 0:
            sys.exit("%s: the run failed (%d): %s" % (name, out.returncode, out.stderr[-2000:]))
        return [json.loads(line) for line in out.stdout.splitlines() if line.startswith("{")]
    finally:
        shutil.rmtree(folder, ignore_errors=True)


def lanewarden_binary(doc):
    """The lanewarden binary of the build folder named by --build (default
    "build"), for a generator described by `doc`'s first line."""
    import argparse

    parser = argparse.ArgumentParser(description=doc.splitlines()[0])
    parser.add_argument("--build", default="build", help="the build folder holding the lanewarden binary")
    return os.path.join(parser.parse_args().build, "lanewarden")
