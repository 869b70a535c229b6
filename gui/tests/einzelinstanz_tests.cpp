// The single-instance lock and the request that a second start hands to the
// first through the local socket: two objects in one process, the second
// sending from its own thread (it blocks, as a second start does).
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QLockFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "gui/einzelinstanz.h"

using namespace orvalo;

namespace {

// Sends from another thread, as the second process would.
bool Senden(const EinzelInstanz& zweite, const QString& skript, int wartezeitMs = 5000) {
  bool ok = false;
  QThread* faden = QThread::create([&] { ok = zweite.AnErsteSenden(skript, wartezeitMs); });
  faden->start();
  while (!faden->wait(10)) QCoreApplication::processEvents();
  delete faden;
  return ok;
}

QString Pfad(const QString& name) {
  return QDir::isAbsolutePath(name) ? name : QDir(QDir::tempPath()).filePath(name);
}

}  // namespace

class EinzelInstanzTest : public QObject {
  Q_OBJECT
  QTemporaryDir laufzeit_;

 private slots:
  void initTestCase() {
    // The sockets of this test in a directory of their own.
    qputenv("XDG_RUNTIME_DIR", laufzeit_.path().toUtf8());
  }

  void anfrageText_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("gilt");
    QTest::addColumn<QString>("pfad");
    QTest::newRow("zeigen") << QByteArray("zeigen") << true << QString();
    QTest::newRow("öffnen") << QByteArray("\xC3\xB6" "ffnen /h/a b.wrs") << true << "/h/a b.wrs";
    QTest::newRow("relativ") << QByteArray("\xC3\xB6" "ffnen a.wrs") << false << QString();
    QTest::newRow("ohne Pfad") << QByteArray("\xC3\xB6" "ffnen ") << false << QString();
    QTest::newRow("Zeilenende") << QByteArray("\xC3\xB6" "ffnen /a\nb") << false << QString();
    QTest::newRow("Latin-1") << QByteArray("\xF6" "ffnen /a") << false << QString();
    QTest::newRow("groß") << QByteArray("Zeigen") << false << QString();
    QTest::newRow("mehr") << QByteArray("zeigen ") << false << QString();
    QTest::newRow("anderes") << QByteArray("beenden") << false << QString();
  }
  void anfrageText() {
    QFETCH(QByteArray, text);
    QFETCH(bool, gilt);
    QFETCH(QString, pfad);
    const std::optional<InstanzAnfrage> a = AnfrageLesen(text);
    QCOMPARE(a.has_value(), gilt);
    if (a) QCOMPARE(a->pfad, pfad);
  }

  void anfrageKodieren() {
    QCOMPARE(AnfrageKodieren({}), QByteArray("\x00\x06zeigen", 8));
    QCOMPARE(AnfrageKodieren({"/\u00E4"}), QByteArray("\x00\x0B\xC3\xB6" "ffnen /\xC3\xA4", 13));
    QVERIFY(AnfrageKodieren({"/" + QString(kAnfrageHoechstlaenge, 'a')}).isEmpty());
  }

  // The first start listens; a second start brings it to the front, with the
  // script's path made absolute from the second start's directory.
  void zweiterStartMeldetSich() {
    QTemporaryDir dir;
    EinzelInstanz erste(dir.path());
    QVERIFY(erste.Erste());
    QSignalSpy anfragen(&erste, &EinzelInstanz::angefragt);
    EinzelInstanz zweite(dir.path());
    QVERIFY(!zweite.Erste());
    QVERIFY(Senden(zweite, QString()));
    QTRY_COMPARE(anfragen.count(), 1);
    QCOMPARE(anfragen.takeFirst().at(0).value<InstanzAnfrage>(), InstanzAnfrage{});
    QVERIFY(Senden(zweite, QStringLiteral("Script/haus.wrs")));
    QTRY_COMPARE(anfragen.count(), 1);
    QCOMPARE(anfragen.takeFirst().at(0).value<InstanzAnfrage>().pfad,
             QDir::current().absoluteFilePath(QStringLiteral("Script/haus.wrs")));
    // Only the user may connect.
    const QFile::Permissions rechte = QFileInfo(Pfad(EinzelInstanz::ServerName(dir.path()))).permissions();
    QVERIFY(!(rechte & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther)));
  }

  // Anything but a well-formed request is dropped without an answer, and the
  // first start goes on answering.
  void fremdeDatenWerdenIgnoriert() {
    QTemporaryDir dir;
    EinzelInstanz erste(dir.path());
    QSignalSpy anfragen(&erste, &EinzelInstanz::angefragt);
    const QByteArray falsche[] = {
        QByteArray("\x00\x07" "beenden", 9),
        QByteArray("\xFF\xFF", 2) + QByteArray(100, 'x'),  // longer than allowed
        AnfrageKodieren({}) + "zu viel",                    // more than the length says
        QByteArray("\x00\x00", 2),
    };
    for (const QByteArray& daten : falsche) {
      QLocalSocket s;
      s.connectToServer(EinzelInstanz::ServerName(dir.path()));
      QVERIFY(s.waitForConnected(2000));
      s.write(daten);
      s.flush();
      QTRY_COMPARE(s.state(), QLocalSocket::UnconnectedState);
      QCOMPARE(s.readAll(), QByteArray());
    }
    // A connection that sends nothing is closed after a while.
    QLocalSocket stumm;
    stumm.connectToServer(EinzelInstanz::ServerName(dir.path()));
    QVERIFY(stumm.waitForConnected(2000));
    QTRY_COMPARE_WITH_TIMEOUT(stumm.state(), QLocalSocket::UnconnectedState, 5000);
    QCOMPARE(anfragen.count(), 0);
    EinzelInstanz zweite(dir.path());
    QVERIFY(Senden(zweite, QString()));
    QTRY_COMPARE(anfragen.count(), 1);
  }

  // A socket file left by a crashed first start does not keep the next first
  // start from listening.
  void verwaisterSocket() {
    QTemporaryDir dir;
    const QByteArray pfad = QFile::encodeName(Pfad(EinzelInstanz::ServerName(dir.path())));
    int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    qstrncpy(adresse.sun_path, pfad.constData(), sizeof adresse.sun_path);
    QCOMPARE(::bind(fd, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse), 0);
    ::close(fd);  // the file stays, nobody listens
    QVERIFY(QFileInfo::exists(QFile::decodeName(pfad)));
    EinzelInstanz erste(dir.path());
    QVERIFY(erste.Erste());
    QSignalSpy anfragen(&erste, &EinzelInstanz::angefragt);
    EinzelInstanz zweite(dir.path());
    QVERIFY(Senden(zweite, QString()));
    QTRY_COMPARE(anfragen.count(), 1);
  }

  // Two program directories have their own sockets: a second start of the
  // one does not reach the first start of the other.
  void zweiVerzeichnisse() {
    QTemporaryDir eins, zwei;
    QVERIFY(EinzelInstanz::ServerName(eins.path()) != EinzelInstanz::ServerName(zwei.path()));
    EinzelInstanz erste(eins.path());
    QSignalSpy anfragen(&erste, &EinzelInstanz::angefragt);
    QLockFile fremd(QDir(zwei.path()).filePath(QStringLiteral("trivox.lock")));
    QVERIFY(fremd.tryLock(0));  // held by a first start that does not listen
    EinzelInstanz andere(zwei.path());
    QVERIFY(!andere.Erste());
    QVERIFY(!Senden(andere, QString(), 300));
    QCOMPARE(anfragen.count(), 0);
  }
};

QTEST_GUILESS_MAIN(EinzelInstanzTest)
#include "einzelinstanz_tests.moc"
