#!/usr/bin/env python3
"""Screenshots of the arena's screens from a prepared local store.

    tools/scripts/arena_screenshots.py [--build DIR] [--out DIR]

For each screen a fresh data folder is made: one headless menu run creates
the player and the local cloud store, the arena's records are written into
the store (the switch, the ten ranks and the scene's rooms), and a second run
opens the arena board (`--scene GameMenu --board BoardArena`) and saves the
last frame. Each run waits for the board's requests to end, then acts (scrolls,
taps) and saves the frame when its script is done. Screens: the board with
45 members at the top (the own row, 44th, kept in sight at the bottom) and
scrolled to the promotion and to the demotion separator, the summary hour, the reward panel after a
promotion, the rules and rewards popup, the tournament stage board.
Exits 1 when a run fails or saves no picture."""

import argparse
import datetime
import json
import os
import shutil
import sqlite3
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def iso(t):
    return '"' + t.strftime("%Y-%m-%dT%H:%M:%S") + 'Z"'


def flatten(prefix, value, rows):
    """The store keeps one row per leaf; lists as objects keyed 0, 1, ..."""
    if isinstance(value, dict):
        for k, v in value.items():
            flatten(prefix + "/" + k, v, rows)
    elif isinstance(value, list):
        for i, v in enumerate(value):
            flatten(prefix + "/" + str(i), v, rows)
    else:
        rows.append((prefix, json.dumps(value)))


def entry(pid, name, wave, seconds, heroes, country=-1, vip=0):
    return {"id": pid, "playerName": name, "vipLevel": vip, "countryCode": country,
            "heroesRankUsed": [{"Item1": h, "Item2": s} for h, s in heroes],
            "wave": wave, "time": "00:%02d:%02d" % (seconds // 60, seconds % 60)}


NAMES = ["Aldo", "Brynn", "Cato", "Dara", "Emrys", "Fenna", "Goran", "Hild", "Ivo", "Jessa", "Kael", "Liora",
         "Milo", "Nessa", "Orin", "Pia", "Quill", "Rhea", "Soren", "Tamsin", "Ulric", "Vela", "Wren", "Xan",
         "Yara", "Zed", "Arlo", "Bess", "Corin", "Della", "Eben", "Faye", "Gale", "Hugo", "Isla", "Jory",
         "Kit", "Lark", "Moss", "Nell", "Oak", "Pell", "Rook", "Sage", "Tarn", "Una", "Vik", "Wade", "Yves"]


def room(now, hours_ago, count, own_id, own_at, map_=1):
    entries = {}
    for i in range(count):
        pid = own_id if i + 1 == own_at else "rival%02d" % i
        name = "Me" if pid == own_id else NAMES[i % len(NAMES)]
        heroes = [(1 + i % 10, 0), (1 + (i + 3) % 10, i % 2)][: 1 + i % 2]
        entries[pid] = entry(pid, name, 60 - i, 900 - i * 7, heroes, country=-(1 + i % 32), vip=i % 4)
    return {"info": {"map": map_, "timeCreatedJson": iso(now - datetime.timedelta(hours=hours_ago))},
            "playerDatas": entries}


def scenes(now, pid):
    ranks = {"Rank%d" % r: {"info": {"lastRoom": 0, "duration": 24}} for r in range(1, 11)}

    def arena(standing, rooms):
        tree = {"activate": True, "playerDatas": {pid: standing}, "rankDatas": json.loads(json.dumps(ranks))}
        for (rank, number), value in rooms.items():
            tree["rankDatas"]["Rank%d" % rank]["info"]["lastRoom"] = number
            tree["rankDatas"]["Rank%d" % rank].setdefault("rooms", {})["Room%d" % number] = value
        return tree

    settled = {"info": {"map": 1, "timeCreatedJson": iso(now - datetime.timedelta(hours=26))}, "activate": False,
               "resultDatas": {pid: {"id": pid, "rank": 3, "top": 2, "rankPlus": 1}}}
    board = "MenuScreen/Canvas/Boards/BoardArena/Panel/"
    # Each run waits until the busy overlay has gone (the rules button can be
    # tapped), then acts; the last frame is saved when the script is done.
    ready = [{"waitFor": board + "Rules", "timeout": 6000}, {"wait": 20}]

    def scroll(rows):
        # A slow drag up by `rows` rows of the list (screen points from the
        # bottom-left corner), then time to settle.
        return [{"drag": {"from": [830, 90], "to": [830, 90 + 82 * rows], "frames": 120}}, {"wait": 120}]

    big = room(now, 2, 45, pid, 44)
    return {
        "arena_board": (arena({"id": pid, "rank": 4, "room": 3}, {(4, 3): big}), ready),
        "arena_board_promotion": (arena({"id": pid, "rank": 4, "room": 3}, {(4, 3): big}), ready + scroll(6)),
        "arena_board_demotion": (arena({"id": pid, "rank": 4, "room": 3}, {(4, 3): big}),
                                 ready + scroll(6) + scroll(6) + scroll(6) + scroll(6) + scroll(6) + scroll(4)),
        "arena_summary": (arena({"id": pid, "rank": 4, "room": 3}, {(4, 3): room(now, 24.4, 12, pid, 3)}), ready),
        "arena_reward": (arena({"id": pid, "rank": 3, "room": 2}, {(3, 2): settled}),
                         [{"waitFor": "MenuScreen/Canvas/Boards/BoardArena/RewardPanel/Panel/Close",
                           "timeout": 6000}, {"wait": 20}]),
        "arena_information": (arena({"id": pid, "rank": 4, "room": 3}, {(4, 3): room(now, 2, 12, pid, 3)}),
                              ready + [{"tap": board + "Rules"}, {"wait": 30}]),
        "arena_stage": (arena({"id": pid, "rank": 4, "room": 3}, {(4, 3): room(now, 2, 12, pid, 3)}),
                        ready + [{"tap": board + "Play"},
                                 {"waitFor": "MenuScreen/Canvas/Boards/BoardSelectStageTournament/Panel/Play",
                                  "timeout": 6000}, {"wait": 20}]),
    }


def run(binary, data, extra, log):
    # The local store answers only with the network on; nothing else may
    # leave the machine, so network time asks a closed loopback port (and
    # falls back to the device clock, which is the local store's clock too).
    env = dict(os.environ)
    env.pop("LANEWARDEN_CLOUD_URL", None)
    env["LANEWARDEN_TIME_SERVER"] = "http://127.0.0.1:9/"
    cmd = [binary, "--headless", "--network", "--data-dir", data, "--scene", "GameMenu"] + extra
    with open(log, "w") as out:
        return subprocess.run(cmd, stdout=out, stderr=subprocess.STDOUT, timeout=300, env=env).returncode


def seed_rows(prefix, tree):
    rows = []
    flatten(prefix, tree, rows)
    return rows


def shoot(binary, out, work, name, board, tool, rows_of, script_of):
    """One screen in a fresh data folder: a first run makes the player and the
    local store, rows_of(player id) goes into the store, and a second run
    opens `board`, plays script_of(player id) and saves the picture. False
    (and a line on stderr) when a run fails or saves no picture."""
    data = os.path.join(work, name)
    log = os.path.join(out, name + ".log")
    if run(binary, data, ["--frames", "60"], log) != 0:
        print("%s: the first run of %s failed (%s)" % (tool, name, log), file=sys.stderr)
        return False
    with open(os.path.join(data, "GameServices", "LocalPlayer.json")) as f:
        pid = json.load(f)["id"]
    db = sqlite3.connect(os.path.join(data, "cloud", "cloud.db"))
    db.executemany("INSERT OR REPLACE INTO nodes (path, value) VALUES (?, ?)", rows_of(pid))
    db.commit()
    db.close()
    picture = os.path.join(out, name + ".png")
    if os.path.exists(picture):
        os.remove(picture)
    script_file = os.path.join(data, "screens.script")
    with open(script_file, "w") as f:
        f.write("\n".join(json.dumps(step) for step in script_of(pid)) + "\n")
    extra = ["--board", board, "--script", script_file, "--screenshot", picture]
    if run(binary, data, extra, log) != 0 or not os.path.exists(picture):
        print("%s: %s saved no picture (%s)" % (tool, name, log), file=sys.stderr)
        return False
    print(picture)
    return True


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--build", default=os.path.join(ROOT, "build"))
    ap.add_argument("--out", default=os.path.join(ROOT, "build", "arena-screenshots"))
    args = ap.parse_args()
    binary = os.path.join(args.build, "lanewarden")
    os.makedirs(args.out, exist_ok=True)
    if os.environ.get("LANEWARDEN_CLOUD_URL"):
        print("arena_screenshots: LANEWARDEN_CLOUD_URL is set; the runs use the local store instead", file=sys.stderr)
    failed = False
    work = tempfile.mkdtemp(prefix="arena-screens-")
    now = datetime.datetime.now(datetime.timezone.utc).replace(tzinfo=None)
    for name in scenes(now, "x"):
        failed |= not shoot(binary, args.out, work, name, "BoardArena", "arena_screenshots",
                            lambda pid, name=name: seed_rows("ArenaVer3", scenes(now, pid)[name][0]),
                            lambda pid, name=name: scenes(now, pid)[name][1])
    shutil.rmtree(work, ignore_errors=True)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
