/*
 * Tests the expression evaluator Termrechner and the calculation line built on it. TermBerechnen
 * takes the text, x by reference and a mode, and it reports an error by setting x to 1000, which
 * Pruefe relies on. In these cases mode 2 computes in radians, 3 in degrees and 0 compiles only,
 * while 1 replays the last compiled text with a new x. Other modes compile the text without
 * preparing it. The Rechenzeile tests check the shown text with its error reasons, as well as the
 * output and exit code of the command-line call.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "numbers/rechenzeile.h"
#include "numbers/rechenzeile_aufruf.h"
#include "numbers/term.h"

namespace orvalo {
namespace {

// fehler defaults to false, so most rows give only the text and the value.
struct Fall {
  const char* text;
  double wert;
  bool fehler = false;
};

// Uses a fresh evaluator for each call, so no compiled program or earlier error carries over. The
// text is taken by value because TermBerechnen rewrites it.
double Berechne(std::string text, int modus, double& x) {
  Termrechner rechner;
  return rechner.TermBerechnen(text, x, modus);
}

// An error is recognised only by x == 1000, so a row expecting no error must not use an x of 1000.
// The tolerance is 1e-9 relative, and absolute below magnitude 1.
void Pruefe(int modus, double xWert, std::initializer_list<Fall> faelle) {
  for (const Fall& f : faelle) {
    double x = xWert;
    double wert = Berechne(f.text, modus, x);
    EXPECT_NEAR(wert, f.wert, 1e-9 * std::max(1.0, std::fabs(f.wert))) << f.text;
    EXPECT_EQ(x == 1000, f.fehler) << f.text << " x=" << x;
  }
}

// Preparation uppercases the text and inserts implicit "*". It keeps only what follows the last
// "=", and turns empty text into "0", the comma into a point, superscripts into ^2 and ^3, and
// brackets into parentheses. Only the already uppercase SQRT is shortened to SQR.
TEST(TermAufbereiten, Normalform) {
  struct A {
    const char *ein, *aus;
  };
  for (const A& a : {
           A{"2x", "2*X"}, A{"2(3)", "2*(3)"}, A{"5 = 7+1", "7+1"}, A{"", "0"},
           A{"  ", "0"}, A{"3·4", "3*4"}, A{"1,5", "1.5"}, A{"x²+x³", "X^2+X^3"},
           A{"SQRT(2)", "SQR(2)"}, A{"sqrt(2)", "SQRT(2)"}, A{"[1+2]", "(1+2)"},
           A{"(e)^2", "EXP2"}, A{"xsin(x)", "X*SIN(X)"}, A{"xexp(1)", "X*EXP(1)"},
           A{"2sin(x)", "2*SIN(X)"}, A{"(1)2", "(1)*2"}, A{"3ln(x)", "3*LN(X)"},
           A{"a=b=1", "B=1"}, A{"ä", "Ä"},
       }) {
    std::string t = a.ein;
    TermAufbereiten(t);
    EXPECT_EQ(t, a.aus) << a.ein;
  }
}

// Expected values use the evaluator's own constants: 3.14159 for PI and 1.5708 for arccos and
// arccot. "2^3^2" = 64 shows left grouping, (2^3)^2. The mod cases fit rounding both operands to
// whole numbers first: -7 mod 2.5 acts as -7 mod 3 = -1, and 7.5 mod 2 acts as 8 mod 2 = 0.
TEST(TermBerechnen, WerteInRadiant) {
  const double pi = 3.14159;
  Pruefe(2, 1,
         {{"2x", 2}, {"2(3)", 6}, {"-2^2", -4}, {"(-3)", -3}, {"5 = 7+1", 8}, {"PI", pi},
          {"SQRT(2)", std::sqrt(2.0)}, {"sqr(2)", std::sqrt(2.0)}, {"", 0}, {"2^3^2", 64},
          {"SQR(9)^2", 9}, {"sin(2)^2", std::pow(std::sin(2.0), 2)}, {"1+2*3", 7},
          {"6/2*3", 9}, {"10-2+3", 11}, {"2*7 mod 4", 6},  // MOD binds before "*"
          {"7 mod 3", 1}, {"-7 mod 2.5", -1}, {"7.5 mod 2", 0}, {"2x²", 2},
          {"exp(1)", std::exp(1.0)}, {"e^2", std::exp(2.0)}, {"ln(exp(3))", 3},
          {"sinh(1)", std::sinh(1.0)}, {"cosh(1)", std::cosh(1.0)}, {"tan(1)", std::tan(1.0)},
          {"cot(1)", 1 / std::tan(1.0)}, {"arctan(1)", std::atan(1.0)},
          {"arcsin(0.5)", std::asin(0.5)}, {"arccos(0.5)", 1.5708 - std::asin(0.5)},
          {"arccot(1)", 1.5708 - std::atan(1.0)}, {"arcsin(1)", std::asin(1.0)},
          {"abs(-3)*int(-2.5)", -9}, {"sgn(-2)+sgn(0)+sgn(5)", 0}, {"((((2))))+3", 5},
          {"2PI", 2 * pi}, {"3(x+1)(x-1)", 0}, {"x(x+1)", 2}, {"2,5·sin(30)+sqr(2)^2",
          2.5 * std::sin(30.0) + 2}, {"0.5x", 0.5}, {".5+.25", 0.75}}) ;
}

// Degrees are converted with 3.141592653, but COT uses 3.141592. arcsin(1) is the exact right
// angle converted back with 180/3.141592653.
TEST(TermBerechnen, WerteInGrad) {
  Pruefe(3, 1, {{"sin(30)", std::sin(30 * 3.141592653 / 180)},
                {"cos(60)", std::cos(60 * 3.141592653 / 180)},
                {"tan(45)", std::tan(45 * 3.141592653 / 180)},
                {"cot(45)", 1 / std::tan(45 * 3.141592 / 180)},
                {"arctan(1)", std::atan(1.0) * 180 / 3.141592653},
                {"arcsin(1)", 90 * 3.14159265358979 / 3.141592653},
                {"2,5·sin(30)+sqr(2)^2", 2.5 * std::sin(30 * 3.141592653 / 180) + 2}});
  double x = 0;
  // COT uses the shorter constant: the two differ in the tenth digit.
  double cot = Berechne("cot(30)", 3, x);
  EXPECT_NE(cot, 1 / std::tan(30 * 3.141592653 / 180));
}

// The wert column is what the evaluator returns when it stops on the error, not a correct result:
// "2*-3" returns 3, and "1/0" returns 0.
TEST(TermBerechnen, FehlerSetzenXAuf1000) {
  Pruefe(2, 1, {{"2*-3", 3, true},        // no placeholder right of "*"
                {"sqrt(2)", 2, true},     // small "sqrt" ends as the code P
                {"1/0", 0, true},         // division by zero: nothing reached after 1 and 0
                {"5+1/0", 0, true},
                {"ln(0)", 0, true},       {"ln(-1)", -1, true},
                {"sqr(-4)", -4, true},    {"2^0.5+(-8)^(1/3)", std::sqrt(2.0), true},
                {"7 mod 0.4", 0.4, true}, {"cot(0)", 0, true},
                {"exp(1000)", 1000, true}, {"x2", 2, true},
                {"2*(3+4", 4, true},      {"2+3)", 3, true},
                {"()", 0, true},          {"2+", 2, true},
                {"abc", 0, true},         {"1 ? 2", 2, true},
                {"1.E400+1", 0, true},  // a number beyond double range
                {"1.5E3", 3, true}});   // "5E" becomes "5*E", and E is no symbol
}

TEST(TermBerechnen, GrenzenDerSlottabelle) {
  // 52 numbers and 51 additions fill slots 2 to 104: still inside the table.
  std::string summe = "1";
  // 1 followed by 51 "+1" gives 52 numbers and 51 additions.
  for (int i = 0; i < 51; ++i) summe += "+1";
  double x = 1;
  EXPECT_EQ(Berechne(summe, 2, x), 52);
  EXPECT_EQ(x, 1);
  // One more number and operation needs slot 106, beyond the placeholders.
  summe += "+1";
  x = 1;
  Berechne(summe, 2, x);
  EXPECT_EQ(x, 1000);
  // More than 105 numbers fail while being read.
  std::string viele = "1";
  for (int i = 0; i < 200; ++i) viele += "+1";
  x = 1;
  EXPECT_EQ(Berechne(viele, 2, x), 1);
  EXPECT_EQ(x, 1000);
}

// Each extreme input must finish. 100000 nested brackets still give 2 at x = 1, while a million
// operators, a 10000-digit number and all 256 byte values each end in an error.
TEST(TermBerechnen, ExtremeEingabenEndenSchnell) {
  double x = 1;
  std::string tief = std::string(100000, '(') + "x+1" + std::string(100000, ')');
  EXPECT_EQ(Berechne(tief, 2, x), 2);
  EXPECT_EQ(x, 1);
  std::string lang(1000000, '+');
  x = 1;
  Berechne(lang, 2, x);
  EXPECT_EQ(x, 1000);
  std::string riesig = std::string(10000, '9') + "+1";
  x = 1;
  Berechne(riesig, 2, x);
  EXPECT_EQ(x, 1000);
  std::string bytes;
  for (int i = 0; i < 256; ++i) bytes.push_back(static_cast<char>(i));
  x = 1;
  Berechne(bytes, 2, x);
  EXPECT_EQ(x, 1000);
}

TEST(TermBerechnen, Modi) {
  Termrechner r;
  std::string text = "x^2+1";
  double x = 3;
  EXPECT_EQ(r.TermBerechnen(text, x, 0), 0);  // compile only
  EXPECT_EQ(text, "\u2014^2+1");              // slot 1 is written as code 151
  EXPECT_EQ(x, 3);
  for (double neu : {0.0, 2.0, -1.5, 10.0}) {
    double xx = neu;
    std::string egal = "wird nicht gelesen";
    // Mode 1 replays the compiled x^2+1 with the new x and neither reads nor changes its text
    // argument.
    EXPECT_DOUBLE_EQ(r.TermBerechnen(egal, xx, 1), neu * neu + 1);
    EXPECT_EQ(egal, "wird nicht gelesen");
  }
  // Mode 1 after an evaluation in degrees keeps degrees; errors depend on x.
  std::string bruch = "sin(90)/x";
  x = 1;
  EXPECT_NEAR(r.TermBerechnen(bruch, x, 3), 1, 1e-12);
  // The replay divides by 0 and flags the error, yet x = 2 then works again, so an error does not
  // discard the compiled program.
  x = 0;
  r.TermBerechnen(bruch, x, 1);
  EXPECT_EQ(x, 1000);
  x = 2;
  EXPECT_NEAR(r.TermBerechnen(bruch, x, 1), 0.5, 1e-12);
  EXPECT_EQ(x, 2);
  // Other modes compile without preparing: "2x" stays without "*".
  std::string roh = "2*x";
  x = 5;
  // Mode 7 returns 0 and sets x to 1000, yet it leaves "2*x" compiled, so mode 1 with x = 4 gives
  // 8.
  EXPECT_EQ(r.TermBerechnen(roh, x, 7), 0);
  EXPECT_EQ(x, 1000);
  x = 4;
  EXPECT_EQ(r.TermBerechnen(roh, x, 1), 8);
  // Mode 1 with nothing compiled is an error.
  Termrechner neu;
  x = 1;
  neu.TermBerechnen(roh, x, 1);
  EXPECT_EQ(x, 1000);
}

TEST(Rechenzeile, WieDasFenster) {
  // The second argument selects degrees, as the sin(30) case shows. The returned line shows the
  // prepared text, with "·" as "*" and ":" as "/".
  RechenzeileErgebnis e = RechenzeileAuswerten("2 \u00B7 4 : 8", false);
  EXPECT_EQ(e.zeile, "2*4/8");
  EXPECT_EQ(e.wert, 1);
  EXPECT_FALSE(e.fehler);
  EXPECT_EQ(RechenzeileAuswerten("", true).zeile, "0");
  EXPECT_NEAR(RechenzeileAuswerten("sin(30)", true).wert, 0.5, 1e-9);
  EXPECT_TRUE(RechenzeileAuswerten("2*-3", false).fehler);
  auto text = [](std::string_view zeile, int stellen, std::string_view komma) {
    return RechenzeileErgebnisText(RechenzeileAuswerten(zeile, false), stellen, komma);
  };
  // The text is " = " followed by the value with the requested number of decimals and the given
  // separator. A request of 0 decimals is clamped to 1.
  EXPECT_EQ(text("6", 3, ","), " = 6,000");
  EXPECT_EQ(text("1/3", 1, ","), " = 0,3");
  EXPECT_EQ(text("2/3", 8, "."), " = 0.66666667");
  EXPECT_EQ(text("-1.5", 0, "."), " = -1.5");  // clamped to 1 decimal
}

// What the line shows behind the typed text: a failed evaluation never shows
// a number, and the reason where the evaluator knows it.
TEST(Rechenzeile, NichtBerechenbarStattEinerZahl) {
  struct Fall {
    const char *zeile, *angezeigt;
  };
  const std::string nb = " = nicht berechenbar: ";
  for (const Fall& f : {
           Fall{"2:0", "Division durch 0"}, Fall{"5+1/0", "Division durch 0"},
           Fall{"7 mod 0.4", "Division durch 0"}, Fall{"cot(0)", "Division durch 0"},
           Fall{"0^(-1)", "Division durch 0"}, Fall{"abc+", "unbekanntes Zeichen oder unbekannter Name"},
           Fall{"1e3", "unbekanntes Zeichen oder unbekannter Name"},
           Fall{"ln(0)", "Logarithmus einer Zahl \u2264 0"},
           Fall{"sqr(-4)", "Wurzel aus einer negativen Zahl"},
           Fall{"arcsin(2)", "arcsin und arccos nur von \u22121 bis 1"},
           Fall{"(-8)^(1/3)", "Potenz einer negativen Zahl mit gebrochenem Exponenten"},
           Fall{"exp(1000)", "Zahl zu gro\u00DF"}, Fall{"10^400", "Zahl zu gro\u00DF"},
           Fall{"2*-3", "Rechenzeichen oder Funktion ohne Zahl"},
           Fall{"2+", "Rechenzeichen oder Funktion ohne Zahl"},
           Fall{"sin", "Rechenzeichen oder Funktion ohne Zahl"},
           Fall{"x2", "Rechenzeichen fehlt"}, Fall{"2*(3+4", "Klammer ( ohne )"},
           Fall{"sin(30+60", "Klammer ( ohne )"}, Fall{"1+2)", "Klammer ) ohne ("},
           Fall{"()", "leere Klammer"}, Fall{"1.E400", "Zahl nicht lesbar oder zu gro\u00DF"},
       }) {
    RechenzeileErgebnis e = RechenzeileAuswerten(f.zeile, true);
    EXPECT_TRUE(e.fehler) << f.zeile;
    EXPECT_EQ(RechenzeileErgebnisText(e, 3, ","), nb + f.angezeigt) << f.zeile;
  }
  std::string lang = "1";
  // 61 numbers and 60 additions are more than the slot table holds, which is reported as too long.
  for (int i = 0; i < 60; ++i) lang += "+1";
  EXPECT_EQ(RechenzeileErgebnisText(RechenzeileAuswerten(lang, true), 3, ","),
            nb + "Ausdruck zu lang");
  // After an error the next evaluation is judged on its own.
  Termrechner r;
  std::string t = "1/x";
  double x = 0;
  r.TermBerechnen(t, x, 2);
  EXPECT_EQ(r.Fehler(), Termfehler::DivisionDurchNull);
  x = 4;
  EXPECT_EQ(r.TermBerechnen(t, x, 1), 0.25);
  EXPECT_EQ(r.Fehler(), Termfehler::Keiner);
}

// An unclosed "(" at the start of what is left after the closed brackets
// counts as closed at the end; where an operator or function needs the
// bracket's value, it is an error.
TEST(Rechenzeile, OffeneKlammer) {
  struct Fall {
    const char* zeile;
    const char* angezeigt;
  };
  for (const Fall& f : {
           // A leading open bracket counts as closed at the end, even nested, as in "((1+2" or
           // "(((4". An open bracket that an operator or a following factor needs is an error, and
           // a lone "(" counts as an empty bracket.
           Fall{"(1+2", " = 3,000"}, Fall{"((1+2)*3", " = 9,000"}, Fall{"((1+2", " = 3,000"},
           Fall{"(((4", " = 4,000"}, Fall{"(2+3*4", " = 14,000"}, Fall{"(1+2)*(3+4)", " = 21,000"},
           Fall{"(sin(90)+1", " = 2,000"}, Fall{"(1+2)(3", " = nicht berechenbar: Klammer ( ohne )"},
           Fall{"1+(2", " = nicht berechenbar: Klammer ( ohne )"},
           Fall{"(", " = nicht berechenbar: leere Klammer"},
       }) {
    RechenzeileErgebnis e = RechenzeileAuswerten(f.zeile, true);
    EXPECT_EQ(RechenzeileErgebnisText(e, 3, ","), f.angezeigt) << f.zeile;
  }
}

// trivox --eval prints what the line shows and ends with 1 when there is no value.
TEST(Rechenzeile, AufrufEndetMit1OhneWert) {
  struct Fall {
    std::vector<std::string> args;
    const char* ausgabe;
    int code;
  };
  for (const Fall& f : {
           // Each case returns 1 when no value is shown and 0 otherwise, and nothing is written to
           // the error stream. LC_ALL is set to C for the call and removed again afterwards.
           Fall{{"2:0"}, "2/0 = nicht berechenbar: Division durch 0\n", 1},
           Fall{{"abc+"}, "abc+ = nicht berechenbar: unbekanntes Zeichen oder unbekannter Name\n", 1},
           Fall{{"(1+2", "--decimals", "1"}, "(1+2 = 3,0\n", 0},
           Fall{{"arcsin(2)", "--degrees"},
                "arcsin(2) = nicht berechenbar: arcsin und arccos nur von \u22121 bis 1\n", 1},
       }) {
    ::setenv("LC_ALL", "C", 1);
    std::ostringstream aus, fehler;
    EXPECT_EQ(RechenzeileAufruf(f.args, aus, fehler), f.code) << f.args[0];
    EXPECT_EQ(aus.str(), f.ausgabe);
    EXPECT_EQ(fehler.str(), "");
    ::unsetenv("LC_ALL");
  }
}

}  // namespace
}  // namespace orvalo
