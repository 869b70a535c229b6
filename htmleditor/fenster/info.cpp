/*
 * Builds the info dialog: a word-wrapped label with kQuillonInfo on a fixed background colour,
 * above a right-aligned "&OK" button that accepts and so closes the dialog.
 */
#include "htmleditor/fenster/info.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/bausteine.h"
#include "gui/fenstermasse.h"
#include "htmleditor/vorlagen.h"

namespace orvalo {

Info::Info(QWidget* eltern) : QDialog(eltern) {
  setObjectName(QStringLiteral("Info"));
  setWindowTitle(QStringLiteral("Info"));
  setAttribute(Qt::WA_DeleteOnClose);
  Label1 = new QLabel(Q(kQuillonInfo), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setWordWrap(true);
  // Margin and minimum width are given in twips and turned into pixels for this widget's screen.
  Label1->setMargin(Twips(120, this));
  Label1->setAutoFillBackground(true);
  QPalette farbe = Label1->palette();
  farbe.setColor(QPalette::Window, QColor(252, 254, 207));
  farbe.setColor(QPalette::WindowText, Qt::black);
  Label1->setPalette(farbe);
  Command1 = Knopf(this, QStringLiteral("Command1"), QStringLiteral("&OK"));
  auto* spalte = new QVBoxLayout(this);
  spalte->addWidget(Label1, 1);
  spalte->addWidget(Command1, 0, Qt::AlignRight);
  setMinimumWidth(Twips(5000, this));
  connect(Command1, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace orvalo
