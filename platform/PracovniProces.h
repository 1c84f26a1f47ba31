// Files read by libraries we do not own (PDF pages, old workbooks) are read in the
// worker program tvl_pracovnik beside this one, under limits of memory, time and answer
// size. What a hostile file makes such a library do (loop for ever, take all memory, read
// past its buffers) ends that process with a message, never this one.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdint>

class QProcess;
class QTimer;

struct tMezePracovnika {
  // Address space of the process.
  int64_t Pamet = int64_t{1536} << 20;
  // Wall-clock time; the processor time is limited a little above it.
  int CasMs = 60000;
  // Bytes of the answer.
  int64_t Odpoved = int64_t{256} << 20;
};

// How the worker program ends: its answer on standard output, or a message that the
// caller raises as the matching exception.
enum class tKonecPracovnika : int { Hotovo = 0, ChybaCteni = 3, ChybaOtevreni = 4, NedostatekPameti = 5 };

// One run of the worker on a file; it ends with exactly one of the two signals, and a
// run still going when the object is destroyed is killed, not waited for.
class tPracovniUloha : public QObject {
  Q_OBJECT
public:
  // aSoubor names the file in the messages.
  tPracovniUloha(QStringList aParametry, const tMezePracovnika& aMeze, QString aSoubor, QObject* aRodic = nullptr);
  ~tPracovniUloha() override;

  void Spust();
  // Kills the run; neither signal follows.
  void Zrus();
  bool Bezi() const;

signals:
  void Hotovo(const QByteArray& aOdpoved);
  // aOtevreni: the file could not be opened at all (EFOpenError), else EReadError.
  void Selhala(const QString& aZprava, bool aOtevreni);

private:
  void Ukonci(const QString& aDuvod);
  void PoSkonceni();
  QString TextPrekrocenehoCasu() const;

  QStringList fParametry;
  tMezePracovnika fMeze;
  QString fSoubor;
  QProcess* fProces = nullptr;
  QTimer* fCasovac = nullptr;
  QByteArray fOdpoved;
  // Why the run was ended from here; empty while it runs on its own.
  QString fDuvod;
};

// Runs the worker and returns its answer. The interface keeps painting meanwhile; after
// a moment a window with aText and "Storno" shows, and Storno raises EAbort. A failure
// raises EReadError or EFOpenError with a message naming aSoubor.
QByteArray SpustPracovnika(const QStringList& aParametry, const tMezePracovnika& aMeze, const QString& aText,
                           const QString& aSoubor);

// The worker program's side: the answer to standard output and the exit code for a
// message, so that the program reads it back as SpustPracovnika raises it.
[[noreturn]] void UkonciPracovnika(tKonecPracovnika aKonec, const QByteArray& aOdpoved);
