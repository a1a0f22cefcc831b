#!/usr/bin/env python3
"""Kills the game with SIGKILL at random moments of play and checks every next start.

A reference run plays a hill with the monkey, one step at a time, and reads the saved documents after
each step. Each trial copies the same starting hill, plays the same steps (the same seed gives the same
run), is killed after a random delay and is then started again. That next start must find documents that
open, each saved value as it stood after the last finished step or after the step that was cut short,
and a hill that opens with no error.
"""

import argparse
import json
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time

DOCUMENTS = ["Save1.hlf", "temp.hlf", "prefs"]
START = "2026-06-15T10:00:00"
PLAY_FROM = "2026-06-15T11:00:00"
TREE = {"Species": 1, "Birthday": "2026-06-01T09:00:00", "Scale": [1, 1, 1], "Position": [-1.5, 0.5, 0],
        "LayerValue": 1, "LeftDay": 300}


def driver(playtest, data, now, edition):
    return [playtest, "--data-dir", data, "--now", now, "--edition", edition, "--seed", "7"]


def run_script(command, lines):
    """Runs the commands to their end and gives each answer; fails on a command that failed."""
    done = subprocess.run(command, input="\n".join(lines) + "\n", capture_output=True, text=True,
                          env=dict(os.environ, TZ="UTC"), timeout=600)
    answers = [json.loads(line) for line in done.stdout.splitlines() if line.startswith("{")]
    for line, answer in zip(lines, answers):
        if not answer.get("ok"):
            raise RuntimeError(f"{line!r} failed: {answer.get('error')}\n{done.stderr[-2000:]}")
    return answers


def snapshot_lines():
    return [f"get {doc} *" for doc in DOCUMENTS]


def play_lines(steps):
    lines = ["launch", "frames 30"] + snapshot_lines()
    for _ in range(steps):
        lines += ["monkey 1"] + snapshot_lines()
    return lines


def snapshots_of(answers):
    """The saved documents before the first step and after each step, from a run's answers."""
    values = [answer.get("value") for answer in answers if "value" in answer]
    return [values[i:i + len(DOCUMENTS)] for i in range(0, len(values) - len(DOCUMENTS) + 1, len(DOCUMENTS))]


def same_or_next(found, before, after):
    """Each document, and each value in it, is as it was before the cut step or as it was after it."""
    problems = []
    for doc, got, old, new in zip(DOCUMENTS, found, before, after):
        if got in (old, new):
            continue
        if not isinstance(got, dict):
            problems.append(f"{doc} is {json.dumps(got)[:200]}")
            continue
        for key in set(got) | set(old or {}) | set(new or {}):
            value = got.get(key)
            if value != (old or {}).get(key) and value != (new or {}).get(key):
                problems.append(f"{doc} {key} is {json.dumps(value)[:200]}")
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--playtest", default="build/knoll-playtest")
    parser.add_argument("--kills", type=int, default=10)
    parser.add_argument("--steps", type=int, default=30, help="monkey steps played in each trial")
    parser.add_argument("--seed", type=int, default=1, help="seed of the moments of the kills")
    parser.add_argument("--edition", default="international")
    args = parser.parse_args()
    chance = random.Random(args.seed)
    work = tempfile.mkdtemp(prefix="knoll-kill-")
    try:
        base = os.path.join(work, "base")
        os.mkdir(base)
        run_script(driver(args.playtest, base, START, args.edition),
                   [f"put Save1.hlf all_my_trees {json.dumps([TREE])}", "enter en", "wait 5", "quit"])

        start = snapshots_of(run_script(driver(args.playtest, base, PLAY_FROM, args.edition), snapshot_lines()))[0]
        reference = os.path.join(work, "reference")
        shutil.copytree(base, reference)
        lines = play_lines(args.steps)
        began = time.monotonic()
        snapshots = snapshots_of(run_script(driver(args.playtest, reference, PLAY_FROM, args.edition), lines))
        length = time.monotonic() - began
        if len(snapshots) != args.steps + 1:
            raise RuntimeError(f"the reference run gave {len(snapshots)} snapshots, not {args.steps + 1}")

        failures, cut = 0, [0] * 3
        for trial in range(args.kills):
            data = os.path.join(work, f"trial{trial}")
            shutil.copytree(base, data)
            game = subprocess.Popen(driver(args.playtest, data, PLAY_FROM, args.edition), stdin=subprocess.PIPE,
                                    stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True,
                                    env=dict(os.environ, TZ="UTC"))
            game.stdin.write("\n".join(lines) + "\n")
            game.stdin.flush()
            time.sleep(chance.uniform(0.05, length * 1.05))
            game.send_signal(signal.SIGKILL)
            output, _ = game.communicate()
            answers = [json.loads(line) for line in output.splitlines() if line.startswith("{")]
            steps = sum(1 for line, _ in zip(lines, answers) if line == "monkey 1")
            steps = min(steps, args.steps)
            cut[0 if steps == 0 else 2 if steps == args.steps else 1] += 1

            problems = []
            try:
                found = snapshots_of(run_script(driver(args.playtest, data, PLAY_FROM, args.edition),
                                                snapshot_lines()))[0]
                # Killed before the first step, the game may still have been launching from the starting hill.
                problems = same_or_next(found, snapshots[steps], snapshots[min(steps + 1, args.steps)])
                if steps == 0 and problems:
                    problems = same_or_next(found, start, snapshots[0])
                look = run_script(driver(args.playtest, data, PLAY_FROM, args.edition),
                                  ["launch", "frames 60", "look"])[-1]
                if not look.get("running"):
                    problems.append("the next start did not run")
            except (RuntimeError, subprocess.TimeoutExpired) as error:
                problems.append(str(error))
            if problems:
                failures += 1
                print(f"trial {trial}: killed after {steps} steps: " + "; ".join(problems[:5]), flush=True)
            shutil.rmtree(data, ignore_errors=True)
        print(json.dumps({"kills": args.kills, "failures": failures, "killed_before_play": cut[0],
                          "killed_in_play": cut[1], "killed_after_play": cut[2],
                          "reference_seconds": round(length, 2)}))
        return 1 if failures else 0
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
