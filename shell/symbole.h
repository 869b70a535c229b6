#pragma once
// The pictures of the main window's buttons and of the program, drawn with
// QPainter so that they stay sharp at every size.
#include <QIcon>

namespace orvalo {

enum class Symbol { Kubrix, Geometrie, Vektoren, Dreieck, Formelsammlung, Handbuch, Beenden };

QIcon SymbolBild(Symbol art);

}  // namespace orvalo
