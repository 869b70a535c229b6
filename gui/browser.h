#pragma once
// The browser control of every window that shows a world or a page. It wraps
// QWebEngineView with the operations the windows use, under the names they
// know from the old control:
//   Navigate("/tmp/x/tmp.wrl")  shows a world through the world page
//                               <web>/welt.html?welt=<file URL, percent-encoded>
//   Navigate("/tmp/x/gls.htm")  shows a page as it is
//   WeltErsetzen("/tmp/x/tmp.wrl")  shows a world in the world page that is
//                               already loaded, without reloading it (below)
//   Refresh, GoBack, GoForward, LocationName
//   Drucken()                   prints at once on the default printer (no dialog)
//   Druckvorschau()             opens the print preview
//   Bild()                      the view as a picture (copying, printing a world)
// Pages may read other local files (worlds, MathJax) but nothing remote: every
// request for another scheme is blocked (FernSperre), and the first block of a
// file shown by Navigate or Refresh is said once in Status() (also the
// control's status tip).
#include <QImage>
#include <QLabel>
#include <QString>
#include <QUrl>
#include <QWebEngineView>

class QPrinter;

namespace orvalo {

class Browsersteuerung : public QWebEngineView {
  Q_OBJECT
 public:
  explicit Browsersteuerung(QWidget* parent = nullptr);

  void Navigate(const QString& pfad);
  // Shows the world file `pfad` (.wrl). When the control shows the world page
  // and it has finished loading, the page changes its world in place: the
  // old picture stays until the new world is built, and the user's camera is
  // kept unless the new world's viewpoints or world rotation differ.
  // Otherwise it navigates as Navigate does. True when it changed in place.
  bool WeltErsetzen(const QString& pfad);
  // The control shows the world page, loaded and ready for WeltErsetzen.
  bool ZeigtWeltseite() const;
  void Refresh();
  void GoBack();
  void GoForward();
  // Title of the shown page; for a world or an untitled page the file name.
  QString LocationName() const;

  void Drucken();
  void Druckvorschau();
  // Prints the shown page into `drucker` and waits until it is done.
  bool DruckenAuf(QPrinter& drucker);

  QImage Bild();

  // "" or the note that the shown page asked for remote content.
  QString Status() const { return status_; }

  // Where Navigate(pfad) goes: the world page for ".wrl", else the file.
  static QUrl AdresseFuer(const QString& pfad);
  static bool IstWelt(const QString& pfad);

 signals:
  void StatusGeaendert(const QString& status);

 protected:
  void resizeEvent(QResizeEvent* ereignis) override;

 private:
  void FernInhaltGesperrt(const QUrl& adresse);
  void StatusLeeren();
  QString status_;
  bool geladen_ = false;  // the last load finished without error
  // The note shown on the view's bottom edge while Status() is not empty, so
  // every window with a browser control shows it.
  QLabel* hinweis_ = nullptr;
};

}  // namespace orvalo
