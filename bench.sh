#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets everything up, builds in Release and prints the game's speed and memory
# figures beside a minimal Qt program's, each the median of several runs, at
# 100 % and again at 200 % scaling; then how memory and screen changes grow
# with the content, in worlds of 11, 50 and 200 screens.
set -euo pipefail
cd "$(dirname "$0")"
tools/prepare.sh
cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DTELMURCIO_BENCH=ON >/dev/null
cmake --build build/bench -j"$(nproc)" --target telmurcio telmurcio_base telmurcio_arranque telmurcio_medir >/dev/null
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
B=build/bench/bench
RUNS=${RUNS:-9}

mediana() { sort -g | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }

# Start-up: from just before the process starts until the first paint of its
# first window begins, ms. The game's runs and the floor's take turns, one by
# one, so that what else the machine is doing weighs on both alike.
arranque() {
    t0=$(date +%s%N)
    t1=$("$@" | awk '/^pintada/ {print $2}')
    echo $(((t1 - t0) / 1000)) | awk '{printf "%.1f\n", $1 / 1000}'
}
arr=$(mktemp -d)
for _ in $(seq "$RUNS"); do
    arranque $B/telmurcio_arranque >>"$arr/juego"
    arranque $B/telmurcio_base >>"$arr/base"
done
ours_ms=$(mediana <"$arr/juego")
base_ms=$(mediana <"$arr/base")
rm -rf "$arr"
base_rss=$(for _ in 1 2 3; do $B/telmurcio_base | awk '/^rss_kb/ {print $2}'; done | mediana)

# CPU while walking, once settled: the game's walk and the same walk in the
# minimal program (a figure of the detective's size, the same steps and
# strides), taking turns, 10 s each.
cpu=$(mktemp -d)
for _ in $(seq "${CPU_RUNS:-5}"); do
    $B/telmurcio_medir andar 10 | awk '/^cpu_andando_pct/ {print $2}' >>"$cpu/juego"
    $B/telmurcio_base andar 10 | awk '/^cpu_andando_pct/ {print $2}' >>"$cpu/base"
done
ours_cpu=$(mediana <"$cpu/juego")
base_cpu=$(mediana <"$cpu/base")
rm -rf "$cpu"

# The same floor on a screen scaled to 200 %.
base2_rss=$(for _ in 1 2 3; do QT_SCALE_FACTOR=2 $B/telmurcio_base | awk '/^rss_kb/ {print $2}'; done | mediana)

# The rest, measured inside the game's real windows; median of three runs,
# at 100 % and at 200 % (the 2x pictures).
tmp=$(mktemp -d)
for i in 1 2 3; do
    $B/telmurcio_medir partida >"$tmp/$i"
    QT_SCALE_FACTOR=2 $B/telmurcio_medir partida >"$tmp/2x$i"
done
for i in $(seq "$RUNS"); do $B/telmurcio_medir solucion >"$tmp/s$i"; done

# The first F3 again with every core kept busy by other programs (a loop per
# core, started and stopped here, each ended by `timeout` at the latest): the
# hints' search ahead then has only its share of a processor.
ocupados=()
for _ in $(seq "$(nproc)"); do
    timeout 300 sh -c 'while :; do :; done' &
    ocupados+=($!)
done
trap 'kill "${ocupados[@]}" 2>/dev/null || true' EXIT
for i in $(seq "$RUNS"); do $B/telmurcio_medir pista >"$tmp/o$i"; done
kill "${ocupados[@]}" 2>/dev/null || true
wait "${ocupados[@]}" 2>/dev/null || true
trap - EXIT
ocupado() { cat "$tmp"/o* | awk -v k="$1" '$1 == k {print $2}' | mediana; }
sol() { cat "$tmp"/s* | awk -v k="$1" '$1 == k {print $2}' | mediana; }
fig() { cat "$tmp"/[123] | awk -v k="$1" '$1 == k {print $2}' | mediana; }
fig2() { cat "$tmp"/2x[123] | awk -v k="$1" '$1 == k {print $2}' | mediana; }
mb() { awk -v r="$1" 'BEGIN {printf "%.1f", r / 1024}'; }
size=$(stat -c %s build/bench/telmurcio)
stripped=$(strip -o "$tmp/t" build/bench/telmurcio && stat -c %s "$tmp/t")

printf '%-44s %12s %12s %10s\n' "figure" "game" "baseline" "target"
printf '%-44s %12s %12s %10s\n' "start-up to the menu painted (ms)" "$ours_ms" "$base_ms" "1.1x"
printf '%-44s %12s %12s %10s\n' "  ratio of the medians" "$(awk -v a="$ours_ms" -v b="$base_ms" 'BEGIN {printf "%.2f", a / b}')" "" ""
printf '%-44s %12s %12s %10s\n' "play click to game window painted (ms)" "$(fig jugar_ms)" "" "< 25"
printf '%-44s %12s %12s %10s\n' "click on a thing to answer painted (ms)" "$(fig reaccion_ms)" "" "< 2"
printf '%-44s %12s %12s %10s\n' "first F3 to hint painted (ms)" "$(fig primera_pista_ms)" "" "< 2"
printf '%-44s %12s %12s %10s\n' "  with every core kept busy (ms)" "$(ocupado primera_pista_ms)" "" "< 16"
printf '%-44s %12s %12s %10s\n' "one walking step with repaint (ms)" "$(fig paso_ms)" "" "< 0.5"
printf '%-44s %12s %12s %10s\n' "CPU at rest, 10 s (% of a core)" "$(fig cpu_reposo_pct)" "" "< 0.2"
printf '%-44s %12s %12s %10s\n' "CPU walking, 10 s (% of a core)" "$ours_cpu" "$base_cpu" "< 1"
printf '%-44s %12s %12s %10s\n' "  ratio of the medians" "$(awk -v a="$ours_cpu" -v b="$base_cpu" 'BEGIN {printf "%.2f", a / b}')" "" ""
printf '%-44s %12s %12s %10s\n' "CPU, arrow with no way out, 10 s (%)" "$(fig cpu_flecha_sin_salida_pct)" "" "~0"
printf '%-44s %12s %12s %10s\n' "peak memory after the whole plot (MB)" \
    "$(fig rss_kb | awk '{printf "%.1f", $1 / 1024}')" "$(awk -v r="$base_rss" 'BEGIN {printf "%.1f", r / 1024}')" "+20"
printf '%-44s %12s %12s %10s\n' "binary with its art (KB, stripped)" \
    "$(awk -v s="$size" 'BEGIN {printf "%d", s / 1024}') ($(awk -v s="$stripped" 'BEGIN {printf "%d", s / 1024}'))" "" ""
printf '%-44s %12s\n' "whole plot won" "$(fig ganada)"
printf '%-44s %12s %12s %10s\n' "solver: situations reached from the start" "$(sol estados)" "" "< $(sol adelante)"
printf '%-44s %12s %12s %10s\n' "solver: shortest winning plan (actions)" "$(sol plan)" "" ""
printf '%-44s %12s %12s %10s\n' "solver: the whole search (ms)" "$(sol solucion_ms)" "" "< 1000"
printf '%-44s %12s %12s %10s\n' "content check with the solver (ms)" "$(sol revisar_ms)" "" "< 1000"
if [ "$(sol estados)" -gt "$(sol adelante)" ]; then
    echo "The case has outgrown the hints' search ahead (Pistas::kAdelante, $(sol adelante) situations):" \
        "the first F3 searches the whole case itself. Raise it."
fi
echo
echo "at 200 % (QT_SCALE_FACTOR=2, the 2x pictures)"
printf '%-44s %12s %12s %10s\n' "play click to game window painted (ms)" "$(fig2 jugar_ms)" "" "< 25"
printf '%-44s %12s %12s %10s\n' "click on a thing to answer painted (ms)" "$(fig2 reaccion_ms)" "" "< 2"
printf '%-44s %12s %12s %10s\n' "one walking step with repaint (ms)" "$(fig2 paso_ms)" "" "< 0.5"
printf '%-44s %12s %12s %10s\n' "peak memory after the whole plot (MB)" "$(mb "$(fig2 rss_kb)")" "$(mb "$base2_rss")" "+25"
printf '%-44s %12s\n' "whole plot won" "$(fig2 ganada)"
printf '%-44s %12s\n' "pictures' scale" "$(fig2 escala)"

# Every screen visited by its arrows and doors, in the real world and in worlds
# of 50 and 200 screens made of it (each copy with backgrounds of its own,
# written beforehand as files): the highest anonymous memory (RssAnon) after a
# screen change, and the slowest change (in brackets, the most processor time
# the window thread spent on one: the rest is waiting, mostly for a processor
# other programs hold); median of three runs.
$B/telmurcio_medir dibujar "$tmp" 200
for n in 11 50 200; do
    for i in 1 2 3; do
        $B/telmurcio_medir visita "$n" "$tmp" >"$tmp/v$n-1-$i"
        QT_SCALE_FACTOR=2 $B/telmurcio_medir visita "$n" "$tmp" >"$tmp/v$n-2-$i"
    done
done
visita() { cat "$tmp/v$1-$2"-[123] | awk -v k="$3" '$1 == k {print $2}' | mediana; }
cambio() { printf '%.1f (%.1f)' "$(visita "$1" "$2" cambio_ms)" "$(visita "$1" "$2" cambio_cpu_ms)"; }
echo
echo "as the content grows: every screen visited by its arrows and doors"
printf '%-10s %9s %14s %14s %14s %14s\n' "screens" "visited" "RssAnon 100 %" "RssAnon 200 %" "change 100 %" "change 200 %"
printf '%-10s %9s %14s %14s %14s %14s\n' "" "" "(MB, highest)" "(MB, highest)" "(ms, slowest)" "(ms, slowest)"
for n in 11 50 200; do
    printf '%-10s %9s %14s %14s %14s %14s\n' "$n" "$(visita "$n" 1 pantallas)" \
        "$(mb "$(visita "$n" 1 rss_anon_kb)")" "$(mb "$(visita "$n" 2 rss_anon_kb)")" "$(cambio "$n" 1)" "$(cambio "$n" 2)"
done
printf '%-10s %9s %14s %14s %14s %14s\n' "target" "" "200: 11 + 3" "200: 11 + 3" "" "< 16"

# The solver and the content's check on the same worlds: situations, the
# shortest plan, the whole search and the whole check (median of three runs),
# and what the check finds there. The copies share the real items and flags
# under the same names, so each copy's rows give what an earlier copy gave.
for n in 50 200; do
    for i in 1 2 3; do $B/telmurcio_medir solucion "$n" >"$tmp/m$n-$i"; done
done
solm() { cat "$tmp/m$1"-[123] | awk -v k="$2" '$1 == k {print $2}' | mediana; }
echo
echo "the solver as the content grows"
printf '%-10s %11s %8s %12s %12s %10s\n' "screens" "situations" "plan" "search (ms)" "check (ms)" "problems"
printf '%-10s %11s %8s %12s %12s %10s\n' "11" "$(sol estados)" "$(sol plan)" "$(sol solucion_ms)" "$(sol revisar_ms)" \
    "$(sol problemas)"
for n in 50 200; do
    printf '%-10s %11s %8s %12s %12s %10s\n' "$n" "$(solm "$n" estados)" "$(solm "$n" plan)" "$(solm "$n" solucion_ms)" \
        "$(solm "$n" revisar_ms)" "$(solm "$n" problemas)"
done
printf '%-10s %11s %8s %12s %12s %10s\n' "target" "< 20000" "" "" "< 1000" ""
for n in 50 200; do
    if [ "$(solm "$n" completa)" != 1 ]; then
        echo "$n screens: the search stopped at its bound of 20000 situations, so the check did not follow play to the end."
    fi
    if awk -v t="$(solm "$n" revisar_ms)" 'BEGIN {exit !(t >= 1000)}'; then
        echo "$n screens: the check takes $(solm "$n" revisar_ms) ms, over a second. Its search alone takes" \
            "$(solm "$n" solucion_ms) ms: the copies share the items and flags, so play reaches every copy with" \
            "every set of them ($(solm "$n" estados) situations); following the items through those adds the rest."
    fi
    if [ "$(solm "$n" problemas)" != 0 ]; then
        echo "$n screens: the copies give the real items under the same names, so the check names each" \
            "row that gives what an earlier copy gave; the first: $(sed -n 's/^problema //p' "$tmp/m$n-1" | head -1)"
    fi
done
rm -rf "$tmp"
