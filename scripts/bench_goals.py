"""Prints the speed goals from the benchmark programs' JSON output, each as its figure set
against its anchor of the same run (medians of the repetitions), and exits 1 when one is missed
or could not be measured."""
import json
import re
import sys

LARGE = 100000
MEDIUM = 10000
SHIPPED = 13  # the shipped table, the anchor of the steps in the open dialog
SHORT_NAME = 10  # a name on one line, the anchor of a long name's layout

# The steps of the record operations (BM_RecordOperations counters), in the user's order.
RECORD_STEPS = [
    ("save_new", "Save of a new name -> \"Database Addition\""),
    ("add_ok", "Add in it -> the dialog refreshed"),
    ("save_differs", "Save of changed values -> the message dialog"),
    ("change_choice", "Change in it -> \"Database Change\""),
    ("change_ok", "Change in that -> the dialog refreshed"),
    ("save_same", "Save of stored values -> the box \"already exists\""),
    ("delete", "Delete -> \"Database Deletion\""),
    ("delete_ok", "Delete in it -> the dialog refreshed"),
]


def figures(paths):
    """Median aggregates by benchmark name without its run options, and the errors reported."""
    found, errors = {}, []
    for path in paths:
        with open(path) as file:
            for run in json.load(file)["benchmarks"]:
                name = re.sub(r"/(iterations|repeats):\d+|/manual_time", "",
                              run.get("run_name", run["name"]))
                if run.get("error_occurred"):
                    errors.append(f"{name}: {run.get('error_message', 'failed')}")
                elif run.get("aggregate_name", "median") == "median":
                    found[name] = run
    return found, errors


def ms(run):
    scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[run["time_unit"]]
    return run["real_time"] * scale


def shown(value):
    return f"{value * 1e6:.0f} ns" if value < 0.01 else f"{value:.2f} ms"


class Goals:
    def __init__(self, runs):
        self.runs = runs
        self.rows = []

    def add(self, goal, value, limit, met, detail):
        self.rows.append((goal, value, limit, met, detail))

    def missing(self, goal, names):
        self.add(goal, "-", "-", False, "not measured: " + ", ".join(names))

    def have(self, goal, *names):
        absent = [name for name in names if name not in self.runs]
        if absent:
            self.missing(goal, absent)
        return not absent

    def figure(self, name, counter=None):
        run = self.runs[name]
        return ms(run) if counter is None else run[counter]

    def ratio(self, goal, measured, anchor, limit):
        if not self.have(goal, measured, anchor):
            return
        value = self.figure(measured) / self.figure(anchor)
        self.add(goal, f"{value:.2f}x", f"<= {limit}x", value <= limit,
                 f"{measured} {shown(self.figure(measured))} / {anchor} "
                 f"{shown(self.figure(anchor))}")

    def difference(self, goal, measured, anchor, limit, counter=None, extra=""):
        if not self.have(goal, measured, anchor):
            return
        value = self.figure(measured, counter) - self.figure(anchor, counter)
        self.add(goal, f"{value:+.2f} ms", f"<= +{limit} ms", value <= limit,
                 f"{shown(self.figure(measured, counter))} - "
                 f"{shown(self.figure(anchor, counter))} at {anchor.split('/')[-1]} rows{extra}")

    def reads(self, goal, name, counter, limit):
        if not self.have(goal, name):
            return
        value = self.runs[name][counter]
        self.add(goal, f"{value:.2f}", f"<= {limit}", value <= limit,
                 f"rows scanned / table rows, {name}")

    def linear(self, goal, family, anchor_rows, budget, counter=None, unit="ms"):
        """Fails when the cost per row grows by more than 2x from 10,000 to 100,000 rows.
        Cost per row at N = (cost at N - cost at the anchor) / (N - anchor rows); the
        10,000-row difference counts as at least 2.5% of the step's budget at 100,000 rows, so
        that the noise around a flat cost is not read as growth: a step flat at 10,000 rows
        fails when it grows by more than half its budget at 100,000."""
        sizes = [anchor_rows, 1000, MEDIUM, LARGE]
        names = [f"{family}/{rows}" for rows in sizes]
        if not self.have(goal, *names):
            return
        cost = {rows: self.figure(f"{family}/{rows}", counter) for rows in sizes}
        medium = max(cost[MEDIUM] - cost[anchor_rows], budget / 40) / (MEDIUM - anchor_rows)
        large = (cost[LARGE] - cost[anchor_rows]) / (LARGE - anchor_rows)
        growth = large / medium
        self.add(goal, f"{growth:.2f}x", "<= 2x", growth <= 2,
                 "per-row cost 100k / 10k; " +
                 ", ".join(f"{rows}: {cost[rows]:.2f} {unit}" for rows in sizes))

    def print(self, errors):
        for error in errors:
            print(f"benchmark error: {error}")
        width = max(len(row[0]) for row in self.rows)
        for goal, value, limit, met, detail in self.rows:
            print(f"{goal:<{width}}  {value:>11}  {limit:>12}  {'met' if met else 'MISSED':<6}  "
                  f"{detail}")
        return all(row[3] for row in self.rows) and not errors


def first_open(goals):
    empty = "BM_FirstOpen/0"
    for rows, limit in ((LARGE, 100), (MEDIUM, 20)):
        name = f"BM_FirstOpen/{rows}"
        wall = ""
        if name in goals.runs and empty in goals.runs:
            wall = (f"; wall {goals.figure(name, 'wall_ms') - goals.figure(empty, 'wall_ms'):+.2f}"
                    f" ms")
        goals.difference(f"Chemical Properties first opened, {rows:,} rows, CPU", name, empty,
                         limit, extra=wall)
    goal = f"  its added peak memory, {LARGE:,} rows, to the file"
    large = f"BM_FirstOpen/{LARGE}"
    if goals.have(goal, large, empty):
        added = goals.figure(large, "added_MB") - goals.figure(empty, "added_MB")
        file_mb = goals.figure(large, "file_MB")
        goals.add(goal, f"{added / file_mb:.2f}x", "<= 2x", added <= 2 * file_mb,
                  f"{added:+.1f} MB over the empty table ({goals.figure(large, 'added_MB'):.1f} - "
                  f"{goals.figure(empty, 'added_MB'):.1f}), file {file_mb:.2f} MB; page faults "
                  f"{goals.figure(large, 'faults'):.0f} - {goals.figure(empty, 'faults'):.0f}")


def name_box(goals):
    for family, step, goal, limit in (("BM_PickByDownArrow", "pick", "pick by the Down arrow", 2),
                                      ("BM_DropDown", "drop_down", "drop-down shown by F4", 16)):
        large = f"{family}/{LARGE}"
        reads = goals.runs.get(large, {}).get(f"{step}_reads", 0)
        goals.difference(f"{goal}, {LARGE:,} rows", large, f"{family}/{SHIPPED}", limit,
                         counter=f"{step}_ms", extra=f"; table reads {reads:.2f}")


def record_operations(goals):
    family = "BM_RecordOperations"
    for step, text in RECORD_STEPS:
        goals.difference(f"{text}, {LARGE:,} rows", f"{family}/{LARGE}", f"{family}/{SHIPPED}",
                         50, counter=f"{step}_ms")
    for step, text in RECORD_STEPS:
        goals.reads(f"  table reads: {text}", f"{family}/{LARGE}", f"{step}_reads", 1)


def name_layout(goals):
    """Fails when the cost per character of a name's layout in the confirmation grows by more
    than 2x from 1,000 to 100,000 characters, each less the layout of a short name."""
    goal = "not quadratic: a long name's lines in the confirmation"
    lengths = [SHORT_NAME, 1000, LARGE]
    names = [f"BM_ConfirmationName/{length}" for length in lengths]
    if not goals.have(goal, *names):
        return
    cost = dict(zip(lengths, map(goals.figure, names)))
    per = {length: (cost[length] - cost[SHORT_NAME]) / (length - SHORT_NAME)
           for length in lengths[1:]}
    growth = per[LARGE] / per[1000] if per[1000] > 0 else float("inf")
    goals.add(goal, f"{growth:.2f}x", "<= 2x", growth <= 2,
              "per-character cost 100k / 1k; " +
              ", ".join(f"{length:,}: {shown(cost[length])}" for length in lengths))


def nothing_quadratic(goals):
    goals.linear("not quadratic: first open, CPU", "BM_FirstOpen", 0, 100)
    large = goals.runs.get(f"BM_FirstOpen/{LARGE}", {})
    goals.linear("not quadratic: first open, added peak memory", "BM_FirstOpen", 0,
                 2 * large.get("file_MB", 0), counter="added_MB", unit="MB")
    goals.linear("not quadratic: pick", "BM_PickByDownArrow", SHIPPED, 2, counter="pick_ms")
    goals.linear("not quadratic: drop-down", "BM_DropDown", SHIPPED, 16, counter="drop_down_ms")
    for step, text in RECORD_STEPS:
        goals.linear(f"not quadratic: {step}", "BM_RecordOperations", SHIPPED, 50,
                     counter=f"{step}_ms")
    name_layout(goals)


def earlier_goals(goals):
    scan = "BM_PlainScan"
    goal = "the plain scan counted as one table read"
    if goals.have(goal, scan):
        reads = goals.runs[scan]["scan_reads"]
        goals.add(goal, f"{reads:.4f}", "0.99 to 1", 0.99 <= reads <= 1,
                  "checks the counting of table reads")
    goal = f"name list of {MEDIUM:,} rows"
    full, empty = f"BM_ChemPropOpen/{MEDIUM}", "BM_ChemPropOpen/0"
    if goals.have(goal, full, empty, scan):
        value = (goals.figure(full) - goals.figure(empty)) / goals.figure(scan)
        goals.add(goal, f"{value:.2f}x", "<= 3x", value <= 3,
                  f"(dialog opened over {MEDIUM:,} rows {shown(goals.figure(full))} - over an empty "
                  f"table {shown(goals.figure(empty))}) / {scan} {shown(goals.figure(scan))}")
    goal = "search for the last name, case ignored"
    records = "BM_RecordOperations"
    found, shipped = f"{records}/{MEDIUM}", f"{records}/{SHIPPED}"
    if goals.have(goal, found, shipped, scan):
        save, anchor = goals.figure(found, "save_same_ms"), goals.figure(shipped, "save_same_ms")
        value = (save - anchor) / goals.figure(scan)
        goals.add(goal, f"{value:.2f}x", "<= 3x", value <= 3,
                  f"(Save of stored values over {MEDIUM:,} rows {shown(save)} - over "
                  f"{SHIPPED} rows {shown(anchor)}) / {scan} {shown(goals.figure(scan))}")
    goals.ratio("diagram printed to PDF", "BM_PrintDiagram", "BM_PrintTables", 5)
    goal = "  its page"
    if goals.have(goal, "BM_PrintDiagram"):
        diagram = goals.runs["BM_PrintDiagram"]
        goals.add(goal, f"{diagram['file_kB']:.0f} kB", "<= 300 kB", diagram["file_kB"] <= 300,
                  "the PDF file of the diagram alone")
        goals.add("  its peak memory", f"+{diagram['peak_above_MB']:.1f} MB", "<= +50 MB",
                  diagram["peak_above_MB"] <= 50, "process peak above its memory before the print")
    goals.ratio("CalculateModel per call", "BM_CalculateModel", "BM_BareModel", 2)


def main():
    runs, errors = figures(sys.argv[1:])
    goals = Goals(runs)
    first_open(goals)
    name_box(goals)
    record_operations(goals)
    nothing_quadratic(goals)
    earlier_goals(goals)
    sys.exit(0 if goals.print(errors) else 1)


main()
