// PDF pages as the program reads them: Qt PDF runs in the worker process, which this
// side asks for the pages' sizes once and for each page's picture when it is wanted.
// A file that makes the library loop, eat memory or overrun ends the worker with a
// message; the program goes on.
#pragma once

#include "canvas/MetafileUtil.h"
#include "core/Typy.h"
#include "platform/PracovniProces.h"

#include <QImage>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <vector>

enum class tFormatStrankyPdf { Jpg, Png, Mensi };

class tPdfVProcesu {
public:
  // Reads the pages' sizes; raises what tPdfSoubor::Otevri raises, or the worker's own
  // failure, or EAbort on Storno.
  void Otevri(const QString& aSoubor);
  const QString& Soubor() const { return fSoubor; }
  Integer PocetStranek() const { return static_cast<Integer>(fVelikosti.size()); }
  // Points of the page counted from 1; a page missing raises an error.
  QSizeF VelikostStranky(Integer aStranka) const;
  Integer DejDpiProRozmer(Integer aStranka, Integer aSirka, Integer aVyska) const;

  // The worker's run for the page's bitmap, started by the caller, and its answer.
  tPracovniUloha* UlohaBitmapy(Integer aStranka, Double aDpi, QObject* aRodic) const;
  static QImage BitmapaZOdpovedi(const QByteArray& aOdpoved);
  // The page encoded at aDpi, with a window and Storno while it takes long. A page whose
  // picture would pass tPdfSoubor::MaxPixeluStranky raises an error that names the
  // resolution which would do, or says that none down to aNejmensiDpi (the least the user
  // can choose) would.
  tZakodovanyObrazek DejStranku(Integer aStranka, Integer aDpi, tFormatStrankyPdf aFormat,
                                Integer aNejmensiDpi = 1) const;

  // Opening and a preview; a final picture gets memory and time by its size.
  tMezePracovnika Meze{int64_t{1536} << 20, 30000, int64_t{64} << 20};

private:
  QString fSoubor;
  std::vector<QSizeF> fVelikosti;
};

// The worker's side of the tasks "pdf-stranky", "pdf-bitmapa" and "pdf-obrazek".
bool JeUlohaPdf(const QStringList& aParametry);
QByteArray ProvedUlohuPdf(const QStringList& aParametry);
