#!/bin/sh
# Builds the seed corpora of the fuzz targets from the shipped data and the
# tests' inputs (no length ramp: inputs up to 64 KB from the start), then
# runs one target on one core.
#   fuzz/saatgut.sh BUILD-DIR TARGET SECONDS
# e.g. fuzz/saatgut.sh build-fuzz kit_fuzz 300
set -eu
build=$1 ziel=$2 sekunden=$3
quelle=$(cd "$(dirname "$0")/.." && pwd)
saat=$build/saat/$ziel
mkdir -p "$saat" "$build/korpus/$ziel"
n=0
lege() { n=$((n + 1)); printf '%s' "$1" > "$saat/s$n"; }
case $ziel in
  kit_fuzz)
    cp "$quelle"/data/Script/*.wrs "$quelle"/kit/tests/*.wrs "$quelle"/kit/tests/injektion/szene.wrs "$saat"/ ;;
  einstellungen_fuzz)
    cp "$quelle"/data/3d.txt "$saat"/3d.txt
    cp "$quelle"/kit/tests/injektion/3d.txt "$saat"/injektion.txt ;;
  geometrie_fuzz)
    grep -rhoE '"(Lage|Abstand|Schnitt|LAGE|lage)\([^"]*"' "$quelle"/geometry/tests/*.cpp |
      sed 's/^"//; s/"$//' | sort -u | while IFS= read -r z; do lege "$z"; done ;;
  term_fuzz)
    # The first byte chooses the mode.
    for z in '12*3' '2sin(30)+cos(x)^2' '0sqr(2)/3' '1(1+2)*(3-4)/5' '3ln(e)' '12^3^2' '11E308*10'; do lege "$z"; done ;;
  bruch_fuzz)
    for z in '1/2' '-3/4' '5' '0/1' '99999999999999999999/3'; do lege "$z"; done ;;
  formula_fuzz)
    for z in 'x^2+1' 'sqrt(x)/2' 'a_1+b_2' '\frac{1}{2}' '&alpha;+&#8730;2' '(a+b)*(c-d)'; do lege "$z"; done ;;
esac
exec "$build/fuzz/$ziel" -max_len=65536 -len_control=0 -max_total_time="$sekunden" \
  -dict="$quelle/fuzz/woerter/${ziel%_fuzz}.dict" -print_final_stats=1 \
  -artifact_prefix="$build/fund_${ziel}_" "$build/korpus/$ziel" "$saat"
