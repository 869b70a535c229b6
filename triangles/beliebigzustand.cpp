/*
 * Keeps the arbitrary-triangle window's logic as plain state. BeliebigBerechnen reads and cleans
 * the fields, marks parts greater than 0 as given, solves with BeliebigLoesen, appends one history
 * line per solution and shows the first solution through Zeigen. Zeigen fills the fields, the
 * derived texts, the collectable row `aktuell` and the drawing. A second solution waits in
 * `andere`, and AndereLoesungZeigen swaps it with `gezeigt`. DreieckSammeln collects `aktuell`, so
 * it returns 0 until Zeigen has run.
 */
#include "triangles/beliebigzustand.h"

#include "numbers/bruch.h"
#include "numbers/zahltext.h"
#include "triangles/rechenregeln.h"

namespace orvalo {
namespace {

// Each message this file sets, whether a failure or the note on a second solution, goes through
// here and is highlighted.
void Melden(Form50Zustand& z, std::string_view meldung) {
  z.meldung = meldung;
  z.meldungHervorgehoben = true;
}

// Reads the fields as the window does: "," → ".", blanks removed (the field
// keeps the cleaned text); a non-empty field counts as input for the colours.
std::array<double, 6> FelderLesen(Form50Zustand& z) {
  std::array<double, 6> werte{};
  for (int i = 0; i < 6; ++i) {
    // Works on the field in place, so the cleaned text stays in the field. For example, "3, 5"
    // becomes "3. 5" and then "3.5" before BruchWert reads it.
    Ersetzen(",", ".", z.felder[i]);
    Ersetzen(" ", "", z.felder[i]);
    // Counts any non-empty text, even "0" or text that cannot be read, whereas `gegeben` needs a
    // value greater than 0.
    z.eingabe[i] = !z.felder[i].empty();
    werte[i] = BruchWert(z.felder[i]);
  }
  return werte;
}

// Writes a solved triangle into the fields, the current row and picture and
// the drawing. False when the drawing fails (too large for the picture box).
bool Zeigen(Form50Zustand& z, const BeliebigesDreieck& d, std::string_view dezimalzeichen) {
  // Indices 0–5 hold the six parts and 6–10 hold A, u, ha, hb and hc.
  std::array<std::string, 11> texte = BeliebigFeldTexte(d, dezimalzeichen);
  for (int i = 0; i < 6; ++i) z.felder[i] = texte[i];
  for (int i = 0; i < 5; ++i) z.flaeche[i] = texte[6 + i];
  z.aktuell = AktuellesBilden(d, z.eingabe, dezimalzeichen);
  // Set before drawing, so a triangle whose drawing fails still counts as shown.
  z.gezeigt = d;
  std::optional<Zeichnung> bild = BeliebigZeichnen(d.teile[kSeiteA], d.teile[kSeiteB],
                                                   d.teile[kSeiteC], d.teile[kAlfa]);
  // When the drawing fails, the picture is left empty instead of keeping the old one.
  z.zeichnung = bild ? *bild : Zeichnung{};
  if (!bild) Melden(z, kNichtLoesbar);
  return bild.has_value();
}

}  // namespace

std::array<std::string, 11> BeliebigFeldTexte(const BeliebigesDreieck& d,
                                              std::string_view dezimalzeichen) {
  std::array<std::string, 11> texte;
  for (int i = 0; i < 6; ++i) texte[i] = FeldText(d.teile[i], dezimalzeichen);
  const double weitere[] = {d.flaeche, d.umfang, d.ha, d.hb, d.hc};
  for (int i = 0; i < 5; ++i) texte[6 + i] = FeldText(weitere[i], dezimalzeichen);
  return texte;
}

std::string BeliebigVerlaufZeile(const BeliebigesDreieck& d, std::string_view dezimalzeichen) {
  static constexpr int kSpalten[] = {1, 8, 16, 24, 32, 40};
  return VerlaufZeile(d.teile.data(), kSpalten, 6, 68, dezimalzeichen);
}

std::string ZweiteLoesungMeldung(const BeliebigesDreieck& andere,
                                 const std::array<bool, 6>& gegeben,
                                 std::string_view dezimalzeichen) {
  // Lists only the parts the user did not give. For example, with a, b and alfa given it names c,
  // beta and gamma. The separator is a blank before the first part and "; " before each later one,
  // and parts from alfa on get a unit suffix.
  std::string text = "Es gibt zwei L\xC3\xB6sungen. Die andere:";
  std::string_view trenner = " ";
  for (int i = 0; i < 6; ++i) {
    if (gegeben[i]) continue;
    text += std::string(trenner) + std::string(kTeilNamen[i]) + " = " +
            FeldText(andere.teile[i], dezimalzeichen) + (i >= kAlfa ? "\xC2\xB0" : "");
    trenner = "; ";
  }
  return text;
}

Form50Zustand Form50Oeffnen() {
  Form50Zustand z;
  // The history starts with the column header. CR LF line ends are used throughout.
  z.verlauf = std::string(kBeliebigVerlaufKopf) + "\r\n";
  return z;
}

bool BeliebigBerechnen(Form50Zustand& z, std::string_view dezimalzeichen) {
  // Cleared first, so no drawing, message or second solution from an earlier calculation survives
  // this one.
  z.zeichnung = Zeichnung{};
  z.meldung.clear();
  z.meldungHervorgehoben = false;
  z.andere.reset();
  std::array<double, 6> werte = FelderLesen(z);
  // Uses the same rule as BeliebigLoesen: a zero or negative value means the part is missing.
  for (int i = 0; i < 6; ++i) z.gegeben[i] = werte[i] > 0;
  BeliebigeLoesung loesung = BeliebigLoesen(werte);
  if (loesung.dreiecke.empty()) {
    Melden(z, loesung.meldung);
    return false;
  }
  // All solutions go into the history before anything is drawn, so the lines stay even when the
  // drawing then fails.
  for (const BeliebigesDreieck& d : loesung.dreiecke)
    z.verlauf += BeliebigVerlaufZeile(d, dezimalzeichen) + "\r\n";
  // If the drawing fails, the second solution is not stored.
  if (!Zeigen(z, loesung.dreiecke[0], dezimalzeichen)) return false;
  if (loesung.dreiecke.size() > 1) {
    z.andere = loesung.dreiecke[1];
    Melden(z, ZweiteLoesungMeldung(*z.andere, z.gegeben, dezimalzeichen));
  }
  return true;
}

bool AndereLoesungZeigen(Form50Zustand& z, std::string_view dezimalzeichen) {
  if (!z.andere || !z.gezeigt) return false;
  // Copied before Zeigen overwrites `gezeigt`.
  BeliebigesDreieck bisher = *z.gezeigt;
  BeliebigesDreieck neu = *z.andere;
  if (!Zeigen(z, neu, dezimalzeichen)) return false;
  // Swapping means a second call brings back the first triangle.
  z.andere = bisher;
  Melden(z, ZweiteLoesungMeldung(bisher, z.gegeben, dezimalzeichen));
  return true;
}

void BeliebigLoeschen(Form50Zustand& z) {
  z.meldung.clear();
  z.meldungHervorgehoben = false;
  // CE leaves the history, the collection and `aktuell` untouched.
  for (std::string& f : z.felder) f.clear();
  z.eingabe = {};
  for (std::string& f : z.flaeche) f.clear();
  z.andere.reset();
}

int DreieckSammeln(Form50Zustand& z, const std::filesystem::path& verzeichnis) {
  if (z.aktuell.Leer()) return 0;
  int nummer = Sammeln(z.sammlung, z.aktuell);
  SammelbildSchreiben(verzeichnis, nummer, z.aktuell.bild);
  return nummer;
}

void SammlungLoeschen(Form50Zustand& z) { z.sammlung.dreiecke.clear(); }

}  // namespace orvalo
