/*
 * Brings the program to a working state in two stages and keeps a few services that outlive the
 * start. PripravBehProgramu runs first: it hands factories and callbacks to the lower modules,
 * reads the configuration and applies what depends on it. NactiDatabankyAKatalogy then fills the
 * global databanks and catalogues from the folders settled by then; files of lists go through
 * NactiSeznam, which turns a read error into a message, while an error in a step outside it leaves
 * the function. Tool tips are handled by one event filter on the application, whose switch the two
 * hint functions share.
 */
#include "app/Spusteni.h"

#include <QApplication>
#include <QFileInfo>
#include <QHelpEvent>
#include <QPointer>
#include <QToolTip>
#include <QWidget>
#include <functional>

#include "core/Format.h"
#include "core/VlastniData.h"
#include "core/Konfigurace.h"
#include "core/Nahoda.h"
#include "core/PouziteBarvy.h"
#include "core/Slozky.h"
#include "core/Zpravy.h"
#include "databanks/Ceniky.h"
#include "databanks/Dreviny.h"
#include "databanks/NoveKresbyCache.h"
#include "databanks/Vdf2Kresba.h"
#include "databanks/Specifikace.h"
#include "databanks/PripojeneFotky.h"
#include "databanks/VlastniUdajeORostlinach.h"
#include "databanks/ZavlahyDb.h"
#include "editors/DbfDrevinyForm.h"
#include "editors/HlaseniOPrubehu.h"
#include "editors/ObjektyNaZdiArchiv.h"
#include "editors/TovarnaEditoru.h"
#include "editors/TovarnaVsechPrvku.h"
#include "elements/PouziteSrafy.h"
#include "elements/RostlinaObj.h"
#include "exchange/DxfHotoveObjekty.h"
#include "exchange/DxfSeznam.h"
#include "exchange/SouradniceGps.h"
#include "inventory/ListaFotografiiForm.h"
#include "platform/Vyjimky.h"
#include "printing/Report.h"
#include "project/PrevodNaJtsk.h"
#include "project/Projekt.h"
#include "project/PripojeneWms.h"
#include "resources/DruhyCar.h"
#include "resources/KodovaniDat.h"
#include "resources/SrafovaniSeznam.h"
#include "gl3d/TexturyCacheGl.h"
#include "gl3d/TvaryVdf.h"
#include "elements/SymbolyRostlinZnacky.h"
#include "plantlook/ZnackySoubor.h"
#include "plantlook/ModelyStromu3D.h"
#include "resources/PouziteMaterialy.h"
#include "resources/Textury.h"
#include "resources/VestaveneTextury.h"
#include "resources/VlastniTextury.h"
#include "web/DmUdrzba.h"
#include "web/WmsServery.h"
#include "web/WmsUtil.h"
#include <QCoreApplication>

namespace {

// Given to showText explicitly, because without a time of its own Qt derives the display time from
// the length of the text.
constexpr int kDobaNapovedyMs = 60000;

// Tool tips stay long enough to read the longer ones; with hints off none is shown.
class tBublinkovaNapoveda : public QObject {
public:
  // The owner becomes the QObject parent and deletes the filter with itself.
  explicit tBublinkovaNapoveda(QObject* aVlastnik) : QObject(aVlastnik) {}

  // Read at each tool tip event, so a change holds from the next tip on and needs no reinstalling
  // of the filter.
  bool Zobrazovat = true;

protected:
  // Installed on the application, this sees the events of all its objects, so anything but a tool
  // tip for a widget leaves at once with false and goes on to its receiver.
  bool eventFilter(QObject* aObjekt, QEvent* aUdalost) override {
    if (aUdalost->type() != QEvent::ToolTip || !aObjekt->isWidgetType()) return false;
    // Tested before the widget's own text, so that switching hints off also silences the views
    // that give tips of their own items. A tip still on the screen is taken down, and true keeps
    // the event from the widget.
    if (!Zobrazovat) {
      QToolTip::hideText();
      return true;
    }
    // The cast relies on the isWidgetType test above.
    auto* prvek = static_cast<QWidget*>(aObjekt);
    // Views that give tips of their own items keep their own handling.
    if (prvek->toolTip().isEmpty()) return false;
    QToolTip::showText(static_cast<QHelpEvent*>(aUdalost)->globalPos(), prvek->toolTip(), prvek, {},
                       kDobaNapovedyMs);
    // The event ends here; otherwise the widget's default handling would show the same tip again
    // with Qt's own display time.
    return true;
  }
};

// Makes the filter on first use and returns the same one afterwards, so the QApplication must
// already exist. The QPointer turns null when the application deletes the filter, so no dangling
// pointer is left behind.
tBublinkovaNapoveda* Napoveda() {
  static QPointer<tBublinkovaNapoveda> napoveda;
  if (!napoveda) {
    napoveda = new tBublinkovaNapoveda(qApp);
    qApp->installEventFilter(napoveda);
  }
  return napoveda;
}

// A damaged list of recent choices must not cost the user the whole program: it is
// reported and whatever came before the damage is kept.
void NactiSeznam(const QString& aSoubor, const std::function<void(const QString&)>& aNacti) {
  // The EAbort clause has to stand before the general one: a silent abort passes on to the caller
  // without a message. Exceptions of types other than Exception are not caught here either.
  try {
    aNacti(aSoubor);
  } catch (const EAbort&) {
    throw;
  } catch (const Exception& e) {
    ZobrazZpravu(Format(QCoreApplication::translate("Spusteni", "Při načítání souboru %0:s došlo k chybě: %1:s."),
                        {aSoubor, e.Message}));
  }
}

}  // namespace

// The configuration has to be read before the texture limit, the hints and the report language are
// set, since all three take their values from it.
void PripravBehProgramu() {
  Randomize();
  NastavTovarnuPrvku(&TovarnaVsechPrvku());
  NastavTovarnuEditoruPrvku(&TovarnaVsechEditoru());
  NastavTovarnuPripojenychDxf(&VytvorDxfList);
  // Static because only its address is handed over, which has to stay valid after this function
  // returns.
  static tHotoveObjektyDxfProPrvky hotoveObjekty(DxfHotoveObjekty());
  NastavHotoveObjektyDxf(&hotoveObjekty);
  NastavModelyStromu3D(&ModelyStromu3DProgramu());
  // The plus turns the lambda into a plain function pointer, which is possible only while it
  // captures nothing. The dynamic_cast yields nullptr for a document that is not a tProjekt.
  NastavUkazFotoRostliny(+[](iDokumentPrvku* aProjekt, SmallInt aRostlina) {
    UkazObrazky(dynamic_cast<const tProjekt*>(aProjekt), aRostlina, nullptr);
  });
  NastavTovarnuPripojenychWms(&VytvorWmsPodklady);
  NastavPrevodNaJtsk(&PrevedLokalniSouradniceNaJtsk);
  InstalujCekaciHlaseni();
  Konfigurace().NactiZeSouboru({SlozkaKonfigurace, SlozkaUzivatelskychDat, SlozkaSdilenychDat, SlozkaProgramu},
                               QStringLiteral("Config.dat"), false);
  NastavSlozkyProgramu();
  UpraveneTextury().SetMaxSize(LimitUpravenychTextur(Konfigurace().TexturyCacheSize));
  QApplication::setApplicationDisplayName(QStringLiteral("Tarvolin"));  // NOI18N: the product's name
  NastavBublinkovouNapovedu(Konfigurace().BublinkovaNapoveda);
  // Only the value 1 selects Slovak; any other number falls back to Czech.
  NastavJazykReportu(&LokalizaceReportu(), Konfigurace().JazykSestavy == 1 ? QStringLiteral("SK") : QStringLiteral("CS"));
}

// The order matters where one step feeds another: the databank objects exist before they are
// filled, and the texture folders are set before a path is taken from them.
void NactiDatabankyAKatalogy() {
  Dreviny = std::make_unique<tDreviny>();
  VlastniUdajeORostlinach = std::make_unique<tVlastniUdajeORostlinach>();
  VlastniUdajeORostlinach->Nacti(SouborPoznamekKRostlinam());
  VytvorPripojeneFotky();
  NactiPripojeneFotky();
  DbfDrevinyForm().NastavGrid();
  NactiSeznam(SouborZnacek(), [](const QString& aSoubor) { NactiZnacky(UzivatelskeZnacky(), aSoubor); });
  NactiSeznam(SouborSpecifikaci(), [](const QString& aSoubor) { Specifikace().Nacti(aSoubor); });
  NactiSeznam(SouborCeniku(), [](const QString& aSoubor) { Ceniky().NactiCeniky(aSoubor); });
  ArchivObjektuNaZdi().NactiZeSouboru(SlozkaDat + QStringLiteral("Onz1.dat"));  // NOI18N: a file name
  SlozkyTextur = {SlozkaTextur, UmisteniDat().Vlastni, SlozkaMistnichDat()};
  NastavKodovaniTextur(tNastaveniKodovani::Nacti(SlozkaTextur + QLatin1String(SouborNastaveniKodovani)));
  NaplnVestaveneTextury(Textury());
  // The user's own definitions are added after the built-in textures have been filled in, to the
  // same list.
  NactiSeznam(SlozkyTextur.VlastniTextury() + QLatin1String(SouborVlastnichTextur), [](const QString& aSoubor) {
    DefiniceVlastnichTextur().Nacti(aSoubor);
    DefiniceVlastnichTextur().DoplnDoTextur(Textury());
  });
  // Finding the first manufacturer stands for both, so a repeated call does not add them twice.
  // They are registered before NaplnDatabazi runs.
  if (!DxfHotoveObjekty().NajdiVyrobce(QStringLiteral("Saternus"))) {
    DxfHotoveObjekty().PridejVyrobce(QStringLiteral("Saternus"), SlozkaDat + QStringLiteral("Saternus"),
                                     &DejWebVyrobce_Saternus);
    DxfHotoveObjekty().PridejVyrobce(QStringLiteral("Herold"), SlozkaDat + QStringLiteral("Herold"),
                                     &DejWebVyrobce_Herold);
  }
  DxfHotoveObjekty().NaplnDatabazi(SlozkaDat);
  NactiZakladniSrafovani(SrafovaniSeznam);
  // Emptied first, so that a repeated call does not pile the shapes up.
  VDFtvary().Clear();
  VDFtvary().Nacti(SlozkaTextur);
  KresbyVdf2().NastavSlozku(SlozkaTextur);
  NoveKresby().NastavZakladniSlozku(SlozkaTextur);
  // Folder and size are set before the loop defines the drawings.
  NoveKresby().SetNacitatVelikost(Konfigurace().NoveKresbyVelikostPx());
  for (Integer id : IdyDodavanychNovychKreseb()) NoveKresby().DefinujKresbu(id);
  NactiZakladniDruhyCar(DruhyCarSeznam);
  NactiSeznam(DataKeCteni(SouborZavlahyDb), [](const QString& aSoubor) { ZavlahyDb().Nacti(aSoubor); });
  NactiSeznam(SeznamKeCteni(QStringLiteral("Barvy.dat")),
              [](const QString& aSoubor) { SeznamPouzitychBarev().TryToRead(aSoubor); });
  NactiSeznam(SeznamKeCteni(QStringLiteral("Srafy.dat")),
              [](const QString& aSoubor) { PouziteSrafy.TryToRead(aSoubor); });
  NactiSeznam(SeznamKeCteni(QStringLiteral("Materialy.dat")),
              [](const QString& aSoubor) { PouziteMaterialy().TryToRead(aSoubor); });
  VytvorUdrzbuProgramu();
  // Read now, after the HTTP cache, so that a damaged file shows up at the start.
  (void)WmsServeryInfo();
}

// An unchanged list returns before the file is touched. A failed write ends in a message and is
// not passed on, so the caller can carry on closing.
void UlozSeznamWmsServeru(const tWmsServeryInfo& aSeznam) {
  if (!aSeznam.Zmenen()) return;
  try {
    aSeznam.UlozDoSouboru();
  } catch (const Exception& e) {
    ZobrazZpravu(Format(QCoreApplication::translate("Spusteni", "Seznam WMS serverů (%s) nelze uložit: %s"),
                        {aSeznam.Soubor(), e.Message}));
  }
}

// The parts are joined without a separator, so the folder's path has to end with one.
QString SeznamUzivatele(const QString& aNazev) { return SlozkaUzivatele + aNazev; }

// With Barvy.dat in the user's folder that file is returned, otherwise the path in the shipped
// data folder, without checking that a file exists there.
QString SeznamKeCteni(const QString& aNazev) {
  const QString uzivatele = SeznamUzivatele(aNazev);
  return QFileInfo::exists(uzivatele) ? uzivatele : SlozkaDat + aNazev;
}

// The first call also creates and installs the filter, so it needs the QApplication.
void NastavBublinkovouNapovedu(bool aZobrazovat) { Napoveda()->Zobrazovat = aZobrazovat; }

bool ZobrazujeBublinkovouNapovedu() { return Napoveda()->Zobrazovat; }
