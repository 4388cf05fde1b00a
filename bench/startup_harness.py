#!/usr/bin/env python3
"""Start-up, memory and idle figures of the app at its home screen.

Starts the app N times on a private Xvfb display with the software scene graph and reads
the line it prints at its first frame (QURAN_REPORT_STARTUP=1). For every run it then
waits for the home screen to settle and records the resident memory and the CPU time the
process uses while nobody touches it. The first run starts from an empty profile (it
copies the shipped databases); the others reuse that profile, as a returning reader does.

    bench/startup_harness.py [--runs 7] [--app build/bin/quran-reader] [--size 1100x760]
"""
import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
CLOCK_TICKS = os.sysconf("SC_CLK_TCK")


def start_xvfb(size):
    read_fd, write_fd = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_fd), "-screen", "0", size + "x24", "-nolisten", "tcp"],
                            pass_fds=(write_fd,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_fd)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read_fd, 16)
        if not chunk:
            sys.exit("Xvfb did not start")
        number += chunk
    os.close(read_fd)
    return xvfb, ":" + number.decode().strip()


def rss_mb(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024
    return float("nan")


def cpu_ms(pid):
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) * 1000 / CLOCK_TICKS  # utime + stime


def run_once(app, display, profile, settle, idle):
    env = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb", QT_QUICK_BACKEND="software",
               QURAN_REPORT_STARTUP="1")
    spawned = time.time() * 1000
    proc = subprocess.Popen([app, "-p", profile], env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    try:
        line = ""
        while not line.startswith("startup:"):
            line = proc.stdout.readline()
            if not line:
                raise RuntimeError("the app ended before its first frame")
        # startup: first frame N ms after process start (epoch E ms)
        words = line.split()
        since_start = int(words[3])
        since_spawn = int(words[-2]) - spawned
        time.sleep(settle)
        rss = rss_mb(proc.pid)
        before = cpu_ms(proc.pid)
        time.sleep(idle)
        idle_cpu = cpu_ms(proc.pid) - before
        return since_start, since_spawn, rss, idle_cpu
    finally:
        proc.terminate()
        proc.wait(10)


def summary(values):
    return f"median {statistics.median(values):7.1f}  min {min(values):7.1f}  max {max(values):7.1f}"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    build = os.environ.get("QURAN_BUILD_DIR", os.path.join(HERE, "..", "build"))
    parser.add_argument("--app", default=os.path.join(build, "bin", "quran-reader"))
    parser.add_argument("--runs", type=int, default=7)
    parser.add_argument("--size", default="1100x760")
    parser.add_argument("--settle", type=float, default=2.0, help="seconds before memory is read")
    parser.add_argument("--idle", type=float, default=3.0, help="seconds of idle CPU measured")
    args = parser.parse_args()

    xvfb, display = start_xvfb(args.size)
    try:
        with tempfile.TemporaryDirectory() as profile:
            runs = []
            for i in range(args.runs + 1):
                result = run_once(args.app, display, profile, args.settle, args.idle)
                label = "first start (empty profile)" if i == 0 else f"run {i}"
                print(f"{label:28} first frame {result[0]:4d} ms after process start, {result[1]:6.0f} ms after "
                      f"spawn; RSS {result[2]:6.1f} MB; idle CPU {result[3]:5.0f} ms in {args.idle:.0f} s")
                if i > 0:
                    runs.append(result)
    finally:
        xvfb.terminate()
    print()
    print(f"first frame after process start (ms): {summary([r[0] for r in runs])}")
    print(f"first frame after spawn (ms):         {summary([r[1] for r in runs])}")
    print(f"resident memory at home (MB):         {summary([r[2] for r in runs])}")
    print(f"CPU while idle (ms per {args.idle:.0f} s):          {summary([r[3] for r in runs])}")


if __name__ == "__main__":
    main()
