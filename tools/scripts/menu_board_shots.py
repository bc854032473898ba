"""One screenshot of a menu board on a chosen day, from a fresh store.

shoot() prepares a data folder with `lanewarden store set-int KEY VALUE` for
each whole number of `keys` (set-string for a text), runs the menu headless on the local date-time `now`
(`--scene GameMenu --board BOARD --now NOW`) with the script's steps, and
saves the last frame as OUT/NAME.png. It returns False (and says why on
stderr) when the store cannot be prepared, the run fails or no picture was
saved. run_all() shoots a table of screens and gives the exit code."""

import argparse
import json
import os
import shlex
import shutil
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def prepare_store(binary, data, keys):
    """Writes `keys` into the store of the data folder `data`: a dict of key
    to whole number (set-int) or text (set-string), or a list of `store`
    command lines as the stage proofs keep them. False when one fails."""
    if isinstance(keys, dict):
        commands = [["set-string" if isinstance(v, str) else "set-int", k, str(v)] for k, v in keys.items()]
    else:
        commands = [shlex.split(line) for line in keys]
    return all(subprocess.run([binary, "--data-dir", data, "store"] + c, stdout=subprocess.DEVNULL).returncode == 0
               for c in commands)


def shoot(binary, out, work, name, board, keys, script, now):
    data = os.path.join(work, name)
    if not prepare_store(binary, data, keys):
        print("%s: the store could not be prepared" % name, file=sys.stderr)
        return False
    script_file = os.path.join(work, name + ".script")
    with open(script_file, "w") as f:
        f.write("".join(json.dumps(step) + "\n" for step in script))
    picture = os.path.join(out, name + ".png")
    if os.path.exists(picture):
        os.remove(picture)
    run = subprocess.run([binary, "--headless", "--seed", "1", "--data-dir", data, "--scene", "GameMenu",
                          "--board", board, "--now", now, "--script", script_file, "--screenshot", picture],
                         stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    if run.returncode != 0 or not os.path.exists(picture):
        print("%s failed (exit %d)\n%s" % (name, run.returncode, run.stderr[-2000:]), file=sys.stderr)
        return False
    print(picture)
    return True


def run_all(description, default_out, screens, now):
    """screens: name -> (board, keys, script)."""
    ap = argparse.ArgumentParser(description=description)
    ap.add_argument("--build", default=os.path.join(ROOT, "build"))
    ap.add_argument("--out", default=os.path.join(ROOT, "build", default_out))
    args = ap.parse_args()
    binary = os.path.join(args.build, "lanewarden")
    os.makedirs(args.out, exist_ok=True)
    work = tempfile.mkdtemp(prefix=default_out + "-")
    failed = False
    for name, (board, keys, script) in screens.items():
        failed |= not shoot(binary, args.out, work, name, board, keys, script, now)
    shutil.rmtree(work, ignore_errors=True)
    return 1 if failed else 0
