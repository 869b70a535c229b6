/*
 * Writes the HTML rows of the Gaussian step text into one growing output string. Startzeilen
 * writes the system as read, Stufentabelle the matrix after stage m, and Aufloesetabelle the back
 * substitution. Cell texts come ready in Eintrag::text. In the normal form coefficients carry
 * their x_i and a joining sign; the shortened form shows bare numbers and a red row sum. Every
 * number is wrapped in $…$ for the formula conversion. The templates are instantiated for exact
 * fractions and doubles only.
 */
#include "linalg/gls_tabellen.h"

#include <initializer_list>
#include <string_view>

#include "linalg/gls_texte.h"

namespace orvalo {
namespace {

constexpr std::string_view kCrLf = "\r\n";

// The pages grow to hundreds of kilobytes for 10 × 10 systems with long
// numbers; every piece is appended to the one output text.
void Dazu(std::string& aus, std::initializer_list<std::string_view> teile) {
  for (std::string_view t : teile) aus.append(t);
}

// A cell text split into its sign s ("-" or "+") and the rest u. Only the
// leading signs are taken off, so that an exponent form such as "1E-05"
// keeps its inner "-".
struct Vorzeichen {
  bool minus;
  std::string_view s, u;
};

Vorzeichen Teilen(std::string_view t) {
  const bool minus = !t.empty() && t[0] == '-';
  // "-3/4" gives minus, s "-", u "3/4"; "+2" gives s "+", u "2"; an empty text gives "+" and "".
  Vorzeichen v{minus, minus ? "-" : "+", t};
  while (!v.u.empty() && (v.u[0] == '-' || v.u[0] == '+')) v.u.remove_prefix(1);
  return v;
}

// "1" … "11" without a conversion per cell.
std::string_view Nummer(int i) {
  // Index 0 … 11 only: the cell loops reach i = n + 1 ≤ 11 and the stage labels m + 1 ≤ n.
  static constexpr std::string_view kNummern[] = {"0", "1", "2", "3", "4",  "5",
                                                  "6", "7", "8", "9", "10", "11"};
  return kNummern[i];
}

// The normal cell rule for column i of row r; `erste` is the column of the
// row's first shown coefficient, `start` the start form (every zero blank).
void Normalzelle(std::string& aus, std::string_view t, bool null, int i, int r, int n, int erste,
                 bool start) {
  // Zeros are left blank everywhere in the start form, and in stage tables only in columns left of
  // row r; other zeros are shown.
  if (null && (start || i < r)) return aus.append("<td align=right>&nbsp;</td>"), void();
  const Vorzeichen v = Teilen(t);
  const std::string_view ohnePlus = v.minus ? "-" : "";
  const std::string_view nummer = Nummer(i);
  // The i == n test comes first, so when erste equals n (row n after the last stage) the sign
  // stays. Example n = 2, start row "2", "1", "5": "$2$ x_1", "$+1$ x_2 =", "$5$".
  if (i == n)
    Dazu(aus, {"<td align=right>$", v.s, v.u, "$ <font color=#0000AA>$ x_", nummer,
               " $</font>=</td>"});
  else if (i == erste)
    Dazu(aus, {"<td align=right>$", ohnePlus, v.u, "$ <font color=#0000AA>$ x_", nummer,
               "$</font></td>"});
  else if (i == n + 1)
    Dazu(aus, {"<td align=right>$", ohnePlus, v.u, "$ </td>"});
  else
    Dazu(aus, {"<td align=right>$", v.s, v.u, "$ <font color=#0000AA>$ x_", nummer,
               "$</font></td>"});
}

void KurzeStartzelle(std::string& aus, std::string_view t, bool null, int i, int n) {
  if (null) return aus.append("<td align=right width=50>&nbsp;</td>"), void();
  // A leading "+" is dropped and a "-" is kept.
  if (t.rfind('+', 0) == 0) t.remove_prefix(1);
  const std::string_view ende = i == n ? "$</td>" : i == n + 1 ? "$ </td>" : "$</font></td>";
  Dazu(aus, {"<td align=right width=50>$", t, ende});
}

void KurzeStufenzelle(std::string& aus, std::string_view t, bool null, int i, int r) {
  // In shortened stage tables only the zeros left of column r are blank.
  if (null && i < r) return aus.append("<td align=right>&nbsp;</td>"), void();
  Dazu(aus, {"<td align=right>$", t, "$ </font></td>"});
}

void Zeilenanfang(std::string& aus, std::string_view marke) {
  Dazu(aus, {kCrLf, "<tr><td align=left><font size=-2> $", marke, "$</td>"});
}

// BruchAddition of the row's n + 1 entries (decimal mode: in floating point).
template <class Zahl>
std::string Zeilensumme(const Gleichungen<Zahl>& a, int r) {
  Zahl summe{};
  // Adds all n + 1 entries including the right side: the row 2, 1, 5 gives "8".
  for (int c = 1; c <= a.n + 1; ++c) summe += a(c, r).wert;
  return ZahlText(summe);
}

void Zwischenzeile(std::string& aus, int spalten, bool verkuerzt) {
  // The spacer spans the label column and the n + 1 cells, plus the sum column in the shortened
  // form; there it draws a rule, otherwise it leaves an empty row.
  Dazu(aus, {"<tr><td colspan=", std::to_string(spalten),
             verkuerzt ? " height=30><hr></td></tr>" : " height=30>&nbsp;</td></tr>", kCrLf,
             kCrLf});
}

}  // namespace

// A negative value in a product then reads "2 * (-3)"; "3" and "+3" stay unchanged.
std::string InKlammern(const std::string& t) { return t.rfind('-', 0) == 0 ? "(" + t + ")" : t; }

template <class Zahl>
void Startzeilen(std::string& aus, const Gleichungen<Zahl>& a, bool verkuerzt) {
  const int n = a.n;
  if (verkuerzt) {
    Dazu(aus, {"<tr><td align=left>", gls_texte::kUmformung, "</td>"});
    // The header row holds the label heading, x_1 … x_n, an empty cell above the right side, and ∑
    // above the sum column.
    for (int i = 1; i <= n; ++i) Dazu(aus, {"<td align=right> $ x_", std::to_string(i), "$</td>"});
    Dazu(aus, {"<td>&nbsp;</td><td align=right>$&sum;$</td></tr>", kCrLf,
               "<tr><td height=30 colspan=", std::to_string(n + 3), "><hr></td></tr>", kCrLf});
  }
  for (int r = 1; r <= n; ++r) {
    Dazu(aus, {kCrLf, "<tr><td align=left><font size=-2> $(", Nummer(r), "_1)$</td>"});
    for (int i = 1; i <= n + 1; ++i) {
      const Eintrag<Zahl>& e = a(i, r);
      if (verkuerzt)
        KurzeStartzelle(aus, e.text, IstNull(e.wert), i, n);
      else
        Normalzelle(aus, e.text, IstNull(e.wert), i, r, n, 1, true);
    }
    if (verkuerzt)
      Dazu(aus, {"<td align=right width=70><font color=red>$", Zeilensumme(a, r), "$</font></td>"});
    aus += "</tr>";
  }
  Zwischenzeile(aus, verkuerzt ? n + 3 : n + 2, verkuerzt);
}

template <class Zahl>
void Stufentabelle(std::string& aus, const Gleichungen<Zahl>& a, int m, bool verkuerzt) {
  const int n = a.n;
  for (int r = 1; r <= n; ++r) {
    // Rows 1 … m are finished and get the label (r_m+1)=(r_m); rows below show the label that the
    // elimination set.
    if (r <= m) {
      Dazu(aus, {kCrLf, "<tr><td align=left><font size=-2> $(", Nummer(r), "_", Nummer(m + 1),
                 ")=(", Nummer(r), "_", Nummer(m), ")$</td>"});
    } else {
      Zeilenanfang(aus, a.marken[r]);
    }
    // Columns up to m are zero below the finished rows, so the first shown coefficient is m + 1
    // there and the diagonal above. Example: m = 1, n = 3 gives erste 1 for row 1 and erste 2 for
    // rows 2 and 3.
    const int erste = r <= m ? r : m + 1;
    for (int i = 1; i <= n + 1; ++i) {
      const Eintrag<Zahl>& e = a(i, r);
      if (verkuerzt)
        KurzeStufenzelle(aus, e.text, IstNull(e.wert), i, r);
      else
        Normalzelle(aus, e.text, IstNull(e.wert), i, r, n, erste, false);
    }
    if (verkuerzt) Dazu(aus, {"<td align=right><font color=red>$", Zeilensumme(a, r), "$</td>"});
    aus += "</tr>";
  }
  Zwischenzeile(aus, verkuerzt ? n + 3 : n + 2, verkuerzt);
}

template <class Zahl>
void Aufloesetabelle(std::string& aus, const Gleichungen<Zahl>& a,
                     const std::vector<Eintrag<Zahl>>& s, const std::vector<Eintrag<Zahl>>& x) {
  const int n = a.n;
  // Closes the step table that the caller opened, writes the back-substitution heading and opens a
  // borderless table.
  Dazu(aus, {"</table>", kCrLf, gls_texte::kAufloesen, "<table border=0>", kCrLf});
  const std::string nText = std::to_string(n);
  for (int k = n; k >= 1; --k) {
    const std::string kText = std::to_string(k), xk = "x_" + kText;
    Dazu(aus, {"<tr><td>$(", kText, "_", nText, ")$</td><td align=right>$"});
    for (int j = k; j <= n; ++j) {
      const std::string& koeffizient = a(j, k).text;
      // Terms after the first get "+" unless the coefficient already starts with "-". Example with
      // a(1,1) = 2, a(2,1) = 1, x_2 = 1 and right side 5: "2 * x_1+1 * 1 = 5", then "2x_1 = 4",
      // then "x_1 = 2".
      if (j != k && koeffizient.rfind('-', 0) != 0) aus += '+';
      Dazu(aus, {koeffizient, " * "});
      if (j == k)
        aus += xk;
      else
        aus += InKlammern(x[j].text);
    }
    Dazu(aus, {"$</td><td> = </td><td align=left>$", a(n + 1, k).text, "$</td></tr>", kCrLf});
    // For k = n the line a(k,k)·x_k = s_k is skipped, since nothing is known yet and s_n equals
    // the right side.
    if (k < n)
      Dazu(aus, {"<tr><td>&nbsp;</td><td align=right>$", a(k, k).text, xk,
                 "$</td><td> = </td><td align=left>$", s[k].text, "$</td></tr>", kCrLf});
    Dazu(aus, {"<tr><td>&nbsp;</td><td align=right>$", xk, "$</td><td> = </td><td align=left>$",
               x[k].text, "$</td></tr>", kCrLf, "<tr><td colspan=4>&nbsp;</td></tr>", kCrLf});
  }
  Dazu(aus, {"</table>", kCrLf, kCrLf});
  // After the table, x_1 … x_n are listed in ascending order on one line.
  for (int k = 1; k <= n; ++k)
    Dazu(aus, {"$   x_", std::to_string(k), " = ", x[k].text, "$    "});
  Dazu(aus, {"<br><br>", kCrLf});
}

// Only these instantiations exist, so only mpq_class and double link.
template void Startzeilen(std::string&, const Gleichungen<mpq_class>&, bool);
template void Startzeilen(std::string&, const Gleichungen<double>&, bool);
template void Stufentabelle(std::string&, const Gleichungen<mpq_class>&, int, bool);
template void Stufentabelle(std::string&, const Gleichungen<double>&, int, bool);
template void Aufloesetabelle(std::string&, const Gleichungen<mpq_class>&,
                              const std::vector<Eintrag<mpq_class>>&,
                              const std::vector<Eintrag<mpq_class>>&);
template void Aufloesetabelle(std::string&, const Gleichungen<double>&,
                              const std::vector<Eintrag<double>>&,
                              const std::vector<Eintrag<double>>&);

}  // namespace orvalo
