#pragma once
// The solid tool behind the vector window's "weitere Einstellungen": the
// tool writes its lines into the vector window's script Text5 (AutoStatus 22,
// the vector window's "next change draws", where the kit uses 11) and works
// on the same shared colours, support look and world look as in the kit.
#include <QObject>
#include <QPointer>

#include "kit/fenster/baukastentool.h"
#include "shell/anwendungszustand.h"

namespace orvalo {

class Form5;
class GeoFarbe;

class VektorSkriptZiel : public QObject, public SkriptZiel {
 public:
  // Lives as long as the vector window (its QObject parent).
  VektorSkriptZiel(Form5& form5, Anwendungszustand& zustand);

  void WerkzeugOeffnen();
  BaukastenTool* Werkzeug() const { return werkzeug_; }

  void ZeileAnhaengen(const std::string& text) override;
  bool AutomatischAktualisieren() const override;
  void AutoStatusSetzen(int wert) override;
  void FarbwahlOeffnen(const std::string& ziel) override;
  WerkzeugZustand Zustand() override;
  std::string Skript() const override;
  void SkriptSetzen(const std::string& skript) override;

 private:
  Form5& form5_;
  Anwendungszustand& zustand_;
  QPointer<BaukastenTool> werkzeug_;
  QPointer<GeoFarbe> farbwahl_;
};

}  // namespace orvalo
