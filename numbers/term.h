#pragma once
// The expression evaluator: rewrites a one-line expression such as
// "2,5·sin(30)+sqr(2)^2" into one-letter function codes and number slots and
// evaluates innermost brackets first, one operator at a time in a fixed order.
#include <string>
#include <vector>

namespace orvalo {

// Why an evaluation failed, as far as the evaluator can tell.
enum class Termfehler {
  Keiner,
  DivisionDurchNull,   // "/" by 0, MOD by a divisor that rounds to 0, cot(0), 0^-1
  Logarithmus,         // ln of a number <= 0
  Wurzel,              // square root of a negative number
  Arkus,               // arcsin or arccos outside -1 … 1
  Potenz,              // a negative base with a broken exponent
  Ueberlauf,           // a result beyond the range of a double
  UnbekanntesZeichen,  // a letter or character that is no number, function or operator
  OhneZahl,            // an operator or function without its number
  RechenzeichenFehlt,  // two numbers side by side ("x2")
  KlammerOffen,        // "(" without ")" where the bracket is needed ("2*(3+4")
  KlammerZu,           // ")" without "("
  LeereKlammer,        // "()" or nothing at all
  Zahl,                // a number that cannot be read (".", "1.E400")
  ZuLang,              // more numbers and operations than the slot table holds
  NichtAusgewertet,    // compiled only, without preparing (modes other than 0 to 3)
};

// The German reason shown behind "nicht berechenbar: ".
const char* TermfehlerText(Termfehler fehler);

// Normalises a typed expression in place (drops everything up to the first
// "=", removes blanks, "·" → "*", implicit products "2x" → "2*X" …).
void TermAufbereiten(std::string& text);

// The evaluator's state between calls: mode 1 evaluates the expression that
// the last call compiled again with a new x, without reading any text.
class Termrechner {
 public:
  // mode 2: prepare, compile, evaluate in radians; 3: the same in degrees;
  // 0: prepare and compile only (returns 0); 1: evaluate the last compiled
  // expression again with x. Any other mode compiles without preparing,
  // returns 0 and sets x to 1000. `text` receives the compiled form, with x
  // written as "—" (the character of slot 1's code 151); mode 1 leaves it.
  // Mode 1 keeps the angle unit of the compiling call (degrees after 3).
  // Errors set x to 1000 and stop the evaluation; the value is then the last
  // slot filled (0 if no number was read): "2*-3" gives 3 with x = 1000.
  // An unclosed "(" at the start of what is left after all closed brackets
  // is no error: "(1+2" gives 3 and "((1+2)*3" gives 9; one that an operator
  // or function needs ("2*(3+4") is.
  double TermBerechnen(std::string& text, double& x, int modus);

  // The reason of the last call's error (Keiner when x was not set to 1000).
  Termfehler Fehler() const { return fehler_; }

 private:
  // One operation of a compiled expression: `code` is a function code or
  // operator, applied to slots `links` (and `rechts`), result into `ziel`.
  struct Schritt {
    unsigned char code, ziel, links, rechts;
  };
  static constexpr int kSlots = 105;  // placeholders are the bytes 151 to 255

  static int Abschnitt(std::string& s, std::size_t anfang, int& zaehler,
                       std::vector<Schritt>& schritte, Termfehler& fehler);
  void Planen();
  double Auswerten(double& x);

  std::string uebersetzt_;        // compiled text, one byte per symbol
  std::vector<double> zahlen_;    // the numbers as read: slots 2, 3, …
  std::vector<Schritt> schritte_; // the operations in evaluation order
  int ergebnisSlot_ = 0;          // slot of the value when there is no error
  int fehlerSlot_ = -1;           // last slot filled before a structural error
  Termfehler planFehler_ = Termfehler::Keiner;  // the structural error's reason
  Termfehler fehler_ = Termfehler::Keiner;      // the last call's reason
  bool planGueltig_ = false;      // schritte_ belongs to uebersetzt_
  bool grad_ = false;
  double slots_[kSlots + 1] = {};
  // Work buffers of Planen, kept so that their memory is reused.
  std::string planText_, planAus_;
  std::vector<std::size_t> offen_;
};

}  // namespace orvalo
