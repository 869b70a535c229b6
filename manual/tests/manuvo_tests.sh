#!/usr/bin/env bash
# manuvo under a virtual display, with a stand-in xdg-open that records what
# it is asked to open. Usage: manuvo_tests.sh PATH/TO/manuvo
set -uo pipefail
manuvo=$(realpath "$1")
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/bin" "$tmp/start/HTML" "$tmp/leer" "$tmp/home/html"
cat > "$tmp/bin/xdg-open" <<EOS
#!/bin/sh
echo "\$1" >> "$tmp/geoeffnet"
EOS
chmod +x "$tmp/bin/xdg-open"
echo '<html></html>' > "$tmp/start/HTML/buchgeo.htm"
echo '<html></html>' > "$tmp/home/html/buchgeo.htm"
fehler=0

# Runs manuvo in directory $1 with TRIVOX_HOME=$2; echoes what was opened.
lauf() {
  rm -f "$tmp/geoeffnet"
  (cd "$1" && env -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION -u KDE_FULL_SESSION \
     PATH="$tmp/bin:$PATH" TRIVOX_HOME="$2" QT_QPA_PLATFORM=xcb \
     timeout 30 xvfb-run -a "$manuvo") || { echo "manuvo endete mit Fehler"; fehler=1; }
  sleep 0.5
  cat "$tmp/geoeffnet" 2>/dev/null
}

pruefe() {  # name, expected, actual
  if [[ "$2" != "$3" ]]; then echo "FEHLER $1: erwartet '$2', bekommen '$3'"; fehler=1
  else echo "ok $1"; fi
}

pruefe "HTML unter dem aktuellen Verzeichnis" "file://$tmp/start/HTML/buchgeo.htm" \
  "$(lauf "$tmp/start" "$tmp/home")"
pruefe "sonst das Programmverzeichnis" "file://$tmp/home/html/buchgeo.htm" \
  "$(lauf "$tmp/leer" "$tmp/home")"
pruefe "ohne Handbuch nichts" "" "$(lauf "$tmp/leer" "$tmp/nirgends")"
exit $fehler
