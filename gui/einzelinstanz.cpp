#include "gui/einzelinstanz.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStringDecoder>
#include <QThread>
#include <QTimer>

#ifdef Q_OS_LINUX
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace orvalo {
namespace {

const QString kZeigen = QStringLiteral("zeigen");
const QString kOeffnen = QStringLiteral("\u00F6ffnen ");

// The other end of the connection runs as this user (where the system says).
bool GleicherBenutzer(const QLocalSocket& verbindung) {
#ifdef Q_OS_LINUX
  ucred wer{};
  socklen_t laenge = sizeof wer;
  if (getsockopt(static_cast<int>(verbindung.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &wer,
                 &laenge) != 0)
    return false;
  return wer.uid == getuid();
#else
  Q_UNUSED(verbindung);
  return true;
#endif
}

bool OhneSteuerzeichen(const QString& text) {
  for (QChar c : text)
    if (c.unicode() < 0x20 || c.unicode() == 0x7f) return false;
  return true;
}

}  // namespace

QByteArray AnfrageKodieren(const InstanzAnfrage& anfrage) {
  const QByteArray text = (anfrage.pfad.isEmpty() ? kZeigen : kOeffnen + anfrage.pfad).toUtf8();
  if (text.size() > kAnfrageHoechstlaenge) return {};
  QByteArray daten;
  daten.append(static_cast<char>(text.size() >> 8)).append(static_cast<char>(text.size() & 0xff));
  return daten + text;
}

std::optional<InstanzAnfrage> AnfrageLesen(const QByteArray& text) {
  QStringDecoder dekodierer(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
  const QString wort = dekodierer(text);
  if (dekodierer.hasError() || !OhneSteuerzeichen(wort)) return std::nullopt;
  if (wort == kZeigen) return InstanzAnfrage{};
  if (!wort.startsWith(kOeffnen)) return std::nullopt;
  const QString pfad = wort.mid(kOeffnen.size());
  if (!QDir::isAbsolutePath(pfad)) return std::nullopt;
  return InstanzAnfrage{pfad};
}

// "trivox-" and 16 hex digits of the directory's hash, in the user's runtime
// directory (only the user can enter it) when there is one, else in the
// directory for temporary files.
QString EinzelInstanz::ServerName(const QString& verzeichnis) {
  QFileInfo info(verzeichnis);
  const QString pfad = info.exists() ? info.canonicalFilePath() : info.absoluteFilePath();
  const QByteArray hash = QCryptographicHash::hash(pfad.toUtf8(), QCryptographicHash::Sha256);
  const QString name = QStringLiteral("trivox-") + QString::fromLatin1(hash.toHex().left(16));
  const QString laufzeit = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (!laufzeit.isEmpty() && QFileInfo(laufzeit).isDir()) return QDir(laufzeit).filePath(name);
  return name;
}

EinzelInstanz::EinzelInstanz(const QString& verzeichnis, QObject* eltern)
    : QObject(eltern),
      sperre_(QDir(verzeichnis).filePath(QStringLiteral("trivox.lock"))),
      name_(ServerName(verzeichnis)) {
  // No age limit: a lock counts as stale only when its process is gone, so a
  // long-running first instance is never pushed out.
  sperre_.setStaleLockTime(0);
  erste_ = sperre_.tryLock(0);
  if (erste_) Lauschen();
}

EinzelInstanz::~EinzelInstanz() = default;

void EinzelInstanz::Lauschen() {
  server_ = new QLocalServer(this);
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  // The lock is ours, so a socket of this name is left by a crashed run.
  QLocalServer::removeServer(name_);
  if (!server_->listen(name_)) {
    qWarning("trivox: Der Zugang f\u00FCr einen zweiten Start fehlt: %s",
             qPrintable(server_->errorString()));
    return;
  }
  connect(server_, &QLocalServer::newConnection, this, &EinzelInstanz::Annehmen);
}

void EinzelInstanz::Annehmen() {
  while (QLocalSocket* verbindung = server_->nextPendingConnection()) {
    if (!GleicherBenutzer(*verbindung)) {
      verbindung->abort();
      verbindung->deleteLater();
      continue;
    }
    verbindung->setReadBufferSize(2 + kAnfrageHoechstlaenge + 1);
    connect(verbindung, &QLocalSocket::disconnected, verbindung, &QObject::deleteLater);
    connect(verbindung, &QLocalSocket::readyRead, this, [this, verbindung] { Lesen(verbindung); });
    // A request that does not arrive in time is dropped.
    QTimer::singleShot(2000, verbindung, [verbindung] { verbindung->abort(); });
    Lesen(verbindung);
  }
}

// One request per connection: the length, then exactly that many bytes;
// anything else closes the connection without an answer.
void EinzelInstanz::Lesen(QLocalSocket* verbindung) {
  const qint64 da = verbindung->bytesAvailable();
  if (da < 2) return;
  const QByteArray kopf = verbindung->peek(2);
  const int laenge = static_cast<unsigned char>(kopf[0]) << 8 | static_cast<unsigned char>(kopf[1]);
  if (laenge == 0 || laenge > kAnfrageHoechstlaenge || da > 2 + laenge) {
    verbindung->abort();
    return;
  }
  if (da < 2 + laenge) return;
  verbindung->read(2);
  const std::optional<InstanzAnfrage> anfrage = AnfrageLesen(verbindung->read(laenge));
  if (!anfrage) {
    verbindung->abort();
    return;
  }
  verbindung->write("ok");
  verbindung->flush();
  verbindung->disconnectFromServer();
  emit angefragt(*anfrage);
}

bool EinzelInstanz::AnErsteSenden(const QString& skript, int wartezeitMs) const {
  const InstanzAnfrage anfrage{skript.isEmpty() ? QString() : QFileInfo(skript).absoluteFilePath()};
  QByteArray daten = AnfrageKodieren(anfrage);
  if (daten.isEmpty()) daten = AnfrageKodieren({});  // a path too long: at least to the front
  const QDeadlineTimer frist(wartezeitMs);
  auto rest = [&frist] { return static_cast<int>(std::max<qint64>(1, frist.remainingTime())); };
  for (;;) {
    // The first start may still be on its way to listening: try again.
    QLocalSocket verbindung;
    verbindung.connectToServer(name_);
    if (verbindung.waitForConnected(rest())) {
      if (!GleicherBenutzer(verbindung)) return false;
      verbindung.write(daten);
      QByteArray antwort;
      while (antwort.size() < 2 && !frist.hasExpired() &&
             (verbindung.bytesToWrite() == 0 || verbindung.waitForBytesWritten(rest())) &&
             verbindung.waitForReadyRead(rest()))
        antwort += verbindung.readAll();
      return antwort == "ok";
    }
    if (frist.hasExpired()) return false;
    QThread::msleep(50);
  }
}

}  // namespace orvalo
