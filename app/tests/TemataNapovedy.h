// The help's topic of each form: the topic of the dialog and, for a tabbed dialog, of each
// page in the order of its tabs (0 where a page has the dialog's). F1 in a form opens the
// topic of the focused page or of the form; a form that is not here has none and F1 opens
// the contents. -1 is a form that says it has no topic of its own.
#pragma once

#include "app/NapovedaOkno.h"
#include "app/tests/CeskeTexty.h"

#include <QApplication>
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
};

inline const std::vector<tTemaFormulare>& TemataFormularu() {
  static const std::vector<tTemaFormulare> temata = {
      {"TAboutForm", 87},
      {"TAdresarFotekForm", 7},
      {"TAdresareFotekForm", 7},
      {"TAdresareFotekZamenaForm", 7},
      {"TAltanForm", 1},
      {"TBazenForm", 3},
      {"TBodTerenuForm", 4},
      {"TCestaForm", 5},
      {"TCislovaniRostlinForm", 116},
      {"TConfigForm", 89, {85, 81, 0, 84, 307, 82, 83, 308, 309, 310, 311, 312}},
      {"TDbfCenikyForm", 216},
      {"TDbfDrevinyForm", 8},
      {"TDreviny1Form", 15, {14, 12, 13, 11, 225, 226, 0, 236, 235}},
      {"TDrevinyFiltrForm", 219, {14, 12, 13, 11, 225, 226}},
      {"TDrevinyFrm2Form", 2},
      {"TDrevinyRustForm", 161},
      {"TDrevinyTvarForm", 180},
      {"THoupackaForm", 53},
      {"THraniceForm", 55},
      {"TInfoOProjektuForm", 118},
      {"TIngSiteForm", 163},
      {"TJezirkoForm", 64},
      {"TJinaStavbaForm", 65},
      {"TKamenForm", 238},
      {"TKasnaForm", 66},
      {"TKategorieForm", 115},
      {"TKolotocForm", 68},
      {"TKosForm", 70},
      {"TKotaVykresuForm", 241},
      {"TKrizovatkaForm", 72},
      {"TKvetinaForm", 254},
      {"TLampaForm", 75},
      {"TLavickaForm", 76},
      {"TLegendaForm", 88},
      {"TLegendaZobrazForm", 214},
      {"TMaterialVyberForm", 79},
      {"TMerickaPrimkaForm", 240},
      {"TMeritkoForm", 80},
      {"TMnohoUhelnikForm", 93},
      {"TModelStromuForm", 246},
      {"TMustekForm", 223},
      {"TNastaveniBarevTerenuForm", 10},
      {"TNastaveniForm", 121, {123, 124, 122}},
      {"TObloukProRostlinyForm", -1},
      {"TOblastTiskuForm", 100},
      {"TPalisadaForm", 98},
      {"TPergolaForm", 101},
      {"TPiskovisteForm", 102},
      {"TPlotForm", 104},
      {"TPodezdenyPlotForm", 144},
      {"TPodkladyProRozpocetForm", 218},
      {"TPohledAxonometrieForm", 221},
      {"TPohledPerspektivaForm", 222},
      {"TPohledyForm", 220},
      {"TPopisovePoleForm", 107},
      {"TPotokForm", 108},
      {"TPraporekForm", 244},
      {"TPripojeneDxfFrmForm", 239},
      {"TPripojeneWmsFrmForm", 303},
      {"TProlezackaForm", 132},
      {"TRadovaVysadbaForm", 147, {146, 151, 0, 150}},
      {"TRamecForm", 94},
      {"TRamecNepravidelnyForm", 94},
      {"TRastrForm", 127},
      {"TRostlinaForm", 0, {152, 151, 0, 150}},
      {"TRozvrzeniForm", 128},
      {"TRozvrzeniPrizpusobitForm", 306},
      {"TRozvrzeniTiskuForm", 158},
      {"TSadHodnotyForm", 117},
      {"TSchodyForm", 237},
      {"TSeverkaForm", 162},
      {"TSkupinaForm", 165, {164, 151, 0, 150}},
      {"TSlunecnikForm", 243},
      {"TSrafovaniSvahuForm", -1},
      {"TStavbaForm", 168},
      {"TStinyForm", 129},
      {"TSusakForm", 242},
      {"TTerenForm", 170},
      {"TTextForm", 172},
      {"TTiskAxonForm", 173},
      {"TTiskPudorysuForm", 176},
      {"TTrelazForm", 178},
      {"TVrstvyAkcePriMazaniForm", 130},
      {"TVrstvyForm", 130},
      {"TVyberEditovanehoForm", 138},
      {"TZahonForm", 201, {227, 228, 0, 229, 230}},
      {"TZavlahaPostrikovacForm", 255},
      {"TZavlahaPotrubiForm", 256},
      {"TZavlahaSpojkaForm", 257},
      {"TZidkaForm", 204},
      {"TZmenaVelikostiForm", 205},
      {"TZnackaFraktForm", 16},
      {"TZnackaNormForm", 160},
      {"TZnackaObrazkovaForm", 258},
      {"TZnackaPopisForm", 206},
      {"TZnackaVyberTypuForm", 9},
      {"TZnackyForm", 9},
      {"TZpevnenaPlochaForm", 103},
      {"ToPripojeneWmsForm", 304},
  };
  return temata;
}

// The topics that no table row holds: the view windows' (plan, print layout, terrain,
// axonometry, perspective) and the plant record's for a perennial.
inline constexpr int DalsiTemata[] = {145, 128, 120, 208, 217, 224};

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

// The page F1 should open in the form with its focus where it is: the topic of the page
// that holds the focus (the page shown when the tabs have it), else the form's.
inline QString OcekavanaStranka(QWidget& aFormular) {
  const QString trida = TridaFormulare(aFormular);
  const tTemaFormulare* tema = nullptr;
  for (const tTemaFormulare& t : TemataFormularu())
    if (trida == QLatin1String(t.Trida)) tema = &t;
  int kontext = tema ? tema->Kontext : 0;
  QWidget* fokus = aFormular.focusWidget();
  int stranka = -1;
  // The outermost tabs count: those are the form's pages.
  for (QWidget* w = fokus; w && w != &aFormular; w = w->parentWidget()) {
    QWidget* rodic = w->parentWidget();
    if (auto* zalozky = rodic ? qobject_cast<QTabWidget*>(rodic) : nullptr; zalozky && qobject_cast<QTabBar*>(w))
      stranka = zalozky->currentIndex();
    else if (auto* z = rodic && qobject_cast<QStackedWidget*>(rodic) ? qobject_cast<QTabWidget*>(rodic->parentWidget())
                                                                         : nullptr)
      stranka = z->indexOf(w);
  }
  if (tema && stranka >= 0 && stranka < int(tema->Stranky.size()) && tema->Stranky[size_t(stranka)] != 0)
    kontext = tema->Stranky[size_t(stranka)];
  return kontext > 0 ? StrankaKontextu(kontext) : QStringLiteral("obsah.html");
}

// The help window on the screen, nullptr when none shows.
inline TNapovedaForm* OknoNapovedy() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* okno = qobject_cast<TNapovedaForm*>(w); okno && okno->isVisible()) return okno;
  return nullptr;
}

// F1 pressed at the form's focused control, as the user presses it: the help window must
// show the page of the form's topic (OcekavanaStranka), in the language of the test. The
// help window is closed again.
inline QStringList VadyNapovedy(QWidget& aFormular) {
  const QString kde = TridaFormulare(aFormular) + QStringLiteral(" \"") + aFormular.windowTitle() + u'"';
  const QString ocekavana = OcekavanaStranka(aFormular);
  QWidget* fokus = aFormular.focusWidget() ? aFormular.focusWidget() : &aFormular;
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
