// The Gaussian solution: school systems, the exact texts of the key lines,
// the pivot search and the decimal mode.
#include <gtest/gtest.h>

#include <cctype>

#include "linalg/cramer.h"
#include "linalg/gauss.h"
#include "linalg/gls_seite.h"
#include "linalg/gls_texte.h"
#include "linalg/tests/gls_testhilfen.h"

using namespace orvalo;
using gls_test::Eingabe;
using gls_test::Ergebnisse;
using gls_test::Loesungsmenge;

namespace {

struct Schulaufgabe {
  const char* name;
  std::vector<std::vector<std::string>> zeilen;
  std::vector<std::string> x;  // empty: not uniquely solvable
};

// Notable cases: unreduced fractions and blanks around signs ("+1", " - 1 "); 30-digit
// coefficients beyond 64-bit integers, where x = (1, 1) gives ...890 + 1 = ...891; row 2 = 2·row 1
// with right side 7 ≠ 2·3 (no solution); row 3 = row 1 + row 2 (infinitely many); an all-zero
// first equation.
const Schulaufgabe kAufgaben[] = {
    {"2x2 ganzzahlig", {{"3", "2", "16"}, {"1", "-1", "2"}}, {"4", "2"}},
    {"2x2 Bruchloesung", {{"1", "1", "1"}, {"1", "-1", "0"}}, {"1/2", "1/2"}},
    {"3x3 klassisch", {{"1", "1", "1", "6"}, {"2", "-1", "1", "3"}, {"1", "2", "-1", "2"}},
     {"1", "2", "3"}},
    {"3x3 Brueche",
     {{"1/2", "1/3", "1", "4"}, {"1", "-2/3", "1/4", "1/2"}, {"3/4", "1", "-1/2", "7/2"}},
     {"2", "3", "2"}},
    {"erstes Pivot 0", {{"0", "2", "1", "7"}, {"1", "1", "1", "6"}, {"2", "1", "-1", "1"}},
     {"1", "2", "3"}},
    {"Suche ueberspringt Zeile", {{"0", "1", "1", "2"}, {"0", "2", "1", "3"}, {"1", "1", "1", "3"}},
     {"1", "1", "1"}},
    {"4x4",
     {{"1", "2", "-1", "1", "-2"},
      {"2", "-1", "1", "3", "11"},
      {"3", "1", "2", "-1", "10"},
      {"1", "-3", "1", "2", "10"}},
     {"2", "-1", "3", "1"}},
    {"ungekuerzte Eingabe", {{"2/4", "3/6", "1"}, {"+1", " - 1 ", "1"}}, {"3/2", "1/2"}},
    {"30 Stellen",
     {{"123456789012345678901234567890", "1", "123456789012345678901234567891"},
      {"1", "-1", "0"}},
     {"1", "1"}},
    {"keine Loesung", {{"1", "1", "1", "3"}, {"2", "2", "2", "7"}, {"1", "-1", "1", "1"}}, {}},
    {"unendlich viele", {{"1", "1", "1", "6"}, {"2", "-1", "1", "3"}, {"3", "0", "2", "9"}}, {}},
    {"Nullzeile", {{"0", "0", "0"}, {"1", "1", "2"}}, {}},
};

TEST(GaussLoesung, SchulaufgabenInJederDarstellung) {
  for (const Schulaufgabe& a : kAufgaben) {
    const GlsEingabe e = Eingabe(a.zeilen);
    // Bit 0 of variante switches integer factors and bit 1 the short form, so all four
    // combinations are run.
    for (int variante = 0; variante < 4; ++variante) {
      GlsOptionen o;
      o.ganzzahligeFaktoren = variante & 1;
      o.verkuerzt = variante & 2;
      SCOPED_TRACE(std::string(a.name) + " Variante " + std::to_string(variante));
      GlsLoesung l = GaussLoesung(e, o);
      if (a.x.empty()) {
        EXPECT_FALSE(l.eindeutig);
        EXPECT_EQ(l.schritte, gls_texte::kNichtLoesbar);
        // When there is no unique solution, every result field is empty.
        EXPECT_EQ(Ergebnisse(l, e.n), std::vector<std::string>(e.n, ""));
        continue;
      }
      EXPECT_TRUE(l.eindeutig);
      EXPECT_EQ(Ergebnisse(l, e.n), a.x);
      // The page's final line names the same solution as the result fields.
      EXPECT_EQ(Loesungsmenge(l.schritte), a.x);
      EXPECT_EQ(l.schritte.find("(falsch)"), std::string::npos);
    }
    // Cramer's rule agrees.
    GlsLoesung c = CramerLoesung(e, GlsOptionen{});
    if (a.x.empty()) {
      // Both "no solution" and "infinitely many" show up in Cramer's rule as a zero determinant.
      EXPECT_EQ(c.schritte, gls_texte::kDeterminanteNull) << a.name;
    } else {
      EXPECT_EQ(Ergebnisse(c, e.n), a.x) << a.name;
      EXPECT_EQ(Loesungsmenge(c.schritte), a.x) << a.name;
    }
  }
}

// 2x + y = 5, 3x − y = 5: pivot 2, entry 3 below it.
const std::vector<std::vector<std::string>> kZweiMalZwei = {{"2", "1", "5"}, {"3", "-1", "5"}};

// Worked trace: row 2 becomes 3·(2, 1 | 5) − 2·(3, −1 | 5) = (0, 5 | 5), so x_2 = 1; then 2x_1 + 1
// = 5 gives x_1 = 2. Labels (r_s) give the row r at stage s.
TEST(GaussLoesung, GanzeSeiteZweiMalZwei) {
  const std::string erwartet =
      "<table>\r\n"
      "\r\n<tr><td align=left><font size=-2> $(1_1)$</td><td align=right>$2$ <font "
      "color=#0000AA>$ x_1$</font></td><td align=right>$+1$ <font color=#0000AA>$ x_2 "
      "$</font>=</td><td align=right>$5$ </td></tr>"
      "\r\n<tr><td align=left><font size=-2> $(2_1)$</td><td align=right>$3$ <font "
      "color=#0000AA>$ x_1$</font></td><td align=right>$-1$ <font color=#0000AA>$ x_2 "
      "$</font>=</td><td align=right>$5$ </td></tr>"
      "<tr><td colspan=4 height=30>&nbsp;</td></tr>\r\n\r\n"
      "\r\n<tr><td align=left><font size=-2> $(1_2)=(1_1)$</td><td align=right>$2$ <font "
      "color=#0000AA>$ x_1$</font></td><td align=right>$+1$ <font color=#0000AA>$ x_2 "
      "$</font>=</td><td align=right>$5$ </td></tr>"
      "\r\n<tr><td align=left><font size=-2> $(2_2)=3(1_1)-2(2_1)$</td><td "
      "align=right>&nbsp;</td><td align=right>$+5$ <font color=#0000AA>$ x_2 "
      "$</font>=</td><td align=right>$5$ </td></tr>"
      "<tr><td colspan=4 height=30>&nbsp;</td></tr>\r\n\r\n"
      "</table>\r\n"
      "Aufl\xC3\xB6sen der Gleichungen:<br><br><table border=0>\r\n"
      "<tr><td>$(2_2)$</td><td align=right>$5 * x_2$</td><td> = </td><td "
      "align=left>$5$</td></tr>\r\n"
      "<tr><td>&nbsp;</td><td align=right>$x_2$</td><td> = </td><td "
      "align=left>$1$</td></tr>\r\n"
      "<tr><td colspan=4>&nbsp;</td></tr>\r\n"
      "<tr><td>$(1_2)$</td><td align=right>$2 * x_1+1 * 1$</td><td> = </td><td "
      "align=left>$5$</td></tr>\r\n"
      "<tr><td>&nbsp;</td><td align=right>$2x_1$</td><td> = </td><td "
      "align=left>$4$</td></tr>\r\n"
      "<tr><td>&nbsp;</td><td align=right>$x_1$</td><td> = </td><td "
      "align=left>$2$</td></tr>\r\n"
      "<tr><td colspan=4>&nbsp;</td></tr>\r\n"
      "</table>\r\n\r\n"
      "$   x_1 = 2$    $   x_2 = 1$    <br><br>\r\n"
      "Probe: <br><br>\r\n<table>\r\n"
      "<tr><td>(1)</td><td align=right>$2*2+1*1$</td><td>$ = $</td><td "
      "align=left>$5$</td></tr>"
      "\r\n<tr><td>&nbsp;</td><td align=right>$5$</td><td> = </td><td align=left>$5     "
      "$(wahr)</td></tr>"
      "\r\n<tr><td colspan=3>&nbsp;</td></tr>"
      "<tr><td>(2)</td><td align=right>$3*2-1*1$</td><td>$ = $</td><td "
      "align=left>$5$</td></tr>"
      "\r\n<tr><td>&nbsp;</td><td align=right>$5$</td><td> = </td><td align=left>$5     "
      "$(wahr)</td></tr>"
      "</table><br>\r\n"
      "L\xC3\xB6sungsmenge:<br><br>$ L = {(2 | 1)} $ ";
  EXPECT_EQ(GaussLoesung(Eingabe(kZweiMalZwei), GlsOptionen{}).schritte, erwartet);
}

TEST(GaussLoesung, MarkenDerUmformung) {
  struct Fall {
    std::vector<std::vector<std::string>> zeilen;
    bool ganzzahlig;
    const char* marke;
  };
  // With integer factors, pivot a and entry b give "b(1_1)-a(2_1)"; without them the quotient a/b
  // multiplies the row, e.g. 2/3.
  const Fall faelle[] = {
      // Pivot 2, entry 3 below it.
      {kZweiMalZwei, true, "$(2_2)=3(1_1)-2(2_1)$"},
      {kZweiMalZwei, false, "$(2_2)=(1_1)-2/3(2_1)$"},
      // q = −1: "--1(" becomes "+(", "=1(" becomes "=(".
      {{{"2", "1", "5"}, {"-2", "1", "3"}}, true, "$(2_2)=(1_1)+(2_1)$"},
      {{{"2", "1", "5"}, {"-2", "1", "3"}}, false, "$(2_2)=(1_1)+(2_1)$"},
      // q = 1: "-1(" becomes "-(".
      {{{"2", "1", "5"}, {"2", "3", "3"}}, true, "$(2_2)=(1_1)-(2_1)$"},
      // q = −3/2: b = 2, a = −3.
      {{{"3", "1", "5"}, {"-2", "1", "3"}}, true, "$(2_2)=2(1_1)+3(2_1)$"},
      {{{"3", "1", "5"}, {"-2", "1", "3"}}, false, "$(2_2)=(1_1)+3/2(2_1)$"},
      // A zero below the pivot leaves the row.
      {{{"3", "1", "5"}, {"0", "1", "3"}}, true, "$(2)=(2)$"},
  };
  for (const Fall& f : faelle) {
    GlsOptionen o;
    o.ganzzahligeFaktoren = f.ganzzahlig;
    // Only the presence of the label is checked, not its position on the page.
    EXPECT_NE(GaussLoesung(Eingabe(f.zeilen), o).schritte.find(f.marke), std::string::npos)
        << f.marke;
  }
}

TEST(GaussLoesung, GanzzahligeFaktorenHaltenGanzeZahlen) {
  GlsOptionen mit, ohne;
  ohne.ganzzahligeFaktoren = false;
  // kAufgaben[2] is the classic 3x3 system, whose elimination with quotients would produce
  // fractions.
  const GlsEingabe e = Eingabe(kAufgaben[2].zeilen);
  // A cell "$p/q…$" of the stage tables (before the back substitution).
  auto hatBruch = [](const std::string& schritte) {
    // The stage tables end where the back substitution heading starts; if "Aufl" is missing, find
    // returns npos and the whole text is searched.
    const std::string stufen = schritte.substr(0, schritte.find("Aufl"));
    for (std::size_t p = stufen.find('$'); p != std::string::npos; p = stufen.find('$', p + 1)) {
      std::size_t i = p + 1;
      // A cell may start with one sign; digits then '/' mark a fraction, so "$-2/3" counts and
      // "$5$" does not.
      if (i < stufen.size() && (stufen[i] == '-' || stufen[i] == '+')) ++i;
      const std::size_t ziffern = i;
      while (i < stufen.size() && std::isdigit(static_cast<unsigned char>(stufen[i]))) ++i;
      if (i > ziffern && i < stufen.size() && stufen[i] == '/') return true;
    }
    return false;
  };
  EXPECT_FALSE(hatBruch(GaussLoesung(e, mit).schritte));
  EXPECT_TRUE(hatBruch(GaussLoesung(e, ohne).schritte));
}

TEST(GaussLoesung, PivotsucheTauschtUndUeberspringt) {
  // (0 1 1 | 2), (0 2 1 | 3), (1 1 1 | 3): row 2 is passed over, row 3
  // exchanged with row 1; both keep an "unchanged" label in stage 1.
  GlsLoesung l = GaussLoesung(Eingabe(kAufgaben[5].zeilen), GlsOptionen{});
  const std::string& t = l.schritte;
  const std::string stufe1 =
      "\r\n<tr><td align=left><font size=-2> $(1_2)=(1_1)$</td><td align=right>$1$ <font "
      "color=#0000AA>$ x_1$</font></td>";
  EXPECT_NE(t.find(stufe1), std::string::npos);
  // Rows left unchanged are labelled without a stage suffix, and their first coefficient cell
  // stays empty.
  EXPECT_NE(t.find("$(2)=(2)$</td><td align=right>&nbsp;</td><td align=right>$2$ "), std::string::npos);
  EXPECT_NE(t.find("$(3)=(3)$</td><td align=right>&nbsp;</td><td align=right>$1$ "), std::string::npos);
  // Stage 3 eliminates with the exchanged rows, labelled (2_2) and (3_2).
  EXPECT_NE(t.find("$(3_3)=(2_2)-2(3_2)$"), std::string::npos);
  // The check lists the equations in the order entered (O is not exchanged).
  EXPECT_NE(t.find("<tr><td>(1)</td><td align=right>$0*1+1*1+1*1$"), std::string::npos);
}

TEST(GaussLoesung, VerkuerzteDarstellungMitZeilensummen) {
  GlsOptionen o;
  o.verkuerzt = true;
  const std::string t = GaussLoesung(Eingabe(kZweiMalZwei), o).schritte;
  const std::string kopf =
      "<table>\r\n<tr><td align=left>Umformung</td><td align=right> $ x_1$</td><td "
      "align=right> $ x_2$</td><td>&nbsp;</td><td align=right>$&sum;$</td></tr>\r\n"
      "<tr><td height=30 colspan=5><hr></td></tr>\r\n"
      "\r\n<tr><td align=left><font size=-2> $(1_1)$</td><td align=right width=50>$2$</font></td>"
      "<td align=right width=50>$1$</td><td align=right width=50>$5$ </td>"
      "<td align=right width=70><font color=red>$8$</font></td></tr>"
      "\r\n<tr><td align=left><font size=-2> $(2_1)$</td><td align=right width=50>$3$</font></td>"
      "<td align=right width=50>$-1$</td><td align=right width=50>$5$ </td>"
      "<td align=right width=70><font color=red>$7$</font></td></tr>"
      "<tr><td colspan=5 height=30><hr></td></tr>\r\n\r\n";
  EXPECT_EQ(t.substr(0, kopf.size()), kopf);
  EXPECT_NE(t.find("\r\n<tr><td align=left><font size=-2> $(2_2)=3(1_1)-2(2_1)$</td>"
                   "<td align=right>&nbsp;</td><td align=right>$5$ </font></td>"
                   "<td align=right>$5$ </font></td><td align=right><font color=red>$10$</td>"
                   "</tr><tr><td colspan=5 height=30><hr></td></tr>\r\n\r\n"),
            std::string::npos);
}

TEST(GaussLoesung, NichtEindeutigLoesbarNurDerSatz) {
  GlsFenster f;
  f.eingabe = Eingabe(kAufgaben[9].zeilen);
  f.optionen.cramer = true;
  // With cramer set, both headings appear, each followed only by its sentence and the separator.
  Berechnen(f);
  EXPECT_EQ(f.koerper, std::string(gls_texte::kGaussUeberschrift) + "\r\n" +
                           "Das Gleichungsystem ist nicht bzw. nicht eindeutig l\xC3\xB6sbar." +
                           "<br><hr><br><br>\r\n" + std::string(gls_texte::kCramerUeberschrift) +
                           "\r\n" +
                           "Die Determinante der Koeffizientenmatrix ergibt 0. Das "
                           "Gleichungssystem ist nicht bzw. nicht eindeutig l\xC3\xB6sbar." +
                           "<br><hr><br><br>\r\n");
  EXPECT_EQ(f.ergebnisse[0], "");
  // The non-unique case leaves the message field empty in exact mode.
  EXPECT_EQ(f.meldung, "");
}

// 2x + 1,5y = 8, x − y = −3: "," switches to the decimal mode.
TEST(GaussLoesung, DezimalModus) {
  GlsLoesung l = GaussLoesung(Eingabe({{"2", "1,5", "8"}, {"1", "-1", "-3"}}), GlsOptionen{});
  const std::string& t = l.schritte;
  EXPECT_EQ(Ergebnisse(l, 2), (std::vector<std::string>{"1", "4"}));
  // Decimal mode labels the step as "(2_1)-0.5(1_1)". The x_2 coefficient becomes −1 − 0.5·1.5 =
  // −1.75 and the right side −3 − 0.5·8 = −7, so x_2 = 4.
  EXPECT_NE(t.find("$(2_2)=(2_1)-0.5(1_1)$"), std::string::npos);
  EXPECT_NE(t.find("<td align=right>$-1.75$ <font color=#0000AA>$ x_2 $</font>=</td>"),
            std::string::npos);
  EXPECT_NE(t.find("<tr><td>(1)</td><td align=right>$2*1+1.5*4$</td><td>$ = $</td><td "
                   "align=left>$8$</td></tr>"),
            std::string::npos);
  EXPECT_NE(t.find("<td align=right>$8.0$</td><td> = </td><td align=left>$8     $(wahr)"),
            std::string::npos);
  EXPECT_NE(t.find("<td align=right>$-3.0$</td>"), std::string::npos);
  EXPECT_NE(t.find("$ L = {(1 | 4)} $ "), std::string::npos);
  // A fraction keeps the exact mode; the decimal mode reads it as its value.
  EXPECT_EQ(RationalTest(Eingabe({{"1/2", "1", "1"}, {"1", "1", "1"}})), 0);
  GlsEingabe gemischt = Eingabe({{"1/2", "0.5", "1"}, {"1", "-1", "0"}});
  EXPECT_EQ(RationalTest(gemischt), 1);
  EXPECT_EQ(Ergebnisse(GaussLoesung(gemischt, GlsOptionen{}), 2),
            (std::vector<std::string>{"1", "1"}));
}

TEST(GaussLoesung, DezimalModusRechteSeiteEinesZehnerSystems) {
  // Field 11 is the right side of a 10 × 10 system; its "," counts too.
  GlsEingabe e;
  e.n = 10;
  for (int r = 1; r <= 10; ++r) {
    for (int k = 1; k <= 10; ++k) e.Feld(r, k) = r == k ? "2" : "0";
    e.Feld(r, 11) = "1";
  }
  e.Feld(10, 11) = "0,5";
  EXPECT_EQ(RationalTest(e), 1);
  // 2·x_10 = 0.5 gives x_10 = 0.25, which shows that field 11 of the last row was read in decimal
  // mode.
  EXPECT_EQ(GaussLoesung(e, GlsOptionen{}).x[9], "0.25");
}

TEST(GaussLoesung, DezimalModusNichtEindeutigMeldetNurImFeld) {
  // Row 2 is twice row 1 in its coefficients, but its right side 3 ≠ 2·1.
  GlsLoesung l = GaussLoesung(Eingabe({{"0.5", "1", "1"}, {"1", "2", "3"}}), GlsOptionen{});
  EXPECT_FALSE(l.eindeutig);
  EXPECT_EQ(l.meldung, "Gleichungssystem nicht eindeutig l\xC3\xB6sbar");
  // No back substitution is written; the page ends right after the stage table.
  EXPECT_EQ(l.schritte.find("Aufl"), std::string::npos);
  EXPECT_EQ(l.schritte.substr(l.schritte.size() - 10), "</table>\r\n");
  EXPECT_EQ(l.x[0], "");
}

TEST(GaussLoesung, DezimalModusRundungsrestIstKeineLoesung) {
  // Singular, consistent and inconsistent: elimination leaves about 1E-17 on
  // the diagonal instead of 0; that must not give solutions of size 1E+15.
  for (const char* rechts : {"3", "4"}) {
    const GlsEingabe e = Eingabe({{"0.1", "0.2", "0.3", "1"},
                                  {"0.4", "0.5", "0.6", "2"},
                                  {"0.7", "0.8", "0.9", rechts}});
    GlsLoesung l = GaussLoesung(e, GlsOptionen{});
    EXPECT_FALSE(l.eindeutig) << rechts;
    EXPECT_EQ(l.meldung, gls_texte::kNichtEindeutigMeldung);
    EXPECT_EQ(CramerLoesung(e, GlsOptionen{}).schritte, gls_texte::kDeterminanteNull);
  }
  // Small but regular: 0,1 times the unit matrix of size 10.
  GlsEingabe klein;
  klein.n = 10;
  for (int r = 1; r <= 10; ++r) {
    for (int k = 1; k <= 10; ++k) klein.Feld(r, k) = r == k ? "0,1" : "0";
    klein.Feld(r, 11) = "1";
  }
  // 0.1·x_10 = 1 gives 10; a small diagonal must not be taken for a rounding remainder.
  EXPECT_EQ(GaussLoesung(klein, GlsOptionen{}).x[9], "10");
  EXPECT_EQ(CramerLoesung(klein, GlsOptionen{}).x[9], "10");
}

TEST(GaussLoesung, FehlerhafteFelderZaehlenMitIhrerFuehrendenZahl) {
  // "2x" counts 2, "abc" 0, "3/0" 3; the page shows the values, never the text.
  GlsLoesung l =
      GaussLoesung(Eingabe({{"2x", "abc", "<b>4"}, {"3/0", "1", "4"}}), GlsOptionen{});
  // With 2x, 0, 0 and 3, 1, 4 the equations are 2x_1 = 0 and 3x_1 + x_2 = 4, giving (0, 4); "<b>4"
  // therefore counts 0.
  EXPECT_EQ(Ergebnisse(l, 2), (std::vector<std::string>{"0", "4"}));
  EXPECT_EQ(l.schritte.find("abc"), std::string::npos);
  EXPECT_EQ(l.schritte.find("<b>"), std::string::npos);
}

TEST(GaussLoesung, ProbeStelltFehlerFestOhneHerstelleradresse) {
  // The error sentence must start with this wording and must not contain "http".
  EXPECT_EQ(std::string(gls_texte::kProbeFehler).rfind(
                "Leider sind Fehler aufgetreten. Wenden Sie sich gegebenenfalls an ", 0),
            0u);
  EXPECT_EQ(std::string(gls_texte::kProbeFehler).find("http"), std::string::npos);
}

}  // namespace
