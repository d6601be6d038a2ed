"""Prints the benchmark table from the results folder that scripts/bench.sh fills."""
import json
import os
import re
import sys

results = sys.argv[1]


def fastest(path):
    """{(name, moves, variant): nanoseconds per move}, the fastest repetition of each."""
    with open(path) as f:
        data = json.load(f)
    out = {}
    for b in data["benchmarks"]:
        if b.get("run_type") != "iteration":
            continue
        parts = b["run_name"].split("/")
        moves = int(parts[1])
        variant = {"1": "cjk", "2": "notation"}.get(parts[2] if len(parts) > 2 else "0", "ascii")
        unit = {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}[b["time_unit"]]
        key = (parts[0], moves, variant)
        out[key] = min(out.get(key, float("inf")), b["real_time"] * unit / moves)
    return out


calc = fastest(os.path.join(results, "calc.json"))
names = ["BM_EngineFloor", "BM_InvertSequence", "BM_BuildListing",
         "BM_ReorientSequence<Turn::By90>", "BM_ReorientSequence<Turn::By180>",
         "BM_ReorientSequence<Turn::By270>"]
short = {n: re.sub(r"BM_|Turn::By", "", n) for n in names}

print("ns per move (fastest of 10 repetitions), and the ratio to the engine floor at the same size")
print(f"{'moves':>9} {'text':>5} " + " ".join(f"{short[n]:>22}" for n in names))
for variant in ("ascii", "cjk"):
    for moves in (10, 1000, 100000, 1000000):
        floor = calc.get(("BM_EngineFloor", moves, variant))
        if floor is None:
            continue
        cells = []
        for n in names:
            t = calc[(n, moves, variant)]
            cells.append(f"{t:9.1f} ns {t / floor:6.2f}x")
        print(f"{moves:>9} {variant:>5} " + " ".join(f"{c:>22}" for c in cells))

print()
print("linearity: ns per move at 1,000,000 moves / ns per move at 1,000 moves")
for n in names:
    print(f"  {short[n]:<22} {calc[(n, 1000000, 'ascii')] / calc[(n, 1000, 'ascii')]:.2f}")

print()
print("full notation: the full listing against the plain one, same text in full notation")
for moves in (10, 1000, 100000, 1000000):
    full = calc[("BM_FullListing", moves, "notation")]
    plain = calc[("BM_BuildListing", moves, "notation")]
    print(f"  {moves:>9} moves: full {full:8.1f} ns/move, plain {plain:8.1f} ns/move, "
          f"ratio {full / plain:.2f}x")
print(f"  linearity (1,000,000 / 1,000): "
      f"{calc[('BM_FullListing', 1000000, 'notation')] / calc[('BM_FullListing', 1000, 'notation')]:.2f}")

window = fastest(os.path.join(results, "window.json"))
print()
print("window on a virtual X display: refresh alone (Edit1Change), and a paste or a keystroke")
print("listed and painted; BuildListing is the calculator alone in the same run")
for moves in (1000, 100000, 1000000):
    def ms(name):
        return window[(name, moves, "ascii")] * moves / 1e6
    print(f"  {moves:>9} moves: refresh {ms('BM_Edit1Change'):8.2f} ms, "
          f"paste {ms('BM_PasteAndPaint'):8.2f} ms, keystroke {ms('BM_KeystrokeAndPaint'):8.2f} ms, "
          f"BuildListing {ms('BM_BuildListing'):8.2f} ms")
for name in ("BM_PasteAndPaint", "BM_KeystrokeAndPaint"):
    ratio = (window[(name, 1000000, "ascii")] * 1000000) / (window[(name, 100000, "ascii")] * 100000)
    print(f"  {name[3:]}: 1,000,000 moves cost {ratio:.1f}x 100,000 moves")
print("  a keystroke in Edit1 alone, painted, without the listing: " + ", ".join(
    f"{window[('BM_Edit1KeystrokeAlone', moves, 'ascii')] * moves / 1e6:.2f} ms"
    for moves in (1000, 100000, 1000000)) + " at 1,000 / 100,000 / 1,000,000 moves")
with open(os.path.join(results, "window-memory.json")) as f:
    growth = next(b["resident_growth_MB"] for b in json.load(f)["benchmarks"]
                  if "resident_growth_MB" in b)
print(f"  twelve pastes over 1,000,000 moves in Edit1 leave {growth:.0f} MB more in use")


def time_v(name):
    text = open(os.path.join(results, name + ".time")).read()
    wall = re.search(r"Elapsed \(wall clock\) time.*: (.*)", text).group(1)
    rss = int(re.search(r"Maximum resident set size \(kbytes\): (\d+)", text).group(1))
    parts = [float(p) for p in wall.split(":")]
    seconds = sum(p * 60 ** i for i, p in enumerate(reversed(parts)))
    return seconds, rss * 1024


print()
print("seqshift-cli as a whole process")
line_bytes = os.path.getsize(os.path.join(results, "one-line.txt"))
for name in ("one-line", "million-lines", "ten-thousand-lines"):
    seconds, peak = time_v(name)
    size = os.path.getsize(os.path.join(results, name + ".txt"))
    print(f"  {name:<20} input {size / 1e6:7.2f} MB  wall {seconds:6.2f} s  peak {peak / 1e6:7.1f} MB")
seconds, peak = time_v("one-line")
print(f"  one 1,000,000-move line: peak memory {peak / line_bytes:.1f}x the line's size")
flat = time_v("million-lines")[1] / time_v("ten-thousand-lines")[1]
print(f"  1,000,000 lines against 10,000 lines: peak memory {flat:.2f}x")
if os.path.exists(os.path.join(results, "baseline-commit")):
    commit = open(os.path.join(results, "baseline-commit")).read().strip()
    base = min(time_v(f"baseline-{run}")[0] for run in (1, 2, 3))
    now = min(time_v(f"current-{run}")[0] for run in (1, 2, 3))
    print(f"  1,000,000 short lines, fastest of 3 in turn: {commit} {base:.2f} s, "
          f"now {now:.2f} s, {base / now:.2f}x as fast")

print()
print("seqshift-cli --notation=full on one line in full notation")
per_move = {}
for name, moves in (("notation-100k", 100000), ("notation-1m", 1000000)):
    seconds, peak = time_v(name)
    per_move[moves] = seconds / moves
    print(f"  {moves:>9} moves: wall {seconds:6.2f} s, {seconds / moves * 1e9:7.1f} ns/move, "
          f"peak {peak / 1e6:7.1f} MB")
print(f"  time per move at 1,000,000 moves / at 100,000: {per_move[1000000] / per_move[100000]:.2f}")

print()
print("seqshift-cli on 10,000 short algorithms, fastest of 5")


def fastest_seconds(name):
    return min(float(line) for line in open(os.path.join(results, name + ".seconds")))


full = fastest_seconds("algorithms-full")
sheet = fastest_seconds("algorithms-sheet")
largest = 0
with open(os.path.join(results, "algorithms-pictures.html"), "rb") as pictures:
    for line in pictures:
        end = line.find(b"</svg>")
        if end >= 0:
            largest = max(largest, end + len(b"</svg>"))
print(f"  --notation=full {full:.3f} s, --diagrams --page {sheet:.3f} s: {sheet / full:.1f}x; "
      f"largest picture {largest} bytes")
staged = fastest_seconds("algorithms-staged-sheet")
print(f"  --diagrams --page --stage=oll {staged:.3f} s: {staged / sheet:.2f}x the unstaged sheet")
cases = fastest_seconds("algorithms-cases-sheet")
print(f"  --diagrams --page --layout=cases {cases:.3f} s: {cases / sheet:.2f}x the lines sheet")
for held in ("grouped", "cases", "export"):
    with open(os.path.join(results, f"held-{held}.time")) as f:
        peak = int(re.search(r"Maximum resident set size \(kbytes\): (\d+)", f.read()).group(1))
    what = "--export" if held == "export" else f"--page --layout={held}"
    print(f"  {what} on 100,000 algorithms: {peak / 1024:.0f} MB at most")
if os.path.exists(os.path.join(results, "baseline-sheet.seconds")):
    commit = open(os.path.join(results, "baseline-commit")).read().strip()
    base = fastest_seconds("baseline-sheet")
    now = fastest_seconds("current-staged-sheet")
    print(f"  in turn with {commit}'s --diagrams --page ({base:.3f} s): "
          f"--stage=oll now {now:.3f} s, {now / base:.2f}x")

print()
print("cases told and named")
full = fastest_seconds("identify-full")
identify = fastest_seconds("identify-identify")
print(f"  1,000,000 short lines, fastest of 3: --notation=full {full:.2f} s, "
      f"--identify {identify:.2f} s: {identify / full:.2f}x")
read = fastest_seconds("names-read") - fastest_seconds("names-none")
print(f"  a names file of 10,000 cases, fastest of 7: read in {read * 1000:.0f} ms")

print()
print("lines simplified")
moves = fastest_seconds("simplify-moves")
rotations = fastest_seconds("simplify-rotations")
print(f"  1,000,000 short lines, fastest of 3: --simplify {moves:.2f} s ({moves / full:.2f}x "
      f"--notation=full), --simplify=rotations {rotations:.2f} s ({rotations / full:.2f}x)")

print()
print("algorithms found (fastest of the runs; peak memory)")


def fastest_run(prefix):
    runs = []
    for name in os.listdir(results):
        if name.startswith(prefix) and name.endswith(".time"):
            with open(os.path.join(results, name)) as f:
                text = f.read()
            clock = re.search(r"Elapsed \(wall clock\) time \(h:mm:ss or m:ss\): (?:(\d+):)?(\d+):([\d.]+)",
                              text)
            seconds = int(clock.group(1) or 0) * 3600 + int(clock.group(2)) * 60 + float(clock.group(3))
            peak = int(re.search(r"Maximum resident set size \(kbytes\): (\d+)", text).group(1))
            runs.append((seconds, peak))
    return min(runs)


def lines_found(name):
    with open(os.path.join(results, name)) as f:
        return sum(1 for line in f if not line.startswith("//"))


t20 = fastest_run("search-t20-")
t1 = fastest_run("search-t1-")
print(f"  the 20 shortest T perms in R,U,F, one core: {t20[0]:.2f} s, {t20[1] / 1024:.0f} MB; "
      f"the first alone {t1[0]:.2f} s")
for cores, said in (("0", "one core"), ("0,1", "two cores")):
    t14 = fastest_run(f"search-t14-{cores}-")
    oll = fastest_run(f"search-oll-{cores}-")
    print(f"  {said}: every T perm of up to 14 moves ({lines_found('search-t14.txt')}) "
          f"{t14[0]:.2f} s, {t14[1] / 1024:.0f} MB; 5 for each of the 57 OLLs "
          f"({lines_found('search-oll.txt')}) {oll[0]:.2f} s, {oll[1] / 1024:.0f} MB")
