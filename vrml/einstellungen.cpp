// The settings file "3d.txt": eleven sections, each a marker record and a
// fixed number of value records. Records are separated by line ends and by
// commas, so no value holds a comma. Example start:
//   **************KS******************
//   200          (plane colour, red)
//   …
#include <cmath>

#include "common/textdatei.h"
#include "numbers/zahltext.h"
#include "vrml/skelett.h"
#include "vrml/vrmlzustand.h"

namespace orvalo {

// The value counts fix where each record sits; a wrong count shifts every later section.
const std::array<EinstellungsAbschnitt, kEinstellungsAbschnittAnzahl> kEinstellungsAbschnitte{{
    {"**************KS******************", 13},
    {"***************Punkt*****************", 5},
    {"***************Strecke*****************", 5},
    {"***************Fläche*****************", 10},
    {"*************Vektor*******************", 5},
    {"************Gerade********************", 5},
    {"************Ebene********************", 18},
    {"*************Text*******************", 5},
    {"**************Global******************", 15},
    {"Vektoren - Analytische Geometrie", 18},
    {"Kugel Zylinder Kegel Hintergrund", 20},
}};

Einstellungen::Einstellungen() {
  // Each section starts with its full number of empty values.
  for (int a = 0; a < kEinstellungsAbschnittAnzahl; ++a)
    werte[a].assign(static_cast<std::size_t>(kEinstellungsAbschnitte[a].werte), std::string());
}

namespace {

std::string Getrimmt(std::string_view t) {
  // Blanks and tabs are trimmed from both ends; a record of only blanks becomes empty.
  const auto a = t.find_first_not_of(" \t");
  if (a == std::string_view::npos) return {};
  const auto b = t.find_last_not_of(" \t");
  return std::string(t.substr(a, b - a + 1));
}

// Every record of the text in order: lines split at commas, blanks trimmed.
std::vector<std::string> Datensaetze(std::string_view text) {
  std::vector<std::string> saetze;
  for (const std::string& zeile : Zeilen(text)) {
    std::size_t anfang = 0;
    // Example: the line "1, 2,3" yields the records "1", "2" and "3"; a line without a comma
    // yields one record.
    for (std::size_t komma; (komma = zeile.find(',', anfang)) != std::string::npos;
         anfang = komma + 1)
      saetze.push_back(Getrimmt(std::string_view(zeile).substr(anfang, komma - anfang)));
    saetze.push_back(Getrimmt(std::string_view(zeile).substr(anfang)));
  }
  return saetze;
}

// The typed state that a record feeds (section and record 1-based).
void Uebernehmen(VrmlZustand& z, int abschnitt, int nummer, const std::string& wert) {
  const double zahl = ZahlLesen(wert);
  // Section and record are packed into one number: section 11, record 20 gives 1120.
  switch (abschnitt * 100 + nummer) {
    case 112: z.schriftgroesseKS = zahl; break;
    case 113: z.dreiDTextKS = zahl; break;
    case 805: z.dreiDTextText = zahl; break;
    case 911: z.faktor = zahl; break;
    case 913: z.merker913 = zahl; break;
    case 914: z.achsenZylinder = zahl; break;
    case 915: z.zylinderRadius = zahl; break;
    case 1110: z.hintergrundFarbe.rot = zahl; break;
    case 1111: z.hintergrundFarbe.gruen = zahl; break;
    case 1112: z.hintergrundFarbe.blau = zahl; break;
    case 1113: z.weltVerschiebung[0] = wert; break;
    case 1114: z.weltVerschiebung[1] = wert; break;
    // Records 15..18 map to weltDrehung[0..3].
    case 1115: case 1116: case 1117: case 1118: z.weltDrehung[nummer - 15] = wert; break;
    case 1119: z.textDrehung = wert; break;
    case 1120: {
      std::string pfad = wert;
      // Removes kTmpMarke, so only the directory text is stored.
      Ersetzen(kTmpMarke, "", pfad);
      z.tmpSpeicher = pfad;
      break;
    }
    // Any other record exists only as text in einstellungen.
    default: break;
  }
}

// Whole numbers and flags as plain digits.
std::string Ganz(double wert) { return vrml::Zahl(wert, "0"); }

// The record as the typed state has it, or empty when the record is kept as text.
std::string AusZustand(const VrmlZustand& z, int abschnitt, int nummer) {
  switch (abschnitt * 100 + nummer) {
    case 112: return vrml::Zahl(z.schriftgroesseKS, "##0.000");
    case 113: return Ganz(z.dreiDTextKS);
    case 805: return Ganz(z.dreiDTextText);
    case 911: return StrZahl(z.faktor);
    case 913: return Ganz(z.merker913);
    case 914: return Ganz(z.achsenZylinder);
    case 915: return StrZahl(z.zylinderRadius);
    case 1110: return Ganz(z.hintergrundFarbe.rot);
    case 1111: return Ganz(z.hintergrundFarbe.gruen);
    case 1112: return Ganz(z.hintergrundFarbe.blau);
    // Records 13 and 14 map to weltVerschiebung[0] and [1].
    case 1113: case 1114: return z.weltVerschiebung[nummer - 13];
    case 1115: case 1116: case 1117: case 1118: return z.weltDrehung[nummer - 15];
    case 1119: return z.textDrehung;
    // An empty return means the stored text is written unchanged.
    default: return {};
  }
}

}  // namespace

int EinstellungenZerlegen(std::string_view text, Einstellungen& einstellungen) {
  const std::vector<std::string> saetze = Datensaetze(text);
  // The return value counts every record read, markers included; a short text stops early and
  // leaves the remaining values as they were.
  int pos = 0;
  const int anzahl = static_cast<int>(saetze.size());
  for (int a = 0; a < kEinstellungsAbschnittAnzahl; ++a) {
    if (pos >= anzahl) return pos;
    ++pos;  // the marker record, not checked
    for (int i = 0; i < kEinstellungsAbschnitte[a].werte; ++i) {
      if (pos >= anzahl) return pos;
      einstellungen.werte[a][i] = saetze[pos++];
    }
  }
  return pos;
}

std::string EinstellungenZusammensetzen(const Einstellungen& einstellungen) {
  std::string t;
  for (int a = 0; a < kEinstellungsAbschnittAnzahl; ++a) {
    t += kEinstellungsAbschnitte[a].marke;
    t += vrml::NL;
    for (int i = 0; i < kEinstellungsAbschnitte[a].werte; ++i) {
      const std::string& gelesen = einstellungen.werte[a][i];
      // An empty value is written as "0", so it still takes up a record.
      std::string wert = gelesen.empty() ? std::string(1, '0') : gelesen;
      // A comma would split the record in two and shift every later one; the
      // directory of the last record is written as it is (read back up to
      // its first comma).
      if (a + 1 != 11 || i + 1 != 20) Ersetzen(",", ".", wert);
      t += wert;
      t += vrml::NL;
    }
  }
  return t;
}

void EinstellungenAusText(VrmlZustand& zustand, std::string_view text) {
  // Parsed into a copy, so values the text does not reach keep their current content.
  Einstellungen gelesen = zustand.einstellungen;
  const int anzahl = EinstellungenZerlegen(text, gelesen);
  // Only the records that the text holds feed the typed state.
  int pos = 0;
  for (int a = 0; a < kEinstellungsAbschnittAnzahl; ++a) {
    // Skips the marker position, counting the same way as EinstellungenZerlegen.
    ++pos;
    for (int i = 0; i < kEinstellungsAbschnitte[a].werte; ++i, ++pos) {
      // The break leaves only this section's loop; since pos never falls back, each later section
      // breaks at once.
      if (pos >= anzahl) break;
      zustand.einstellungen.werte[a][i] = gelesen.werte[a][i];
      Uebernehmen(zustand, a + 1, i + 1, gelesen.werte[a][i]);
    }
  }
}

bool EinstellungenLesen(VrmlZustand& zustand, const std::filesystem::path& datei) {
  const auto text = TextDateiLesen(datei);
  // An unreadable file leaves the whole state unchanged.
  if (!text) return false;
  EinstellungenAusText(zustand, *text);
  return true;
}

std::string EinstellungenText(const VrmlZustand& zustand) {
  Einstellungen saetze = zustand.einstellungen;
  for (int a = 0; a < kEinstellungsAbschnittAnzahl; ++a)
    for (int i = 0; i < kEinstellungsAbschnitte[a].werte; ++i) {
      std::string wert = AusZustand(zustand, a + 1, i + 1);
      // Typed values replace the stored texts; the directory record is set just below.
      if (!wert.empty()) saetze.werte[a][i] = std::move(wert);
    }
  // Index [10][19] is section 11, record 20; kTmpUngesetzt is the form that TmpVerzeichnisPfad
  // reads as unset.
  saetze.werte[10][19] = std::string(kTmpMarke) +
                         (zustand.tmpSpeicher.empty() ? std::string(kTmpUngesetzt) : zustand.tmpSpeicher);
  return EinstellungenZusammensetzen(saetze);
}

std::filesystem::path TmpVerzeichnisPfad(std::string_view tmpSpeicher,
                                         const std::filesystem::path& programmverzeichnis) {
  // An empty text or the unset form falls back to the program directory.
  if (tmpSpeicher.empty() || tmpSpeicher == kTmpUngesetzt) return programmverzeichnis;
  return std::filesystem::path(std::string(tmpSpeicher));
}

std::string EinstellungWert(const VrmlZustand& zustand, int abschnitt, int nummer) {
  if (abschnitt < 1 || abschnitt > kEinstellungsAbschnittAnzahl) return {};
  const auto& w = zustand.einstellungen.werte[abschnitt - 1];
  if (nummer < 1 || nummer > static_cast<int>(w.size())) return {};
  return w[nummer - 1];
}

void EinstellungSetzen(VrmlZustand& zustand, int abschnitt, int nummer, std::string wert) {
  if (abschnitt < 1 || abschnitt > kEinstellungsAbschnittAnzahl) return;
  auto& w = zustand.einstellungen.werte[abschnitt - 1];
  // An out-of-range section or record is ignored without notice.
  if (nummer < 1 || nummer > static_cast<int>(w.size())) return;
  w[nummer - 1] = std::move(wert);
}

Farbe EinstellungFarbe(const VrmlZustand& zustand, int abschnitt, int ersteNummer) {
  auto wert = [&](int i) {
    // Reads three records in a row as numbers and rounds them: a first record of 4 reads records
    // 4, 5 and 6.
    return std::round(ZahlLesen(EinstellungWert(zustand, abschnitt, ersteNummer + i)));
  };
  return {wert(0), wert(1), wert(2)};
}

}  // namespace orvalo
