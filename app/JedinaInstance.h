// One instance of the program serves the user. A second start hands its command line to
// the running instance over a per-user local socket named after the main window and
// ends; the running instance opens the named projects and comes to the front.
//
// On the wire: the tag (UInt32), the byte length of the text (UInt32), the text in
// UTF-16LE (every parameter followed by one zero, then one more zero); the answer is an
// Int32, 1 when the names were accepted.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <sys/types.h>
#include <unistd.h>

class QByteArray;
class QLocalServer;
class QLocalSocket;

// The name by which the running instance is recognised.
extern const QString NazevTridyHlavnihoOkna;
// Tells the hand-over apart from anything else that might reach the socket.
constexpr uint32_t ZnackaPredaniParametru = 0x6D2AC478;
// Longest text accepted, in bytes: far above any command line.
constexpr uint32_t MaxDelkaPredani = 256 * 1024;
// Hand-overs kept while the program starts; more are refused (the sender is told).
constexpr size_t MaxOdlozenychPredani = 32;
// Connections whose hand-over has not come yet are kept up to this many; a new one
// closes the oldest, so a crowd of stalled connections cannot use up the program's file
// handles (after which nothing could reach it).
constexpr size_t MaxNevyrizenychSpojeni = 16;
// How long either side waits for the other, in milliseconds.
constexpr int CasPredaniMs = 10000;

// The folder of the socket: the user's runtime folder, else a folder of the user's own
// (mode 0700) in the temporary folder or, when another user holds that name, in the
// user's local folder; empty when none can be had.
QString SlozkaKanaluInstance();
// The socket of this user in that folder; empty when there is none.
QString NazevKanaluInstance(const QString& aNazevTridy);

// The text of the hand-over as UTF-16LE bytes.
QByteArray TextPredani(const QStringList& aParametry);
// The parameters of a text; false when it is not a well-formed hand-over text.
bool RozlozTextPredani(const QByteArray& aText, QStringList& aParametry);

// The user at the other end of a connected local socket; false when it cannot be told.
bool UzivatelProtistrany(qintptr aDeskriptor, uid_t& aUzivatel);

// A connection to the running instance of this user, nullptr when there is none or
// when aNazevTridy is empty.
std::unique_ptr<QLocalSocket> NajdiBeziciInstanci(const QString& aNazevTridy);
// Sends the parameters with aZnacka and waits for the answer; true when it is 1.
bool PosliParametryInstanci(QLocalSocket& aOkno, uint32_t aZnacka, const QStringList& aParametry);
// True when no instance runs. When one runs and aPredatParametry is set, it is given
// aParametry first (its answer does not matter: this process ends either way).
bool JeJedinaInstance(bool aPredatParametry, const QStringList& aParametry,
                      const QString& aNazevTridy = NazevTridyHlavnihoOkna);

// The projects to open from handed-over parameters: trimmed, without empty ones and
// without switches, relative names taken inside the projects folder.
QStringList SouboryZPredanychParametru(const QStringList& aParametry);

// The running instance's side. It listens from the moment it is made; names that come
// before the program is ready are kept and opened once it is.
class tPrijemceParametru : public QObject {
public:
  // Receives the projects of one hand-over (possibly none: then it only comes forward).
  using tOtevri = std::function<void(const QStringList& aSoubory)>;

  // Accepts only aUzivatel (this process's user unless told otherwise).
  explicit tPrijemceParametru(const QString& aNazevTridy = NazevTridyHlavnihoOkna, uid_t aUzivatel = geteuid());
  ~tPrijemceParametru() override;

  // False when another instance already listens under the name.
  bool Posloucha() const;
  bool PlneInicializovano() const { return static_cast<bool>(fOtevri); }
  // The program is ready: the kept hand-overs are opened now, later ones at once.
  void NastavPlneInicializovano(tOtevri aOtevri);

private:
  struct tSpojeni;

  void PrijmiSpojeni();
  void Cti(tSpojeni& aSpojeni);
  void Odpovez(tSpojeni& aSpojeni, int32_t aOdpoved);
  void Predej(const QStringList& aParametry);

  std::unique_ptr<QLocalServer> fServer;
  uid_t fUzivatel;
  tOtevri fOtevri;
  std::deque<QStringList> fOdlozene;
  std::deque<std::shared_ptr<tSpojeni>> fNevyrizena;
};
