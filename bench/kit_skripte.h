#pragma once
// Scene scripts that the kit benchmark and the before/after comparison of
// worlds both compile: one line of every statement kind, repeated to any
// length, and random variants of it with other numbers, cases and names.
#include <cstdint>
#include <string>
#include <vector>

namespace orvalo::kitskripte {

// One line of each statement kind that a scene repeats; controls in pairs.
inline const std::vector<std::string> kZeilen = {
    "Text Position=(1,2,3),Farbe=rgb(0,0,0),Größe=12,DreiD=0,Textnummer=1,Text=\"Hallo\"",
    "Kugel Mittelpunkt=(A),Kugelfarbe=rgb( 255, 0, 0),Radius=0.5,Stütze= 1,Transparenz=0.00,Name=\"k1\"",
    "Kegel (0,0,0),(0,0,2),rgb(0,255,0),1,1,1,0.5,\"kegel\"",
    "Zylinder (1,0,0),(1,0,3),rgb(0,0,255),0.5,1,1,0,\"#Z1\"",
    "NEck 4,rgb(255,0,0),rgb(0,0,0),0.5,1,1,1,(0,0,0),(1,0,0),(1,1,1),(0,1,0),(0,0,0),(0,0,0),"
    "(0,0,0),(0,0,0),(0,0,0),(0,0,0),\"F1\"",
    "Vektor (1,1,1),(1,1,-2),rgb(0,0,0),1,1,0.05,1,1,1,1,0.01,2,\"t\"",
    "3DLayerAnfang 1", "Punkt (0,0,1),0.2,1,0,rgb(0,0,0)", "3DLayerEnde 1",
    "SchiebereglerTransparenz 1,rgb(255,0,0),rgb(0,0,255),4,0.11,0,1,0,6,3,1,\"k1\"",
    "SchiebereglerVerschiebung 2,rgb(255,0,0),rgb(0,0,255),4,0.11,0,1,0,6,-3,1,\"1;1,0,0\"",
    "g: Gerade Stützvektor=(0,0,0),Richtungsvektor=(1,1,1),Farbe=rgb(0,0,200),tmin=-5,tmax=5,"
    "Stütze=1,Stützfläche=1,Zylinderradius=0.025,Transparenz=0.00",
    "TasterTransparenzAnfang1 1 , 0.5 , 0.01, 0 , 1 , 1 \"F1\"", "Kugel (-3,-3,0),rgb(255,0,0),0.2,0,0",
    "TasterTransparenzAnfang2 1 , 0.5 , 0.01, 0 , 1 , 1 \"F1\"", "TasterTransparenzEnde 1",
    "TasterVektorAnfang1 Nummer=1\"\"", "TasterVektorAnfang2 Nummer=1\"\"", "TasterVektorEnde 1",
    "TasterTranslationAnfang1 3 , 1 , 0 , 0 , 1 , 10, 0 , 1 , 1 \"\"",
    "TasterTranslationAnfang2 3 ,  , 10, 0 , 1 , 1 \"\"", "TasterTranslationEnde 3",
    "DefiniertePunkteZeichnen (0.1,0.1,0.1),0.2,1,1 , rgb(0,0,0), rgb(0,0,0), 6",
    "gruppeanfang 1", "Strecke (1,1,1),(2,2,-1),rgb(0,0,0),1,1,0.05,0", "gruppeende 1",
    "SchalterAnfang 1", "SchalterEnde 1", "SchalterEinAnfang 2", "SchalterEinEnde 2",
    "SchalterAusAnfang 2", "SchalterAusEnde 2,1",
    "TasterRotationAnfang 1,Drehvektor=(0,0,1),Drehwinkel=45,DrehwinkelMax=0,Art=1,Objekte=1",
    "TasterRotationEnde 1",
    "KS Farbe=rgb(0,0,255),Transparenz=0.80,KSGröße=4,xyEbene=1,xzEbene=0,yzEbene=0,"
    "xyRaster=1,xzRaster=0,yzRaster=0,Schriftgröße=8,DreiD=0",
    "Spat (0,0,0),(1,0,0),(0,1,0),(0,0,1),rgb(255,0,0),rgb(0,0,0),0.5,1,1,1,1,0",
    "Fläche (0,0,0),(1,0,0),(1,1,0),(0,1,0),rgb(1,2,3),rgb(4,5,6),0.5,1,1",
    "Ebene (1,1,1,-2),(-3,-3),(3,-3),(3,3),(-3,3),rgb(255,255,0),rgb(255,150,0),0.8,1,1,1",
    "// Kommentar",
};

inline const std::string kKopfzeilen =
    "Global rgb(1,1,1),rgb(200,200,200),rgb(100,100,100),0.8,1 , rgb(255,255,255),0 , 1\r\n"
    "Definition Punkte A(1|2|3) # B(0;0,5;1) # C(4|5|6)\r\n";

// `zeilen` lines: the two head lines, then the statement lines in turn.
inline std::string Skript(int zeilen) {
  std::string s = kKopfzeilen;
  for (int i = 2; i < zeilen; ++i) s += kZeilen[i % kZeilen.size()] + "\r\n";
  return s;
}

// A small deterministic generator (the same sequence on every machine).
class Zufall {
 public:
  explicit Zufall(std::uint64_t saat) : x_(saat * 0x9E3779B97F4A7C15ull + 1) {}
  std::uint64_t Naechste() {
    x_ ^= x_ << 13;
    x_ ^= x_ >> 7;
    x_ ^= x_ << 17;
    return x_;
  }
  int Bis(int n) { return static_cast<int>(Naechste() % static_cast<std::uint64_t>(n)); }

 private:
  std::uint64_t x_;
};

// A random number text of the kinds scripts hold: small whole numbers, group
// and slot numbers beyond 20, decimals of up to nine places, halves that
// round either way, tiny and large values, a fraction, now and then empty.
inline std::string ZufallsZahl(Zufall& z) {
  static const char* const kBesondere[] = {"0",     "1",        "0.5",     "0.005", "0.0049999",
                                           "0.125", "999.9995", "1000000", "1e-7",  "1/3",
                                           "2,5",   "-0",       "0.00001", "25",    "21",
                                           "123456789.125", ""};
  switch (z.Bis(6)) {
    case 0: return kBesondere[z.Bis(sizeof kBesondere / sizeof *kBesondere)];
    case 1: return std::to_string(z.Bis(41) - 20);
    case 2: return std::to_string(z.Bis(4));
    default: {
      std::string t = (z.Bis(3) == 0 ? "-" : "") + std::to_string(z.Bis(30)) + ".";
      for (int i = 0, n = 1 + z.Bis(9); i < n; ++i) t += static_cast<char>('0' + z.Bis(10));
      return t;
    }
  }
}

// A statement line with most of its numbers replaced. Digits that belong to
// a keyword ("Anfang1", "3DLayer", "tex1") stay.
// `klein`: only whole numbers 0 … 12 (the size of a coordinate system).
inline std::string ZufallsZeile(const std::string& zeile, Zufall& z, bool klein = false) {
  std::string aus;
  for (std::size_t i = 0; i < zeile.size();) {
    const char c = zeile[i];
    const bool ziffer = c >= '0' && c <= '9';
    const bool nachBuchstabe =
        i > 0 && ((zeile[i - 1] >= 'A' && zeile[i - 1] <= 'Z') ||
                  (zeile[i - 1] >= 'a' && zeile[i - 1] <= 'z'));
    if (!ziffer || nachBuchstabe) {
      aus += c;
      ++i;
      continue;
    }
    std::size_t ende = i;
    while (ende < zeile.size() &&
           ((zeile[ende] >= '0' && zeile[ende] <= '9') || zeile[ende] == '.'))
      ++ende;
    const bool vorBuchstabe = ende < zeile.size() && ((zeile[ende] >= 'A' && zeile[ende] <= 'Z') ||
                                                      (zeile[ende] >= 'a' && zeile[ende] <= 'z'));
    if (vorBuchstabe || z.Bis(10) < 2)
      aus.append(zeile, i, ende - i);
    else
      aus += klein ? std::to_string(z.Bis(13)) : ZufallsZahl(z);
    i = ende;
  }
  return aus;
}

// A random script of `zeilen` lines: the statement lines with random numbers
// in random order, now and then in upper or lower case, with defined points
// and their uses, named objects, a further Global line and LF line ends.
inline std::string ZufallsSkript(int zeilen, std::uint64_t saat) {
  Zufall z(saat);
  std::string s = ZufallsZeile(kKopfzeilen, z);
  const char* const kNamen[] = {"A", "B", "C", "P1", "Q", "Spitze"};
  for (int i = 2; i < zeilen; ++i) {
    std::string zeile;
    switch (z.Bis(40)) {
      case 0:
        zeile = "Definition Punkte " + std::string(kNamen[z.Bis(6)]) + "(" + ZufallsZahl(z) + "|" +
                ZufallsZahl(z) + "|" + ZufallsZahl(z) + ") # " + kNamen[z.Bis(6)] + "=(" +
                ZufallsZahl(z) + ";" + ZufallsZahl(z) + ";" + ZufallsZahl(z) + ")";
        break;
      case 1:
        zeile = "Kugel (" + std::string(kNamen[z.Bis(6)]) + "),rgb(255,0,0)," + ZufallsZahl(z) +
                ",1,0,\"M" + std::to_string(z.Bis(5)) + "#T\"";
        break;
      case 2:
        zeile = "E" + std::to_string(z.Bis(9)) + ": Ebene (" + ZufallsZahl(z) + "," +
                ZufallsZahl(z) + ",1," + ZufallsZahl(z) + "),(-3,-3),(3,-3),(3,3),(-3,3)," +
                "rgb(255,255,0),rgb(255,150,0),0.8,1,1,1";
        break;
      case 3:
        zeile = ZufallsZeile(
            "Global rgb(1,1,1),rgb(200,200,200),rgb(100,100,100),0.8,1 , rgb(255,255,255),0.3 , 2",
            z);
        break;
      default: {
        const std::string& vorlage = kZeilen[z.Bis(static_cast<int>(kZeilen.size()))];
        zeile = ZufallsZeile(vorlage, z, vorlage.starts_with("KS "));
      }
    }
    const int form = z.Bis(12);
    if (form == 0)
      for (char& c : zeile) c = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
    if (form == 1)
      for (char& c : zeile) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
    if (form == 2) zeile = "   " + zeile;
    s += zeile;
    s += z.Bis(8) == 0 ? "\n" : "\r\n";
  }
  return s;
}

}  // namespace orvalo::kitskripte
