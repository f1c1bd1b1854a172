"""Runs the real program on the X display of the caller (scripts/measure-under-x starts a virtual
one), drives it by real key events through the chemical step over tables of several sizes, and
prints what each step cost the program's process: its CPU time from the key until the step's
window is up and the program has gone quiet, medians of several runs; for the first opening of
Chemical Properties also the memory added at the peak and the page faults.

The CPU time is read from the process's CPU clock, the clock that clock_getcpuclockid gives for
its pid: every thread, ended ones included, in nanoseconds. utime + stime of /proc/PID/stat are
the same time in clock ticks and are printed as a second table."""
import argparse
import os
import random
import shutil
import sqlite3
import statistics
import subprocess
import sys
import tempfile
import time

EMPTY = 0
SIZES = [13, 10000, 100000]
TICK_MS = 1000 / os.sysconf("SC_CLK_TCK")
NEW_NAME = "Measured Chemical"
STEPS = [
    ("open", "Chemical Properties, first open in a new process, over the same dialog with an "
             "empty table"),
    ("pick", "one pick (Down arrow in the name box)"),
    ("drop_down", "F4 -> drop-down shown"),
    ("add_ok", "Add: OK in the confirmation dialog -> dialog refreshed"),
    ("save", "Save -> confirmation dialog"),
]


class Failed(Exception):
    pass


class Program:
    """The program's process as /proc shows it."""

    def __init__(self, folder):
        env = dict(os.environ)
        env.pop("QT_QPA_PLATFORM", None)
        self.process = subprocess.Popen([os.path.join(folder, "quellbed")], cwd=folder, env=env,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.proc = f"/proc/{self.process.pid}"
        # Linux numbers the CPU clock of a process after its pid (CPUCLOCK_SCHED of the
        # process, as clock_getcpuclockid returns it).
        self.clock = ((~self.process.pid) << 3) | 2

    def cpu(self):
        """(the CPU clock in ms, utime + stime in ms)."""
        return (time.clock_gettime_ns(self.clock) / 1e6,
                (self.stat(14) + self.stat(15)) * TICK_MS)

    def stat(self, field):
        """A numeric field of /proc/PID/stat by its number in proc(5) (utime is 14)."""
        with open(f"{self.proc}/stat") as file:
            text = file.read()
        # The fields after the command name in parentheses start with field 3.
        return int(text[text.rindex(")") + 2:].split()[field - 3])

    def faults(self):
        return self.stat(10) + self.stat(12)  # minor and major

    def status_kb(self, key):
        with open(f"{self.proc}/status") as file:
            for line in file:
                if line.startswith(key + ":"):
                    return int(line.split()[1])
        raise Failed(f"no {key} in {self.proc}/status")

    def reset_peak(self):
        with open(f"{self.proc}/clear_refs", "w") as file:
            file.write("5")

    def end(self):
        self.process.kill()
        self.process.wait()

    def settle(self, quiet_s=0.25, threshold_ms=0.5, limit_s=120):
        """Waits until the program has gone quiet: its CPU time grows by less than threshold_ms
        in quiet_s. Returns the CPU times of the start of that quiet time."""
        samples = []
        start = time.monotonic()
        while time.monotonic() - start < limit_s:
            now = time.monotonic()
            latest = self.cpu()
            samples.append((now, latest))
            earlier = [cpu for when, cpu in samples if now - when >= quiet_s]
            if earlier and latest[0] - earlier[-1][0] < threshold_ms:
                return earlier[-1]
            samples = [sample for sample in samples if now - sample[0] < 2 * quiet_s]
            time.sleep(0.02)
        raise Failed("the program did not go quiet")


def xdotool(*arguments):
    return subprocess.run(["xdotool", *arguments], capture_output=True, text=True).stdout


def windows():
    """The program's visible windows."""
    return xdotool("search", "--onlyvisible", "--class", "quellbed").split()


def wait_for_windows(count, limit_s=120):
    start = time.monotonic()
    while time.monotonic() - start < limit_s:
        if len(windows()) == count:
            return
        time.sleep(0.01)
    raise Failed(f"expected {count} windows, found {len(windows())}")


def keys(*names):
    xdotool("key", "--delay", "60", *names)


def measured(program, press, windows_after):
    """The CPU time (both readings) that the keys cost until the windows are as expected and
    the program is quiet again."""
    before = program.cpu()
    press()
    wait_for_windows(windows_after)
    after = program.settle()
    return after[0] - before[0], after[1] - before[1]


def run_once(folder, database, rows):
    """One run of the program over the table; the figures of each step."""
    shutil.copyfile(database, os.path.join(folder, "DataFile", "dbChem_Qubd.db"))
    program = Program(folder)
    figures = {}
    try:
        # The splash window goes, the main window stays with the focus on Simulation ID.
        start = time.monotonic()
        while not (len(windows()) == 1 and xdotool("search", "--onlyvisible", "--name",
                                                    "^Quellbed$").split()):
            if time.monotonic() - start > 60:
                raise Failed("the main window did not come up")
            time.sleep(0.05)
        program.settle()
        keys("Return")  # Simulation ID
        wait_for_windows(2)
        program.settle()
        keys("Return")  # its OK; the focus moves to Chemical Properties
        wait_for_windows(1)
        program.settle()

        program.reset_peak()
        rss = program.status_kb("VmRSS")
        faults = program.faults()
        figures["open"] = measured(program, lambda: keys("Return"), 2)
        figures["open_added_kB"] = program.status_kb("VmHWM") - rss
        figures["open_faults"] = program.faults() - faults
        if rows == EMPTY:
            return figures

        keys("Tab", "Tab", "Tab", "Tab")  # from OK to the name box
        program.settle()
        figures["drop_down"] = measured(program, lambda: keys("F4"), 3)
        keys("Escape")
        wait_for_windows(2)
        program.settle()
        figures["pick"] = measured(program, lambda: keys("Down"), 2)

        keys("ctrl+a")
        xdotool("type", "--delay", "30", NEW_NAME)
        keys(*["Tab"] * 8)  # through the seven value boxes to Save
        program.settle()
        figures["save"] = measured(program, lambda: keys("Return"), 3)
        figures["add_ok"] = measured(program, lambda: keys("Return"), 2)
    finally:
        program.end()
    with sqlite3.connect(os.path.join(folder, "DataFile", "dbChem_Qubd.db")) as db:
        stored = db.execute("SELECT count(*), sum(ChemName = ?) FROM Chemicals",
                            (NEW_NAME,)).fetchone()
    if stored != (rows + 1, 1):
        raise Failed(f"the new chemical was not added to the table of {rows} rows: {stored}")
    return figures


def program_folder(build_bin, work, rows):
    """A copy of the program with its data folders, for one size of table."""
    folder = os.path.join(work, f"bin{rows}")
    os.makedirs(folder)
    shutil.copy2(os.path.join(build_bin, "quellbed"), folder)
    for data in ("DataFile", "HelpFile", "Images"):
        shutil.copytree(os.path.join(build_bin, data), os.path.join(folder, data))
    return folder


def median(values):
    return statistics.median(values) if values else float("nan")


def table(results, reading, title):
    empty = results[EMPTY]
    base_cpu = median([run["open"][reading] for run in empty])
    base_kb = median([run["open_added_kB"] for run in empty])
    lines = [title, "",
             "| step | " + " | ".join(f"{rows:,} rows" for rows in SIZES) + " |",
             "|---" * (len(SIZES) + 1) + "|"]
    for step, text in STEPS:
        cells = []
        for rows in SIZES:
            runs = results[rows]
            cpu = median([run[step][reading] for run in runs])
            if step == "open":
                added = (median([run["open_added_kB"] for run in runs]) - base_kb) / 1024
                faults = median([run["open_faults"] for run in runs])
                cells.append(f"{cpu - base_cpu:+.1f} ms, {added:+.1f} MB, "
                             f"{faults / 1000:.1f}k page faults")
            else:
                cells.append(f"{cpu:.1f} ms")
        lines.append(f"| {text} | " + " | ".join(cells) + " |")
    lines.append("")
    lines.append(f"Empty table, first open: {base_cpu:.1f} ms CPU, {base_kb / 1024:.1f} MB added "
                 f"at the peak, {median([run['open_faults'] for run in empty]) / 1000:.1f}k page "
                 f"faults; first-open cells are CPU and added peak memory over these, and the "
                 f"opening's own page faults.")
    return "\n".join(lines)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--bin", required=True, help="the build's bin folder")
    parser.add_argument("--runs", type=int, default=5, help="runs of each size (default 5)")
    args = parser.parse_args()

    work = tempfile.mkdtemp(prefix="measure-under-x.")
    window_manager = subprocess.Popen(["openbox"], stdout=subprocess.DEVNULL,
                                      stderr=subprocess.DEVNULL)
    try:
        time.sleep(0.5)
        tables, folders = {}, {}
        for rows in [EMPTY, *SIZES]:
            tables[rows] = os.path.join(work, f"chem{rows}.db")
            subprocess.run([os.path.join(args.bin, "bench_make_table"), tables[rows], str(rows)],
                           check=True)
            folders[rows] = program_folder(args.bin, work, rows)
        results = {rows: [] for rows in tables}
        order = list(tables)
        for run in range(args.runs):
            random.shuffle(order)  # the sizes take turns, in a new order each round
            for rows in order:
                print(f"run {run + 1}/{args.runs}: {rows:,} rows", file=sys.stderr, flush=True)
                results[rows].append(run_once(folders[rows], tables[rows], rows))
        print(table(results, 0, f"CPU time of the process, medians of {args.runs} runs:"))
        print()
        print(table(results, 1, "The same as utime + stime of /proc/PID/stat (clock ticks of "
                                f"{TICK_MS:.0f} ms):"))
    except Failed as failure:
        print(f"measure-under-x: {failure}", file=sys.stderr)
        return 1
    finally:
        window_manager.kill()
        window_manager.wait()
        shutil.rmtree(work, ignore_errors=True)
    return 0


sys.exit(main())
