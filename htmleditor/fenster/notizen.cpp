/*
 * Builds the notes window and loads its file in the constructor, keeping the file's DateiForm so
 * that Speichern writes the text back in the same encoding and line end. "Speichern" calls
 * Speichern and "&Schließen" closes the window. Before unsaved notes would be lost, closeEvent
 * asks through the replaceable aenderungenFragen.
 */
#include "htmleditor/fenster/notizen.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "gui/bausteine.h"
#include "gui/fenstermasse.h"

namespace orvalo {

Notizen::Notizen(std::filesystem::path datei, QWidget* eltern)
    : QWidget(eltern, Qt::Window), datei_(std::move(datei)) {
  setObjectName(QStringLiteral("Notizen"));
  setAttribute(Qt::WA_DeleteOnClose);  // every opening reads the file again
  setWindowTitle(QStringLiteral(" Notizen"));
  Text1 = new QPlainTextEdit(this);
  Text1->setObjectName(QStringLiteral("Text1"));
  Command1 = Knopf(this, QStringLiteral("Command1"), QStringLiteral("Speichern"));
  Command2 = Knopf(this, QStringLiteral("Command2"), QStringLiteral("&Schließen"));
  auto* spalte = new QVBoxLayout(this);
  spalte->addWidget(Text1, 1);
  auto* knoepfe = new QHBoxLayout;
  knoepfe->addWidget(Command1);
  knoepfe->addStretch();
  knoepfe->addWidget(Command2);
  spalte->addLayout(knoepfe);
  resize(Twips(5000, this), Twips(4000, this));
  connect(Command1, &QPushButton::clicked, this, [this] { Speichern(); });
  connect(Command2, &QPushButton::clicked, this, &QWidget::close);
  // The default asks with a real message box; a caller can replace it so that nothing blocks.
  aenderungenFragen = [this] {
    return QMessageBox::question(this, QStringLiteral(" Notizen"),
                                 QStringLiteral("Die Notizen wurden geändert. Speichern?"),
                                 QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  };

  std::optional<GeleseneDatei> gelesen = SeiteLesen(datei_);
  // An unreadable or missing file leaves the box empty and form_ as default-constructed.
  if (gelesen) {
    Text1->setPlainText(Q(gelesen->text));
    form_ = gelesen->form;
  }
  // Loading does not count as a change, so closing right away asks nothing.
  Text1->document()->setModified(false);
}

bool Notizen::Speichern() {
  // toRawText keeps Unicode paragraph and line separators; they become "\n" before the file's own
  // line end is put in, e.g. "\n" → "\r\n" for a CRLF file.
  QString text = Text1->document()->toRawText();
  for (QChar& c : text)
    if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator) c = u'\n';
  const std::string bytes =
      Kodieren(MitZeilenende(text.toStdString(), form_.zeilenende), form_, false);
  if (!SeiteSchreiben(datei_, bytes)) {
    // A failed write shows in the title and leaves the notes marked modified, so closing asks
    // again.
    setWindowTitle(QStringLiteral(" Notizen – konnten nicht gespeichert werden"));
    return false;
  }
  setWindowTitle(QStringLiteral(" Notizen"));
  Text1->document()->setModified(false);
  return true;
}

void Notizen::closeEvent(QCloseEvent* ereignis) {
  if (Text1->document()->isModified()) {
    const QMessageBox::StandardButton antwort = aenderungenFragen();
    // Cancel, or Yes followed by a failed write, keeps the window open.
    if (antwort == QMessageBox::Cancel || (antwort == QMessageBox::Yes && !Speichern())) {
      ereignis->ignore();
      return;
    }
  }
  ereignis->accept();
}

}  // namespace orvalo
