#pragma once
// `trivox --lgs SYSTEM.gls --output DIR [--cramer] [--no-gauss] [--no-check]
// [--short] [--no-integer-factors]`: solves a stored equation system as
// "Berechnen" does with those check boxes (the others as the window starts:
// Gauß, ganzzahlige Faktoren, Probe on; Cramer, verkürzt, Seitenumbruch off)
// and writes gls.htx and gls.htm into DIR (created when missing).
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace orvalo {

// German usage lines for the help text.
inline constexpr std::string_view kLgsAufruf =
    "trivox --lgs SYSTEM.gls --output DIR [--cramer] [--no-gauss] [--no-check] [--short]\n"
    "             [--no-integer-factors]\n"
    "    l\xC3\xB6st ein gespeichertes Gleichungssystem wie \"Berechnen\"; schreibt gls.htm\n"
    "    und gls.htx nach DIR\n";

// The arguments after "--lgs". Exit code 0, 1 (a file could not be read or
// written; the message names it) or 2 (wrong usage). A decimal system that is
// not uniquely solvable reports the message label's text on `aus`.
int GleichungssystemKommando(const std::vector<std::string>& argumente, std::ostream& aus,
                             std::ostream& fehler);

}  // namespace orvalo
