#!/usr/bin/env python3
"""Damages each file of a played hill's data folder in turn and checks the next two starts.

Each file is cut short, scrambled and removed, one at a time, on a fresh copy of the same folder. The next
start must run with no error and either say what happened or carry on, the start after it must open the
hill, and every other document must still hold every value it held, with the same trees.
"""

import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile

START = "2026-06-15T10:00:00"
NEXT_DAY = "2026-06-16T11:00:00"
WAYS = ["cut", "scramble", "remove"]
TREE = {"Species": 1, "Birthday": "2026-06-01T09:00:00", "Scale": [1, 1, 1], "Position": [-1.5, 0.5, 0],
        "LayerValue": 1, "LeftDay": 300}
# What the game says when it finds a damaged document and puts its backup back at the next start.
NOTICE_WORDS = ["damaged", "損壞", "损坏", "壊れ"]


def run(playtest, data, now, edition, lines):
    done = subprocess.run([playtest, "--data-dir", data, "--now", now, "--edition", edition],
                          input="\n".join(lines) + "\n", capture_output=True, text=True,
                          env=dict(os.environ, TZ="UTC"), timeout=900)
    answers = [json.loads(line) for line in done.stdout.splitlines() if line.startswith("{")]
    return list(zip(lines, answers)), done.stderr


def documents(data):
    """The data folder's files, by their place in it; the bundled server's own folder is not the game's."""
    found = []
    for folder, subfolders, files in os.walk(data):
        subfolders[:] = [name for name in subfolders if os.path.relpath(os.path.join(folder, name), data) != "server"]
        found += [os.path.relpath(os.path.join(folder, name), data) for name in files]
    return sorted(found)


def contents(playtest, data, edition, files):
    """Every value of each sealed document, and the lines of each plain file."""
    sealed = [name for name in files if name.endswith(".hlf") or name.endswith(".bac")]
    answers, _ = run(playtest, data, NEXT_DAY, edition, [f"get {name} *" for name in sealed])
    held = {name: answer.get("value") for (_, answer), name in zip(answers, sealed)}
    for name in files:
        if name not in held:
            with open(os.path.join(data, name), "rb") as plain:
                held[name] = plain.read().decode("utf-8", "replace").splitlines()
    return held


def lost(before, after):
    """What of `before` is missing from `after`: keys of documents, lines of plain files, trees."""
    missing = []
    for name, old in before.items():
        new = after.get(name)
        if isinstance(old, dict):
            if not isinstance(new, dict):
                missing.append(f"{name} does not open")
                continue
            missing += [f"{name} lost {key}" for key in old if key not in new]
            if old.get("all_my_trees") != new.get("all_my_trees") and "all_my_trees" in old:
                missing.append(f"{name} changed its trees")
        elif isinstance(old, list):
            missing += [f"{name} lost the line {line[:60]!r}" for line in old if line not in (new or [])]
    return missing


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--playtest", default="build/knoll-playtest")
    parser.add_argument("--edition", default="international")
    parser.add_argument("--files", nargs="*", help="only these files of the data folder")
    args = parser.parse_args()
    work = tempfile.mkdtemp(prefix="knoll-spoil-")
    try:
        # A hill played over two days, so that it has its backup, letters and preferences.
        base = os.path.join(work, "base")
        os.mkdir(base)
        answers, log = run(args.playtest, base, START, args.edition,
                           [f"put Save1.hlf all_my_trees {json.dumps([TREE])}", "enter en", "monkey 150", "quit",
                            "skip 90000", "enter en", "wait 600", "monkey 150", "quit"])
        if len(answers) < 9 or not all(answer.get("ok") for _, answer in answers):
            raise SystemExit(f"the hill could not be played: {answers}\n{log[-2000:]}")
        files = args.files or documents(base)

        results, failures = [], 0
        # What two starts of an undamaged copy change by themselves is no loss.
        usual = set(trial_lost(args, base, work, files, None, None)[2])
        for name in files:
            for way in WAYS:
                first, second, problems = trial_lost(args, base, work, files, name, way)
                problems = [problem for problem in problems if problem not in usual]
                seen = first[3][1] if len(first) > 3 else {}
                if any(word in " ".join(seen.get("texts", [])) for word in NOTICE_WORDS):
                    outcome = "told"
                elif not seen.get("running", True):
                    outcome = "closed"
                else:
                    outcome = "carried on"
                trees = second[2][1].get("count") if len(second) > 2 else None
                if trees != 1:
                    problems.append(f"the hill has {trees} trees, not its one")
                results.append({"file": name, "how": way, "outcome": outcome, "trees": trees, "problems": problems})
                if problems:
                    failures += 1
                    print(f"{name} {way}: " + "; ".join(problems[:6]), flush=True)
        for result in results:
            print(f"{result['file']:24} {result['how']:9} {result['outcome']:11} trees at the next start: "
                  f"{result['trees']}  {'ok' if not result['problems'] else 'FAILED'}")
        print(json.dumps({"files": len(files), "trials": len(results), "failures": failures}))
        return 1 if failures else 0
    finally:
        shutil.rmtree(work, ignore_errors=True)


def trial_lost(args, base, work, files, name, way):
    """Two starts after damaging one file (none when `name` is None): their answers and what was lost."""
    data = os.path.join(work, "trial")
    shutil.rmtree(data, ignore_errors=True)
    shutil.copytree(base, data)
    others = [other for other in files if other != name]
    before = contents(args.playtest, data, args.edition, others)
    spoil = [f"spoil {name} {way}"] if name else ["look"]
    first, log1 = run(args.playtest, data, NEXT_DAY, args.edition, spoil + ["launch", "wait 3", "look"])
    second, log2 = run(args.playtest, data, NEXT_DAY, args.edition,
                       ["enter en", "wait 3", "count TreeSelf", "look", "quit"])
    after = contents(args.playtest, data, args.edition, others)
    problems = [f"{line}: {answer.get('error')}" for line, answer in first + second if not answer.get("ok")]
    if len(first) < 4 or len(second) < 5:
        problems.append("a start did not answer every command: " + (log1 + log2)[-1500:])
    return first, second, problems + lost(before, after)


if __name__ == "__main__":
    sys.exit(main())
