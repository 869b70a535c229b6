/*
 * Builds the German reference page of the formula editor as one HTML string with CRLF line ends.
 * It holds a styled head, a paragraph on how entities are typed, and a fixed table of what the
 * markup makes of operators and short words. Then comes one table per entity group from
 * BekannteEntitaeten(). Groups appear in the order their first entity has in that table, and each
 * group collects its entities from the whole table, so they need not be adjacent. Any change to
 * the text here changes the page byte for byte.
 */
#include "formula/sonderzeichen.h"

#include <string_view>

#include "formula/entitaeten.h"

namespace orvalo {
namespace {

// What the markup itself makes of characters and short words.
constexpr std::string_view kMarkup[][3] = {
    {"*", "&sdot;", "Malpunkt (wird beim Tippen zu &middot;)"},
    {"&gt;=", "&#8807;", "gr&ouml;&szlig;er oder gleich"},
    {"&lt;=", "&#8806;", "kleiner oder gleich"},
    {"&lt;&gt;", "&#8800;", "ungleich"},
    {"pi", "&#960;", "die Kreiszahl (auch mitten im Wort)"},
    {"x&sup2;, x&sup3;", "x<sup>2</sup>, x<sup>3</sup>", "wie x^2 und x^3"},
    {"&auml; &ouml; &uuml; &szlig; % &sect; ? &euro; &deg;", "&auml; &ouml; &uuml; &szlig; % &sect; ? &euro; &deg;",
     "erscheinen so, wie sie getippt werden"},
};

// Only '&' is escaped, so a name such as "&alpha;" shows as typed input inside a code cell instead
// of being rendered; '<' and '>' pass through unchanged.
std::string Html(std::string_view text) {
  std::string aus;
  for (char c : text) aus += c == '&' ? std::string("&amp;") : std::string(1, c);
  return aus;
}

// Every line of the page ends in "\r\n"; changing this ending changes every line of the compared
// page.
std::string Zeile(std::string_view text) { return std::string(text) + "\r\n"; }

// One section per group: a heading, then a four-column table with one row per entity of that
// group, in table order.
std::string Gruppe(std::string_view gruppe) {
  std::string aus = Zeile("<h2>" + std::string(gruppe) + "</h2>");
  aus += Zeile("<table>");
  aus += Zeile("<tr><th>Zeichen</th><th>Eingabe</th><th>Nummer</th><th>Bedeutung</th></tr>");
  for (const Entitaet& e : BekannteEntitaeten()) {
    if (e.gruppe != gruppe) continue;
    const std::string name = "&" + std::string(e.name) + ";";
    // Converted to unsigned so std::to_string writes the code in decimal, e.g. zeichen 945 gives
    // "&#945;", which the cell shows as "&amp;#945;".
    const std::string nummer = "&#" + std::to_string(unsigned(e.zeichen)) + ";";
    aus += Zeile("<tr><td class=\"z\">" + name + "</td><td><code>" + Html(name) +
                 "</code></td><td><code>" + Html(nummer) + "</code></td><td>" +
                 std::string(e.bedeutung) + "</td></tr>");
  }
  return aus + Zeile("</table>");
}

}  // namespace

std::string SonderzeichenSeite() {
  std::string aus = Zeile("<!DOCTYPE html>") + Zeile("<html lang=\"de\">") + Zeile("<head>") +
                    Zeile("<meta charset=\"utf-8\">") +
                    Zeile("<title>Sonderzeichen im Formeleditor</title>") +
                    Zeile("<style>body{font-family:sans-serif;background:#FFFFE7;margin:12px}"
                          "table{border-collapse:collapse}td,th{border:1px solid #ccc;"
                          "padding:2px 8px;text-align:left}td.z{font-size:150%;text-align:center}"
                          "</style>") +
                    Zeile("</head>") + Zeile("<body>") +
                    Zeile("<h1>Sonderzeichen im Formeleditor</h1>");
  // Inputs are written with "&amp;" so the page shows the literal syntax, while "&Delta;" and
  // "&delta;" are left raw to show the rendered result.
  aus += Zeile("<p>Ein Sonderzeichen wird in einer Formel mit seinem Namen zwischen "
               "<code>&amp;</code> und <code>;</code> geschrieben, zum Beispiel "
               "<code>cos &amp;alpha; = 0,5</code>, oder mit seiner Nummer: "
               "<code>&amp;#945;</code> oder <code>&amp;#x3B1;</code>. Gro&szlig;- und "
               "Kleinschreibung z&auml;hlen (<code>&amp;Delta;</code> ist &Delta;, "
               "<code>&amp;delta;</code> ist &delta;). Ein <code>&amp;</code>, das zu keinem "
               "Namen dieser Seite geh&ouml;rt, erscheint als Zeichen &amp; in der Formel.</p>");
  aus += Zeile("<h2>Zeichen der Formelschreibweise</h2>") + Zeile("<table>") +
         Zeile("<tr><th>Eingabe</th><th>Ergebnis</th><th>Bedeutung</th></tr>");
  // All three columns go in unescaped, so the entities in every column render; class "z" enlarges
  // the result column.
  for (const auto& z : kMarkup)
    aus += Zeile("<tr><td><code>" + std::string(z[0]) + "</code></td><td class=\"z\">" +
                 std::string(z[1]) + "</td><td>" + std::string(z[2]) + "</td></tr>");
  aus += Zeile("</table>");
  // Up to 8 distinct group names are recorded; the search over them is linear.
  std::string_view gesehen[8];
  std::size_t gruppen = 0;
  for (const Entitaet& e : BekannteEntitaeten()) {
    bool neu = true;
    // neu stays true only if e.gruppe differs from every group already written.
    for (std::size_t i = 0; i < gruppen; ++i) neu = neu && gesehen[i] != e.gruppe;
    // Once 8 groups are recorded, any further new group is skipped and gets no table.
    if (!neu || gruppen == std::size(gesehen)) continue;
    gesehen[gruppen++] = e.gruppe;
    aus += Gruppe(e.gruppe);
  }
  return aus + Zeile("</body>") + Zeile("</html>");
}

}  // namespace orvalo
