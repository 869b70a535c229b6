#pragma once
// The fixed texts of the two triangle windows that the logic does not itself
// produce: captions, labels, buttons, tooltips and the pages the "Formeln" and
// "Animation" buttons open (relative to the program directory).
#include <array>
#include <string_view>

namespace orvalo::dreieckfenster {

inline constexpr std::string_view kForm43Titel = "Rechtwinklige Dreiecke";
inline constexpr std::string_view kForm50Titel = "Beliebige Dreiecke";

inline constexpr std::string_view kGegebeneGroessen = "gegebene Gr\xC3\xB6\xC3\x9F" "en";
inline constexpr std::array<std::string_view, 6> kForm43Feldnamen = {"a =", "b =", "c =",
                                                                     "p =", "q =", "h ="};
inline constexpr std::array<std::string_view, 3> kForm43Winkelnamen = {"alfa =", "beta =",
                                                                       "gamma="};
inline constexpr std::string_view kRechterWinkel = "90\xC2\xB0";
inline constexpr std::array<std::string_view, 6> kForm50Feldnamen = {
    "a =", "b =", "c =", "alfa =", "beta =", "gamma ="};
inline constexpr std::array<std::string_view, 5> kForm50Flaechennamen = {"A =", "u =", "ha =",
                                                                         "hb =", "hc ="};
inline constexpr std::string_view kFlaecheUmfangHoehen = "Fl\xC3\xA4" "che/Umfang/H\xC3\xB6hen";

inline constexpr std::string_view kAnzeige = "Anzeige";
inline constexpr std::string_view kGrafik = "Grafik";
inline constexpr std::string_view kText = "Text";

inline constexpr std::string_view kBerechnen = "&Berechnen";
inline constexpr std::string_view kCE = "CE";
inline constexpr std::string_view kCETipp = "l\xC3\xB6scht alle Werte";
inline constexpr std::string_view kSammeln = "S&ammeln";
inline constexpr std::string_view kSammelnTipp = "speichert die berechneten Werte";
inline constexpr std::string_view kTabelleHtml = "Tabelle HTML";
inline constexpr std::string_view kGrafikHtml = "Grafik HTML";
// Shown when two triangles fit the given parts: switches to the other one.
inline constexpr std::string_view kAndereLoesung = "andere &L\xC3\xB6sung";
inline constexpr std::string_view kHtmlLoeschen = "HTML l\xC3\xB6schen";
inline constexpr std::string_view kFormeln = "Formeln";
inline constexpr std::string_view kAnimation = "Animation";
inline constexpr std::string_view kDrucken = "&Drucken";
// The print preview beside "&Drucken", which prints without a dialog.
inline constexpr std::string_view kDruckvorschau = "Druck&vorschau";
inline constexpr std::string_view kSchliessen = "&Schlie\xC3\x9F" "en";

// The formula collection is started with the page and its anchor.
inline constexpr std::string_view kForm43Formeln = "figuren.htm#rechtwinklig";
inline constexpr std::string_view kForm50Formeln = "figuren.htm#dreieck";
inline constexpr std::string_view kForm43Animation = "animation/animationdreieckberechnungrecht.htm";
inline constexpr std::string_view kForm50Animation = "animation/animationdreieckberechnung.htm";

// The history box's font and the printer's.
inline constexpr std::string_view kVerlaufSchrift = "Courier New";
inline constexpr double kVerlaufSchriftgroesse = 9.75;
inline constexpr std::string_view kDruckSchrift = "LotusLineDraw";
inline constexpr int kDruckSchriftgroesse = 12;

}  // namespace orvalo::dreieckfenster
