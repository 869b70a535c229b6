#!/bin/sh
# One reproducible fuzz run: builds the target with clang, builds its seed
# corpus (fuzz/saatgut.sh), runs it on one core with inputs up to 64 KB,
# starting from the seeds alone, and prints the figures at the end.
#   fuzz/laufen.sh [--rate] TARGET SECONDS      e.g. fuzz/laufen.sh kit 1800
# TARGET: term, bruch, formula, kit, einstellungen, lgs, geometrie, htx (or
# with "_fuzz").
#   default  build-fuzz-asan/: AddressSanitizer and UndefinedBehaviorSanitizer,
#            every report ends the run (crash-finding build)
#   --rate   build-fuzz-rate/: coverage only, -O2 (the rate build); at the end
#            every input of the corpus it grew runs once more in the
#            sanitizer build, so memory errors on the paths it reached are
#            still found
# A finding is kept as BUILD/fund_TARGET_crash-… (exit 1). The build folders
# lie beside fuzz/ in the source tree unless ORVALO_FUZZ_BUILD names a parent
# folder. Nice it on a shared machine: nice -n 10 fuzz/laufen.sh kit 1800.
set -eu
rate=0
if [ "${1:-}" = --rate ]; then rate=1; shift; fi
if [ $# -ne 2 ]; then
  echo "Aufruf: fuzz/laufen.sh [--rate] ZIEL SEKUNDEN" >&2
  exit 2
fi
ziel=${1%_fuzz}_fuzz sekunden=$2
quelle=$(cd "$(dirname "$0")/.." && pwd)
wurzel=${ORVALO_FUZZ_BUILD:-$quelle}
asan=$wurzel/build-fuzz-asan

bauen() {  # build folder, extra cmake options …
  dir=$1; shift
  if [ ! -f "$dir/build.ninja" ]; then
    CXX=clang++ cmake -S "$quelle" -B "$dir" -G Ninja -DORVALO_FUZZ=ON -DORVALO_GUI=OFF \
      -DBUILD_TESTING=OFF -DORVALO_BENCH=OFF "$@" >/dev/null
  fi
  cmake --build "$dir" --target "$ziel" >/dev/null
}

if [ $rate = 1 ]; then
  build=$wurzel/build-fuzz-rate
  bauen "$build" -DORVALO_FUZZ_SANITIZE= -DCMAKE_BUILD_TYPE=Release \
    "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG"
else
  build=$asan
  bauen "$build"
fi
rm -rf "$build/korpus/$ziel"
marke=$build/.lauf_$ziel
touch "$marke"
neu() {  # findings (crash, leak, timeout, oom) written since the start
  find "$1" -maxdepth 1 -newer "$marke" -name "fund_${ziel}_*" ! -name '*slow-unit-*' | sort | tr '\n' ' '
}
protokoll=$build/lauf_$ziel.log
status=0
# CPU seconds too: on a shared machine the wall-clock rate says little.
/usr/bin/time -f '%U %S' -o "$build/cpu_$ziel.txt" \
  "$quelle/fuzz/saatgut.sh" "$build" "$ziel" "$sekunden" >"$protokoll" 2>&1 || status=$?
cpu=$(awk 'END { printf "%.0f", $1 + $2 }' "$build/cpu_$ziel.txt")

# libFuzzer's last status line ("#N DONE cov: … ft: …", or the last line
# before a finding) and its final statistics.
zeile=$(grep -E '^#[0-9]+' "$protokoll" | tail -n 1)
laeufe=$(sed -n 's/^stat::number_of_executed_units: *//p' "$protokoll")
proSek=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$protokoll")
[ -n "$laeufe" ] || laeufe=$(printf '%s\n' "$zeile" | sed -n 's/^#\([0-9]*\).*/\1/p')
[ -n "$proSek" ] || proSek=$(printf '%s\n' "$zeile" | sed -n 's/.*exec\/s: \([0-9]*\).*/\1/p')
cov=$(printf '%s\n' "$zeile" | sed -n 's/.* cov: \([0-9]*\).*/\1/p')
ft=$(printf '%s\n' "$zeile" | sed -n 's/.* ft: \([0-9]*\).*/\1/p')
korpus=$(printf '%s\n' "$zeile" | sed -n 's/.* corp: \([^ ]*\).*/\1/p')
funde=$(neu "$build")
langsam=$(find "$build" -maxdepth 1 -newer "$marke" -name "fund_${ziel}_slow-unit-*" | wc -l)

pruefung=""
if [ $rate = 1 ] && [ $status = 0 ]; then
  bauen "$asan"
  if "$asan/fuzz/$ziel" -runs=0 -max_len=65536 -artifact_prefix="$asan/fund_${ziel}_" \
      "$build/korpus/$ziel" >"$build/pruefung_$ziel.log" 2>&1; then
    pruefung="Korpus im Sanitizer-Build erneut ausgeführt: ohne Befund"
  else
    status=1
    pruefung="Korpus im Sanitizer-Build: BEFUND, siehe $build/pruefung_$ziel.log"
    funde="$funde $(neu "$asan")"
  fi
fi

echo "Ziel:      $ziel ($( [ $rate = 1 ] && echo Raten-Build || echo Sanitizer-Build ), $sekunden s, Eingaben bis 64 KB)"
echo "Läufe:     $laeufe"
echo "Läufe/s:   $proSek (Wanduhr); $(awk -v l="$laeufe" -v c="$cpu" 'BEGIN { if (c > 0) printf "%.0f", l / c; else print "?" }') je CPU-Sekunde ($cpu s CPU)"
echo "cov/ft:    $cov/$ft"
echo "Korpus:    $korpus (Einträge/Größe)"
[ -z "$pruefung" ] || echo "Prüfung:   $pruefung"
[ "$langsam" = 0 ] || echo "Langsam:   $langsam Eingaben über 10 s (fund_${ziel}_slow-unit-*)"
if [ -n "$(printf '%s' "$funde" | tr -d ' ')" ] || [ $status != 0 ]; then
  echo "Befunde:   ${funde:-(keine Datei; Lauf endete mit $status)}"
  echo "Protokoll: $protokoll"
  exit 1
fi
echo "Befunde:   keine"
echo "Protokoll: $protokoll"
exit $status
