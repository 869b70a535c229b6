/*
 * A dialog for choosing the directory for temporary files. The drive list of ready mounted
 * volumes, clicks in the folder-only tree and the starting value all pass through
 * VerzeichnisWaehlen, which cleans the path, syncs the drive list and fills Text1. Uebernehmen
 * copies Text1 into the shared state, and Speichern does that and then rewrites 3d.txt. The tree
 * model loads folders in the background, so each directoryLoaded signal retries showing Text1's
 * path until its index exists.
 */
#include "shell/tmpverzeichnis.h"

#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QStorageInfo>
#include <QTreeView>
#include <QVBoxLayout>

#include "common/programmverzeichnis.h"
#include "gui/fenstermasse.h"
#include "kit/einstellungsdatei.h"

namespace orvalo {
namespace {

QString AlsText(const std::filesystem::path& p) { return QString::fromStdString(p.string()); }

// The mount point that holds `pfad` (the "drive" of a path).
QString LaufwerkVon(const QString& pfad) { return QStorageInfo(pfad).rootPath(); }

}  // namespace

TmpVerzeichnis::TmpVerzeichnis(Anwendungszustand& zustand, QWidget* parent)
    : QDialog(parent), zustand_(zustand) {
  setWindowTitle(QStringLiteral(" Verzeichnis für temporäre Dateien"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);

  text1_ = new QLineEdit(this);
  text1_->setObjectName(QStringLiteral("Text1"));
  drive2_ = new QComboBox(this);
  drive2_->setObjectName(QStringLiteral("Drive2"));
  for (const QStorageInfo& v : QStorageInfo::mountedVolumes())
    if (v.isValid() && v.isReady()) drive2_->addItem(v.rootPath());

  modell_ = new QFileSystemModel(this);
  // Only directories are listed, without the "." and ".." entries, so a click can only pick a
  // folder.
  modell_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
  modell_->setRootPath(QStringLiteral("/"));
  dir2_ = new QTreeView(this);
  dir2_->setObjectName(QStringLiteral("Dir2"));
  dir2_->setModel(modell_);
  // Column 0 holds the name; the other model columns (size, type, date) are hidden.
  for (int spalte = 1; spalte < modell_->columnCount(); ++spalte) dir2_->hideColumn(spalte);
  dir2_->header()->hide();

  auto* uebernehmen = new QPushButton(QStringLiteral("Übernehmen"), this);
  uebernehmen->setObjectName(QStringLiteral("Command1"));
  auto* speichern = new QPushButton(QStringLiteral("Speichern"), this);
  speichern->setObjectName(QStringLiteral("Command2"));
  auto* schliessen = new QPushButton(QStringLiteral("Schließen"), this);
  schliessen->setObjectName(QStringLiteral("Command3"));
  // Without autoDefault, Enter in Text1 presses none of the three buttons.
  for (auto* k : {uebernehmen, speichern, schliessen}) k->setAutoDefault(false);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text1_);
  layout->addWidget(drive2_);
  layout->addWidget(dir2_, 1);
  auto* knoepfe = new QHBoxLayout;
  knoepfe->addWidget(uebernehmen);
  knoepfe->addWidget(speichern);
  knoepfe->addWidget(schliessen);
  layout->addLayout(knoepfe);

  // The tree fills in the background: show the chosen folder once it is there.
  connect(modell_, &QFileSystemModel::directoryLoaded, this, [this](const QString&) {
    ImBaumZeigen(text1_->text());
  });
  connect(drive2_, &QComboBox::activated, this, &TmpVerzeichnis::LaufwerkGewaehlt);
  connect(dir2_, &QTreeView::clicked, this,
          [this](const QModelIndex& i) { VerzeichnisWaehlen(modell_->filePath(i)); });
  connect(uebernehmen, &QPushButton::clicked, this, &TmpVerzeichnis::Uebernehmen);
  connect(speichern, &QPushButton::clicked, this, &TmpVerzeichnis::Speichern);
  connect(schliessen, &QPushButton::clicked, this, &QWidget::close);

  // Start where the temporary files go now.
  VerzeichnisWaehlen(AlsText(TmpVerzeichnisPfad(zustand_.vrml.tmpSpeicher, Programmverzeichnis())));
  setFixedSize(Twips(5400), Twips(5600));
}

void TmpVerzeichnis::VerzeichnisWaehlen(const QString& pfad) {
  QString sauber = QDir::cleanPath(pfad);
  // findText gives -1 when the path's mount point is not among the listed volumes; the drive list
  // then keeps its current entry.
  int laufwerk = drive2_->findText(LaufwerkVon(sauber));
  if (laufwerk >= 0) drive2_->setCurrentIndex(laufwerk);
  text1_->setText(sauber);
  ImBaumZeigen(sauber);
}

void TmpVerzeichnis::ImBaumZeigen(const QString& pfad) {
  QModelIndex index = modell_->index(pfad);
  // The index stays invalid until the model has loaded that part of the tree; the directoryLoaded
  // handler calls this again later.
  if (!index.isValid()) return;
  // Every ancestor is expanded, top-down from the nearest parent, so the selected folder is
  // visible.
  for (QModelIndex p = index.parent(); p.isValid(); p = p.parent()) dir2_->expand(p);
  dir2_->setCurrentIndex(index);
  dir2_->scrollTo(index, QAbstractItemView::PositionAtCenter);
}

void TmpVerzeichnis::LaufwerkGewaehlt(int index) {
  VerzeichnisWaehlen(drive2_->itemText(index));
}

// Text1 is stored exactly as typed; it is not checked to be an existing directory.
void TmpVerzeichnis::Uebernehmen() { zustand_.vrml.tmpSpeicher = text1_->text().toStdString(); }

void TmpVerzeichnis::Speichern() {
  Uebernehmen();
  // The state is updated first, so the directory applies for this run even when writing 3d.txt
  // fails.
  TmpSpeicherSpeichern(EinstellungsDatei(), zustand_.vrml.tmpSpeicher);
}

}  // namespace orvalo
