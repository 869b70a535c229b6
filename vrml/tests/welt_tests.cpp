// A world with one output of every writer, every control kind with its
// scripts and routes, and the coordinate system with planes, grids, cylinder
// axes and 3D labels, checked by a VRML parser that nobody here wrote
// (view3dscene's tovrmlx3d) and by node for the JavaScript of every Script.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "vrml/tests/vrml_pruefung.h"
#include "vrml/vrml.h"

namespace orvalo {
namespace {

namespace fs = std::filesystem;

const Farbe kRot{255, 0, 0}, kBlau{0, 0, 255}, kGrau{120, 120, 120};

// A vector arrow with its button pair, label and linked group.
std::string VektorTeil(VrmlZustand& z) {
  std::string w;
  w += Beschriftung(z, {0, 0, 3}, kBlau, 3, 0, 7, 1, "v");
  w += GruppeAnfang(6) + PunktKugel({0, 0, 0}, 1, 0.1, 0, kRot) + GruppeEnde(1);
  w += Vektorpfeil(z, {1, 2, 3}, {0, 0, 0}, 1, kBlau, 1, 0.02, 1, 6, 1, 7, 0.05, 2, "t");
  w += Vektorpfeil(z, {-1, 0, -2}, {1, 1, 1}, 1, kRot, 0, 0, 2, 0, 1, 0, -0.1, 0, "s'\"\\");
  w += Vektorpfeil(z, {0, 0, -2}, {0, 0, 0}, 1, kRot, 0, 0.02, 3, 0, 1, 0, 0.1, 3, "u");
  w += TasterVektorAnfang1(1) + PunktKugel({4, 0, 0}, 1, 0.2, 0, kRot) + TasterVektorAnfang2(1) +
       PunktKugel({4, 1, 0}, 1, 0.2, 0, kBlau) + TasterVektorEnde(1);
  return w;
}

std::string SteuerTeil(VrmlZustand& z) {
  std::string w;
  // Toggle switch 1 for the hidden group 1.
  w += GruppeAnfang(1) + Kugel({1, 1, 1}, 1, kRot, 0.5, 0, 0, "") + GruppeEnde(0);
  z.gruppenSichtbarkeit[1] = 0;
  w += SchalterAnfang(z, 1) + PunktKugel({5, 5, 0}, 1, 0.2, 0, kGrau) + SchalterEnde(1);
  // On/off pair for the shown group 2.
  w += GruppeAnfang(2) + Kegel({0, 0, 2}, {0, 0, 0}, 1, kBlau, 0.5, 1, 1, 0.2, "K1") +
       GruppeEnde(1);
  z.gruppenSichtbarkeit[2] = 1;
  w += SchalterEinAnfang(2) + PunktKugel({5, 6, 0}, 1, 0.2, 0, kGrau) + SchalterEinEnde(z, 2);
  w += SchalterAusAnfang(z, 2) + PunktKugel({5, 6, 0}, 1, 0.2, 0, kRot) + SchalterAusEnde(2, 1);
  // Rotation buttons: group 3 turned by a stepping and an animated button.
  w += GruppeAnfang(3) + Zylinder({0, 0, 0}, {1, 0, 0}, 1, kRot, 0.1, 0, 0, 0, "#Z1") +
       GruppeEnde(1);
  w += TasterRotationAnfang(z, 1, {0, 0, 1}, 90, 0, 1, 3) + PunktKreuz({6, 0, 0}, 1, 0.3, 0, kRot) +
       TasterRotationEnde(1);
  w += TasterRotationAnfang(z, 2, {1, 0, 0}, 10, 360, 2, 3) +
       PunktKreuz({6, 1, 0}, 1, 0.3, 1, kRot) + TasterRotationEnde(2);
  w += TasterRotationAnfang(z, 3, {0, 1, 0}, 10, 0, 2, 3) +
       PunktKreuz({6, 2, 0}, 1, 0.3, 1, kRot) + TasterRotationEnde(3);
  // Transparency buttons for two named polygons.
  const std::array<Punkt, 10> ecken{Punkt{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 1}};
  w += Vieleck(4, kRot, kBlau, 0.2, 1, 1, 0, ecken, 1, "aF1");
  w += Vieleck(3, kBlau, kRot, 0.5, 1, 0, 0, ecken, 1, "aF2");
  w += TasterTransparenzAnfang1(z, 1, 0.5, 0.05, 0, 0, 0, "F1, F2") +
       PunktKugel({7, 0, 0}, 1, 0.2, 0, kRot) + TasterTransparenzAnfang2(1) +
       PunktKugel({7, 1, 0}, 1, 0.2, 0, kBlau) + TasterTransparenzEnde(1);
  // Translation buttons moving group 4.
  w += GruppeAnfang(4) + Strecke({0, 0, 0}, {1, 1, 1}, 1, kRot, 1, 0.05, 0.1) + GruppeEnde(1);
  w += TasterTranslationAnfang1(z, 2, 4, 1, {1, 0, 0}, 0, "") +
       PunktKugel({8, 0, 0}, 1, 0.2, 0, kRot) + TasterTranslationAnfang2(1) +
       PunktKugel({8, 1, 0}, 1, 0.2, 0, kBlau) + TasterTranslationEnde(1);
  // Sliders: transparency of two materials, translation of groups 4 and 5.
  w += Kugel({2, 2, 2}, 1, kRot, 0.4, 1, 0.3, "M1#K1");
  w += Kugel({3, 2, 2}, 1, kBlau, 0.4, 0, 0.3, "M2");
  w += SchiebereglerTransparenz(z, 1, 1, kRot, kGrau, 4, 0, 0, 1, 0.3, {0, -3, 2}, "M1,M2");
  w += GruppeAnfang(5) + Viereck({0, 0, 0}, {1, 0, 0}, {1, 1, 1}, {0, 1, 1}, kBlau, kRot, 0.4, 1,
                                 1, 1) +
       GruppeEnde(1);
  w += SchiebereglerVerschiebung(z, 1, 2, kRot, kGrau, 4, 0, -1, 1, 0, {0, -4, 2},
                                 "4;1,0,0|5;0,0,1");
  return w;
}

// One world with every writer; sensor flag and axis kind vary.
std::string GanzeWelt(VrmlZustand& z, double sensor) {
  z.skriptText = "Kugel (1,2,3)\r\nText \"$ preis\"\r\n";
  std::string w = VrmlKopf(z, sensor);
  w += Koordinatensystem(z, {200, 200, 255}, 0.7, 3, 1, 1, 1, 1, 1, 1, 1, 8, 1);
  w += Koordinatensystem(z, {200, 200, 255}, 0.7, 2, 0, 0, 0, 0, 0, 0, 1, 8, 0);
  w += Layer3DAnfang() + PunktKugel({1, 2, 3}, 1, 0.1, 1, kRot) + Layer3DEnde();
  w += PunktKreuz({1, -2, 3}, 1, 0.4, 1, kBlau);
  z.definiertePunkte.clear();
  w += PunktDefinitionenLesen(z, "A = (1,5; 2; 3)#B=(0|0,5|1)", 1, 5, 0.2);
  w += DefiniertePunkteZeichnen(z, 1, {0.1, 0.1, 0.1}, 0.1, 1, 1, kRot, kBlau, 2);
  w += DefiniertePunkteZeichnen(z, 1, {0.1, 0.1, 0.1}, 0.1, 0, 0, kRot, kBlau, 2);
  w += Beschriftung(z, {1, 1, 1}, kRot, 3, 1, 2, 1, "Punkt \"P\"");
  w += Strecke({0, 0, 0}, {1, 2, 3}, 1, kRot, 1, 0, 0);
  w += Viereck({0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}, kRot, kBlau, 0.5, 1, 0, 1);
  const std::array<Punkt, 10> ecken{Punkt{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};
  w += Vieleck(3, kRot, kBlau, 0.5, 1, 1, 0, ecken, 1, "bild.jpg");
  w += Kugel({1, 1, 1}, 1, kRot, 0.5, 1, 0.5, "");
  w += Zylinder({1, 2, 0}, {1, 2, 3}, 1, kRot, 0.2, 1, 1, 0.5, "Z2");
  w += Kegel({0, 0, 0}, {0, 0, 2}, 1, kBlau, 0.5, 1, 1, 0, "");
  w += VektorTeil(z);
  w += SteuerTeil(z);
  return w + VrmlEnde(z, sensor);
}

// A scratch file of this process (parallel test runs never share one).
fs::path Schreiben(const std::string& name, const std::string& text) {
  const fs::path datei = fs::temp_directory_path() / ("orvalo_" + std::to_string(::getpid()) + "_" + name);
  std::ofstream(datei, std::ios::binary) << text;
  return datei;
}

// Runs a command; gives its exit code and its standard output + error.
int Ausfuehren(const std::string& befehl, std::string& ausgabe) {
  FILE* rohr = popen((befehl + " 2>&1").c_str(), "r");
  if (!rohr) return -1;
  char puffer[4096];
  for (std::size_t n; (n = fread(puffer, 1, sizeof puffer, rohr)) > 0;) ausgabe.append(puffer, n);
  return pclose(rohr);
}

// The JavaScript of every Script node: the VRML string after "javascript:",
// with the string's escapes undone.
std::vector<std::string> SkriptTexte(const std::string& welt) {
  std::vector<std::string> texte;
  for (std::size_t pos = 0; (pos = welt.find("\"javascript:", pos)) != std::string::npos;) {
    std::string text;
    for (pos += 12; pos < welt.size() && welt[pos] != '"'; ++pos) {
      if (welt[pos] == '\\' && pos + 1 < welt.size()) ++pos;
      text += welt[pos];
    }
    texte.push_back(text);
  }
  return texte;
}

TEST(Welt, JederSchreiberBestehtDenVrmlParser) {
  for (double achsenZylinder : {0.0, 1.0}) {
    for (double sensor : {0.0, 1.0}) {
      VrmlZustand z;
      z.achsenZylinder = achsenZylinder;
      z.textDrehung = "";  // counts as 0
      const vrmlpruefung::Ergebnis e = vrmlpruefung::Pruefen(GanzeWelt(z, sensor), "welt");
      EXPECT_TRUE(e.gueltig()) << "axes as cylinders " << achsenZylinder << ", sensor " << sensor
                               << ":\n" << e.meldungen;
    }
  }
}

TEST(Welt, JedesSkriptIstGueltigesJavaScript) {
  VrmlZustand z;
  const std::vector<std::string> texte = SkriptTexte(GanzeWelt(z, 1));
  // switch, rotation, transparency, translation, three vectors, two sliders
  ASSERT_EQ(texte.size(), 10u);
  std::string dateien;
  for (std::size_t i = 0; i < texte.size(); ++i)
    dateien += " '" + Schreiben("vrml_skript" + std::to_string(i) + ".js", texte[i]).string() + "'";
  const std::string pruefung =
      "node -e \"const fs=require('fs');for(const f of process.argv.slice(1)){"
      "try{new Function(fs.readFileSync(f,'utf8'))}catch(e){console.log(f+': '+e.message);"
      "process.exitCode=1}}\"";
  std::string meldung;
  EXPECT_EQ(Ausfuehren(pruefung + dateien, meldung), 0) << meldung;
  EXPECT_TRUE(meldung.empty()) << meldung;
}

}  // namespace
}  // namespace orvalo
