#pragma once
// The arbitrary-triangles window ("Beliebige Dreiecke") as state and
// operations: the window copies the fields, labels and the drawing into its
// controls and calls these functions from its buttons.
#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "triangles/beliebig.h"
#include "triangles/dreieckseiten.h"
#include "triangles/zeichnung.h"

namespace orvalo {

inline constexpr std::string_view kBeliebigVerlaufKopf =
    " a      b       c      alfa    beta    gamma ";

// The labels of Text8 … Text12.
inline constexpr std::array<std::string_view, 5> kFlaechenNamen = {"A", "u", "ha", "hb", "hc"};

struct Form50Zustand {
  std::array<std::string, 6> felder;  // Text1 … Text6: a, b, c, alfa, beta, gamma
  // Whether a field held input text at the last "&Berechnen": shown red
  // RGB(200, 0, 0) on RGB(255, 255, 230), else black on white.
  std::array<bool, 6> eingabe{};
  std::array<std::string, 5> flaeche;  // Text8 … Text12: A, u, ha, hb, hc
  std::string meldung;                 // Label1
  bool meldungHervorgehoben = false;   // tooltip colour instead of the button face
  std::string verlauf;                 // Text7
  Zeichnung zeichnung;                 // Picture1
  bool grafik = true;                  // "Grafik" or "Text" shown
  AktuellesDreieck aktuell;            // what "S&ammeln" collects
  DreieckSammlung sammlung;
  // Two sides with the angle opposite the shorter one can fit two triangles:
  // the one shown and the other, which "AndereLoesungZeigen" swaps in.
  std::optional<BeliebigesDreieck> gezeigt, andere;
  std::array<bool, 6> gegeben{};  // the parts given at the last "&Berechnen"
};

Form50Zustand Form50Oeffnen();

// "&Berechnen". True when solved (perhaps with the note on a second
// solution in the message); false when the window beeps.
bool BeliebigBerechnen(Form50Zustand& zustand, std::string_view dezimalzeichen);

// Shows the other of two solutions. False when there is none.
bool AndereLoesungZeigen(Form50Zustand& zustand, std::string_view dezimalzeichen);

// "CE".
void BeliebigLoeschen(Form50Zustand& zustand);

// "S&ammeln": adds the current triangle and writes its picture into
// `verzeichnis`. Returns its number, or 0 when nothing has been solved yet. A
// picture that cannot be written is skipped silently, as all file failures of
// the buttons are.
int DreieckSammeln(Form50Zustand& zustand, const std::filesystem::path& verzeichnis);

// "HTML löschen": the collection starts again at 1; the files stay.
void SammlungLoeschen(Form50Zustand& zustand);

// The message that names the other of two solutions, e.g.
// "Es gibt zwei Lösungen. Die andere: c = 3,14; beta = 135,57°; gamma = 14,43°".
std::string ZweiteLoesungMeldung(const BeliebigesDreieck& andere,
                                 const std::array<bool, 6>& gegeben,
                                 std::string_view dezimalzeichen);

// One history line (68 characters, without the line end).
std::string BeliebigVerlaufZeile(const BeliebigesDreieck& d, std::string_view dezimalzeichen);

// The field texts of a triangle: a, b, c, alfa, beta, gamma, A, u, ha, hb, hc.
std::array<std::string, 11> BeliebigFeldTexte(const BeliebigesDreieck& d,
                                              std::string_view dezimalzeichen);

}  // namespace orvalo
