// The help's topic of each form: the topic of the dialog and, for a tabbed dialog, of each
// page in the order of its tabs. F1 in a form opens the topic of the page its tabs show,
// else the form's; a form that is not here has no page in the help, which is a fault.
#pragma once

#include "app/NapovedaOkno.h"
#include "app/tests/CeskeTexty.h"
#include "platform/KontextNapovedy.h"

#include <QAbstractButton>
#include <QApplication>
#include <QInputDialog>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <cxxabi.h>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

struct tTemaFormulare {
  const char* Trida;
  int Kontext;
  std::vector<int> Stranky = {};
  // A form that serves two purposes has a row for the one titled so (its Czech title).
  const char* Titulek = nullptr;
};

inline const std::vector<tTemaFormulare>& TemataFormularu() {
  static const std::vector<tTemaFormulare> temata = {
      {"TAboutForm", 87},
      {"TAdresareFotekForm", 7},
      {"TAdresareFotekZamenaForm", 7},
      {"TAdresarFotekForm", 7},
      {"TAltanForm", 1},
      {"TAutoLoadForm", 392},
      {"TBazenForm", 3},
      {"TBodTerenuForm", 4},
      {"TCestaForm", 5},
      {"TCislovaniRostlinForm", 116, {352, 353, 354, 355, 356}},
      {"TConfigForm", 89, {85, 81, 320, 84, 307, 82, 83, 308, 309, 310, 311, 312}},
      {"TDbfCenikyForm", 216},
      {"TDbfDrevinyForm", 8},
      {"TCenikDetForm", 464},
      {"TCenikPolozkaForm", 469},
      {"TDbfSpecifikaceForm", 406},
      {"TDbfZavlahyForm", 407},
      {"TDbfZavlahyPostrikovacForm", 466, {467, 468}},
      {"TDreviny1Form", 15, {14, 12, 13, 11, 225, 226, 351, 236, 235}},
      {"TDrevinyFiltrForm", 219, {456, 457, 458, 459, 460, 461}},
      {"TDrevinyFrm2Form", 2},
      {"TDrevinyRustForm", 161},
      {"TDrevinyTvarForm", 180},
      {"TExportDxfForm", 325},
      {"TExportGisForm", 326},
      {"TExportJtskForm", 408},
      {"TExportPdfForm", 324},
      {"TExportTerenuForm", 409},
      {"THlaseniOPrubehuForm", 410},
      {"THoupackaForm", 53},
      {"THraniceForm", 55},
      {"THromadnyExportPohleduForm", 411},
      {"TImportInventarizaceForm", 380, {378, 379}},
      {"TImportJtskForm", 342},
      {"TImportPdfForm", 412},
      {"TImportTerenuZPodkladuForm", 341},
      {"TInfoOProjektuForm", 118},
      {"TIngSiteForm", 163},
      {"TInventarizaceZobrazForm", 339},
      {"TJezirkoForm", 64},
      {"TJinaStavbaForm", 65},
      {"TKamenForm", 238},
      {"TKasnaForm", 66},
      {"TKategorieForm", 115},
      {"TKolotocForm", 68},
      {"TKosForm", 70},
      {"TKotaVykresuForm", 241},
      {"TKresleniKrivkaForm", 401},
      {"TKresleniKruhovyObloukForm", 400},
      {"TKresleniKruzniceForm", 399},
      {"TKresleniUseckaForm", 398},
      {"TKrizovatkaForm", 72},
      {"TKvetinaForm", 254, {227, 228, 344, 229, 230, 346, 462}},
      {"TLampaForm", 75},
      {"TLavickaForm", 76},
      {"TLegendaForm", 88},
      {"TLegendaZobrazForm", 214},
      {"TMaterialVyberForm", 79},
      {"TMaterialVyberForm", 340, {}, "Správa vlastních textur"},
      {"TMerickaPrimkaForm", 240},
      {"TMeritkoForm", 80},
      {"TMnohoUhelnikForm", 93, {372, 373, 374, 375, 376}},
      {"TModelStromuForm", 246, {413, 414, 415, 416, 417, 418}},
      {"TModelStromuPripravaForm", 419},
      {"TMustekForm", 223},
      {"TNahledReportuForm", 420},
      {"TNajitTextForm", 322},
      {"TNastaveniBarevTerenuForm", 10},
      {"TNastaveniCaryForm", 421},
      {"TNastaveniForm", 121, {123, 124, 122, 333, 335, 336, 337}},
      {"TNovinkyForm", 405},
      {"TObjektNaZdiForm", 422, {423, 424, 425, 426, 427}},
      {"TObjektyNaZdiArchivFrmForm", 428},
      {"TOblastTiskuForm", 100},
      {"TOblohaVyberForm", 334},
      {"TObloukProRostlinyForm", 429},
      {"TObrazekVProjektuForm", 430},
      {"TOchrannaPasmaForm", 431},
      {"TOdeslaniInformaciOPocitaciForm", 394},
      {"TOpenGLInfoForm", 393},
      {"ToPripojeneDXFForm", 239, {364, 365, 366, 367}},
      {"ToPripojeneWmsForm", 304, {368, 369, 370, 371}},
      {"TOtoceniPrvkuForm", 389},
      {"TPalisadaForm", 98},
      {"TPergolaForm", 101},
      {"TPiskovisteForm", 102},
      {"TPlotForm", 104},
      {"TPodezdenyPlotForm", 144},
      {"TPodkladyProRozpocetForm", 218, {381, 382, 383}},
      {"TPohledAxonometrieForm", 221},
      {"TPohledPerspektivaForm", 222},
      {"TPohledVTiskuForm", 432},
      {"TPohledyForm", 220},
      {"TPopisovePoleForm", 107},
      {"TPosunPrvkuForm", 388},
      {"TPotokForm", 108},
      {"TPoznamkyKProjektuForm", 396},
      {"TPraporekForm", 244},
      {"TPrehledKveteniForm", 395},
      {"TPrepinaciPanelForm", 448},
      {"TPripojeneDxfFrmForm", 239},
      {"TPripojeneGisFrmForm", 338},
      {"TPripojeneWmsFrmForm", 303},
      {"TProlezackaForm", 132},
      {"TPropojeniTerenuForm", 327},
      {"TPrurezTerenemForm", 433},
      {"TPrurezTerenemVTiskuForm", 434},
      {"TRadovaVysadbaForm", 147, {146, 151, 344, 150, 345, 346, 347, 348, 349, 350}},
      {"TRamecForm", 94},
      {"TRamecNepravidelnyForm", 94},
      {"TRastrForm", 127},
      {"TRostlinaForm", 343, {152, 151, 344, 150, 345, 346, 347, 348, 349, 350}},
      {"TRozvrzeniForm", 128},
      {"TRozvrzeniPrizpusobitForm", 306},
      {"TRostlinyFiltrForm", 451},
      {"TRostlinyPrehledForm", 450},
      {"TRozvrzeniTiskuForm", 158},
      {"TrZavlahyRep", 387, {384, 385, 386}},
      {"TSadHodnotyForm", 117},
      {"TSchodyForm", 237},
      {"TSeverkaForm", 162},
      {"TSeznamVsechPrvkuForm", 435},
      {"TSkupinaForm", 165, {164, 151, 344, 150, 345, 346, 347, 348, 349, 350}},
      {"TSlunecnikForm", 243},
      {"TSpecifikaceDetForm", 465},
      {"TSrafovaniPodleBarvyKvetuForm", 436},
      {"TSrafovaniSvahuForm", 437},
      {"TStavbaForm", 168},
      {"TStinyForm", 129},
      {"TSusakForm", 242},
      {"TTerenCfgForm", 331},
      {"TTerenForm", 170, {357, 358}},
      {"TTerenNovyForm", 332},
      {"TTerenOtocitCelyForm", 328},
      {"TTerenPosunoutCelyForm", 329},
      {"TTerenZmenaVyskyForm", 330},
      {"TTextForm", 172},
      {"TTextKPrvkumForm", 391},
      {"TTiskAxonForm", 173},
      {"TTiskPudorysuForm", 176},
      {"TTrelazForm", 178},
      {"TUseckaTerenuForm", 403},
      {"TUvodniObrazovkaForm", 404},
      {"TVlozenaLegendaForm", 438},
      {"TVlozenyObrazek3DForm", 439},
      {"TVlozenyPodkladShpForm", 440},
      {"TVlozenyPrvekDxfForm", 441},
      {"TVodiciCaraKruzniceForm", 397},
      {"TVodiciCaraSikmaPrimkaForm", 397},
      {"TVodiciCaraSvislaPrimkaForm", 397},
      {"TVodiciCaraVodorovnaPrimkaForm", 397},
      {"TVrstvaForm", 449},
      {"TVrstvyAkcePriMazaniForm", 130},
      {"TVrstvyForm", 130},
      {"TVyberEditovanehoForm", 138},
      {"TVyberKategoriiPrvkuForm", 323},
      {"TVyberMeritkaForm", 321},
      {"TVyberSrafovaniForm", 463},
      {"TWmsServerDetForm", 442},
      {"TZahonForm", 201, {227, 228, 344, 229, 230, 346, 462}},
      {"TZavlahaPostrikovacForm", 255, {362, 363}},
      {"TZavlahaPotrubiForm", 256},
      {"TZavlahaSpojkaForm", 257},
      {"TZavlahyOznaceniDetForm", 377},
      {"TZavlahyOznaceniForm", 359, {360, 361}},
      {"TZidkaForm", 204},
      {"TZkouseniForm", 443, {445, 446}},
      {"TZkouseniTaxonyForm", 447},
      {"TZmenaVelikostiForm", 205},
      {"TZmenaVelikostiPrvkuForm", 390},
      {"TZnackaFraktForm", 16},
      {"TZnackaNormForm", 160},
      {"TZnackaObrazkovaForm", 258},
      {"TZnackaPopisForm", 206},
      {"TZnackaVyberTypuForm", 9},
      {"TZnackyForm", 9},
      {"TZnackyStandardniForm", 444},
      {"TZpevnenaPlochaForm", 103},
  };
  return temata;
}

// The topics that no table row holds: the view windows' (plan, print layout, terrain,
// axonometry, perspective), the plant record's for a perennial and the input boxes' (the
// angle of elements, a plant's number, a terrain model's name, a photo atlas's folder).
inline constexpr int DalsiTemata[] = {145, 128, 120, 208, 217, 224, 452, 453, 454, 455};

// Every topic a form or a window of the program has, each once.
inline std::vector<int> VsechnaTemata() {
  std::vector<int> temata(std::begin(DalsiTemata), std::end(DalsiTemata));
  const auto pridej = [&](int k) {
    if (k > 0 && std::find(temata.begin(), temata.end(), k) == temata.end()) temata.push_back(k);
  };
  for (const tTemaFormulare& t : TemataFormularu()) {
    pridej(t.Kontext);
    for (int k : t.Stranky) pridej(k);
  }
  std::sort(temata.begin(), temata.end());
  return temata;
}

inline QString TridaFormulare(const QWidget& aFormular) {
  int stav = 0;
  std::unique_ptr<char, void (*)(void*)> jmeno(abi::__cxa_demangle(typeid(aFormular).name(), nullptr, nullptr, &stav),
                                              std::free);
  return QString::fromLatin1(stav == 0 ? jmeno.get() : typeid(aFormular).name());
}

// The form's own tabs: those in no page of other tabs, nullptr where it has none.
inline QTabWidget* StrankyFormulare(QWidget& aFormular) {
  for (QTabWidget* zalozky : aFormular.findChildren<QTabWidget*>()) {
    if (!zalozky->isVisibleTo(&aFormular)) continue;
    bool vnorene = false;
    for (QWidget* w = zalozky->parentWidget(); w && w != &aFormular; w = w->parentWidget())
      vnorene = vnorene || qobject_cast<QTabWidget*>(w);
    if (!vnorene) return zalozky;
  }
  return nullptr;
}

inline const tTemaFormulare* TemaFormulare(const QWidget& aFormular) {
  const QString trida = TridaFormulare(aFormular);
  const tTemaFormulare* tema = nullptr;
  for (const tTemaFormulare& t : TemataFormularu())
    if (trida == QLatin1String(t.Trida)) {
      if (!t.Titulek && !tema) tema = &t;
      if (t.Titulek && aFormular.windowTitle() == QCoreApplication::translate(t.Trida, t.Titulek)) return &t;
    }
  return tema;
}

// The program's input box, a Qt dialog that carries the topic its caller gives it.
inline bool JeVstupniDotaz(const QWidget& aFormular) { return qobject_cast<const QInputDialog*>(&aFormular); }

// The page F1 should open in the form: that of the page its tabs show, else the form's.
inline QString OcekavanaStranka(QWidget& aFormular) {
  const tTemaFormulare* tema = TemaFormulare(aFormular);
  int kontext = tema ? tema->Kontext : JeVstupniDotaz(aFormular) ? KontextNapovedy(aFormular) : 0;
  const QTabWidget* stranky = StrankyFormulare(aFormular);
  if (const int i = stranky ? stranky->currentIndex() : -1; tema && i >= 0 && i < int(tema->Stranky.size()))
    kontext = tema->Stranky[size_t(i)];
  return kontext > 0 ? StrankaKontextu(kontext) : QStringLiteral("obsah.html");
}

// The help window on the screen, nullptr when none shows.
inline TNapovedaForm* OknoNapovedy() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* okno = qobject_cast<TNapovedaForm*>(w); okno && okno->isVisible()) return okno;
  return nullptr;
}

// F1 pressed by key where the form's focus is: the help window must show the page the
// form's topics give (OcekavanaStranka), in the language of the test. The help window is
// closed again.
inline QStringList VadyF1(QWidget& aFormular, const QString& aKde) {
  const QString ocekavana = OcekavanaStranka(aFormular);
  QWidget* fokus = aFormular.focusWidget() ? aFormular.focusWidget() : &aFormular;
  const QString kde = aKde + QStringLiteral(" (F1 na %1 %2)").arg(QString::fromLatin1(fokus->metaObject()->className()),
                                                                  fokus->objectName());
  QTest::keyClick(fokus, Qt::Key_F1);
  TNapovedaForm* okno = OknoNapovedy();
  if (!okno) return {kde + QStringLiteral(": F1 neukázala nápovědu")};
  QStringList vady;
  if (okno->Stranka() != ocekavana)
    vady << kde + QStringLiteral(": F1 ukázala %1 místo %2").arg(okno->Stranka(), ocekavana);
  const QString jazyk = JazykTestu().isEmpty() ? QStringLiteral("cs") : JazykTestu();
  if (!okno->Slozka().endsWith(u'/' + jazyk + u'/'))
    vady << kde + QStringLiteral(": nápověda ze složky ") + okno->Slozka();
  okno->close();
  return vady;
}

// The first control of the page a click gives the focus: a list, a box, a button.
inline QWidget* OvladacStranky(QWidget& aStranka) {
  for (QWidget* w : aStranka.findChildren<QWidget*>())
    if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::ClickFocus) && !w->focusProxy() &&
        !qobject_cast<QTabBar*>(w))
      return w;
  return nullptr;
}

// The help of the form as the user meets it: each form of the program has its topic, and
// each page of its tabs one of its own, another than the form's. F1 pressed where the
// focus is as the form opens, and on each page after a click on its tab, after a click in
// a control of the page and on the form's buttons below the pages, opens the page of the
// form or of the page shown (VadyF1). The page the form opened on is shown again.
inline QStringList VadyNapovedy(QWidget& aFormular) {
  const QString kde = TridaFormulare(aFormular) + QStringLiteral(" \"") + aFormular.windowTitle() + u'"';
  if (JeVstupniDotaz(aFormular)) {
    if (KontextNapovedy(aFormular) <= 0) return {kde + QStringLiteral(": vstupní dotaz nemá v nápovědě svou stránku")};
    return VadyF1(aFormular, kde);
  }
  // Qt's own dialogs (files, printing, colours) have Qt's help.
  if (TridaFormulare(aFormular).startsWith(u'Q')) return {};
  const tTemaFormulare* tema = TemaFormulare(aFormular);
  if (!tema || tema->Kontext <= 0) return {kde + QStringLiteral(": formulář nemá v nápovědě svou stránku")};
  QStringList vady = VadyF1(aFormular, kde);
  QTabWidget* stranky = StrankyFormulare(aFormular);
  if (!stranky) return vady;
  if (int(tema->Stranky.size()) != stranky->count())
    vady << kde + QStringLiteral(": %1 stránek, témata má %2").arg(stranky->count()).arg(tema->Stranky.size());
  for (int i = 0; i < stranky->count(); ++i)
    if (const int k = i < int(tema->Stranky.size()) ? tema->Stranky[size_t(i)] : 0; k <= 0 || k == tema->Kontext)
      vady << kde + QStringLiteral(": stránka %1 bez vlastního tématu").arg(stranky->tabText(i));
  const int puvodni = stranky->currentIndex();
  QTabBar* zalozky = stranky->tabBar();
  QWidget* tlacitko = nullptr;
  for (QAbstractButton* b : aFormular.findChildren<QAbstractButton*>())
    if (!tlacitko && b->isVisible() && b->isEnabled() && !stranky->isAncestorOf(b)) tlacitko = b;
  for (int i = 0; i < stranky->count(); ++i) {
    if (!stranky->isTabEnabled(i) || !stranky->isTabVisible(i)) continue;
    const QString naStrance = kde + QStringLiteral(" → ") + stranky->tabText(i);
    QTest::mouseClick(zalozky, Qt::LeftButton, {}, zalozky->tabRect(i).center());
    vady << VadyF1(aFormular, naStrance);
    if (QWidget* ovladac = OvladacStranky(*stranky->widget(i))) {
      ovladac->setFocus(Qt::MouseFocusReason);
      vady << VadyF1(aFormular, naStrance);
    }
    if (tlacitko) {
      tlacitko->setFocus(Qt::MouseFocusReason);
      vady << VadyF1(aFormular, naStrance);
    }
  }
  stranky->setCurrentIndex(puvodni);
  return vady;
}

