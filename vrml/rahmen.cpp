#include "vrml/rahmen.h"

#include <array>

#include "vrml/skelett.h"

namespace orvalo {

using namespace vrml;

namespace {

struct Ansicht {
  std::string_view position, orientierung, name;
};
constexpr std::array<Ansicht, 4> kAnsichten{{
    {" position 0.0 0.0 10.0", " orientation 0.0 0.0 1.0 0", "Vorderanischt"},
    {" position 0.0 10.0 0.0", " orientation 1.0 0.0 0.0 4.721", "Draufsicht"},
    {" position -10.0 0.0 0.0", " orientation 0.0 1.0 0.0 4.721", "Seitenansicht links"},
    {" position 10.0 0.0 0.0", " orientation 0.0 1.0 0.0 1.577", "Seitenansicht rechts"},
}};

// The scene script as comment lines: every line (and every "$") starts "# ".
// Each line end (CR LF, a lone CR or LF, which would otherwise end the
// comment and leave script text as VRML) and each "$" becomes CR LF "# ", in
// one pass over the script.
void SkriptKommentar(std::string& t, std::string_view text) {
  t += "# ";
  std::size_t anfang = 0;  // of the text not yet written
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c != '\r' && c != '\n' && c != '$') continue;
    t += text.substr(anfang, i - anfang);
    t += "\r\n# ";
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    anfang = i + 1;
  }
  t += text.substr(anfang);
  t += NL;
}

}  // namespace

std::string VrmlKopf(VrmlZustand& zustand, double sensor) {
  zustand.skripte = SkriptSammlungen{};
  std::string t;
  t.reserve(1024 + zustand.skriptText.size() * 5 / 4);
  Zeilen(t, {"#VRML V2.0 utf8", "", "# ------------------Beginn Script --------------------------",
             ""});
  SkriptKommentar(t, zustand.skriptText);
  Zeilen(t, {"", "# ---------------------Ende Script --------------------------", ""});
  Zeilen(t, {"Background { skyColor " + FarbText(zustand.hintergrundFarbe) + " }", ""});
  for (const auto& a : kAnsichten)
    Zeilen(t, {"Viewpoint {", a.position, a.orientierung,
               " description \"" + std::string(a.name) + "\"", "}"});
  Zeilen(t, {"", "DirectionalLight {", "direction 0.2 -1.0 -0.2", "ambientIntensity 0.8",
             "color 1.0 1.0 1.0", "}"});
  if (sensor == 1) Zeilen(t, {"DEF Wurfel Transform {", "children ["});
  Zeilen(t, {"Transform {", "children [", ""});
  return t;
}

std::string VrmlEnde(const VrmlZustand& zustand, double sensor) {
  const auto& d = zustand.weltDrehung;
  std::string t;
  // The settings texts go in as numbers; an empty one counts as "0".
  Zeilen(t, {"]",
             "rotation " + ZahlFeld(d[0]) + " " + ZahlFeld(d[1]) + " " + ZahlFeld(d[2]) +
                 " " + ZahlFeld(d[3]),
             "}"});
  if (sensor == 1)
    Zeilen(t, {"]",
               "translation " + ZahlFeld(zustand.weltVerschiebung[0]) + " " +
                   ZahlFeld(zustand.weltVerschiebung[1]) + " 0 ",
               "}", "DEF Sensor SphereSensor{}",
               "ROUTE Sensor.rotation_changed TO Wurfel.set_rotation"});
  Zeilen(t, {""});
  const auto& s = zustand.skripte;
  t += s.schalter;
  for (int i = 1; i <= kSkriptPlaetze; ++i)
    for (const auto* platz : {&s.drehen, &s.transparenz, &s.vektor, &s.translation})
      t += (*platz)[i];
  t += s.schieberTransparenz;
  t += s.schieberVerschiebung;
  return t;
}

std::string Layer3DAnfang() {
  std::string t;
  Zeilen(t, {"# --------------------------- Anfang 3D Layer -------------------------------------",
             "Layer3D{", "children["});
  return t;
}

std::string Layer3DEnde() {
  std::string t;
  Zeilen(t, {"]}",
             "# --------------------------- Ende 3D Layer -------------------------------------"});
  return t;
}

}  // namespace orvalo
