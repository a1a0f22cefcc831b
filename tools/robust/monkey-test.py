#!/usr/bin/env python3
"""Lets the monkey play over several seeds, seasons and both editions, with the bundled server going down,
coming back and turning slow, and fails on any error the driver or a sanitizer reports.

Run it with the playtest of the sanitize build to play under AddressSanitizer and UBSan.
"""

import argparse
import concurrent.futures
import json
import os
import subprocess
import sys
import tempfile
import time

# Each run: a seed, the device's start and an edition; the four seasons, day and night.
RUNS = [
    (11, "2026-03-21T09:00:00", "international", "en"),
    (12, "2026-06-15T22:30:00", "china", "cn"),
    (13, "2026-09-23T16:00:00", "international", "ja"),
    (14, "2026-12-25T07:45:00", "china", "cnt"),
    (15, "2027-02-10T12:00:00", "international", "en"),
    (16, "2026-07-30T03:00:00", "china", "cn"),
]
SUPPRESSIONS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "lsan.supp")
SANITIZER_WORDS = ["ERROR: AddressSanitizer", "runtime error:", "ERROR: LeakSanitizer"]


def play(playtest, seed, now, edition, language, steps, chunk):
    """Plays `steps` monkey steps in chunks, so that a failure names where it happened."""
    lines = [f"enter {language}"]
    for done in range(0, steps, chunk):
        lines.append(f"monkey {min(chunk, steps - done)} servers")
    lines += ["server up", "monkey 20"]
    with tempfile.TemporaryDirectory(prefix="knoll-monkey-") as data:
        began = time.monotonic()
        run = subprocess.run([playtest, "--data-dir", data, "--now", now, "--edition", edition, "--seed", str(seed)],
                             input="\n".join(lines) + "\n", capture_output=True, text=True,
                             env=dict(os.environ, TZ="UTC", LSAN_OPTIONS=f"suppressions={SUPPRESSIONS}"))
        seconds = time.monotonic() - began
    answers = [json.loads(line) for line in run.stdout.splitlines() if line.startswith("{")]
    problems = [f"{line}: {answer.get('error')}" for line, answer in zip(lines, answers) if not answer.get("ok")]
    if len(answers) < len(lines):
        problems.append(f"the driver stopped after {len(answers)} of {len(lines)} commands (status {run.returncode})")
    for word in SANITIZER_WORDS:
        at = run.stderr.find(word)
        if at >= 0:
            problems.append(run.stderr[max(0, at - 200):at + 3000])
    return problems, seconds


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--playtest", default="build/knoll-playtest")
    parser.add_argument("--steps", type=int, default=500, help="monkey steps in each run")
    parser.add_argument("--runs", type=int, default=len(RUNS), help="how many of the runs to play")
    parser.add_argument("--chunk", type=int, default=250)
    parser.add_argument("--jobs", type=int, default=1, help="runs played side by side")
    args = parser.parse_args()
    failures = 0
    total = 0.0
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        played = [(run, pool.submit(play, args.playtest, *run, args.steps, args.chunk)) for run in RUNS[:args.runs]]
    for (seed, now, edition, _), future in played:
        problems, seconds = future.result()
        total += seconds
        print(f"seed {seed} {now} {edition}: {args.steps} steps in {seconds:.0f} s: "
              f"{'ok' if not problems else 'FAILED'}", flush=True)
        for problem in problems:
            print("  " + problem, flush=True)
        failures += bool(problems)
    print(json.dumps({"runs": args.runs, "steps": args.runs * args.steps, "failures": failures,
                      "seconds": round(total)}))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
