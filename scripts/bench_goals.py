"""Prints the speed goals from the benchmark programs' JSON output, each as its figure set
against its anchor of the same run (medians of the repetitions), and exits 1 when one is missed."""
import json
import sys


def medians(paths):
    found = {}
    for path in paths:
        with open(path) as file:
            for run in json.load(file)["benchmarks"]:
                if run.get("aggregate_name", "median") == "median":
                    name = run["run_name"] if "run_name" in run else run["name"]
                    found[name.removesuffix("/manual_time")] = run
    return found


def seconds(run):
    scale = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}[run["time_unit"]]
    return run["real_time"] * scale


def shown(time):
    return f"{time * 1e9:.0f} ns" if time < 1e-5 else f"{time * 1e3:.2f} ms"


def main():
    runs = medians(sys.argv[1:])
    rows = []

    def ratio(goal, measured, anchor, limit):
        value = seconds(runs[measured]) / seconds(runs[anchor])
        rows.append((goal, f"{value:.2f}x", f"<= {limit}x", value <= limit,
                     f"{measured} {shown(seconds(runs[measured]))} / "
                     f"{anchor} {shown(seconds(runs[anchor]))}"))

    ratio("name list of 10,000 rows", "BM_NameList", "BM_PlainScan", 3)
    ratio("search for the last name, case ignored", "BM_FindLastName", "BM_PlainScan", 3)
    full = seconds(runs["BM_ChemPropOpen10000Rows"])
    empty = seconds(runs["BM_ChemPropOpenEmptyTable"])
    extra = (full - empty) * 1e3
    rows.append(("Chemical Properties opened with 10,000 rows", f"+{extra:.1f} ms", "<= +50 ms",
                 extra <= 50, f"BM_ChemPropOpen10000Rows {shown(full)} - "
                 f"BM_ChemPropOpenEmptyTable {shown(empty)}"))
    ratio("diagram printed to PDF", "BM_PrintDiagram", "BM_PrintTables", 5)
    diagram = runs["BM_PrintDiagram"]
    rows.append(("  its page", f"{diagram['file_kB']:.0f} kB", "<= 300 kB",
                 diagram["file_kB"] <= 300, "the PDF file of the diagram alone"))
    rows.append(("  its peak memory", f"+{diagram['peak_above_MB']:.1f} MB", "<= +50 MB",
                 diagram["peak_above_MB"] <= 50, "process peak above its memory before the print"))
    ratio("CalculateModel per call", "BM_CalculateModel", "BM_BareModel", 2)

    width = max(len(row[0]) for row in rows)
    for goal, value, limit, met, detail in rows:
        print(f"{goal:<{width}}  {value:>10}  {limit:>10}  {'met' if met else 'MISSED':<6}  {detail}")
    sys.exit(0 if all(row[3] for row in rows) else 1)


main()
