#!/usr/bin/env bash
# Runs every benchmark program of a build one after another, each on the offscreen
# platform with an Xvfb of its own (OpenGL off screen goes through GLX, so the 3D cases
# need an X server, never the user's screen), and prints one table of all results.
#
#   bench/run-all.sh [build folder]             (default: build/ of this checkout)
#   TVL_BENCH_CPUS=6,7        pins the programs to these cores (taskset)
#   TVL_BENCH_MIN_TIME=0.2    seconds each case gathers (cases with a fixed count aside)
#   TVL_BENCH_TIMEOUT=240     seconds a program may run before it is stopped
#   TVL_BENCH_FILTER=regex    only the cases whose name matches
#
# The programs run under nice. bench_Dxf makes its 270 MB drawing once into the temporary
# folder; that first run takes half a minute more.
set -uo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build}"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

pin=()
if [[ -n "${TVL_BENCH_CPUS:-}" ]]; then pin=(taskset -c "$TVL_BENCH_CPUS"); fi
args=(--benchmark_min_time="${TVL_BENCH_MIN_TIME:-0.2}")
if [[ -n "${TVL_BENCH_FILTER:-}" ]]; then args+=(--benchmark_filter="$TVL_BENCH_FILTER"); fi

shopt -s nullglob
programs=("$build"/bin/bench_*)
if ((${#programs[@]} == 0)); then
  echo "No benchmark programs in $build/bin: build first." >&2
  exit 1
fi
start=$SECONDS
for program in "${programs[@]}"; do
  name="$(basename "$program")"
  began=$SECONDS
  QT_QPA_PLATFORM=offscreen LIBGL_ALWAYS_SOFTWARE=1 \
    "$root/testing/own-display.sh" timeout "${TVL_BENCH_TIMEOUT:-240}" nice "${pin[@]}" "$program" "${args[@]}" \
    --benchmark_out="$out/$name.json" --benchmark_out_format=json >"$out/$name.log" 2>&1
  echo $? >"$out/$name.rc"
  echo $((SECONDS - began)) >"$out/$name.s"
  printf '%-28s %4d s\n' "$name" $((SECONDS - began)) >&2
done
printf '%-28s %4d s\n' "all" $((SECONDS - start)) >&2

python3 - "$out" <<'EOF'
import json, os, sys

out = sys.argv[1]
rows = [("program", "case", "time", "per second", "counters")]
failed = []
def rate(b):
    for key, unit in (("bytes_per_second", "B/s"), ("items_per_second", "/s")):
        if key in b:
            v = b[key]
            for p, f in (("G", 1e9), ("M", 1e6), ("k", 1e3)):
                if v >= f:
                    return f"{v / f:.1f} {p}{unit}"
            return f"{v:.1f} {unit}"
    return ""
standard = {"name", "run_name", "run_type", "repetitions", "repetition_index", "threads", "iterations",
            "real_time", "cpu_time", "time_unit", "bytes_per_second", "items_per_second", "family_index",
            "per_family_instance_index", "aggregate_name", "aggregate_unit", "error_occurred", "error_message",
            "label"}
for f in sorted(os.listdir(out)):
    if not f.endswith(".rc"):
        continue
    name = f[:-3]
    rc = int(open(os.path.join(out, f)).read())
    seconds = open(os.path.join(out, name + ".s")).read().strip()
    path = os.path.join(out, name + ".json")
    try:
        benchmarks = json.load(open(path)).get("benchmarks", [])
    except (OSError, ValueError):
        # None written, or cut off by the program's end (a stopped program).
        benchmarks = []
    for b in benchmarks:
        if b.get("error_occurred"):
            rows.append((name, b["name"], "-", "", "error: " + b.get("error_message", "")))
            continue
        counters = ", ".join(f"{k} {v:.3g}" for k, v in b.items() if k not in standard and isinstance(v, (int, float)))
        rows.append((name, b["name"], f"{b['real_time']:.3f} {b['time_unit']}", rate(b), counters))
    if rc != 0:
        reason = "stopped after " + seconds + " s" if rc == 124 else f"exit code {rc}"
        rows.append((name, "-", "-", "", reason))
        failed.append(name)
        tail = open(os.path.join(out, name + ".log"), errors="replace").read().strip().splitlines()[-5:]
        for line in tail:
            print(f"{name}: {line}", file=sys.stderr)
widths = [max(len(r[i]) for r in rows) for i in range(5)]
for i, r in enumerate(rows):
    print(" | ".join(c.ljust(w) for c, w in zip(r, widths)).rstrip())
    if i == 0:
        print("-+-".join("-" * w for w in widths))
sys.exit(1 if failed else 0)
EOF
