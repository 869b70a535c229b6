#include "shell/vektorwerkzeug.h"

#include <QCheckBox>

#include "kit/fenster/geofarbe.h"
#include "vectors/fenster/form5.h"

namespace orvalo {

VektorSkriptZiel::VektorSkriptZiel(Form5& form5, Anwendungszustand& zustand)
    : QObject(&form5), form5_(form5), zustand_(zustand) {}

void VektorSkriptZiel::WerkzeugOeffnen() {
  // A tool window of its own that closes with the vector window.
  BaukastenToolOeffnen(werkzeug_, *this, &form5_);
  werkzeug_->setWindowFlag(Qt::Window);
  werkzeug_->show();
}

// As in the kit: a line that does not start with a blank begins on a line
// of its own.
void VektorSkriptZiel::ZeileAnhaengen(const std::string& text) {
  std::string skript = form5_.Skript();
  if (!skript.empty() && skript.back() != '\n' && !text.starts_with(' ')) skript += "\r\n";
  form5_.SkriptSetzen(skript + text);
}

bool VektorSkriptZiel::AutomatischAktualisieren() const { return form5_.Check1->isChecked(); }

void VektorSkriptZiel::AutoStatusSetzen(int wert) {
  zustand_.kit.autoStatus = wert == 11 ? 22 : wert;
}

void VektorSkriptZiel::FarbwahlOeffnen(const std::string& ziel) {
  if (!farbwahl_) {
    farbwahl_ = new GeoFarbe(
        [this](const std::string& z) { return ZielFarbeLesen(zustand_.kitFarben, zustand_.vrml, z); },
        [this](const std::string& z, const RgbFarbe& f) {
          ZielFarbeSetzen(zustand_.kitFarben, zustand_.vrml, z, f);
          if (werkzeug_) werkzeug_->FarbeGeaendert(z);
        },
        &form5_);
    farbwahl_->setWindowFlag(Qt::Window);
  }
  farbwahl_->Oeffnen(ziel);
}

std::string VektorSkriptZiel::Skript() const { return form5_.Skript(); }
void VektorSkriptZiel::SkriptSetzen(const std::string& skript) { form5_.SkriptSetzen(skript); }

WerkzeugZustand VektorSkriptZiel::Zustand() {
  return {zustand_.kitFarben, zustand_.kit.stuetzLook, zustand_.vrml};
}

}  // namespace orvalo
