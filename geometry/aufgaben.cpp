/*
 * Turns a task text into pairs of objects that can be solved. AufgabenZeilen splits the text into
 * lines, cuts comments and blanks, and puts keywords in upper case. ObjektTexte then cuts a line
 * into two object texts according to the task kind, and ObjektNormalisieren rewrites equations and
 * parameter forms as comma lists. ObjektPaarLesen orders the pair by kind, puts table values in
 * place of kit names, refuses leftover letters and builds each Objekt from at most 20 values.
 * FormularAufgabe works the other way: it writes a task line from the input form's boxes, using
 * the same kAnsichten table that gives the form its labels and visible columns.
 */
#include "geometry/aufgaben.h"

#include <algorithm>
#include <utility>

#include "common/textdatei.h"
#include "common/textkodierung.h"
#include "geometry/ebenenumrechnung.h"
#include "kit/ebenenform.h"
#include "numbers/zahltext.h"

namespace orvalo {
namespace {

// Keyword forms that are recognised: the lower-case and the capitalised one.
constexpr std::array<std::array<std::string_view, 3>, 6> kSchluessel{{
    {"punkt", "Punkt", "PUNKT"},
    {"gerade", "Gerade", "GERADE"},
    {"ebene", "Ebene", "EBENE"},
    {"lage", "Lage", "LAGE"},
    {"abstand", "Abstand", "ABSTAND"},
    {"schnitt", "Schnitt", "SCHNITT"},
}};

void Entfernen(std::string_view was, std::string& text) { Ersetzen(was, "", text); }

// A comment mark found first at the third character or later cuts the line.
void KommentarAbschneiden(std::string& zeile, std::string_view marke) {
  // Only the first occurrence is tested. A mark at position 0 or 1 therefore leaves the whole line
  // uncut, even when the mark appears again later: "//a//b" stays as it is.
  std::size_t p = zeile.find(marke);
  if (p != std::string::npos && p >= 2) zeile.erase(p);
}

std::string OhneBlanks(std::string t) {
  std::erase(t, ' ');
  return t;
}

// The text split at the first occurrence of `trenner`.
std::optional<std::array<std::string, 2>> Teilen(const std::string& text, char trenner) {
  // Neither half keeps the separator, and later separators stay in the second half, so "A;B;C"
  // gives "A" and "B;C".
  std::size_t p = text.find(trenner);
  if (p == std::string::npos) return std::nullopt;
  return std::array<std::string, 2>{text.substr(0, p), text.substr(p + 1)};
}

std::optional<std::array<std::string, 2>> AbstandTexte(std::string t) {
  // This runs on the upper-case line with no blanks, so "ABSTAND(PUNKT(1,2,3);EBENE(0,0,1,-2))"
  // becomes "PUNKT1,2,3;EBENE0,0,1,-2" before the split.
  for (std::string_view weg : {" ", "ABSTAND", "(", ")"}) Entfernen(weg, t);
  auto texte = Teilen(t, ';');
  // Coordinate equations and "X=…+s…" forms are read as in position tasks;
  // plain value lists and kit names stay as they are.
  if (texte)
    for (std::string& o : *texte)
      if (o.find_first_of("=+") != std::string::npos) o = ObjektNormalisieren(o);
  return texte;
}

// Negative values and coordinate equations are read as in position tasks, so
// that every value arrives as a fraction text with its "-".
std::optional<std::array<std::string, 2>> SchnittTexte(std::string t) {
  for (std::string_view weg : {" ", "SCHNITT", "(", ")"}) Entfernen(weg, t);
  auto texte = Teilen(t, ';');
  if (texte)
    for (std::string& o : *texte) o = ObjektNormalisieren(o);
  return texte;
}

// The separator between the objects may be ";", ",", ":" or "|" when the
// first object ends with ")" and the second starts with its keyword.
std::optional<std::array<std::string, 2>> LageTexte(std::string t) {
  // Keywords are already in upper case here, so ")|EBENE" becomes ")#EBENE". Only the first letter
  // of the next keyword is tested, and a separator that is not followed by E, G or P stays inside
  // the object text.
  for (char k : {'E', 'G', 'P'})
    for (char s : {';', ',', ':', '|'})
      Ersetzen(std::string{')', s, k}, std::string{')', '#', k}, t);
  for (std::string_view weg : {" ", "LAGE", "(", ")"}) Entfernen(weg, t);
  // The split happens before ObjektNormalisieren, which uses "#" for minus signs while it works.
  auto texte = Teilen(t, '#');
  if (texte)
    for (std::string& o : *texte) o = ObjektNormalisieren(o);
  return texte;
}

std::optional<Objektart> ArtIn(std::string_view text) {
  // The keywords are tested in this fixed order, not by position, so a text that holds both PUNKT
  // and EBENE counts as a point.
  if (text.find("PUNKT") != std::string_view::npos) return Objektart::Punkt;
  if (text.find("GERADE") != std::string_view::npos) return Objektart::Gerade;
  if (text.find("EBENE") != std::string_view::npos) return Objektart::Ebene;
  return std::nullopt;
}

std::size_t WerteAnzahl(Objektart art) {
  // The number of values a name stands for: 3 for a point, 6 for a line (a and b), and 4 for a
  // plane (n and e).
  return art == Objektart::Punkt ? 3 : art == Objektart::Gerade ? 6 : 4;
}

std::string NamensWerte(const ObjektEintrag& eintrag, Objektart art) {
  // Joins the entry's columns from index 2 on, as many as WerteAnzahl gives for the kind of the
  // text the name is used in.
  std::string werte;
  for (std::size_t i = 0; i < WerteAnzahl(art); ++i) {
    if (i > 0) werte += ",";
    werte += eintrag.spalte[2 + i];
  }
  return werte;
}

// Every entry of the table in order, first in object text 1, then in 2.
void NamenErsetzen(std::array<std::string, 2>& texte, const std::array<Objektart, 2>& arten,
                   const Objekttabelle& tabelle, bool grossNamen) {
  for (const ObjektEintrag& eintrag : tabelle.eintraege) {
    for (int i = 0; i < 2; ++i) {
      // The list is built for the kind of text i, so one name gives 3, 6 or 4 values depending on
      // which object it stands in.
      std::string werte = NamensWerte(eintrag, arten[i]);
      if (texte[i].find(eintrag.name()) != std::string::npos) Ersetzen(eintrag.name(), werte, texte[i]);
      if (!grossNamen) continue;
      std::string gross = Grossbuchstaben(eintrag.name());
      if (texte[i].find(gross) != std::string::npos) Ersetzen(gross, werte, texte[i]);
    }
  }
}

std::string Wert(const std::vector<std::string>& werte, std::size_t i) {
  // A missing value counts as "0", so a short list still fills whole vectors.
  return i < werte.size() ? RationalAusEingabe(werte[i]) : "0";
}

Vektor Werte3(const std::vector<std::string>& werte, std::size_t ab) {
  return {Wert(werte, ab), Wert(werte, ab + 1), Wert(werte, ab + 2)};
}

Objekt ObjektAusWerten(Objektart art, const std::vector<std::string>& werte) {
  Objekt o;
  o.art = art;
  // For every kind, values 0–2 go to a, 3–5 to b and 6–8 to c. For a plane in coordinate form
  // "2,3,-1,-5" this gives a = (2,3,-1) and b = (-5,0,0).
  o.a = Werte3(werte, 0);
  o.b = Werte3(werte, 3);
  o.c = Werte3(werte, 6);
  if (art != Objektart::Ebene) return o;
  // A plane is in parameter form when it has an eighth value.
  o.parameterform = werte.size() >= 8;
  if (o.parameterform) {
    for (int k = 0; k < 3; ++k) o.n[k] = UmrechnungEbeneFP(o.a, o.b, o.c, k + 1);
    o.e = UmrechnungEbeneFP(o.a, o.b, o.c, 4);
  } else {
    // Coordinate form: the first three values are the normal and the fourth is the constant, so n
    // = (2,3,-1) and e comes from "-5".
    o.n = o.a;
    o.e = Wert(werte, 3);
  }
  return o;
}

}  // namespace

void SchluesselwoerterErsetzen(std::string& text) {
  // Only the lower-case and the capitalised form are replaced; a mixture such as "pUNKT" stays.
  for (const auto& formen : kSchluessel) {
    Ersetzen(formen[0], formen[2], text);
    Ersetzen(formen[1], formen[2], text);
  }
}

std::vector<AufgabenZeile> AufgabenZeilen(std::string_view text) {
  std::vector<AufgabenZeile> zeilen;
  for (std::string zeile : Zeilen(text)) {
    KommentarAbschneiden(zeile, "//");
    KommentarAbschneiden(zeile, "'");
    // Keyword replacement changes only the copy without blanks; original keeps the user's case and
    // blanks for the error message.
    std::string normal = OhneBlanks(zeile);
    if (normal.empty()) continue;
    SchluesselwoerterErsetzen(normal);
    zeilen.push_back({std::move(zeile), std::move(normal)});
  }
  return zeilen;
}

std::optional<std::array<std::string, 2>> ObjektTexte(Aufgabenart art, const std::string& zeile) {
  switch (art) {
    case Aufgabenart::Abstand: return AbstandTexte(zeile);
    case Aufgabenart::Schnitt: return SchnittTexte(zeile);
    case Aufgabenart::Lage: return LageTexte(zeile);
  }
  return std::nullopt;
}

std::string ObjektNormalisieren(std::string t) {
  // The letters "s", "t" and "r" go wherever they appear in lower case. The keywords are in upper
  // case by now and are not touched.
  for (std::string_view weg : {" ", "(", ")", "[", "]", "*", "s", "t", "r", "X=", "x="})
    Entfernen(weg, t);
  // A coefficient of 1 is written out, so that deleting the variable later keeps the term:
  // "EBENEx" becomes "EBENE1x", and "-z" becomes "-1z".
  Ersetzen("Ex", "E1x", t);
  Ersetzen("E-x", "E-1x", t);
  for (std::string_view v : {"x", "y", "z"}) {
    Ersetzen("+" + std::string(v), "+1" + std::string(v), t);
    Ersetzen("-" + std::string(v), "-1" + std::string(v), t);
  }
  // The right side moves to the left: "=5" becomes "-5", and "=-5" becomes "+5" through "--".
  Ersetzen("=", "-", t);
  Ersetzen("--", "+", t);
  Ersetzen("++", "+", t);
  // Each plus becomes a comma and each minus a comma followed by a minus. The "#" step keeps the
  // new minus from being handled twice: "EBENE2x+3y-1z-5" gives "EBENE2x,3y,-1z,-5" and, once the
  // variables are gone, "EBENE2,3,-1,-5".
  Ersetzen("+", ",", t);
  Ersetzen("-", "#", t);
  Ersetzen("#", ",-", t);
  for (std::string_view v : {"x", "y", "z"}) Entfernen(v, t);
  // A list that began with a sign has a comma right after its keyword. Both "EBENE,-2" and
  // "GERADE,-1" end in E, and "PUNKT,-1" ends in T, so each loses that comma.
  Ersetzen("E,", "E", t);
  Ersetzen("T,", "T", t);
  Ersetzen(",,", ",", t);
  return t;
}

bool ObjektTest(std::string_view text1, std::string_view text2) {
  // Only ASCII letters are tested; digits, signs, commas, slashes and bytes above 127 all pass.
  auto buchstabe = [](unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
  return std::none_of(text1.begin(), text1.end(), buchstabe) &&
         std::none_of(text2.begin(), text2.end(), buchstabe);
}

std::vector<std::string> EinLesenObjekt(std::string_view text) {
  std::vector<std::string> werte;
  std::size_t anfang = 0;
  // At most 20 values are read and the rest of the text is dropped. Empty text gives one "0", and
  // "1,,3" gives "1", "0", "3".
  while (werte.size() < 20) {
    std::size_t komma = text.find(',', anfang);
    std::string stueck = OhneBlanks(std::string(text.substr(anfang, komma - anfang)));
    werte.push_back(stueck.empty() ? "0" : stueck);
    if (komma == std::string_view::npos) break;
    anfang = komma + 1;
  }
  return werte;
}

std::optional<ObjektPaar> ObjektPaarLesen(Aufgabenart art, std::array<std::string, 2> texte,
                                          const Objekttabelle& tabelle) {
  // The kinds are read while the keywords are still in the texts; the keywords are removed only
  // after the ordering.
  std::optional<Objektart> erste = ArtIn(texte[0]), zweite = ArtIn(texte[1]);
  if (!erste || !zweite) return std::nullopt;
  std::array<Objektart, 2> arten{*erste, *zweite};
  // Sorting by the enum puts a point before a line before a plane, so only six ordered
  // combinations can follow.
  if (arten[0] > arten[1]) {
    std::swap(arten[0], arten[1]);
    std::swap(texte[0], texte[1]);
  }
  for (std::string& t : texte)
    for (std::string_view weg : {"PUNKT", "GERADE", "EBENE"}) Entfernen(weg, t);
  // After the swap the first object is the lower kind, so this is true only for line–line and
  // line–plane intersections.
  bool grossNamen = art == Aufgabenart::Schnitt && arten[0] == Objektart::Gerade;
  NamenErsetzen(texte, arten, tabelle, grossNamen);
  // Any letter that is left is a name the table did not replace, and the pair is refused.
  if (!ObjektTest(texte[0], texte[1])) return std::nullopt;
  return ObjektPaar{ObjektAusWerten(arten[0], EinLesenObjekt(texte[0])),
                    ObjektAusWerten(arten[1], EinLesenObjekt(texte[1]))};
}

namespace {
constexpr std::string_view kPunktText = "Punkt", kGeradeText = "Gerade x = a + s b",
                           kEbeneText = "Ebene x = a + s b + t c";
// The last two numbers are each object's vector columns: 1 for a point, 2 for a line and 3 for a
// plane. FormularAufgabe reads three boxes per column.
constexpr FormularAnsicht kAnsichten[] = {
    {"Punkt-Punkt", kPunktText, kPunktText, 1, 1},    {"Punkt-Gerade", kPunktText, kGeradeText, 1, 2},
    {"Punkt-Ebene", kPunktText, kEbeneText, 1, 3},    {"Gerade-Gerade", kGeradeText, kGeradeText, 2, 2},
    {"Gerade-Ebene", kGeradeText, kEbeneText, 2, 3},  {"Ebene-Ebene", kEbeneText, kEbeneText, 3, 3},
};
}  // namespace

std::span<const FormularAnsicht> FormularAnsichten() { return kAnsichten; }

std::optional<FormularAnsicht> FormularFuerPaar(std::string_view paar) {
  for (const FormularAnsicht& a : kAnsichten)
    if (a.paar == paar) return a;
  return std::nullopt;
}

std::string FormularAufgabe(std::string_view art, std::string_view paar,
                            const std::array<std::string, 18>& felder) {
  std::optional<FormularAnsicht> ansicht = FormularFuerPaar(paar);
  if (!ansicht) return "";
  // "Punkt-Ebene" → the keywords "Punkt" and "Ebene"; the values of the
  // visible boxes: object 1 from Text3 on, object 2 from Text12 on. A box
  // holds one number, so its comma is the decimal comma ("0,5" → "0.5"), not
  // a separator that would shift every later value.
  auto objekt = [&](std::string_view wort, int erstes, int spalten) {
    std::string t = std::string(wort) + "(";
    for (int i = 0; i < 3 * spalten; ++i) {
      std::string wert = felder[erstes + i];
      Ersetzen(",", ".", wert);
      t += (i ? "," : "") + wert;
    }
    return t + ")";
  };
  // paar matched the table, so it holds a dash. The second object starts at box 9: "Punkt-Gerade"
  // with art "Abstand" reads boxes 0–2 and 9–14 and gives "Abstand(Punkt(…);Gerade(…))".
  std::size_t strich = paar.find('-');
  return std::string(art) + "(" + objekt(paar.substr(0, strich), 0, ansicht->spalten1) + ";" +
         objekt(paar.substr(strich + 1), 9, ansicht->spalten2) + ")";
}

}  // namespace orvalo
