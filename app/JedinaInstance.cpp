#include "app/JedinaInstance.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QTimer>
#include <QtEndian>
#include <sys/socket.h>
#include <sys/stat.h>

#include "core/PrikazovyRadek.h"
#include "core/Slozky.h"
#include "platform/Aplikace.h"
#include "platform/ZnameSlozky.h"

const QString NazevTridyHlavnihoOkna = QStringLiteral("TVL--B5D7F51D-B09F-488A-87E3-0BBE16983146");

namespace {

constexpr qint64 kHlavicka = 8;

void PridejCislo(QByteArray& aData, uint32_t aCislo) {
  char bajty[4];
  qToLittleEndian(aCislo, bajty);
  aData.append(bajty, 4);
}

uint32_t CtiCislo(const char* aData) { return qFromLittleEndian<uint32_t>(aData); }

// Both ends check who is at the other one: a socket in a shared temporary folder could
// have been put there by someone else.
bool JeUzivatel(const QLocalSocket& aSpojeni, uid_t aUzivatel) {
  uid_t uzivatel = 0;
  return UzivatelProtistrany(aSpojeni.socketDescriptor(), uzivatel) && uzivatel == aUzivatel;
}

// The folder exists (made now when missing), is a folder and no link, belongs to this
// user and nobody else may enter it.
bool JeSoukromaSlozka(const QString& aSlozka) {
  const QByteArray cesta = QFile::encodeName(aSlozka);
  ::mkdir(cesta.constData(), 0700);
  struct stat s {};
  if (::lstat(cesta.constData(), &s) != 0 || !S_ISDIR(s.st_mode) || s.st_uid != geteuid()) return false;
  return (s.st_mode & 077) == 0 || ::chmod(cesta.constData(), 0700) == 0;
}

}  // namespace

QString SlozkaKanaluInstance() {
  // The runtime folder belongs to the user alone.
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (!runtime.isEmpty() && QFileInfo(runtime).isDir() && QFileInfo(runtime).isWritable()) return runtime;
  // In the shared temporary folder itself another user could listen on the name first
  // and so switch off the hand-over: a folder of the user's own there, or, when someone
  // else holds its name, one in the user's local folder.
  const QString docasna = QDir(QDir::tempPath()).filePath(QStringLiteral("tvl-%1").arg(geteuid()));
  if (JeSoukromaSlozka(docasna)) return docasna;
  const QString mistni = QDir(ZnamaSlozkaUzivateleMistni()).filePath(QStringLiteral("TVL/kanal"));
  QDir().mkpath(QFileInfo(mistni).absolutePath());
  return JeSoukromaSlozka(mistni) ? mistni : QString();
}

QString NazevKanaluInstance(const QString& aNazevTridy) {
  const QString slozka = SlozkaKanaluInstance();
  return slozka.isEmpty() ? QString() : QDir(slozka).filePath(aNazevTridy);
}

QByteArray TextPredani(const QStringList& aParametry) {
  QString text;
  for (const QString& p : aParametry) text += p + QChar(0);
  text += QChar(0);
  QByteArray data;
  data.reserve(text.size() * 2);
  for (QChar znak : text) {
    data.append(static_cast<char>(znak.unicode() & 0xFF));
    data.append(static_cast<char>(znak.unicode() >> 8));
  }
  return data;
}

bool RozlozTextPredani(const QByteArray& aText, QStringList& aParametry) {
  aParametry.clear();
  if (aText.size() < 2 || aText.size() % 2 != 0) return false;
  QString text(aText.size() / 2, Qt::Uninitialized);
  for (qsizetype i = 0; i < text.size(); ++i)
    text[i] = QChar(static_cast<char16_t>(static_cast<uint8_t>(aText[2 * i]) |
                                          (static_cast<uint8_t>(aText[2 * i + 1]) << 8)));
  // Every parameter ends with a zero and one more zero closes the text.
  if (!text.endsWith(QChar(0))) return false;
  text.chop(1);
  if (text.isEmpty()) return true;
  if (!text.endsWith(QChar(0))) return false;
  text.chop(1);
  aParametry = text.split(QChar(0));
  return true;
}

bool UzivatelProtistrany(qintptr aDeskriptor, uid_t& aUzivatel) {
  if (aDeskriptor < 0) return false;
  ucred udaje{};
  socklen_t delka = sizeof(udaje);
  if (getsockopt(static_cast<int>(aDeskriptor), SOL_SOCKET, SO_PEERCRED, &udaje, &delka) != 0 ||
      delka != sizeof(udaje))
    return false;
  aUzivatel = udaje.uid;
  return true;
}

std::unique_ptr<QLocalSocket> NajdiBeziciInstanci(const QString& aNazevTridy) {
  if (aNazevTridy.isEmpty()) return nullptr;
  auto spojeni = std::make_unique<QLocalSocket>();
  spojeni->connectToServer(NazevKanaluInstance(aNazevTridy));
  if (!spojeni->waitForConnected(CasPredaniMs)) return nullptr;
  if (!JeUzivatel(*spojeni, geteuid())) return nullptr;
  return spojeni;
}

bool PosliParametryInstanci(QLocalSocket& aOkno, uint32_t aZnacka, const QStringList& aParametry) {
  const QByteArray text = TextPredani(aParametry);
  QByteArray zprava;
  PridejCislo(zprava, aZnacka);
  PridejCislo(zprava, static_cast<uint32_t>(text.size()));
  zprava += text;
  if (aOkno.write(zprava) != zprava.size()) return false;
  while (aOkno.bytesToWrite() > 0)
    if (!aOkno.waitForBytesWritten(CasPredaniMs)) return false;
  QByteArray odpoved;
  while (odpoved.size() < 4) {
    if (aOkno.bytesAvailable() == 0 && !aOkno.waitForReadyRead(CasPredaniMs)) return false;
    odpoved += aOkno.read(4 - odpoved.size());
  }
  return CtiCislo(odpoved.constData()) == 1;
}

bool JeJedinaInstance(bool aPredatParametry, const QStringList& aParametry, const QString& aNazevTridy) {
  std::unique_ptr<QLocalSocket> okno = NajdiBeziciInstanci(aNazevTridy);
  if (!okno) return true;
  if (aPredatParametry) PosliParametryInstanci(*okno, ZnackaPredaniParametru, aParametry);
  return false;
}

QStringList SouboryZPredanychParametru(const QStringList& aParametry) {
  QStringList orezane;
  for (const QString& p : aParametry)
    if (!p.trimmed().isEmpty()) orezane << p.trimmed();
  QStringList soubory;
  for (const QString& s : SouboryZPrikazoveRadky(orezane)) soubory << UplnaCestaKSouboru(s, SlozkaProjektu);
  return soubory;
}

struct tPrijemceParametru::tSpojeni {
  QPointer<QLocalSocket> Socket;
  QByteArray Data;
  bool Vyrizeno = false;
};

tPrijemceParametru::tPrijemceParametru(const QString& aNazevTridy, uid_t aUzivatel)
    : fServer(std::make_unique<QLocalServer>()), fUzivatel(aUzivatel) {
  fServer->setSocketOptions(QLocalServer::UserAccessOption);
  const QString nazev = NazevKanaluInstance(aNazevTridy);
  // Listening would take the name over even from a live instance; only a socket left
  // behind by an instance that crashed, which nobody answers, is replaced.
  QLocalSocket zkouska;
  zkouska.connectToServer(nazev);
  if (!zkouska.waitForConnected(1000)) {
    QLocalServer::removeServer(nazev);
    fServer->listen(nazev);
  }
  QObject::connect(fServer.get(), &QLocalServer::newConnection, this, [this] { PrijmiSpojeni(); });
}

tPrijemceParametru::~tPrijemceParametru() = default;

bool tPrijemceParametru::Posloucha() const { return fServer->isListening(); }

void tPrijemceParametru::NastavPlneInicializovano(tOtevri aOtevri) {
  fOtevri = std::move(aOtevri);
  while (!fOdlozene.empty()) {
    QStringList parametry = std::move(fOdlozene.front());
    fOdlozene.pop_front();
    Predej(parametry);
  }
}

void tPrijemceParametru::PrijmiSpojeni() {
  while (QLocalSocket* socket = fServer->nextPendingConnection()) {
    socket->setParent(this);
    QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    if (!JeUzivatel(*socket, fUzivatel)) {
      socket->abort();
      socket->deleteLater();
      continue;
    }
    std::erase_if(fNevyrizena, [](const auto& s) { return s->Vyrizeno || !s->Socket; });
    if (fNevyrizena.size() >= MaxNevyrizenychSpojeni) {
      fNevyrizena.front()->Vyrizeno = true;
      fNevyrizena.front()->Socket->abort();
      fNevyrizena.pop_front();
    }
    auto spojeni = std::make_shared<tSpojeni>();
    spojeni->Socket = socket;
    fNevyrizena.push_back(spojeni);
    // A sender that stalls must not keep the socket forever.
    QTimer::singleShot(CasPredaniMs, socket, [spojeni] {
      if (!spojeni->Vyrizeno) spojeni->Socket->abort();
    });
    QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, spojeni] { Cti(*spojeni); });
    if (socket->bytesAvailable() > 0) Cti(*spojeni);
  }
}

void tPrijemceParametru::Cti(tSpojeni& aSpojeni) {
  if (aSpojeni.Vyrizeno) return;
  aSpojeni.Data += aSpojeni.Socket->readAll();
  if (aSpojeni.Data.size() < kHlavicka) return;
  const uint32_t znacka = CtiCislo(aSpojeni.Data.constData());
  const uint32_t delka = CtiCislo(aSpojeni.Data.constData() + 4);
  if (znacka != ZnackaPredaniParametru || delka > MaxDelkaPredani) {
    Odpovez(aSpojeni, 0);
    return;
  }
  if (aSpojeni.Data.size() < kHlavicka + delka) return;
  QStringList parametry;
  if (aSpojeni.Data.size() != kHlavicka + delka || !RozlozTextPredani(aSpojeni.Data.mid(kHlavicka), parametry)) {
    Odpovez(aSpojeni, 0);
    return;
  }
  // Kept hand-overs are bounded: a flood of them while the program starts must not
  // grow its memory without end.
  if (!PlneInicializovano() && fOdlozene.size() >= MaxOdlozenychPredani) {
    Odpovez(aSpojeni, 0);
    return;
  }
  // The sender is answered before the projects open: it has nothing more to wait for.
  Odpovez(aSpojeni, 1);
  if (PlneInicializovano())
    Predej(parametry);
  else
    fOdlozene.push_back(parametry);
}

void tPrijemceParametru::Odpovez(tSpojeni& aSpojeni, int32_t aOdpoved) {
  aSpojeni.Vyrizeno = true;
  QByteArray odpoved;
  PridejCislo(odpoved, static_cast<uint32_t>(aOdpoved));
  aSpojeni.Socket->write(odpoved);
  aSpojeni.Socket->flush();
  aSpojeni.Socket->disconnectFromServer();
}

void tPrijemceParametru::Predej(const QStringList& aParametry) {
  // A project that fails to open is reported like any other failure; the hand-overs
  // after it still come.
  try {
    fOtevri(SouboryZPredanychParametru(aParametry));
  } catch (...) {
    ZpracujNezachycenouVyjimku(std::current_exception());
  }
}
