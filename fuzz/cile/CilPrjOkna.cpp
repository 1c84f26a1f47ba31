// Feeds arbitrary bytes to the main window as a .prj it opens, with everything the
// program has in place at that point: the window factory (so window, 3D-view and
// print-layout records make their windows), the plant databank (so the plant conversion
// table is read and applied) and the hatch and line-type catalogues. Every window made
// is then painted once and the project closed.
#include "fuzz/cile/CileFuzz.h"
#include "fuzz/cile/ProstrediFuzz.h"

#include "app/MainForm.h"
#include "app/ZobrazeniForm.h"
#include "core/Slozky.h"
#include "databanks/Dreviny.h"
#include "platform/Aplikace.h"
#include "platform/Vyjimky.h"
#include "project/PrekresleniOkno.h"
#include "project/Projekt.h"
#include "resources/DruhyCar.h"
#include "resources/SrafovaniSeznam.h"
#include "tools/VychoziDreviny.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>

#include <cstdlib>
#include <set>

namespace {

void PripravDataProgramu() {
  const char* promenna = std::getenv("TVL_SLOZKA_DAT");
  if (!promenna) throw Exception(QStringLiteral("TVL_SLOZKA_DAT nenastavena."));
  QString data = QString::fromLocal8Bit(promenna);
  if (!data.endsWith(u'/')) data += u'/';
  const QString slozka = SlozkaFuzz() + QStringLiteral("data/");
  QDir().mkpath(slozka);
  if (QFileInfo::exists(data + QStringLiteral("Dreviny.dat")))
    QFile::copy(data + QStringLiteral("Dreviny.dat"), slozka + QStringLiteral("Dreviny.dat"));
  else
    VytvorVychoziDatabanku(data + QStringLiteral("Dreviny/Dreviny.csv"), slozka);
  SlozkaDat = slozka;
  SlozkaTextur = data;
  SlozkaProjektu = slozka;
  SlozkaAutomatickehoUkladani = slozka;
  Dreviny = std::make_unique<tDreviny>(slozka + QStringLiteral("Dreviny.dat"));
  NactiZakladniSrafovani(SrafovaniSeznam);
  NactiZakladniDruhyCar(DruhyCarSeznam);
}

}  // namespace

TMainForm& HlavniOknoFuzz() {
  static TMainForm* hlavni = [] {
    PripravDataProgramu();
    auto* h = new TMainForm;
    h->resize(480, 360);
    h->show();
    return h;
  }();
  return *hlavni;
}

void FuzzPrjOkna(std::span<const uint8_t> aData) {
  PripravProstrediFuzz();
  TMainForm& hlavni = HlavniOknoFuzz();
  try {
    hlavni.FileOpen0({}, false, QByteArray(reinterpret_cast<const char*>(aData.data()), qsizetype(aData.size())));
  } catch (const Exception&) {
    // Refused with a message: what the reader must do with a bad file.
  }
  std::set<tProjekt*> projekty;
  for (iZobrazeniOkna* o : std::vector<iZobrazeniOkna*>(hlavni.SeznamOken)) {
    if (auto* okno = dynamic_cast<TZobrazeniForm*>(o)) {
      okno->PaintboxResized = true;
      okno->PrekreslitOdCasti = coPozadi;
      // Painted as the message loop paints it: a failure (a 3D window without OpenGL)
      // is reported and the window says so from then on.
      try {
        okno->Vykresli();
      } catch (...) {
        ZpracujNezachycenouVyjimku(std::current_exception());
      }
    }
    if (tOkno* stav = DejStavOkna(o)) projekty.insert(stav->Projekt());
  }
  for (tProjekt* p : projekty) hlavni.ZrusProjekt(p);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
