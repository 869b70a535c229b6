// Both vector windows' QTests in one program.
#include <QApplication>

#include "gui/webumgebung.h"

int Form5Testen(int argc, char** argv);
int VektorrechnerTesten(int argc, char** argv);

int main(int argc, char** argv) {
  orvalo::WebUmgebungEinrichten();
  QApplication app(argc, argv);
  int fehler = Form5Testen(argc, argv);
  fehler += VektorrechnerTesten(argc, argv);
  return fehler;
}
