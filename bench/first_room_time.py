#!/usr/bin/env python3
"""Times a fresh start of the game to its first room.

Starts the game headless on a new data folder, reads its console lines as
they come and prints the milliseconds from launch to the line
"level loaded: Room A1" (median and range over --runs), and the wall time
of a run of --frames 1.

    python3 bench/first_room_time.py [--game build/bin/deskbound] [--fps 60] [--runs 5]
"""

import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

LOADED = "level loaded: Room A1"


def to_first_room(game, fps):
    data = tempfile.mkdtemp(prefix="first-room-")
    try:
        start = time.monotonic()
        proc = subprocess.Popen([game, "--headless", "--fps", str(fps), "--frames", "120", "--data", data,
                                 "--verbose"], stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        loaded = None
        for line in proc.stderr:
            if loaded is None and LOADED in line:
                loaded = (time.monotonic() - start) * 1000.0
                proc.terminate()
        proc.wait()
        return loaded
    finally:
        shutil.rmtree(data, ignore_errors=True)


def one_frame(game):
    data = tempfile.mkdtemp(prefix="first-room-")
    try:
        start = time.monotonic()
        subprocess.run([game, "--headless", "--frames", "1", "--data", data], stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, check=False)
        return (time.monotonic() - start) * 1000.0
    finally:
        shutil.rmtree(data, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--game", default=os.path.join("build", "bin", "deskbound"))
    parser.add_argument("--fps", type=float, default=60)
    parser.add_argument("--runs", type=int, default=5)
    args = parser.parse_args()

    loads = [to_first_room(args.game, args.fps) for _ in range(args.runs)]
    if any(t is None for t in loads):
        print("the game never logged \"" + LOADED + "\"", file=sys.stderr)
        return 1
    frames = [one_frame(args.game) for _ in range(args.runs)]
    print(f"launch to \"{LOADED}\" at --fps {args.fps:g}: median {statistics.median(loads):.0f} ms "
          f"(min {min(loads):.0f}, max {max(loads):.0f}) over {args.runs} runs")
    print(f"--frames 1 wall: median {statistics.median(frames):.0f} ms "
          f"(min {min(frames):.0f}, max {max(frames):.0f}) over {args.runs} runs")
    return 0


if __name__ == "__main__":
    sys.exit(main())
