#!/bin/sh
# Builds the seed corpora of the fuzz targets from the shipped data and the
# tests' inputs (no length ramp: inputs up to 64 KB from the start), then
# runs one built target on one core (a report or a run over 30 s is a
# finding, kept as BUILD-DIR/fund_TARGET_…). fuzz/laufen.sh builds first and
# prints the figures.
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
  lgs_fuzz)
    # Stored systems from data/, and stored matrices (n, then 3 x 100 cells).
    cp "$quelle"/data/*.gls "$saat"/
    mtx() { printf '%s\r\n' "$1"; i=0; while [ $i -lt 300 ]; do printf '%s\r\n' "$2"; i=$((i + 1)); done; }
    mtx 3 ' 2' > "$saat/a.MTX"; mtx 10 '-1.5' > "$saat/b.MTX"; mtx 2 ' .25' > "$saat/c.MTX"
    lege "$(printf '12\r\n 1\r\nabc\r\n')"; lege "$(printf '  4 \r\n1\n   2\r\n')" ;;
  htx_fuzz)
    # The shipped pages, the MathML page template with formulas, the .htx
    # texts of the tests (LF, CR LF, byte order mark, Windows-1252).
    for f in "$quelle"/data/willkommen.htm "$quelle"/data/html/*.htm "$quelle"/data/Formel/*.htm; do
      cp "$f" "$saat/$(basename "$f" .htm).htx"
    done
    kopf='<HTML XMLNS:m="http://www.w3.org/1998/Math/MathML">\r\n<HEAD>\r\n<?IMPORT NAMESPACE="m" IMPLEMENTATION="#MathPlayer" >\r\n</HEAD>\r\n<BODY BGCOLOR = "#FFFFFF" bgcolor=rgb(240,240,240)>\r\n'
    lege "$(printf "$kopf"'<p>L\344sung: $x_1 = (3)/(4)$, $vek(AB) = vec(1|2|3)$</p>\r\n$ (a)/(b) $ und $sqr(2)$\r\n$x &neq; 1$\r\n</BODY>\r\n</HTML>\r\n')"
    lege "$(printf '\357\273\277<p>$x^2$ und $vec(1|2|3)$</p>\r\n')"
    for z in '<p>$x --> 0$ und $a--b$ Ende</p>' 'a $x$ b' '$x$ Preis: 5 $' '$a$a$' '$$' '$a$$b$' '$$$ab x/' \
             '5 $ und 10 $' '<p>$&alpha;+&#8730;2$ und $\frac{1}{2}$</p>'; do lege "$z"; done ;;
  term_fuzz)
    # The first byte chooses the mode.
    for z in '12*3' '2sin(30)+cos(x)^2' '0sqr(2)/3' '1(1+2)*(3-4)/5' '3ln(e)' '12^3^2' '11E308*10'; do lege "$z"; done ;;
  bruch_fuzz)
    for z in '1/2' '-3/4' '5' '0/1' '99999999999999999999/3'; do lege "$z"; done ;;
  formula_fuzz)
    for z in 'x^2+1' 'sqrt(x)/2' 'a_1+b_2' '\frac{1}{2}' '&alpha;+&#8730;2' '(a+b)*(c-d)'; do lege "$z"; done ;;
esac
exec "$build/fuzz/$ziel" -max_len=65536 -len_control=0 -max_total_time="$sekunden" -timeout=30 \
  -dict="$quelle/fuzz/woerter/${ziel%_fuzz}.dict" -print_final_stats=1 \
  -artifact_prefix="$build/fund_${ziel}_" "$build/korpus/$ziel" "$saat"
