// The entity table of the formula markup and the test whether a text
// position holds an entity. The names are those of HTML 4 plus "OverBar" (the
// bar of "over(…)"), "parallel" and "apos": every page that shows formulas,
// in HTML or XHTML, knows them.
#include "formula/entitaeten.h"

#include "formula/formelzeichen.h"

#include <algorithm>
#include <string>
#include <unordered_map>

namespace orvalo {
namespace {

// Each entry maps a case-sensitive name to its code point and carries a group heading and a German
// description. Only the short forms at the end have a fifth field: the name that EntitaetFuerSeite
// writes in their place. Several names share one code point, such as "OverBar" and "oline"
// (0x203E) or "neq" and "ne" (0x2260), so turning characters back into names has no unique answer.
// A new entry is found by every lookup with no further step, because EntitaetNamens builds its map
// from this array.
const Entitaet kEntitaeten[] = {
    {"Alpha", 0x0391, "Griechische Buchstaben", "großes Alpha"},
    {"Beta", 0x0392, "Griechische Buchstaben", "großes Beta"},
    {"Gamma", 0x0393, "Griechische Buchstaben", "großes Gamma"},
    {"Delta", 0x0394, "Griechische Buchstaben", "großes Delta"},
    {"Epsilon", 0x0395, "Griechische Buchstaben", "großes Epsilon"},
    {"Zeta", 0x0396, "Griechische Buchstaben", "großes Zeta"},
    {"Eta", 0x0397, "Griechische Buchstaben", "großes Eta"},
    {"Theta", 0x0398, "Griechische Buchstaben", "großes Theta"},
    {"Iota", 0x0399, "Griechische Buchstaben", "großes Iota"},
    {"Kappa", 0x039A, "Griechische Buchstaben", "großes Kappa"},
    {"Lambda", 0x039B, "Griechische Buchstaben", "großes Lambda"},
    {"Mu", 0x039C, "Griechische Buchstaben", "großes Mu"},
    {"Nu", 0x039D, "Griechische Buchstaben", "großes Nu"},
    {"Xi", 0x039E, "Griechische Buchstaben", "großes Xi"},
    {"Omicron", 0x039F, "Griechische Buchstaben", "großes Omicron"},
    {"Pi", 0x03A0, "Griechische Buchstaben", "großes Pi"},
    {"Rho", 0x03A1, "Griechische Buchstaben", "großes Rho"},
    {"Sigma", 0x03A3, "Griechische Buchstaben", "großes Sigma"},
    {"Tau", 0x03A4, "Griechische Buchstaben", "großes Tau"},
    {"Upsilon", 0x03A5, "Griechische Buchstaben", "großes Upsilon"},
    {"Phi", 0x03A6, "Griechische Buchstaben", "großes Phi"},
    {"Chi", 0x03A7, "Griechische Buchstaben", "großes Chi"},
    {"Psi", 0x03A8, "Griechische Buchstaben", "großes Psi"},
    {"Omega", 0x03A9, "Griechische Buchstaben", "großes Omega"},
    {"alpha", 0x03B1, "Griechische Buchstaben", "kleines alpha"},
    {"beta", 0x03B2, "Griechische Buchstaben", "kleines beta"},
    {"gamma", 0x03B3, "Griechische Buchstaben", "kleines gamma"},
    {"delta", 0x03B4, "Griechische Buchstaben", "kleines delta"},
    {"epsilon", 0x03B5, "Griechische Buchstaben", "kleines epsilon"},
    {"zeta", 0x03B6, "Griechische Buchstaben", "kleines zeta"},
    {"eta", 0x03B7, "Griechische Buchstaben", "kleines eta"},
    {"theta", 0x03B8, "Griechische Buchstaben", "kleines theta"},
    {"iota", 0x03B9, "Griechische Buchstaben", "kleines iota"},
    {"kappa", 0x03BA, "Griechische Buchstaben", "kleines kappa"},
    {"lambda", 0x03BB, "Griechische Buchstaben", "kleines lambda"},
    {"mu", 0x03BC, "Griechische Buchstaben", "kleines mu"},
    {"nu", 0x03BD, "Griechische Buchstaben", "kleines nu"},
    {"xi", 0x03BE, "Griechische Buchstaben", "kleines xi"},
    {"omicron", 0x03BF, "Griechische Buchstaben", "kleines omicron"},
    {"pi", 0x03C0, "Griechische Buchstaben", "kleines pi"},
    {"rho", 0x03C1, "Griechische Buchstaben", "kleines rho"},
    {"sigmaf", 0x03C2, "Griechische Buchstaben", "kleines Schluss-Sigma"},
    {"sigma", 0x03C3, "Griechische Buchstaben", "kleines sigma"},
    {"tau", 0x03C4, "Griechische Buchstaben", "kleines tau"},
    {"upsilon", 0x03C5, "Griechische Buchstaben", "kleines upsilon"},
    {"phi", 0x03C6, "Griechische Buchstaben", "kleines phi"},
    {"chi", 0x03C7, "Griechische Buchstaben", "kleines chi"},
    {"psi", 0x03C8, "Griechische Buchstaben", "kleines psi"},
    {"omega", 0x03C9, "Griechische Buchstaben", "kleines omega"},
    {"thetasym", 0x03D1, "Griechische Buchstaben", "Theta-Symbol"},
    {"upsih", 0x03D2, "Griechische Buchstaben", "Ypsilon mit Haken"},
    {"piv", 0x03D6, "Griechische Buchstaben", "Pi-Symbol"},
    {"forall", 0x2200, "Relationen und Operatoren", "für alle"},
    {"part", 0x2202, "Relationen und Operatoren", "partielle Ableitung"},
    {"exist", 0x2203, "Relationen und Operatoren", "es gibt"},
    {"empty", 0x2205, "Relationen und Operatoren", "leere Menge"},
    {"nabla", 0x2207, "Relationen und Operatoren", "Nabla"},
    {"isin", 0x2208, "Relationen und Operatoren", "ist Element von"},
    {"notin", 0x2209, "Relationen und Operatoren", "ist nicht Element von"},
    {"ni", 0x220B, "Relationen und Operatoren", "enthält als Element"},
    {"prod", 0x220F, "Relationen und Operatoren", "Produkt"},
    {"sum", 0x2211, "Relationen und Operatoren", "Summe"},
    {"minus", 0x2212, "Relationen und Operatoren", "Minuszeichen"},
    {"lowast", 0x2217, "Relationen und Operatoren", "Sternoperator"},
    {"radic", 0x221A, "Relationen und Operatoren", "Wurzelzeichen"},
    {"prop", 0x221D, "Relationen und Operatoren", "proportional zu"},
    {"infin", 0x221E, "Relationen und Operatoren", "unendlich"},
    {"ang", 0x2220, "Relationen und Operatoren", "Winkel"},
    {"and", 0x2227, "Relationen und Operatoren", "logisches Und"},
    {"or", 0x2228, "Relationen und Operatoren", "logisches Oder"},
    {"cap", 0x2229, "Relationen und Operatoren", "Schnittmenge"},
    {"cup", 0x222A, "Relationen und Operatoren", "Vereinigungsmenge"},
    {"int", 0x222B, "Relationen und Operatoren", "Integral"},
    {"there4", 0x2234, "Relationen und Operatoren", "folglich"},
    {"sim", 0x223C, "Relationen und Operatoren", "Tilde-Operator (ähnlich)"},
    {"cong", 0x2245, "Relationen und Operatoren", "kongruent"},
    {"asymp", 0x2248, "Relationen und Operatoren", "ungefähr gleich"},
    {"ne", 0x2260, "Relationen und Operatoren", "ungleich"},
    {"equiv", 0x2261, "Relationen und Operatoren", "identisch gleich"},
    {"le", 0x2264, "Relationen und Operatoren", "kleiner oder gleich"},
    {"ge", 0x2265, "Relationen und Operatoren", "größer oder gleich"},
    {"sub", 0x2282, "Relationen und Operatoren", "Teilmenge von"},
    {"sup", 0x2283, "Relationen und Operatoren", "Obermenge von"},
    {"nsub", 0x2284, "Relationen und Operatoren", "keine Teilmenge von"},
    {"sube", 0x2286, "Relationen und Operatoren", "Teilmenge oder gleich"},
    {"supe", 0x2287, "Relationen und Operatoren", "Obermenge oder gleich"},
    {"oplus", 0x2295, "Relationen und Operatoren", "eingekreistes Plus"},
    {"otimes", 0x2297, "Relationen und Operatoren", "eingekreistes Mal"},
    {"perp", 0x22A5, "Relationen und Operatoren", "senkrecht auf"},
    {"sdot", 0x22C5, "Relationen und Operatoren", "Malpunkt"},
    {"parallel", 0x2225, "Relationen und Operatoren", "parallel zu"},
    {"lceil", 0x2308, "Relationen und Operatoren", "linke Aufrundungsklammer"},
    {"rceil", 0x2309, "Relationen und Operatoren", "rechte Aufrundungsklammer"},
    {"lfloor", 0x230A, "Relationen und Operatoren", "linke Abrundungsklammer"},
    {"rfloor", 0x230B, "Relationen und Operatoren", "rechte Abrundungsklammer"},
    {"lang", 0x2329, "Relationen und Operatoren", "linke spitze Klammer"},
    {"rang", 0x232A, "Relationen und Operatoren", "rechte spitze Klammer"},
    {"OverBar", 0x203E, "Relationen und Operatoren", "Überstrich (over)"},
    {"prime", 0x2032, "Relationen und Operatoren", "Strich (Minute, Ableitung)"},
    {"Prime", 0x2033, "Relationen und Operatoren", "Doppelstrich (Sekunde)"},
    {"oline", 0x203E, "Relationen und Operatoren", "Überstrich"},
    {"frasl", 0x2044, "Relationen und Operatoren", "Bruchstrich"},
    {"weierp", 0x2118, "Relationen und Operatoren", "Weierstraß-p"},
    {"image", 0x2111, "Relationen und Operatoren", "Imaginärteil"},
    {"real", 0x211C, "Relationen und Operatoren", "Realteil"},
    {"alefsym", 0x2135, "Relationen und Operatoren", "Aleph"},
    {"fnof", 0x0192, "Relationen und Operatoren", "Funktionszeichen f"},
    {"larr", 0x2190, "Pfeile", "Pfeil nach links"},
    {"uarr", 0x2191, "Pfeile", "Pfeil nach oben"},
    {"rarr", 0x2192, "Pfeile", "Pfeil nach rechts (Vektor)"},
    {"darr", 0x2193, "Pfeile", "Pfeil nach unten"},
    {"harr", 0x2194, "Pfeile", "Pfeil nach links und rechts"},
    {"crarr", 0x21B5, "Pfeile", "Wagenrücklauf"},
    {"lArr", 0x21D0, "Pfeile", "Doppelpfeil nach links (folgt aus rechts)"},
    {"uArr", 0x21D1, "Pfeile", "Doppelpfeil nach oben"},
    {"rArr", 0x21D2, "Pfeile", "Doppelpfeil nach rechts (daraus folgt)"},
    {"dArr", 0x21D3, "Pfeile", "Doppelpfeil nach unten"},
    {"hArr", 0x21D4, "Pfeile", "Doppelpfeil links-rechts (genau dann, wenn)"},
    {"nbsp", 0x00A0, "Buchstaben und Zeichen aus Latin-1", "geschütztes Leerzeichen"},
    {"iexcl", 0x00A1, "Buchstaben und Zeichen aus Latin-1", "umgekehrtes Ausrufezeichen"},
    {"cent", 0x00A2, "Buchstaben und Zeichen aus Latin-1", "Cent"},
    {"pound", 0x00A3, "Buchstaben und Zeichen aus Latin-1", "Pfund"},
    {"curren", 0x00A4, "Buchstaben und Zeichen aus Latin-1", "Währungszeichen"},
    {"yen", 0x00A5, "Buchstaben und Zeichen aus Latin-1", "Yen"},
    {"brvbar", 0x00A6, "Buchstaben und Zeichen aus Latin-1", "unterbrochener Strich"},
    {"sect", 0x00A7, "Buchstaben und Zeichen aus Latin-1", "Paragraf"},
    {"uml", 0x00A8, "Buchstaben und Zeichen aus Latin-1", "Trema"},
    {"copy", 0x00A9, "Buchstaben und Zeichen aus Latin-1", "Copyright"},
    {"ordf", 0x00AA, "Buchstaben und Zeichen aus Latin-1", "weibliche Ordnungszahl"},
    {"laquo", 0x00AB, "Buchstaben und Zeichen aus Latin-1", "Anführungszeichen links"},
    {"not", 0x00AC, "Buchstaben und Zeichen aus Latin-1", "logisches Nicht"},
    {"shy", 0x00AD, "Buchstaben und Zeichen aus Latin-1", "weiches Trennzeichen"},
    {"reg", 0x00AE, "Buchstaben und Zeichen aus Latin-1", "eingetragene Marke"},
    {"macr", 0x00AF, "Buchstaben und Zeichen aus Latin-1", "Makron (Überstrich)"},
    {"deg", 0x00B0, "Buchstaben und Zeichen aus Latin-1", "Grad"},
    {"plusmn", 0x00B1, "Buchstaben und Zeichen aus Latin-1", "plus-minus"},
    {"sup2", 0x00B2, "Buchstaben und Zeichen aus Latin-1", "hoch zwei"},
    {"sup3", 0x00B3, "Buchstaben und Zeichen aus Latin-1", "hoch drei"},
    {"acute", 0x00B4, "Buchstaben und Zeichen aus Latin-1", "Akut"},
    {"micro", 0x00B5, "Buchstaben und Zeichen aus Latin-1", "Mikro"},
    {"para", 0x00B6, "Buchstaben und Zeichen aus Latin-1", "Absatzzeichen"},
    {"middot", 0x00B7, "Buchstaben und Zeichen aus Latin-1", "Mittelpunkt (mal)"},
    {"cedil", 0x00B8, "Buchstaben und Zeichen aus Latin-1", "Cedille"},
    {"sup1", 0x00B9, "Buchstaben und Zeichen aus Latin-1", "hoch eins"},
    {"ordm", 0x00BA, "Buchstaben und Zeichen aus Latin-1", "männliche Ordnungszahl"},
    {"raquo", 0x00BB, "Buchstaben und Zeichen aus Latin-1", "Anführungszeichen rechts"},
    {"frac14", 0x00BC, "Buchstaben und Zeichen aus Latin-1", "ein Viertel"},
    {"frac12", 0x00BD, "Buchstaben und Zeichen aus Latin-1", "ein Halb"},
    {"frac34", 0x00BE, "Buchstaben und Zeichen aus Latin-1", "drei Viertel"},
    {"iquest", 0x00BF, "Buchstaben und Zeichen aus Latin-1", "umgekehrtes Fragezeichen"},
    {"Agrave", 0x00C0, "Buchstaben und Zeichen aus Latin-1", "A mit Gravis"},
    {"Aacute", 0x00C1, "Buchstaben und Zeichen aus Latin-1", "A mit Akut"},
    {"Acirc", 0x00C2, "Buchstaben und Zeichen aus Latin-1", "A mit Zirkumflex"},
    {"Atilde", 0x00C3, "Buchstaben und Zeichen aus Latin-1", "A mit Tilde"},
    {"Auml", 0x00C4, "Buchstaben und Zeichen aus Latin-1", "großes Ä"},
    {"Aring", 0x00C5, "Buchstaben und Zeichen aus Latin-1", "A mit Ring"},
    {"AElig", 0x00C6, "Buchstaben und Zeichen aus Latin-1", "AE-Ligatur"},
    {"Ccedil", 0x00C7, "Buchstaben und Zeichen aus Latin-1", "C mit Cedille"},
    {"Egrave", 0x00C8, "Buchstaben und Zeichen aus Latin-1", "E mit Gravis"},
    {"Eacute", 0x00C9, "Buchstaben und Zeichen aus Latin-1", "E mit Akut"},
    {"Ecirc", 0x00CA, "Buchstaben und Zeichen aus Latin-1", "E mit Zirkumflex"},
    {"Euml", 0x00CB, "Buchstaben und Zeichen aus Latin-1", "E mit Trema"},
    {"Igrave", 0x00CC, "Buchstaben und Zeichen aus Latin-1", "I mit Gravis"},
    {"Iacute", 0x00CD, "Buchstaben und Zeichen aus Latin-1", "I mit Akut"},
    {"Icirc", 0x00CE, "Buchstaben und Zeichen aus Latin-1", "I mit Zirkumflex"},
    {"Iuml", 0x00CF, "Buchstaben und Zeichen aus Latin-1", "I mit Trema"},
    {"ETH", 0x00D0, "Buchstaben und Zeichen aus Latin-1", "großes Eth"},
    {"Ntilde", 0x00D1, "Buchstaben und Zeichen aus Latin-1", "N mit Tilde"},
    {"Ograve", 0x00D2, "Buchstaben und Zeichen aus Latin-1", "O mit Gravis"},
    {"Oacute", 0x00D3, "Buchstaben und Zeichen aus Latin-1", "O mit Akut"},
    {"Ocirc", 0x00D4, "Buchstaben und Zeichen aus Latin-1", "O mit Zirkumflex"},
    {"Otilde", 0x00D5, "Buchstaben und Zeichen aus Latin-1", "O mit Tilde"},
    {"Ouml", 0x00D6, "Buchstaben und Zeichen aus Latin-1", "großes Ö"},
    {"times", 0x00D7, "Buchstaben und Zeichen aus Latin-1", "Kreuz (mal)"},
    {"Oslash", 0x00D8, "Buchstaben und Zeichen aus Latin-1", "O mit Strich"},
    {"Ugrave", 0x00D9, "Buchstaben und Zeichen aus Latin-1", "U mit Gravis"},
    {"Uacute", 0x00DA, "Buchstaben und Zeichen aus Latin-1", "U mit Akut"},
    {"Ucirc", 0x00DB, "Buchstaben und Zeichen aus Latin-1", "U mit Zirkumflex"},
    {"Uuml", 0x00DC, "Buchstaben und Zeichen aus Latin-1", "großes Ü"},
    {"Yacute", 0x00DD, "Buchstaben und Zeichen aus Latin-1", "Y mit Akut"},
    {"THORN", 0x00DE, "Buchstaben und Zeichen aus Latin-1", "großes Thorn"},
    {"szlig", 0x00DF, "Buchstaben und Zeichen aus Latin-1", "ß"},
    {"agrave", 0x00E0, "Buchstaben und Zeichen aus Latin-1", "a mit Gravis"},
    {"aacute", 0x00E1, "Buchstaben und Zeichen aus Latin-1", "a mit Akut"},
    {"acirc", 0x00E2, "Buchstaben und Zeichen aus Latin-1", "a mit Zirkumflex"},
    {"atilde", 0x00E3, "Buchstaben und Zeichen aus Latin-1", "a mit Tilde"},
    {"auml", 0x00E4, "Buchstaben und Zeichen aus Latin-1", "kleines ä"},
    {"aring", 0x00E5, "Buchstaben und Zeichen aus Latin-1", "a mit Ring"},
    {"aelig", 0x00E6, "Buchstaben und Zeichen aus Latin-1", "ae-Ligatur"},
    {"ccedil", 0x00E7, "Buchstaben und Zeichen aus Latin-1", "c mit Cedille"},
    {"egrave", 0x00E8, "Buchstaben und Zeichen aus Latin-1", "e mit Gravis"},
    {"eacute", 0x00E9, "Buchstaben und Zeichen aus Latin-1", "e mit Akut"},
    {"ecirc", 0x00EA, "Buchstaben und Zeichen aus Latin-1", "e mit Zirkumflex"},
    {"euml", 0x00EB, "Buchstaben und Zeichen aus Latin-1", "e mit Trema"},
    {"igrave", 0x00EC, "Buchstaben und Zeichen aus Latin-1", "i mit Gravis"},
    {"iacute", 0x00ED, "Buchstaben und Zeichen aus Latin-1", "i mit Akut"},
    {"icirc", 0x00EE, "Buchstaben und Zeichen aus Latin-1", "i mit Zirkumflex"},
    {"iuml", 0x00EF, "Buchstaben und Zeichen aus Latin-1", "i mit Trema"},
    {"eth", 0x00F0, "Buchstaben und Zeichen aus Latin-1", "kleines Eth"},
    {"ntilde", 0x00F1, "Buchstaben und Zeichen aus Latin-1", "n mit Tilde"},
    {"ograve", 0x00F2, "Buchstaben und Zeichen aus Latin-1", "o mit Gravis"},
    {"oacute", 0x00F3, "Buchstaben und Zeichen aus Latin-1", "o mit Akut"},
    {"ocirc", 0x00F4, "Buchstaben und Zeichen aus Latin-1", "o mit Zirkumflex"},
    {"otilde", 0x00F5, "Buchstaben und Zeichen aus Latin-1", "o mit Tilde"},
    {"ouml", 0x00F6, "Buchstaben und Zeichen aus Latin-1", "kleines ö"},
    {"divide", 0x00F7, "Buchstaben und Zeichen aus Latin-1", "geteilt"},
    {"oslash", 0x00F8, "Buchstaben und Zeichen aus Latin-1", "o mit Strich"},
    {"ugrave", 0x00F9, "Buchstaben und Zeichen aus Latin-1", "u mit Gravis"},
    {"uacute", 0x00FA, "Buchstaben und Zeichen aus Latin-1", "u mit Akut"},
    {"ucirc", 0x00FB, "Buchstaben und Zeichen aus Latin-1", "u mit Zirkumflex"},
    {"uuml", 0x00FC, "Buchstaben und Zeichen aus Latin-1", "kleines ü"},
    {"yacute", 0x00FD, "Buchstaben und Zeichen aus Latin-1", "y mit Akut"},
    {"thorn", 0x00FE, "Buchstaben und Zeichen aus Latin-1", "kleines Thorn"},
    {"yuml", 0x00FF, "Buchstaben und Zeichen aus Latin-1", "y mit Trema"},
    {"quot", 0x0022, "Satzzeichen und Sonstiges", "Anführungszeichen"},
    {"amp", 0x0026, "Satzzeichen und Sonstiges", "kaufmännisches Und"},
    {"apos", 0x0027, "Satzzeichen und Sonstiges", "Apostroph"},
    {"lt", 0x003C, "Satzzeichen und Sonstiges", "kleiner als"},
    {"gt", 0x003E, "Satzzeichen und Sonstiges", "größer als"},
    {"OElig", 0x0152, "Satzzeichen und Sonstiges", "OE-Ligatur"},
    {"oelig", 0x0153, "Satzzeichen und Sonstiges", "oe-Ligatur"},
    {"Scaron", 0x0160, "Satzzeichen und Sonstiges", "S mit Hatschek"},
    {"scaron", 0x0161, "Satzzeichen und Sonstiges", "s mit Hatschek"},
    {"Yuml", 0x0178, "Satzzeichen und Sonstiges", "Y mit Trema"},
    {"circ", 0x02C6, "Satzzeichen und Sonstiges", "Zirkumflex"},
    {"tilde", 0x02DC, "Satzzeichen und Sonstiges", "kleine Tilde"},
    {"ensp", 0x2002, "Satzzeichen und Sonstiges", "Halbgeviert-Leerzeichen"},
    {"emsp", 0x2003, "Satzzeichen und Sonstiges", "Geviert-Leerzeichen"},
    {"thinsp", 0x2009, "Satzzeichen und Sonstiges", "schmales Leerzeichen"},
    {"zwnj", 0x200C, "Satzzeichen und Sonstiges", "Bindungsverhinderer"},
    {"zwj", 0x200D, "Satzzeichen und Sonstiges", "Bindeglied"},
    {"lrm", 0x200E, "Satzzeichen und Sonstiges", "Links-nach-rechts-Marke"},
    {"rlm", 0x200F, "Satzzeichen und Sonstiges", "Rechts-nach-links-Marke"},
    {"ndash", 0x2013, "Satzzeichen und Sonstiges", "Halbgeviertstrich"},
    {"mdash", 0x2014, "Satzzeichen und Sonstiges", "Geviertstrich"},
    {"lsquo", 0x2018, "Satzzeichen und Sonstiges", "einfaches Anführungszeichen links"},
    {"rsquo", 0x2019, "Satzzeichen und Sonstiges", "einfaches Anführungszeichen rechts"},
    {"sbquo", 0x201A, "Satzzeichen und Sonstiges", "einfaches Anführungszeichen unten"},
    {"ldquo", 0x201C, "Satzzeichen und Sonstiges", "Anführungszeichen oben links"},
    {"rdquo", 0x201D, "Satzzeichen und Sonstiges", "Anführungszeichen oben rechts"},
    {"bdquo", 0x201E, "Satzzeichen und Sonstiges", "Anführungszeichen unten"},
    {"dagger", 0x2020, "Satzzeichen und Sonstiges", "Kreuz"},
    {"Dagger", 0x2021, "Satzzeichen und Sonstiges", "Doppelkreuz"},
    {"bull", 0x2022, "Satzzeichen und Sonstiges", "Aufzählungspunkt"},
    {"hellip", 0x2026, "Satzzeichen und Sonstiges", "Auslassungspunkte"},
    {"permil", 0x2030, "Satzzeichen und Sonstiges", "Promille"},
    {"lsaquo", 0x2039, "Satzzeichen und Sonstiges", "einfaches Winkelzeichen links"},
    {"rsaquo", 0x203A, "Satzzeichen und Sonstiges", "einfaches Winkelzeichen rechts"},
    {"euro", 0x20AC, "Satzzeichen und Sonstiges", "Euro"},
    {"trade", 0x2122, "Satzzeichen und Sonstiges", "Handelsmarke"},
    {"loz", 0x25CA, "Satzzeichen und Sonstiges", "Raute"},
    {"spades", 0x2660, "Satzzeichen und Sonstiges", "Pik"},
    {"clubs", 0x2663, "Satzzeichen und Sonstiges", "Kreuz (Spielkarte)"},
    {"hearts", 0x2665, "Satzzeichen und Sonstiges", "Herz"},
    {"diams", 0x2666, "Satzzeichen und Sonstiges", "Karo"},
    // Short forms as in TeX, which teachers type out of habit; the pages get
    // the entity of the right-hand name.
    {"neq", 0x2260, "Kurzformen wie in TeX", "ungleich, wie &amp;ne;", "ne"},
    {"leq", 0x2264, "Kurzformen wie in TeX", "kleiner oder gleich, wie &amp;le;", "le"},
    {"geq", 0x2265, "Kurzformen wie in TeX", "größer oder gleich, wie &amp;ge;", "ge"},
    {"cdot", 0x22C5, "Kurzformen wie in TeX", "Malpunkt, wie &amp;sdot;", "sdot"},
    {"pm", 0x00B1, "Kurzformen wie in TeX", "plus-minus, wie &amp;plusmn;", "plusmn"},
    {"infty", 0x221E, "Kurzformen wie in TeX", "unendlich, wie &amp;infin;", "infin"},
};

// Longest name of the table, and the most digits a numeric reference may
// have (so that no scan runs far on junk).
constexpr std::size_t kLaengsterName = 10;
// In EntitaetLaenge the name scan stops once i - pos exceeds kLaengsterName, so a name of up to 10
// characters can still meet its ';' at pos + 11. A longer name is rejected, which means a table
// name longer than 10 would never be recognised. The digit limit keeps the running value in
// ZahlLaenge within char32_t: eight hex digits reach at most 0xFFFFFFFF and eight decimal digits
// at most 99999999.
constexpr std::size_t kMeisteZiffern = 8;

// Gives the value of one digit in base 10 or 16, or -1 when c is not a digit of that base. In base
// 16 both cases count, so 'C' and 'c' both give 12; in base 10 every letter gives -1.
int Ziffernwert(char32_t c, int basis) {
  if (c >= U'0' && c <= U'9') return int(c - U'0');
  if (basis == 16 && c >= U'a' && c <= U'f') return int(c - U'a') + 10;
  if (basis == 16 && c >= U'A' && c <= U'F') return int(c - U'A') + 10;
  return -1;
}

// "&#960;" or "&#x3C0;" at pos: its length, or 0.
std::size_t ZahlLaenge(std::u32string_view t, std::size_t pos) {
  // The caller has already seen "&#" at pos and pos + 1, so the scan starts at pos + 2.
  std::size_t i = pos + 2;
  int basis = 10;
  if (i < t.size() && t[i] == U'x') {  // XML knows only the small x
    basis = 16;
    ++i;
  }
  // The position of the first digit. It is used both to count digits and to reject a reference
  // that has none.
  const std::size_t anfang = i;
  char32_t wert = 0;
  // Worked example, "&#x3C0;": base 16, digits start at pos + 3, and 3, C, 0 give 0x3 → 0x3C →
  // 0x3C0 = 960, leaving i at pos + 6 on the ';'. The digit limit is checked before each digit is
  // taken, so a ninth digit makes the whole reference invalid instead of being cut off.
  for (; i < t.size() && Ziffernwert(t[i], basis) >= 0; ++i) {
    if (i - anfang >= kMeisteZiffern) return 0;
    wert = wert * char32_t(basis) + char32_t(Ziffernwert(t[i], basis));
  }
  // Rejected cases: no digits ("&#;", "&#x;"), text ending before a ';', any other character after
  // the digits, and values XML forbids, such as 0, a surrogate or anything above 0x10FFFF.
  // "&#X3C0;" also fails here, because the capital X leaves base 10 and X is not a digit.
  if (i == anfang || i >= t.size() || t[i] != U';' || !XmlZeichen(wert)) return 0;
  // The result counts everything from '&' through ';', so "&#x3C0;" gives 6 - 0 + 1 = 7, and
  // "&#960;" gives 6 as well.
  return i - pos + 1;
}

}  // namespace

// A view over the whole table in declaration order, group headings included.
std::span<const Entitaet> BekannteEntitaeten() { return kEntitaeten; }

// The Char production of XML 1.0: tab, line feed, carriage return and the ranges that leave out
// the other control characters, the surrogates 0xD800..0xDFFF, and 0xFFFE/0xFFFF.
bool XmlZeichen(char32_t c) {
  return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
         (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

// Finds a table entry by exact, case-sensitive name, so "Delta" and "delta" are different entries.
// It returns nullptr for an unknown name. The map is built on the first call as a function-local
// static, and C++ initialises that once even under concurrent first calls. Every lookup copies the
// name into a std::u32string to search the map.
const Entitaet* EntitaetNamens(std::u32string_view name) {
  static const std::unordered_map<std::u32string, const Entitaet*> kNamen = [] {
    std::unordered_map<std::u32string, const Entitaet*> namen;
    // Each character of the table name is widened into a char32_t one by one, which keeps the text
    // because every name in the table is plain ASCII letters and digits. If a name appeared twice,
    // emplace would keep the first entry.
    for (const Entitaet& e : kEntitaeten) namen.emplace(std::u32string(e.name.begin(), e.name.end()), &e);
    return namen;
  }();
  auto it = kNamen.find(std::u32string(name));
  return it == kNamen.end() ? nullptr : it->second;
}

// Takes a whole entity, '&' and ';' included, and returns the form a page should carry. "&neq;"
// becomes "&ne;" and "&cdot;" becomes "&sdot;". Numeric references, names without a fifth field
// and unknown names come back unchanged. The substr assumes the first and last characters are the
// '&' and ';' that get stripped.
std::u32string EntitaetFuerSeite(std::u32string_view entitaet) {
  // Fewer than three characters leaves no name to look up, and a '#' in second place marks a
  // numeric reference, which has no table entry.
  if (entitaet.size() > 2 && entitaet[1] != U'#') {
    const Entitaet* e = EntitaetNamens(entitaet.substr(1, entitaet.size() - 2));
    if (e && !e->gleich.empty()) return U"&" + std::u32string(e->gleich.begin(), e->gleich.end()) + U";";
  }
  return std::u32string(entitaet);
}

// Returns the length of a complete, known entity starting at pos, or 0. Numeric references go
// through ZahlLaenge; named ones need a name in the table. At least three characters must follow
// from pos, since "&a;" is the shortest possible form.
std::size_t EntitaetLaenge(std::u32string_view t, std::size_t pos) {
  if (pos + 2 >= t.size() || t[pos] != U'&') return 0;
  if (t[pos + 1] == U'#') return ZahlLaenge(t, pos);
  std::size_t i = pos + 1;
  // A name starts with a letter and may go on with letters or digits, which admits "sup2",
  // "frac14" and "there4" but not a name beginning with a digit. The length bound stops the scan
  // after at most kLaengsterName characters, so a long run of letters costs nothing.
  while (i < t.size() && i - pos <= kLaengsterName &&
         ((t[i] >= U'a' && t[i] <= U'z') || (t[i] >= U'A' && t[i] <= U'Z') ||
          (i > pos + 1 && t[i] >= U'0' && t[i] <= U'9')))
    ++i;
  // Rejects "&;", text ending inside the name, and a name that ends at any character other than
  // ';'; for "&amp x" the scan stops at the space.
  if (i == pos + 1 || i >= t.size() || t[i] != U';') return 0;
  // Worked example, "&sup2;": the scan stops at pos + 5 on the ';', the lookup finds "sup2", and
  // the result is 5 + 1 = 6. An unknown name such as "&foo;" gives 0 and stays in the text as
  // written.
  return EntitaetNamens(t.substr(pos + 1, i - pos - 1)) ? i - pos + 1 : 0;
}

// Decodes UTF-8 into code points and replaces each entity that EntitaetLaenge accepts with its
// single character, then encodes the result back to UTF-8. A short form becomes the same character
// as its long form, so "&neq;" and "&ne;" both give 0x2260. Everything else, unknown names and
// malformed references included, is copied unchanged.
std::string EntitaetenAlsZeichen(std::string_view utf8) {
  const std::u32string t = formel::Dekodieren(utf8);
  std::u32string aus;
  aus.reserve(t.size());
  for (std::size_t i = 0; i < t.size(); ++i) {
    // Only an '&' can start an entity; every other character goes to the 0 branch without a scan.
    const std::size_t laenge = t[i] == U'&' ? EntitaetLaenge(t, i) : 0;
    if (laenge == 0) {
      aus.push_back(t[i]);
      continue;
    }
    // The text between '&' and ';'. It always holds at least one character, because the shortest
    // accepted entity has length 3.
    const std::u32string_view innen = std::u32string_view(t).substr(i + 1, laenge - 2);
    // The lookup cannot fail here: EntitaetLaenge returned a nonzero length only after finding
    // this very name in the table.
    if (innen[0] != U'#') {
      aus.push_back(EntitaetNamens(innen)->zeichen);
    } else {
      // ZahlLaenge has already checked the digits, their base, their count and the resulting
      // value, so stoul only re-reads digits known to be valid. For "&#x3C0;", innen is "#x3C0",
      // the digits after "#x" are "3C0", and the result is 960.
      const bool hex = innen.size() > 1 && innen[1] == U'x';
      aus.push_back(char32_t(std::stoul(formel::Kodieren(std::u32string(innen.substr(hex ? 2 : 1))),
                                        nullptr, hex ? 16 : 10)));
    }
    // Together with the loop's own ++i this moves past the ';', so the characters of an entity are
    // never scanned a second time.
    i += laenge - 1;
  }
  return formel::Kodieren(aus);
}

}  // namespace orvalo
