#pragma once
// The right-triangles window ("Rechtwinklige Dreiecke"): any two of the legs
// a, b, the hypotenuse c, its segments p (next to B) and q (next to A) and the
// altitude h give the other four lengths and the angles alfa (at A) and beta
// (at B); gamma at C is 90°. Example: a = 3, b = 4 → c = 5, p = 1.8, q = 3.2,
// h = 2.4, alfa = 36.87°, beta = 53.13°.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "triangles/zeichnung.h"

namespace orvalo {

inline constexpr std::string_view kZweiWerteMeldung =
    "Bitte geben Sie genau 2 Werte ein. Sonst ist die Aufgabe nicht bzw. nicht eindeutig "
    "l\xC3\xB6sbar.";
inline constexpr std::string_view kRechtwinkligVerlaufKopf =
    " a      b       c       p       q       h       alfa   beta";

// The names of the six lengths in field order (Text1 … Text6).
inline constexpr std::array<std::string_view, 6> kRechtwinkligNamen = {"a", "b", "c",
                                                                       "p", "q", "h"};

struct RechtwinkligesDreieck {
  double a = 0, b = 0, c = 0, p = 0, q = 0, h = 0, alfa = 0, beta = 0;
};

// The solver alone: six values in field order, a value > 0 counting as given.
// Either the triangle or the window's message (kZweiWerteMeldung when not
// exactly two are given, kNichtLoesbar when they cannot belong to a right
// triangle).
struct RechtwinkligeLoesung {
  std::optional<RechtwinkligesDreieck> dreieck;
  std::string_view meldung;
};
RechtwinkligeLoesung RechtwinkligLoesen(const std::array<double, 6>& werte);

// What the window shows; the window only copies these into its controls.
struct Form43Zustand {
  std::array<std::string, 6> felder;  // Text1 … Text6
  std::string alfa, beta;             // Label1, Label2 ("36,87°")
  std::string meldung;                // Label21
  bool meldungHervorgehoben = false;  // tooltip colour instead of the button face
  std::string verlauf;                // Text7, the history table
  Zeichnung zeichnung;                // Picture1
  std::optional<RechtwinkligesDreieck> dreieck;  // the last solved triangle
  bool grafik = true;                 // "Grafik" (Picture1) or "Text" (Text7) shown
};

// The state of a freshly opened window: the history holds its header line.
Form43Zustand Form43Oeffnen();

// "&Berechnen". True when solved; false when the window beeps (the message is
// in the state). Fields, labels and history are written before the drawing,
// so a triangle too large to draw keeps its values and shows the message.
bool RechtwinkligBerechnen(Form43Zustand& zustand, std::string_view dezimalzeichen);

// "CE": empties the fields and the angle labels; history and drawing stay.
void RechtwinkligLoeschen(Form43Zustand& zustand);

// One history line (65 characters, without the line end).
std::string RechtwinkligVerlaufZeile(const RechtwinkligesDreieck& d,
                                     std::string_view dezimalzeichen);

}  // namespace orvalo
