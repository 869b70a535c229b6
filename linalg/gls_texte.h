#pragma once
// The fixed German texts of the equation-system page, each once.
#include <string_view>

namespace orvalo::gls_texte {

inline constexpr std::string_view kGaussUeberschrift =
    "<font size=+1 color=#AA0000><u><b>L\xC3\xB6sen des Gleichungssystems mittels "
    "Gau\xC3\x9Fverfahren&nbsp;</b></u></font><br><br>";
inline constexpr std::string_view kCramerUeberschrift =
    "<font size=+1 color=#AA0000><u><b>L\xC3\xB6sen des Gleichungssystems mittels "
    "Cramerscher Regel&nbsp;</b></u></font><br><br>";
inline constexpr std::string_view kAbschnittEnde = "<br><hr><br><br>\r\n";
inline constexpr std::string_view kSeitenumbruch = "<p style='page-break-before: always'></p>\r\n";

// Exact mode, elimination left a zero on the diagonal ("Gleichungsystem" with
// one "s", as the original program wrote it).
inline constexpr std::string_view kNichtLoesbar =
    "Das Gleichungsystem ist nicht bzw. nicht eindeutig l\xC3\xB6sbar.";
// Decimal mode: the message label, the only place of this report.
inline constexpr std::string_view kNichtEindeutigMeldung =
    "Gleichungssystem nicht eindeutig l\xC3\xB6sbar";
inline constexpr std::string_view kDeterminanteNull =
    "Die Determinante der Koeffizientenmatrix ergibt 0. Das Gleichungssystem ist nicht "
    "bzw. nicht eindeutig l\xC3\xB6sbar.";

inline constexpr std::string_view kUmformung = "Umformung";
inline constexpr std::string_view kAufloesen = "Aufl\xC3\xB6sen der Gleichungen:<br><br>";
inline constexpr std::string_view kProbe = "Probe: <br><br>";
inline constexpr std::string_view kWahr = "(wahr)";
inline constexpr std::string_view kFalsch = "(falsch)";
inline constexpr std::string_view kLoesungsmenge = "L\xC3\xB6sungsmenge:<br><br>";
// The original ended with a link to the maker's web page; this program
// points to its own manual instead (main window, menu "Info").
inline constexpr std::string_view kProbeFehler =
    "Leider sind Fehler aufgetreten. Wenden Sie sich gegebenenfalls an das Handbuch des "
    "Programms (Men\xC3\xBC \xE2\x80\x9EInfo\xE2\x80\x9C, Eintrag \xE2\x80\x9EHandbuch\xE2\x80\x9C) .";

}  // namespace orvalo::gls_texte
