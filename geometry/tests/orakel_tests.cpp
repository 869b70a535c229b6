// Every result that the page states (points, feet, intersection lines,
// distances, classifications, angles), for a table of school exercises,
// against an independent exact computation in SymPy (geometrie_orakel.py).
#include <gmpxx.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

#include "geometry/aufgaben.h"
#include "geometry/berechnungen.h"
#include "geometry/ebenenumrechnung.h"
#include "geometry/faelle_inhalte.h"
#include "numbers/bruch.h"

#include <unistd.h>

namespace orvalo {
namespace {

// The two letters of art say which object each text describes, P, G or E in order; eins and zwei
// are comma-separated numbers, and for UM only eins is used, holding a point and two direction
// vectors.
struct Aufgabe {
  const char* art;  // PP, PG, GG, PE, GE, EE or UM (parameter form → coordinates)
  const char* eins;
  const char* zwei;
};

// One row per exercise, as a school book would pose it.
constexpr Aufgabe kAufgaben[] = {
    {"PP", "1,2,3", "4,-2,3"},
    {"PP", "1/2,-1/3,2", "0,0,0"},
    {"PP", "-7,4,0", "-7,4,0"},
    {"PG", "1,2,3", "0,0,0,1,0,0"},
    {"PG", "3,-1,2", "1,1,1,2,-1,2"},
    {"PG", "2,5,-3", "1,1,1,1,2,-1"},
    {"PG", "1/2,0,4", "0,1/3,0,3,0,-1/2"},
    {"PG", "3,3,3", "1,1,1,1,1,1"},
    {"GG", "0,0,0,1,0,0", "0,1,0,0,0,1"},
    {"GG", "1,1,0,0,1,0", "1,0,1,0,0,1"},
    {"GG", "0,0,0,1,1,0", "1,0,0,2,2,0"},
    {"GG", "1,2,3,2,-1,1", "3,1,4,-4,2,-2"},
    {"GG", "1,0,2,1,1,0", "0,3,-1,2,0,1"},
    {"GG", "2,-1,0,1,2,3", "4,3,6,-1,0,1"},
    {"GG", "1/2,0,0,1,-1,2", "0,2/3,1,3,1,-1"},
    {"GG", "5,0,0,1,2,2", "0,5,0,2,1,-2"},
    {"PE", "1,2,3", "2,3,-1,-4"},
    {"PE", "1,2,3", "2,3,-1,-5"},
    {"PE", "4,-2,7", "1,-2,2,-6"},
    {"PE", "0,0,0", "1,1,1,1,0,0,0,1,0"},
    {"PE", "3,1/2,-1", "2,0,1,1,1,0,0,-1,3"},
    {"GE", "0,0,0,1,0,-1", "1,0,-1,0"},
    {"GE", "0,0,0,1,0,1", "1,0,-1,0"},
    {"GE", "0,0,0,1,-1,0", "1,1,0,-2"},
    {"GE", "1,0,0,1,1,0", "1,0,0,-3"},
    {"GE", "-1,4,2,3,1,-2", "2,1,3,-5"},
    {"GE", "1,2,3,1,1,1", "1,0,0,0,1,0,0,0,1"},
    {"GE", "2,-1,1/2,0,3,-1", "4,-1,2,-3"},
    {"EE", "0,0,1,-1", "1,0,0,-2"},
    {"EE", "1,1,0,0", "2,2,0,0"},
    {"EE", "0,0,1,-1", "0,0,2,4"},
    {"EE", "2,-1,3,-6", "1,1,-1,2"},
    {"EE", "1,2,-2,3", "0,0,0,1,0,1,0,1,1"},
    {"EE", "1,0,0,0,1,0,0,0,1", "0,0,0,1,1,0,0,1,1"},
    {"EE", "3,0,0,-1", "0,0,5,2"},
    {"UM", "1,2,3,1,0,0,0,1,0", ""},
    {"UM", "0,0,1/2,2,0,0,0,2,0", ""},
    {"UM", "1,-2,1/3,2,4,-6,1/2,0,3/4", ""},
    {"UM", "1,1,1,1,2,3,2,4,6", ""},
};

// d² from a root text "k sqr(m)", "sqr(m)" or "k".
std::string QuadratAusWurzel(std::string t) {
  // Spaces are removed first, so "1/2 sqr(2)" and "1/2sqr(2)" read alike. k is the text before
  // "sqr(", or 1 when the text starts with it, and m is the text inside the parentheses. The
  // result is k²·m: "1/2sqr(2)" gives 1/4·2 = "1/2", and a plain "5" gives 25, because without
  // "sqr(" the whole text becomes k and m stays 1.
  std::erase(t, ' ');
  std::size_t s = t.find("sqr(");
  mpq_class k(s == 0 ? std::string("1") : t.substr(0, s)), m(1);
  // A fraction read from a string is not reduced, so k must be canonicalized before it is squared;
  // otherwise a text such as "2/4" would give a different string than the oracle's.
  k.canonicalize();
  if (s != std::string::npos) m = mpq_class(t.substr(s + 4, t.find(')') - s - 4));
  mpq_class q = k * k * m;
  q.canonicalize();
  return q.get_str();
}

// Spaces from padded number texts are dropped, so values compare equal to the oracle's whatever
// their padding.
std::string Kompakt(std::string t) {
  std::erase(t, ' ');
  return t;
}

std::string Punkt(const Vektor& v) { return Kompakt(PunktText(v)); }

// Each letter of art is turned into the object word that goes before its numbers, giving texts
// such as "PUNKT1,2,3". Any letter other than P or G becomes EBENE.
std::array<std::string, 2> Texte(const Aufgabe& a) {
  std::string art(a.art);
  auto wort = [](char c) { return c == 'P' ? std::string("PUNKT") : c == 'G' ? std::string("GERADE") : std::string("EBENE"); };
  return {wort(art[0]) + a.eins, wort(art[1]) + a.zwei};
}

using Ergebnis = std::map<std::string, std::string>;

// The keys written here must match the oracle's keys exactly, because the test compares whole maps
// and an extra or missing key fails just as a wrong value does.
Ergebnis Berechnet(const Aufgabe& aufgabe) {
  Ergebnis e;
  std::string art(aufgabe.art);
  // The point and the two directions become the four numbers a, b, c, e of the coordinate form,
  // joined into one text.
  if (art == "UM") {
    auto w = EinLesenObjekt(aufgabe.eins);
    auto abce = UmrechnungEbene({w[0], w[1], w[2]}, {w[3], w[4], w[5]}, {w[6], w[7], w[8]});
    e["abce"] = Kompakt(abce[0] + "," + abce[1] + "," + abce[2] + "," + abce[3]);
    return e;
  }
  // A pair that cannot be read gives a single "fehler" entry, which never matches an oracle line.
  auto paar = ObjektPaarLesen(Aufgabenart::Lage, Texte(aufgabe), Objekttabelle{});
  if (!paar) return {{"fehler", "nicht gelesen"}};
  const Objekt &x = paar->erstes, &y = paar->zweites;
  Fallkontext k{6, "."};
  if (art == "PP") e["q"] = AbstandPunktPunkt(x.a, y.a);
  if (art == "PG") {
    e["q"] = AbstandQuadratPunktGerade(x.a, y.a, y.b);
    e["fuss"] = Punkt(LotfusspunktPG(x.a, y.a, y.b));
  }
  if (art == "GG") {
    fall::Inhalt i = fall::GeradeGerade(x, y, k);
    e["klasse"] = std::to_string(i.klasse);
    // Every class except 3 records the squared distance. Class 3 records the intersection point
    // and the angle, and class 4 also records both feet of the common perpendicular.
    if (i.klasse != 3) e["d2"] = QuadratAusWurzel(AbstandGeradeGerade(x.a, x.b, y.a, y.b));
    if (i.klasse == 3) {
      e["S"] = Punkt(SchnittpunktGG(x.a, x.b, y.a, y.b));
      e["winkel"] = WinkelText(SchnittWinkelGG(x.b, y.b), ".");
    }
    if (i.klasse == 4) {
      Lotfusspunkte l = LotfusspunkteGG(x.a, x.b, y.a, y.b);
      e["P1"] = Punkt(l.p1), e["P2"] = Punkt(l.p2);
    }
  }
  if (art == "PE") {
    e["d2"] = QuadratAusWurzel(AbstandPunktEbene(x.a, y.n, y.e));
    // The foot of the perpendicular is where the line through the point in the direction of the
    // normal meets the plane, so the normal is passed both as direction and as normal.
    e["fuss"] = Punkt(SchnittpunktGE(x.a, y.n, y.n, y.e));
  }
  if (art == "GE") {
    std::string s = SchnittGeradeEbene(x.a, x.b, y.n, y.e);
    // SchnittGeradeEbene returns "0" for a line in the plane, "1" for a parallel line, and
    // otherwise the text of the intersection point.
    e["lage"] = s == "0" ? "in" : s == "1" ? "parallel" : "schnitt";
    if (e["lage"] == "schnitt") {
      e["S"] = Kompakt(s);
      e["winkel"] = WinkelText(WinkelGeradeEbene(x.b, y.n), ".");
    }
  }
  if (art == "EE") {
    std::string text = fall::EbeneEbene(x, y, k).text;
    if (text.find("identisch") != std::string::npos) {
      e["lage"] = "identisch";
    } else if (text.find("parallel") != std::string::npos) {
      e["lage"] = "parallel";
      // For parallel planes, the second constant is scaled by the factor VektorTest gives for the
      // normals. The difference z then goes through |z|/|n₁|, and the result is passed through
      // Wurzel so that it takes the root form QuadratAusWurzel reads.
      std::string kf = Mal(VektorTest(x.n, y.n), y.e), z = Minus(x.e, kf);
      e["d2"] = QuadratAusWurzel(Wurzel(Durch(Mal(z, z), Betragsquadrat(x.n))));
    } else {
      e["lage"] = "schnitt";
      Schnittgerade g = SchnittgeradeEE(x.n, x.e, y.n, y.e);
      e["Q"] = Punkt(g.punkt), e["r"] = Punkt(g.richtung);
      e["winkel"] = WinkelText(SchnittwinkelEE(x.n, y.n), ".");
    }
  }
  return e;
}

// Each "key=value" piece between semicolons becomes one entry, and a repeated key keeps its last
// value. A piece without '=' gets the whole piece as both key and value, because npos + 1 wraps to
// 0.
Ergebnis Lesen(const std::string& zeile) {
  Ergebnis e;
  std::istringstream in(zeile);
  for (std::string paar; std::getline(in, paar, ';');)
    e[paar.substr(0, paar.find('='))] = paar.substr(paar.find('=') + 1);
  return e;
}

// The oracle's answers, one line per row of kAufgaben.
std::vector<std::string> OrakelAntworten() {
  // The process id is part of the name, so test runs working at the same time do not share one
  // input file.
  std::string eingabe = ::testing::TempDir() + "geometrie_orakel_" + std::to_string(getpid()) + ".txt";
  {
    std::ofstream aus(eingabe);
    for (const Aufgabe& a : kAufgaben) aus << a.art << "|" << a.eins << "|" << a.zwei << "\n";
  }
  std::string befehl = std::string(GEOMETRIE_PYTHON3) + " " GEOMETRIE_TESTDATEN "/geometrie_orakel.py < " + eingabe;
  std::vector<std::string> zeilen;
  // If the process cannot be started, the list stays empty and the size check in the test fails.
  if (FILE* rohr = popen(befehl.c_str(), "r")) {
    char puffer[4096];
    while (std::fgets(puffer, sizeof puffer, rohr)) {
      std::string z(puffer);
      while (!z.empty() && (z.back() == '\n' || z.back() == '\r')) z.pop_back();
      zeilen.push_back(z);
    }
    pclose(rohr);
  }
  // The input file is removed whether or not the oracle answered.
  std::remove(eingabe.c_str());
  return zeilen;
}

TEST(Orakel, JedeAufgabeStimmtMitSympyUeberein) {
  // An empty interpreter path means no Python was configured, so the test is skipped instead of
  // failing.
  if (std::string(GEOMETRIE_PYTHON3).empty()) GTEST_SKIP() << "python3 fehlt";
  std::vector<std::string> antworten = OrakelAntworten();
  // The count is checked first, so the loop below never indexes past the answers.
  ASSERT_EQ(antworten.size(), std::size(kAufgaben)) << "SymPy (python3-sympy) antwortet nicht";
  for (std::size_t i = 0; i < std::size(kAufgaben); ++i) {
    const Aufgabe& a = kAufgaben[i];
    // Map equality needs the same keys and the same text for each key, row by row in the table's
    // order.
    EXPECT_EQ(Berechnet(a), Lesen(antworten[i])) << a.art << " " << a.eins << " | " << a.zwei;
  }
}

}  // namespace
}  // namespace orvalo
