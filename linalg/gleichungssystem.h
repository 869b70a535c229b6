#pragma once
// The data of the equation-system window Form35 without Qt: the
// 10 × 11 entry fields, the check boxes, the result fields, the message label
// and the page body that collects the solutions. A window holds one
// GlsFenster and shows it; "Berechnen" and the file window change it.
//
// Field k of row r (both from 1): k = 1 … n the coefficient of Xk, k = n + 1
// the right side. Hidden fields keep their texts.
#include <array>
#include <string>
#include <vector>

#include "linalg/gls_zahlen.h"

namespace orvalo {

inline constexpr int kGlsZeilen = 10;
inline constexpr int kGlsFelder = 11;
inline constexpr int kGlsMinVariablen = 2;
inline constexpr int kGlsMaxVariablen = 10;

struct GlsEingabe {
  int n = 3;  // HScroll1: 2 … 10
  std::array<std::array<std::string, kGlsFelder>, kGlsZeilen> felder;

  std::string& Feld(int r, int k) { return felder[r - 1][k - 1]; }
  const std::string& Feld(int r, int k) const { return felder[r - 1][k - 1]; }
  // n kept within 2 … 10 for every computation.
  int Variablen() const;
};

// The check boxes with their initial states.
struct GlsOptionen {
  bool gauss = true;                // "Gauß-Verfahren"
  bool ganzzahligeFaktoren = true;  // "ganzzahlige Faktoren"
  bool verkuerzt = false;           // "verkürzte Darstellung"
  bool cramer = false;              // "Cramer"
  bool seitenumbruch = false;       // "Seitenumbruch"
  bool probe = true;                // "Probe"
};

// Everything the window shows besides its controls.
struct GlsFenster {
  GlsEingabe eingabe;
  GlsOptionen optionen;
  std::array<std::string, kGlsMaxVariablen> ergebnisse;  // "X1 =" … "X10 ="
  std::string meldung;  // red message label; empty means hidden
  std::string koerper;  // page body: every run's solutions until "CE"/"CE Text"
};

// Number of fields that hold "." or "," (0: exact mode). Every field of all
// ten rows counts, the right side of a 10 × 10 system included, so that
// "0,5" anywhere switches the run to the decimal mode.
int RationalTest(const GlsEingabe& eingabe);

// The working matrix, addressed A(c, r): column c = 1 … n + 1
// (n + 1 the right side), row r = 1 … n, and the row labels A(0, r). The
// columns above n + 1 of the original stay empty and are not carried.
template <class Zahl>
struct Gleichungen {
  int n = 0;
  std::vector<std::vector<Eintrag<Zahl>>> zeilen;  // [r][c], index 0 unused
  std::vector<std::string> marken;                 // [r]

  Eintrag<Zahl>& operator()(int c, int r) { return zeilen[r][c]; }
  const Eintrag<Zahl>& operator()(int c, int r) const { return zeilen[r][c]; }
};

// What the Gaussian or the Cramer solution gives back to "Berechnen".
struct GlsLoesung {
  std::string schritte;  // the step text, written into the page body
  std::array<std::string, kGlsMaxVariablen> x;  // result fields; empty when not solved
  bool eindeutig = false;                         // uniquely solvable
  std::string meldung;   // decimal mode: text for the message label, else empty
};

// KoefEinlesen: the entries of rows 1 … n, fields 1 … n + 1.
Gleichungen<mpq_class> KoefEinlesenExakt(const GlsEingabe& eingabe);
Gleichungen<double> KoefEinlesenDezimal(const GlsEingabe& eingabe);

// The entries as read in the mode that RationalTest chooses; one reading
// serves both solutions of a "Berechnen".
struct GlsSystem {
  bool exakt = true;
  Gleichungen<mpq_class> bruch;   // exact mode
  Gleichungen<double> dezimal;    // decimal mode
};
GlsSystem KoefEinlesen(const GlsEingabe& eingabe);

}  // namespace orvalo
