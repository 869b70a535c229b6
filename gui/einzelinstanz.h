#pragma once
// Only one trivox runs per program directory. The first start holds a lock
// file there; a lock left by a crashed run (its process is gone) is taken
// over. The first start also listens on a local socket whose name is derived
// from the program directory, so a second start can hand it its request
// ("zeigen", or "öffnen" with the script named on its command line) and end.
// Only the same user can connect: the socket file is the user's alone and
// both ends check the other's user id.
#include <QLockFile>
#include <QObject>
#include <QString>
#include <optional>

class QLocalServer;
class QLocalSocket;

namespace orvalo {

// One request of a second start. On the wire: two bytes of length (big
// endian), then that many bytes of UTF-8, "zeigen" or "öffnen " and an
// absolute path.
struct InstanzAnfrage {
  QString pfad;  // empty: only bring the program to the front
  bool operator==(const InstanzAnfrage&) const = default;
};
inline constexpr int kAnfrageHoechstlaenge = 4096;

// The bytes sent for a request; empty when the path does not fit.
QByteArray AnfrageKodieren(const InstanzAnfrage& anfrage);
// The request in the text after the length; nothing for anything else
// (unknown word, relative path, control characters, broken UTF-8).
std::optional<InstanzAnfrage> AnfrageLesen(const QByteArray& text);

class EinzelInstanz : public QObject {
  Q_OBJECT
 public:
  explicit EinzelInstanz(const QString& verzeichnis, QObject* eltern = nullptr);
  ~EinzelInstanz() override;
  bool Erste() const { return erste_; }

  // Second start: hands `skript` (the script named on the command line, ""
  // for none; a relative path counts from the current directory) to the
  // first. Waits up to `wartezeitMs` for it to listen and answer; true when
  // it took the request. Blocks: no event loop is needed.
  bool AnErsteSenden(const QString& skript, int wartezeitMs = 5000) const;

  // The socket's name for a program directory.
  static QString ServerName(const QString& verzeichnis);

 signals:
  // A second start asked: bring the program to the front (and open `pfad`).
  void angefragt(const InstanzAnfrage& anfrage);

 private:
  void Lauschen();
  void Annehmen();
  void Lesen(QLocalSocket* verbindung);

  QLockFile sperre_;
  QString name_;
  QLocalServer* server_ = nullptr;
  bool erste_ = false;
};

}  // namespace orvalo
