// The program tvl: one instance per user, then the main window and the message loop.
#include "app/JedinaInstance.h"
#include "app/MainForm.h"
#include "app/Spusteni.h"
#include "core/Format.h"
#include "core/PrikazovyRadek.h"
#include "core/SystemoveSluzby.h"
#include "core/VlastniData.h"
#include "core/Zpravy.h"
#include "elements/StavProgramu.h"
#include "platform/Aplikace.h"
#include "platform/Vyjimky.h"
#include "platform/ZvolenyJazyk.h"
#include "web/DmUdrzba.h"
#include "web/HttpCache.h"
#include "web/WmsServery.h"

#include <QLocale>
#include <exception>

int main(int argc, char** argv) {
  TTvlApplication aplikace(argc, argv);
  QApplication::setOrganizationName(QStringLiteral("TVL"));
  QApplication::setApplicationName(QStringLiteral("Tarvolin"));
  // Before anything changes the working folder, and before a running instance with a
  // folder of its own is given the names.
  const QStringList parametry = SouboryZPracovniSlozky(QCoreApplication::arguments().mid(1));
  QString poskozenyPreklad;
  NactiZvolenyPreklad(QCoreApplication::applicationFilePath(), &poskozenyPreklad);
  // Numbers and dates shown and typed in the notation of the chosen language.
  FormatSettings() = TFormatSettings::ZLokalu(QLocale());

  // A second start hands its files to the first one and ends before reading anything.
  if (!JeJedinaInstance(true, parametry)) return 0;
  if (!poskozenyPreklad.isEmpty()) ZobrazZpravu(poskozenyPreklad);
  // Listening from now on: names that come while the program starts are kept.
  tPrijemceParametru prijemce;

  InicializujStavProgramu(parametry);
  PripravBehProgramu();
  PrevezmiVlastniDataZeSlozkyDat();
  TMainForm hlavni;
  try {
    NactiDatabankyAKatalogy();
  } catch (...) {
    ZpracujNezachycenouVyjimku(std::current_exception());
    return 1;
  }
  hlavni.ZkusZobrazitNovinky();
  // The desktop learns to open .prj files here unless another program already does.
  try {
    RegistrujTypSouboru(QStringLiteral(".prj"), QStringLiteral("TVL"), QStringLiteral("Tarvolin"),
                        QCoreApplication::applicationFilePath(), QCoreApplication::applicationFilePath());
  } catch (const Exception&) {
  }
  hlavni.NastavPoPlneInicializaci([&] {
    prijemce.NastavPlneInicializovano([&](const QStringList& aSoubory) { hlavni.OtevriPredaneSoubory(aSoubory); });
  });
  // Map tiles come on the download threads; the windows draw them on the interface's.
  NastavPoStazeniNaPozadi([] {
    QMetaObject::invokeMethod(
        qApp, [] { if (TMainForm* h = TMainForm::Instance()) h->PrekresliPodkladyWms(); }, Qt::QueuedConnection);
  });
  hlavni.show();
  const int vysledek = QApplication::exec();
  UlozSeznamWmsServeru(WmsServeryInfo());
  // Stops the cache clean-ups still running; their runs are recorded.
  UkonciUdrzbuProgramu();
  NastavPoStazeniNaPozadi({});
  // Waits for the map downloads still running; their answers are kept.
  NastavHttpCacheProgramu(nullptr);
  return vysledek;
}
