/*
 * Runs the dialog for one WMS map background: choosing a server, viewing what it tells about
 * itself, ticking its layers and setting cache lifetimes, image format, brightness and opacity.
 * Nastav takes the caller's background and fills the controls from it; nothing is written back
 * until OK copies the controls into it. Answers from a server go into a separate working
 * background, made anew at each connection, and the nodes of the layer tree point straight at its
 * layers, so the tree has to be emptied before that object is replaced. The server list and the
 * vector of its entries run in parallel by row and are rebuilt together. While the code itself
 * fills controls it raises a shared flag that keeps the change handlers from treating this as the
 * user's work.
 */
#include "editors/oPripojeneWms.h"

#include "core/CislaZEditu.h"
#include "core/ObrazkyDat.h"
#include "core/Format.h"
#include "core/Texty.h"
#include "core/Zpravy.h"
#include "editors/WmsServerDetForm.h"
#include "platform/Aplikace.h"
#include "platform/KontextNapovedy.h"
#include "platform/Vyjimky.h"
#include "platform/XmlDom.h"
#include "web/HttpCache.h"
#include "web/WmsServery.h"
#include "web/WmsUtil.h"
#include "widgets/AkceFormulare.h"
#include "widgets/HledaniVSeznamu.h"
#include "widgets/OvladaciPrvky.h"
#include "widgets/PosuvnaPlocha.h"
#include "widgets/frKryti.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// The category is looked up in the translations on its own and then put into the translated
// sentence. The lookup gets a variable, which the translation tools can't collect, so a caller has
// to wrap its literal in QT_TRANSLATE_NOOP with the same context.
QString ZbgisPoznamka(const char* aKategorie) {
  return QCoreApplication::translate("ToPripojeneWmsForm",
                                     "Zobrazenie priestorových údajov kategórie %1 zo súboru objektov ZBGIS")
      .arg(QCoreApplication::translate("ToPripojeneWmsForm", aKategorie));
}

// The dialog's pictures, drawn by tools/ikony.
QIcon IkonaWms(const QString& aJmeno) { return IkonaZDat(QStringLiteral("IkonyWms/"), aJmeno); }
// The number becomes part of the picture's name: 7 gives "Server7". A new number in the server
// table therefore needs a picture of that name.
QIcon IkonaWmsServeru(int aCislo) { return IkonaWms(QStringLiteral("Server%1").arg(aCislo)); }

// A layer the program can show: it or its ancestors list one of the systems it knows.
bool VrstvuLzeZobrazit(const tWmsVrstva& aVrstva) {
  // The systems are tried by their numeric value, which relies on the enumerators running from 0
  // to PocetWmsEpsg - 1 without gaps.
  for (int e = 0; e < PocetWmsEpsg; ++e)
    if (aVrstva.Podpora(static_cast<tWmsEpsg>(e))) return true;
  return false;
}

// Own servers in the list show this picture.
constexpr int IkonaVlastnihoServeru = 5;

// The label's own pixel ratio goes into the request, so the 16 by 16 picture stays sharp on a
// screen with scaling.
void UkazPodporu(QLabel* aPopisek, const QString& aObrazek) {
  aPopisek->setPixmap(IkonaWms(aObrazek).pixmap(QSize(16, 16), aPopisek->devicePixelRatioF()));
}

// The names of the pictures for a supported and an unsupported feature.
QString Ano(bool a) { return a ? QStringLiteral("Ano") : QStringLiteral("Ne"); }  // NOI18N

}  // namespace

// The built-in servers, made at the first call and kept for the rest of the run. The translated
// texts are fixed at that moment, so the translator has to be installed before anyone asks for the
// list; a later change of language doesn't reach it.
const std::vector<tDoporucenyWmsServer>& DoporuceneWmsServery() {
  static const std::vector<tDoporucenyWmsServer> servery = [] {
    // Hosts shared by several entries are kept here, so that a move of one is a change in a single
    // place.
    const QString ags = QStringLiteral("https://ags.cuzk.cz"), zbgis = QStringLiteral("https://zbgisws.skgeodesy.sk"),
                  dmvs = QStringLiteral("https://dmvs.cuzk.gov.cz"), arch = QStringLiteral("https://geoportal.cuzk.gov.cz");
    // Appended to the translated note rather than written inside it, so a change of the address
    // leaves the translation valid.
    const QString pdf = QStringLiteral("https://www.geology.cz/extranet/mapy/mapy-online/mapove-sluzby");
    const QString poznamkaCuzk = QCoreApplication::translate(
        "ToPripojeneWmsForm",
        "ČÚZK poskytuje přístup k grafickým datům resortu prostřednictvím WMS (Web Map Services) podle standardu Open "
        "Geospatial Consortium, Inc. (OGC) Jsou poskytovány veřejné prohlížecí služby a neveřejné služby nad daty Ortofota "
        "umožňující práci ve všech WMS klintech.");
    // The order here is the order of the rows in the dialog, and the constructor offers the
    // address of the first entry as the default, so the list must not be empty. The number after
    // the title picks the picture; the one at the end is the image format that
    // PouzitDoporucenyServer presets.
    std::vector<tDoporucenyWmsServer> s = {
        {QCoreApplication::translate("ToPripojeneWmsForm", "ČÚZK - katastrální mapy"), 0,
         QStringLiteral("http://wms.cuzk.cz/wms.asp"),
         QCoreApplication::translate(
             "ToPripojeneWmsForm",
             "ČÚZK poskytuje bezplatný přístup k grafickým datům katastru nemovitostí prostřednictvím WMS. "
             "Některé vrstvy mají definovaný inverzní ekvivalent (např. KN a KN-I), z takových vrstev si "
             "vybírejte jen jednu (máte-li černou pracovní plochu, zvolte \"inverzní\" vrstvy, jinak použijte "
             "vrstvy bez označení \"inverzní\")."),
         0},
        {QCoreApplication::translate("ToPripojeneWmsForm", "ČÚZK - ortofoto"), 0,
         QStringLiteral("http://geoportal.cuzk.cz/WMS_ORTOFOTO_PUB/WMService.aspx"), poznamkaCuzk, 2},
        {QCoreApplication::translate("ToPripojeneWmsForm", "ČÚZK - RÚIAN"), 0,
         ags + QStringLiteral("/arcgis/services/RUIAN/MapServer/WMSServer"), poznamkaCuzk, 0},
        {QCoreApplication::translate("ToPripojeneWmsForm", "ČÚZK - ZABAGED - polohopis"), 0,
         ags + QStringLiteral("/arcgis/services/ZABAGED_POLOHOPIS/MapServer/WmsServer"), poznamkaCuzk, 0},
        {QCoreApplication::translate("ToPripojeneWmsForm", "ČÚZK - ZABAGED - vrstevnice"), 0,
         ags + QStringLiteral("/arcgis/services/ZABAGED_VRSTEVNICE/MapServer/WMSServer"), poznamkaCuzk, 0},
        {QCoreApplication::translate("ToPripojeneWmsForm", "ČÚZK - DMVS - technická infrastruktura"), 0,
         dmvs + QStringLiteral("/api/wms/dtm_ti_ver"), poznamkaCuzk, 0},
        {QCoreApplication::translate("ToPripojeneWmsForm", "ČÚZK - DMVS - dopravní infrastruktura"), 0,
         dmvs + QStringLiteral("/api/wms/dtm_di_ver"), poznamkaCuzk, 0},
        {QCoreApplication::translate("ToPripojeneWmsForm", "ČÚZK - DMVS - přípojky"), 0,
         dmvs + QStringLiteral("/api/wms/dtm_pripojky"), poznamkaCuzk, 0},
        {QCoreApplication::translate("ToPripojeneWmsForm", "ČGS - Půdní mapa 1 : 50 000"), 8,
         QStringLiteral("https://mapy.geology.cz/arcgis/services/Pudy/pudni_typy50/MapServer/WmsServer"),
         QCoreApplication::translate("ToPripojeneWmsForm",
                                     "Česká geologická služba (ČGS) umožňuje přístup ke geologickým a aplikovaným "
                                     "mapám prostřednictvím služeb mapového serveru. Další podklady najdete na ") +
             pdf,
         0},
        {QCoreApplication::translate("ToPripojeneWmsForm", "ČÚZK - Územní jednotky"), 0,
         QStringLiteral("https://services.cuzk.cz/wms/local-ux-wms.asp"), poznamkaCuzk, 0},
        {QCoreApplication::translate("ToPripojeneWmsForm", "ČÚZK - topo mapa ČR 1 : 5 000"), 0,
         ags + QStringLiteral("/arcgis1/services/ZTM/ZTM5/MapServer/WMSServer"), poznamkaCuzk, 0},
        {QCoreApplication::translate("ToPripojeneWmsForm", "ČÚZK - topo mapa ČR 1 : 10 000"), 0,
         ags + QStringLiteral("/arcgis1/services/ZTM/ZTM10/MapServer/WMSServer"), poznamkaCuzk, 0},
        {QCoreApplication::translate("ToPripojeneWmsForm", "ČÚZK - archivní ortofoto"), 0,
         arch + QStringLiteral("/WMS_ORTOFOTO_ARCHIV/WMService.aspx"), poznamkaCuzk, 2},
        {QCoreApplication::translate("ToPripojeneWmsForm", "ČÚZK - Color Infrared ortofoto"), 0,
         arch + QStringLiteral("/WMS_ORTOFOTO_CIR/WMService.aspx"), poznamkaCuzk, 2},
        {QCoreApplication::translate("ToPripojeneWmsForm", "ČÚZK - stínovaný model reliéfu"), 0,
         ags + QStringLiteral("/arcgis2/services/dmr5g/ImageServer/WMSServer"), poznamkaCuzk, 2},
        {QCoreApplication::translate("ToPripojeneWmsForm", "ČÚZK - stínovaný model povrchu"), 0,
         ags + QStringLiteral("/arcgis2/services/dmp1g/ImageServer/WMSServer"), poznamkaCuzk, 2},
        {QCoreApplication::translate("ToPripojeneWmsForm", "OpenStreetMap I. - celý svět"), 6,
         QStringLiteral("http://ows.mundialis.de/services/service"),
         QCoreApplication::translate(
             "ToPripojeneWmsForm",
             "Mundialis poskytuje topografickou mapu, přes kterou je jako další vrstva zobrazena OpenStreetMap."),
         1},
        {QCoreApplication::translate("ToPripojeneWmsForm", "OpenStreetMap II. - celý svět"), 6,
         QStringLiteral("http://ows.terrestris.de/osm/service"),
         QCoreApplication::translate(
             "ToPripojeneWmsForm",
             "Terrestris poskytuje topografickou mapu, přes kterou je jako další vrstva zobrazena OpenStreetMap."),
         1},
        {QCoreApplication::translate("ToPripojeneWmsForm", "Slovensko - ZBGIS - všetky kategórie"), 7,
         zbgis + QStringLiteral("/zbgis_wms/service.svc/get"),
         QCoreApplication::translate("ToPripojeneWmsForm", "Zobrazovacia služba WMS - ZBGIS - Bez atribútov"), 1},
        {QCoreApplication::translate("ToPripojeneWmsForm", "Slovensko - Ortofotomozaika"), 7,
         zbgis + QStringLiteral("/zbgis_ortofoto_wms/service.svc/get"),
         QCoreApplication::translate("ToPripojeneWmsForm", "Zobrazenie ortofotosnímok územia Slovenskej republiky"), 2},
        {QCoreApplication::translate("ToPripojeneWmsForm", "Slovensko - Výškopis"), 7,
         zbgis + QStringLiteral("/zbgis_vyskopis_wms/service.svc/get"),
         ZbgisPoznamka(QT_TRANSLATE_NOOP("ToPripojeneWmsForm", "výškopis")), 1},
        {QCoreApplication::translate("ToPripojeneWmsForm", "Slovensko - Administratívne hranice"), 7,
         zbgis + QStringLiteral("/zbgis_administrativne_hranice_wms/service.svc/get"),
         ZbgisPoznamka(QT_TRANSLATE_NOOP("ToPripojeneWmsForm", "hranica")), 1},
        {QCoreApplication::translate("ToPripojeneWmsForm", "Slovensko - Antropogénne prvky"), 7,
         zbgis + QStringLiteral("/zbgis_antropogenne_prvky_wms/service.svc/get"),
         ZbgisPoznamka(QT_TRANSLATE_NOOP("ToPripojeneWmsForm", "antropogénne prvky")), 1},
        {QCoreApplication::translate("ToPripojeneWmsForm", "Slovensko - Vodstvo"), 7,
         zbgis + QStringLiteral("/zbgis_vodstvo_wms/service.svc/get"),
         ZbgisPoznamka(QT_TRANSLATE_NOOP("ToPripojeneWmsForm", "vodstvo")), 1},
        {QCoreApplication::translate("ToPripojeneWmsForm", "Slovensko - Vegetácia"), 7,
         zbgis + QStringLiteral("/zbgis_vegetacia_wms/service.svc/get"),
         ZbgisPoznamka(QT_TRANSLATE_NOOP("ToPripojeneWmsForm", "vegetácia")), 1},
        {QCoreApplication::translate("ToPripojeneWmsForm", "Slovensko - Povrch"), 7,
         zbgis + QStringLiteral("/zbgis_povrch_wms/service.svc/get"),
         ZbgisPoznamka(QT_TRANSLATE_NOOP("ToPripojeneWmsForm", "povrch")), 1},
        {QCoreApplication::translate("ToPripojeneWmsForm", "Slovensko - Digitálny model reliéfu"), 7,
         zbgis + QStringLiteral("/zbgis_dmr3_wms/service.svc/get"),
         QCoreApplication::translate("ToPripojeneWmsForm",
                                     "Zobrazenie digitálneho modelu terénu územia Slovenskej republiky"),
         1},
        {QCoreApplication::translate("ToPripojeneWmsForm", "Slovensko - Katastrálna mapa"), 7,
         QStringLiteral("https://kataster.skgeodesy.sk/eskn/services/NR/kn_wms_norm/MapServer/WmsServer"),
         QCoreApplication::translate("ToPripojeneWmsForm", "Katastrálna mapa"), 1},
        {QCoreApplication::translate("ToPripojeneWmsForm", "Slovensko - Katastrálna mapa inverzná"), 7,
         QStringLiteral("https://kataster.skgeodesy.sk/eskn/services/NR/kn_wms_orto/MapServer/WmsServer"),
         QCoreApplication::translate("ToPripojeneWmsForm", "Katastrálna mapa v symbolike pre ortofotomapu"), 1},
    };
    return s;
  }();
  return servery;
}

// Builds the four pages, connects the signals and fills the server list, in that order. The
// working background exists from the start, so the other methods can ask it for its layers or its
// server before the first connection.
ToPripojeneWmsForm::ToPripojeneWmsForm(QWidget* aParent)
    : TVzorBezPaneluOkForm(aParent), PracovniPodklad(std::make_unique<tWmsPodklad>()) {
  setWindowTitle(tr("WMS - podklady z webové mapové služby"));
  NastavKontextNapovedy(*this, 304);
  aPripojit = VytvorAkci(this, "aPripojit", tr("Připojit"), tr("Připojit podklady ze zadaného serveru"));
  aPouzitDoporucenyServer =
      VytvorAkci(this, "aPouzitDoporucenyServer", tr("Použít doporučený server"), tr("Použít doporučený server"));
  aVyprazdnitCache = VytvorAkci(this, "aVyprazdnitCache", tr("Smazat vyrovnávací paměť"),
                                tr("Smazat celou vyrovnávací paměť zadaného serveru  (podklady se načtou "
                                   "znovu v aktuální podobě)"));
  aVlastniWmsPridat = VytvorAkci(this, "aVlastniWmsPridat", tr("Přidat server..."),
                                 tr("Přidat do seznamu nový WMS server - můžete tak seznam rozšířit o vlastní "
                                    "WMS servery, které najdete na internetu"));
  aVlastniWmsOdebrat = VytvorAkci(this, "aVlastniWmsOdebrat", tr("Odebrat server"),
                                  tr("Odebrat WMS server, který jste do seznamu ručně přidali"));
  aVlastniWmsUpravit = VytvorAkci(this, "aVlastniWmsUpravit", tr("Upravit server..."));
  aKopirovatInformace = VytvorAkci(this, "aKopirovatInformace", tr("Kopírovat"), tr("Kopírovat informace do schránky"));
  aVrstvaNajitPredchozi = VytvorAkci(this, "aVrstvaNajitPredchozi", tr("Najít předchozí"), tr("Najít předchozí"));
  aVrstvaNajitNasledujici =
      VytvorAkci(this, "aVrstvaNajitNasledujici", tr("Najít následující"), tr("Najít následující"));

  // The order in which the pages are added is a rule: ZmenaStranky knows them by index (0 server,
  // 1 refinements, 2 information, 3 layers), and AktualizujAkce leaves just page 0 enabled when
  // there is no address.
  Pages = new QTabWidget(pHlavni);
  Pages->setObjectName(QStringLiteral("Pages"));
  (new QVBoxLayout(pHlavni))->addWidget(Pages);

  // Page 1: the server.
  auto* str1 = new QWidget;
  auto* m1 = new QVBoxLayout(str1);
  auto* vysvetleni = new QLabel(tr(
      "Adresu serveru můžete zadat ručně, nebo vybrat některý z doporučených serverů uvedených níže. Nové WMS servery "
      "často najdete na webových stránkách krajských úřadů, měst, různých státních institucí apod. Pro vyhledávání můžete "
      "zadat i dotaz do internetového prohlížeče, např. pro nalezení zmínek o WMS na stránkách středočeského kraje pomocí "
      "Google takto: WMS Středočeský kraj"));
  vysvetleni->setWordWrap(true);
  m1->addWidget(vysvetleni);
  m1->addWidget(new QLabel(tr("Doporučené WMS servery:")));
  eDoporuceneServery = new QListWidget;
  eDoporuceneServery->setObjectName(QStringLiteral("eDoporuceneServery"));
  // The context menu is made of the widget's own actions, so the menu and the buttons below share
  // the same QAction objects, and AktualizujAkce enables or disables both at once.
  eDoporuceneServery->setContextMenuPolicy(Qt::ActionsContextMenu);
  eDoporuceneServery->setIconSize(QSize(16, 16));
  // Lets eventFilter see Enter pressed in the list.
  eDoporuceneServery->installEventFilter(this);
  auto* oddelovac = new QAction(eDoporuceneServery);
  oddelovac->setSeparator(true);
  eDoporuceneServery->addActions(
      {aPouzitDoporucenyServer, oddelovac, aVlastniWmsPridat, aVlastniWmsUpravit, aVlastniWmsOdebrat});
  m1->addWidget(eDoporuceneServery, 3);
  auto* tlacitka1 = new QHBoxLayout;
  for (QAction* a : {aVlastniWmsPridat, aVlastniWmsUpravit, aVlastniWmsOdebrat, aPouzitDoporucenyServer})
    tlacitka1->addWidget(TlacitkoAkce(a, str1));
  m1->addLayout(tlacitka1);
  m1->addWidget(new QLabel(tr("Poznámky k doporučenému serveru:")));
  eDoporucenyServerInformace = new QPlainTextEdit;
  eDoporucenyServerInformace->setObjectName(QStringLiteral("eDoporucenyServerInformace"));
  eDoporucenyServerInformace->setReadOnly(true);
  m1->addWidget(eDoporucenyServerInformace, 1);
  auto* radekAdresy = new QHBoxLayout;
  auto* lAdresa = new QLabel(tr("&Adresa serveru:"));
  eWmsServer = PojmenovanyEdit(QStringLiteral("eWmsServer"));
  // Makes the & in the label work: Alt+A moves to the address box.
  lAdresa->setBuddy(eWmsServer);
  radekAdresy->addWidget(lAdresa);
  radekAdresy->addWidget(eWmsServer, 1);
  // Kept in a member because PouzitDoporucenyServer moves the focus to it.
  btnPripojit = TlacitkoAkce(aPripojit, str1);
  radekAdresy->addWidget(btnPripojit);
  m1->addLayout(radekAdresy);
  Pages->addTab(str1, tr("WMS server"));

  // Page 2: refinements.
  auto* str2 = new QWidget;
  auto* m2 = new QVBoxLayout(str2);
  auto* gCache = new QGroupBox(tr("Využití vyrovnávací paměti"));
  auto* mc = new QGridLayout(gCache);
  auto* lCache = new QLabel(tr(
      "Vyrovnávací paměť umožňuje mnohem rychlejší zobrazení podkladů, případně zobrazení již načtených podkladů i ve "
      "chvíli, kdy není k dispozici připojení k internetu. Zadejte, jak dlouho po prvním načtení podkladů smí podklady ve "
      "vyrovnávací paměti zůstat (u podkladů, které se často mění a rychle zastarávají, zadejte menší hodnoty)."));
  lCache->setWordWrap(true);
  mc->addWidget(lCache, 0, 0, 1, 2);
  ePlatnostOnline = PojmenovanyEdit(QStringLiteral("ePlatnostOnline"));
  ePlatnostOffline = PojmenovanyEdit(QStringLiteral("ePlatnostOffline"));
  mc->addWidget(new QLabel(tr("Platnost podkladů, pokud je připojení k internetu k dispozici [dní]:")), 1, 0);
  mc->addWidget(ePlatnostOnline, 1, 1);
  mc->addWidget(new QLabel(tr("Platnost podkladů bez připojení k internetu [dní]:")), 2, 0);
  mc->addWidget(ePlatnostOffline, 2, 1);
  mc->addWidget(TlacitkoAkce(aVyprazdnitCache, gCache), 3, 1);
  m2->addWidget(gCache);
  auto* gFormat = new QGroupBox(tr("Formát mapových podkladů"));
  auto* mf = new QVBoxLayout(gFormat);
  auto* lFormat = new QLabel(tr(
      "Formát JPEG se hodí zejména na ortofotomapy, staré vojenské mapy apod. PNG je výhodnější na průhledné mapy (katastr "
      "apod.). Je možné použít jeden neprůhledný podklad a přes něj zobrazit několik dalších, průhledných podkladů (ty pak "
      "musí být v PNG)."));
  lFormat->setWordWrap(true);
  mf->addWidget(lFormat);
  eFormatAutomaticky = new QRadioButton(tr("vybrat automaticky (průhledné vrstvy PNG, neprůhledné vrstvy JPEG)"));
  eFormatPng = new QRadioButton(tr("použít formát PNG (bezeztrátová komprese - vhodné na kresby; umí průhlednost)"));
  eFormatJpeg =
      new QRadioButton(tr("použít formát JPEG (ztrátová komprese - vhodné na fotografie; neumí průhlednost)"));
  eFormatAutomaticky->setObjectName(QStringLiteral("eFormatAutomaticky"));
  eFormatPng->setObjectName(QStringLiteral("eFormatPng"));
  eFormatJpeg->setObjectName(QStringLiteral("eFormatJpeg"));
  // The layout puts the three buttons under the same group box, and Qt makes radio buttons with a
  // common parent exclusive. aOkExecute relies on this: when neither PNG nor JPEG is checked, the
  // choice is automatic.
  for (QRadioButton* r : {eFormatAutomaticky, eFormatPng, eFormatJpeg}) mf->addWidget(r);
  m2->addWidget(gFormat);
  auto* gProporce = new QGroupBox(tr("Oprava proporcí"));
  auto* mp = new QVBoxLayout(gProporce);
  auto* lProporce = new QLabel(tr(
      "Některé servery v rozporu s WMS specifikací nedokáží poskytnout podklady v požadovaném rozměru. Jestliže se v obraze "
      "některé části opakují nad sebou, zapněte zde opravu proporcí (na úkor kvality se pokusíme obrázek roztáhnout do "
      "správné velikosti)."));
  lProporce->setWordWrap(true);
  mp->addWidget(lProporce);
  eOpravaProporcionality = PojmenovanyBox(QStringLiteral("eOpravaProporcionality"), tr("Opravit proporce podkladů"));
  mp->addWidget(eOpravaProporcionality);
  m2->addWidget(gProporce);
  auto* gJas = new QGroupBox(tr("Úprava jasu"));
  auto* mj = new QHBoxLayout(gJas);
  eJas = new QSlider(Qt::Horizontal);
  eJas->setObjectName(QStringLiteral("eJas"));
  // The slider works in whole steps from -100 to 100 with 0 in the middle. A brightness outside
  // this range would be clamped by the slider, and OK reads the value from the slider, not from
  // the box beside it.
  eJas->setRange(-100, 100);
  eJas->setSingleStep(10);
  eJas->setPageStep(20);
  eJas->setTickInterval(10);
  eJas->setTickPosition(QSlider::TicksBelow);
  eJasEdit = PojmenovanyEdit(QStringLiteral("eJasEdit"));
  mj->addWidget(new QLabel(tr("Ztmavit...")));
  mj->addWidget(eJas, 1);
  mj->addWidget(new QLabel(tr("Zesvětlit...")));
  mj->addWidget(new QLabel(tr("Jas:")));
  mj->addWidget(eJasEdit);
  m2->addWidget(gJas);
  auto* gKryti = new QGroupBox(tr("Krytí"));
  frKryti = new TfrKrytiFrame;
  frKryti->PripravPosuvnik(clBlack);
  (new QVBoxLayout(gKryti))->addWidget(frKryti);
  m2->addWidget(gKryti);
  // The tall pages scroll on their own, so that the first keeps the server's address with
  // "Připojit" in sight on a laptop's screen.
  Pages->addTab(PosuvnaStranka(str2), tr("Upřesnění"));

  // Page 3: what the server tells about itself.
  auto* str3 = new QWidget;
  auto* m3 = new QGridLayout(str3);
  // Makes one value label of the information page. It shows "-" until a connection fills it, and
  // its text can be selected with the mouse, so that an address can be copied from it.
  const auto hodnota = [&](const char* aJmeno) {
    auto* l = new QLabel(QStringLiteral("-"));
    l->setObjectName(QLatin1String(aJmeno));
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
  };
  eServerInfoAdresa = hodnota("eServerInfoAdresa");
  eWmsServerNazev = hodnota("eWmsServerNazev");
  eWmsServerUrl = hodnota("eWmsServerUrl");
  eVerzeWms = hodnota("eVerzeWms");
  ePodporaPng = hodnota("ePodporaPng");
  ePodporaJpeg = hodnota("ePodporaJpeg");
  // The four systems stand in the same order here, in popisyEpsg below and in systemy of
  // ZobrazPodporu. The three arrays are matched by index alone, so a change of order has to be
  // made in all of them.
  const char* jmenaEpsg[4] = {"ePodporaEpsg4326", "ePodporaEpsg32633", "ePodporaEpsg102067", "ePodporaEpsg5514"};
  for (int i = 0; i < 4; ++i) ePodporaEpsg[i] = hodnota(jmenaEpsg[i]);
  eWmsServerKontakt = new QPlainTextEdit;
  eWmsServerKontakt->setObjectName(QStringLiteral("eWmsServerKontakt"));
  eWmsServerKontakt->setReadOnly(true);
  eWmsServerKontakt->setMaximumHeight(80);
  // The next free row of the grid. The four server values take rows 0 to 3, PNG row 4, JPEG row 5,
  // the systems rows 6 to 9, the version with the copy button row 10, and the tree gets row 11.
  int r = 0;
  for (const auto& [text, prvek] :
       std::initializer_list<std::pair<QString, QWidget*>>{{tr("WMS server:"), eServerInfoAdresa},
                                                           {tr("Název:"), eWmsServerNazev},
                                                           {tr("URL:"), eWmsServerUrl},
                                                           {tr("Kontakt:"), eWmsServerKontakt}}) {
    m3->addWidget(new QLabel(text), r, 0);
    m3->addWidget(prvek, r++, 1, 1, 3);
  }
  m3->addWidget(new QLabel(tr("Formát dat:")), r, 0);
  m3->addWidget(new QLabel(QStringLiteral("PNG")), r, 1);  // NOI18N
  m3->addWidget(ePodporaPng, r, 2);
  // Here the row is raised before use, to step down from the PNG line, and the line below raises
  // it after use, which leaves r at the first system's row.
  m3->addWidget(new QLabel(QStringLiteral("JPEG")), ++r, 1);  // NOI18N
  m3->addWidget(ePodporaJpeg, r++, 2);
  const char* popisyEpsg[4] = {"EPSG:4326 (WGS-84)", "EPSG:32633 (UTM)", "EPSG:102067 (S-JTSK)", "EPSG:5514 (S-JTSK)"};
  m3->addWidget(new QLabel(tr("Souřadnicový systém:")), r, 0);
  for (int i = 0; i < 4; ++i) {
    m3->addWidget(new QLabel(QLatin1String(popisyEpsg[i])), r, 1);
    m3->addWidget(ePodporaEpsg[i], r++, 2);
  }
  m3->addWidget(eVerzeWms, r, 0);
  m3->addWidget(TlacitkoAkce(aKopirovatInformace, str3), r++, 3);
  eServerInfo = new QTreeWidget;
  eServerInfo->setObjectName(QStringLiteral("eServerInfo"));
  eServerInfo->setHeaderHidden(true);
  eServerInfo->setContextMenuPolicy(Qt::ActionsContextMenu);
  eServerInfo->addAction(aKopirovatInformace);
  m3->addWidget(eServerInfo, r, 0, 1, 4);
  // The spare height goes to the tree's row; without the stretch it would be spread over the rows
  // of labels as well.
  m3->setRowStretch(r, 1);
  m3->setColumnStretch(3, 1);
  Pages->addTab(PosuvnaStranka(str3), tr("Informace o serveru"));

  // Page 4: layers.
  auto* str4 = new QWidget;
  auto* m4 = new QVBoxLayout(str4);
  auto* lVrstvy = new QLabel(tr(
      "Podklady poskytované serverem jsou zpravidla rozděleny do vrstev. Vyberte, které vrstvy chcete zobrazit. Vrstvy "
      "mohou být uspořádané hierarchicky - zapnutím vrstvy se automaticky zapnou všechny vnořené vrstvy. Některé vrstvy "
      "mohou být určeny jen pro vytvoření kategorií a nejdou zapnout, pak je třeba zapínat vnořené vrstvy."));
  lVrstvy->setWordWrap(true);
  m4->addWidget(lVrstvy);
  auto* lista = new QHBoxLayout;
  lista->addWidget(new QLabel(tr("Najít:")));
  // These three actions stay local, since no other method enables or disables them. The buttons
  // and the context menu of the tree share them.
  QAction* aVse = VytvorAkci(this, "aVse", tr("Označit vše"));
  QAction* aNic = VytvorAkci(this, "aNic", tr("Zrušit označení"));
  QAction* aObratit = VytvorAkci(this, "aObratit", tr("Obrátit označení"));
  for (QAction* a : {aVse, aNic, aObratit}) lista->addWidget(TlacitkoAkce(a, str4));
  eHledanyNazevVrstvy = PojmenovanyEdit(QStringLiteral("eHledanyNazevVrstvy"), tr("Hledaný název vrstvy (F4)"));
  lista->addWidget(eHledanyNazevVrstvy, 1);
  lista->addWidget(TlacitkoAkce(aVrstvaNajitPredchozi, str4));
  lista->addWidget(TlacitkoAkce(aVrstvaNajitNasledujici, str4));
  m4->addLayout(lista);
  eVrstvy2 = new QTreeWidget;
  eVrstvy2->setObjectName(QStringLiteral("eVrstvy2"));
  eVrstvy2->setHeaderHidden(true);
  eVrstvy2->setContextMenuPolicy(Qt::ActionsContextMenu);
  eVrstvy2->addActions({aVse, aNic, aObratit});
  // The delegate is given the search text and also draws the grey addition that NaplnStromVrstev
  // stores under rhDoplnek. The tree is its parent and deletes it.
  eVrstvy2->setItemDelegate(new tPolozkaHledaniDelegate(HledanyNazevVrstvy, eVrstvy2));
  NastavF4Hledani(str4, eHledanyNazevVrstvy);
  // Together with eventFilter this lets a key pressed in the search box lead to the layer tree.
  eHledanyNazevVrstvy->installEventFilter(this);
  m4->addWidget(eVrstvy2, 1);
  Pages->addTab(str4, tr("Vrstvy"));
  NastavKontextyStranek(*Pages, {368, 369, 370, 371});
  // Tall enough for the first page at its width, with the explanation wrapped and the
  // address with "Připojit" below the lists.
  // As tall as its tallest page where the screen allows.
  resize(QSize(760, 670).expandedTo(sizeHint()));

  // Pripoj and UlozVlastniServery let exceptions out, and Qt doesn't support one that passes
  // through its signal handling. Handlers that can end that way are therefore connected through
  // SHlasenimChyb; a new one of this kind should be too.
  connect(aPripojit, &QAction::triggered, this, SHlasenimChyb([this] { Pripoj(); }));
  connect(aPouzitDoporucenyServer, &QAction::triggered, this, [this] { PouzitDoporucenyServer(); });
  connect(eDoporuceneServery, &QListWidget::itemDoubleClicked, this, [this] { PouzitDoporucenyServer(); });
  // This runs also when the list is cleared or its row is set by code, so both calls have to cope
  // with no row being selected.
  connect(eDoporuceneServery, &QListWidget::currentRowChanged, this, [this] {
    ZobrazPoznamku();
    AktualizujAkce();
  });
  connect(aVlastniWmsPridat, &QAction::triggered, this, SHlasenimChyb([this] { VlastniWmsPridat(); }));
  connect(aVlastniWmsUpravit, &QAction::triggered, this, SHlasenimChyb([this] { VlastniWmsUpravit(); }));
  connect(aVlastniWmsOdebrat, &QAction::triggered, this, SHlasenimChyb([this] { VlastniWmsOdebrat(); }));
  connect(aVyprazdnitCache, &QAction::triggered, this, [this] { VyprazdnitCache(); });
  connect(aKopirovatInformace, &QAction::triggered, this, [this] { KopirovatInformace(); });
  connect(aVrstvaNajitNasledujici, &QAction::triggered, this, [this] { NajdiVrstvu(true, false); });
  connect(aVrstvaNajitPredchozi, &QAction::triggered, this, [this] { NajdiVrstvu(false, false); });
  connect(aVse, &QAction::triggered, this, [this] { OznacVrstvy(0); });
  connect(aNic, &QAction::triggered, this, [this] { OznacVrstvy(1); });
  connect(aObratit, &QAction::triggered, this, [this] { OznacVrstvy(2); });
  connect(eWmsServer, &QLineEdit::textChanged, this, [this] { AktualizujAkce(); });
  // Each change of the text searches again from the first layer, so a word typed letter by letter
  // settles on the first layer holding all of it, not on one further down. An empty text leaves
  // the selection alone.
  connect(eHledanyNazevVrstvy, &QLineEdit::textChanged, this, [this](const QString& aText) {
    HledanyNazevVrstvy = OdstranDiakritiku(aText);
    if (!HledanyNazevVrstvy.isEmpty()) NajdiVrstvu(true, true);
    // The search repaints just what the selection touches, while the change of the text concerns
    // every visible row, so the whole view is drawn again.
    eVrstvy2->viewport()->update();
    AktualizujAkce();
  });
  // A tick made by the user goes straight into the layer of the working background. The signal
  // also comes for the texts, icons and ticks set by NaplnStromVrstev, which is why Programove is
  // tested. The pointer in the node is valid only as long as that working background lives.
  connect(eVrstvy2, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* aUzel, int) {
    auto* v = static_cast<tWmsVrstva*>(aUzel->data(0, Qt::UserRole).value<void*>());
    if (!Programove && v && v->SmiZapnout()) v->NastavZapnuto(aUzel->checkState(0) == Qt::Checked);
  });
  connect(eJas, &QSlider::valueChanged, this, [this] { NastavEditZPosuvniku(Programove, eJasEdit, eJas); });
  // textEdited comes just for the user's typing, not for setText, so the box and the slider don't
  // answer each other in circles from this side; in the other direction Programove is handed over
  // for it.
  connect(eJasEdit, &QLineEdit::textEdited, this, [this] { NastavPosuvnikZEditu(Programove, eJas, eJasEdit); });
  // Connected after the pages are in place: adding the first tab already emits currentChanged, and
  // ZmenaStranky would then run on a half-built form.
  connect(Pages, &QTabWidget::currentChanged, this, SHlasenimChyb([this] { ZmenaStranky(Pages->currentIndex()); }));

  // Has to come after all the controls are made, because it ends in AktualizujAkce, which touches
  // controls of every page that depends on a server.
  NaplnSeznamServeru();
  // A starting value for a new background; Nastav replaces it with the address of the background
  // being edited.
  eWmsServer->setText(DoporuceneWmsServery().front().Adresa);
}

// Defined here, where tWmsPodklad is a complete type, which the destruction of the unique_ptr to
// it requires.
ToPripojeneWmsForm::~ToPripojeneWmsForm() = default;

// Rebuilds the list and fPolozky together: the recommended servers first, then the user's own. Row
// r of the list must describe fPolozky[r], so each added row is paired with one pushed entry.
// Pointers into fPolozky got earlier from VybranaPolozka are invalid after this.
void ToPripojeneWmsForm::NaplnSeznamServeru() {
  // Read before the clearing, which resets the current row.
  const int vybrany = eDoporuceneServery->currentRow();
  eDoporuceneServery->clear();
  fPolozky.clear();
  for (const tDoporucenyWmsServer& s : DoporuceneWmsServery()) {
    eDoporuceneServery->addItem(
        new QListWidgetItem(IkonaWmsServeru(s.Ikona), s.Nazev + QStringLiteral("   (") + s.Adresa + u')'));
    // A null last member marks a built-in server; editing and removing are refused for it.
    fPolozky.push_back({s.Adresa, s.Poznamka, s.Format, nullptr});
  }
  for (const auto& s : WmsServeryInfo().Servery) {
    eDoporuceneServery->addItem(new QListWidgetItem(IkonaWmsServeru(IkonaVlastnihoServeru),
                                                    s->Nazev + QStringLiteral("   (") + s->Adresa + u')'));
    // The entry borrows the server, which the global list owns through a unique_ptr. Growth of
    // that vector doesn't move the server itself, so the pointer fails only once the server is
    // removed.
    fPolozky.push_back({s->Adresa, s->Poznamka, WmsAutomaticky, s.get()});
  }
  // The selection comes back by row number, not by server. With 31 rows, removing row 29 selects
  // the server that was in row 30, while removing row 30 leaves nothing selected, as the row no
  // longer exists.
  if (vybrany >= 0 && vybrany < eDoporuceneServery->count()) eDoporuceneServery->setCurrentRow(vybrany);
  ZobrazPoznamku();
  AktualizujAkce();
}

// Gives null when no row is selected. The upper bound also covers moments when the list and
// fPolozky differ in length during a rebuild. The pointer is for immediate use and must not be
// kept over NaplnSeznamServeru.
const ToPripojeneWmsForm::tPolozkaSeznamu* ToPripojeneWmsForm::VybranaPolozka() const {
  const int r = eDoporuceneServery->currentRow();
  return r >= 0 && r < static_cast<int>(fPolozky.size()) ? &fPolozky[static_cast<size_t>(r)] : nullptr;
}

void ToPripojeneWmsForm::ZobrazPoznamku() {
  const tPolozkaSeznamu* p = VybranaPolozka();
  eDoporucenyServerInformace->setPlainText(p ? p->Poznamka : QString());
}

// Copies the address and the suggested format into the controls but doesn't connect; that waits
// for the button or for a visit to a page that needs the server. Without a selection nothing
// changes.
void ToPripojeneWmsForm::PouzitDoporucenyServer() {
  const tPolozkaSeznamu* p = VybranaPolozka();
  if (!p) return;
  eWmsServer->setText(p->Adresa);
  eWmsServer->selectAll();
  (p->Format == WmsPng ? eFormatPng : p->Format == WmsJpeg ? eFormatJpeg : eFormatAutomaticky)->setChecked(true);
  // Before the focus is moved, because a disabled button refuses it.
  AktualizujAkce();
  btnPripojit->setFocus();
}

void ToPripojeneWmsForm::VlastniWmsPridat() {
  TWmsServerDetForm f(this);
  f.Nastav({}, {}, {});
  // The new server goes to the end, so the rows of the others stay and the restored selection
  // still fits.
  if (f.ShowModal() == mrOk)
    WmsServeryInfo().Servery.push_back(std::make_unique<tWmsServerInfo>(tWmsServerInfo{f.fvyb_Nazev, f.fvyb_Adresa, f.fvyb_Poznamka}));
  UlozVlastniServery();
}

// Has to follow every change of the own servers, since it both stores them and renews the entries
// that point at them.
void ToPripojeneWmsForm::UlozVlastniServery() {
  // The entries point at the servers of the list: they are made anew also when saving
  // fails, so none is left pointing at a server already removed.
  try {
    WmsServeryInfo().UlozDoSouboru();
  } catch (...) {
    // A failed save doesn't undo the change: the list shows the servers as they now are in memory,
    // and the error goes on to the caller.
    NaplnSeznamServeru();
    throw;
  }
  NaplnSeznamServeru();
}

void ToPripojeneWmsForm::VlastniWmsUpravit() {
  const tPolozkaSeznamu* p = VybranaPolozka();
  if (!p || !p->Vlastni) return;
  tWmsServerInfo* s = p->Vlastni;
  TWmsServerDetForm f(this);
  f.Nastav(s->Nazev, s->Adresa, s->Poznamka);
  // The server is overwritten in place rather than replaced by a new object, so the pointers held
  // by the entries stay valid.
  if (f.ShowModal() == mrOk) *s = {f.fvyb_Nazev, f.fvyb_Adresa, f.fvyb_Poznamka};
  UlozVlastniServery();
}

void ToPripojeneWmsForm::VlastniWmsOdebrat() {
  const tPolozkaSeznamu* p = VybranaPolozka();
  if (!p || !p->Vlastni) return;
  auto& servery = WmsServeryInfo().Servery;
  // Found by identity, not by name or address, so of two servers with equal data the selected one
  // is removed.
  const auto it = std::find_if(servery.begin(), servery.end(), [&](const auto& s) { return s.get() == p->Vlastni; });
  if (it == servery.end()) return;
  if (OtazkaAnoNe(Format(tr("Opravdu chcete WMS server \"%0:s\" (%1:s) odebrat ze seznamu?"),
                         {(*it)->Nazev, (*it)->Adresa})) != 1)
    return;
  // Destroys the server, which leaves p->Vlastni dangling until the rebuild on the next line.
  // Nothing may read the entry in between, and the iterator is used up as well.
  servery.erase(it);
  UlozVlastniServery();
}

// Works with the address typed in the box, which need not be the server selected in the list.
// Nothing happens without an address or without a program cache, and the user has to agree first.
void ToPripojeneWmsForm::VyprazdnitCache() {
  const QString adresa = eWmsServer->text().trimmed();
  tHttpCache* cache = HttpCacheProgramu();
  if (adresa.isEmpty() || !cache) return;
  if (OtazkaAnoNe(Format(tr("Opravdu chcete vyprázdnit vyrovnávací paměť pro server %s? (Podklady se pak v "
                            "případě potřeby ze serveru načtou znovu, v aktuální verzi.)"),
                         {adresa})) != 1)
    return;
  const int pocet = cache->OdstranCacheServeru(adresa);
  ZobrazInformaci(Format(tr("Vyprázdnění vyrovnávací paměti dokončeno. Počet odstraněných položek: %d."), {pocet}));
}

// The background stays the caller's and must live until the dialog is finished, because OK writes
// into it. It must not be null. The names of its enabled layers are remembered here for an OK
// given without any connection.
void ToPripojeneWmsForm::Nastav(tWmsPodklad* aWmsPodklad) {
  WmsPodklad = aWmsPodklad;
  WmsPodkladPuvodniVrstvy = aWmsPodklad->ZapnuteVrstvy();
  NactiZPodkladu();
  AktualizujAkce();
}

void ToPripojeneWmsForm::NactiZPodkladu() {
  // Keeps the handlers of the slider and its box from reacting to the values set here; the box is
  // therefore filled separately below.
  Programove = true;
  eWmsServer->setText(WmsPodklad->Server());
  ZobrazDesetinneCislo(ePlatnostOnline, WmsPodklad->PlatnostCacheOnline);
  ZobrazDesetinneCislo(ePlatnostOffline, WmsPodklad->PlatnostCacheOffline);
  (WmsPodklad->FormatDat == WmsPng    ? eFormatPng
   : WmsPodklad->FormatDat == WmsJpeg ? eFormatJpeg
                                      : eFormatAutomaticky)
      ->setChecked(true);
  eOpravaProporcionality->setChecked(WmsPodklad->OpravaProporcionality);
  eJas->setValue(WmsPodklad->Jas);
  eJasEdit->setText(QString::number(WmsPodklad->Jas));
  // Opacity is kept as a fraction and shown in percent: 0.35 becomes 35. It is rounded, not cut,
  // because a fraction such as 0.29 has no exact binary form and its product can end just below
  // 29.
  frKryti->NastavHodnota(static_cast<int32_t>(std::nearbyint(WmsPodklad->Kryti() * 100)));
  Programove = false;
}

// Moves the controls into the caller's background and closes the dialog with mrOk.
void ToPripojeneWmsForm::aOkExecute() {
  // Both numbers are read before the first write, so should the reading of one fail with an
  // exception, the background is still untouched.
  const double online = DesetinneCisloZEditu(ePlatnostOnline);
  const double offline = DesetinneCisloZEditu(ePlatnostOffline);
  WmsPodklad->SetServer(eWmsServer->text());
  WmsPodklad->PlatnostCacheOnline = online;
  WmsPodklad->PlatnostCacheOffline = offline;
  // The ticks count only when the working background is ready. Otherwise the layers found by
  // Nastav are kept, so a user who opens the dialog just to change the brightness, with no visit
  // to the layers, doesn't lose the choice of layers.
  WmsPodklad->SetZapnuteVrstvy(PracovniPodklad->Pripraven() ? PracovniPodklad->Vrstvy().DejNazvyZapnutychVrstev()
                                                              : WmsPodkladPuvodniVrstvy);
  WmsPodklad->FormatDat = eFormatPng->isChecked() ? WmsPng : eFormatJpeg->isChecked() ? WmsJpeg : WmsAutomaticky;
  WmsPodklad->OpravaProporcionality = eOpravaProporcionality->isChecked();
  WmsPodklad->Jas = eJas->value();
  // The reverse of NactiZPodkladu: 35 percent becomes 0.35.
  WmsPodklad->NastavKryti(static_cast<float>(frKryti->Hodnota()) / 100.0f);
  NastavModalResult(mrOk);
}

// Guards the pages and connects on demand. Without an address the user is sent back to page 0;
// that call emits currentChanged again, so this method runs a second time with 0 and records the
// page there.
void ToPripojeneWmsForm::ZmenaStranky(int aStranka) {
  if (aStranka != 0 && eWmsServer->text().trimmed().isEmpty()) {
    Pages->setCurrentIndex(0);
    return;
  }
  fStranka = aStranka;
  // Only the information and the layers need the server. The address is compared with that of the
  // working background, so going from one of these pages to the other doesn't ask the server twice
  // and the ticks made so far survive. A changed address connects anew.
  if ((aStranka == 2 || aStranka == 3) && PracovniPodklad->Server() != eWmsServer->text().trimmed()) Pripoj();
}

// Asks the server for its description and fills pages 2 and 3 from the answer. The ticks start
// from the layers stored in the edited background, so connecting again drops those made since the
// last connection.
void ToPripojeneWmsForm::Pripoj() {
  eServerInfo->clear();
  // Before the working background is replaced: the nodes hold bare pointers to its layers, and a
  // later click or search would otherwise reach freed memory.
  eVrstvy2->clear();
  const QString adresa = eWmsServer->text().trimmed();
  // Shows the wait cursor when it is made and puts the former one back at any way out, be it an
  // early return, an exception or the normal end. The actions are refreshed there too, as each of
  // these ways can leave the trees empty or filled.
  struct tKonec {
    ToPripojeneWmsForm& f;
    TKurzor Kurzor = ZobrazPresypaciHodiny();
    ~tKonec() {
      NastavKurzorObrazovky(Kurzor);
      f.AktualizujAkce();
    }
  } konec{*this};
  if (adresa.isEmpty()) return;
  // A fresh object for each connection, so nothing learned from the former server mixes with the
  // new answer.
  PracovniPodklad = std::make_unique<tWmsPodklad>();
  PracovniPodklad->SetServer(adresa);
  std::unique_ptr<pugi::xml_document> dokument;
  try {
    dokument = PracovniPodklad->InicializujSOknem();
  } catch (const EAbort&) {
    // Stopped by the user: the next visit to the layers asks the server again.
    PracovniPodklad = std::make_unique<tWmsPodklad>();
    throw;
  }
  if (!PracovniPodklad->Inicializovan()) return;
  eServerInfoAdresa->setText(adresa);
  // The node is just a handle into the document, so dokument has to live until the tree and the
  // contact are filled. Without a document the node is empty and the information tree stays empty.
  const pugi::xml_node koren = dokument ? dokument->document_element() : pugi::xml_node();
  if (koren) PridejUzelInformaci(nullptr, koren, 0);
  ZobrazKontakt(koren);
  ZobrazPodporu();
  eWmsServerNazev->setText(PracovniPodklad->Nazev());
  eWmsServerUrl->setText(PracovniPodklad->Url());
  // Has to come before NaplnStromVrstev, which reads the ticks from the layers. The second value
  // is for a dialog used without Nastav.
  PracovniPodklad->SetZapnuteVrstvy(WmsPodklad ? WmsPodklad->ZapnuteVrstvy() : QStringLiteral("*"));
  NaplnStromVrstev();
  eVrstvy2->expandAll();
  eServerInfo->expandAll();
  eServerInfo->scrollToTop();
}

// Adds one XML element with everything nested in it to the information tree. An element without
// child elements reads name=text, others just the name, and attributes follow in brackets: Layer
// with queryable 1 and children gives Layer (queryable="1"). The root has depth 0.
void ToPripojeneWmsForm::PridejUzelInformaci(QTreeWidgetItem* aRodic, const pugi::xml_node& aUzel, int aHloubka) {
  // The layer tree's own depth limit bounds what a server may nest.
  if (aHloubka > 200) return;
  QString text = QString::fromUtf8(aUzel.name());
  // Decides both the text and the recursion. Only child elements count here; text and comments
  // inside an element don't make it a branch.
  bool jenText = true;
  for (const pugi::xml_node& d : aUzel.children())
    if (d.type() == pugi::node_element) jenText = false;
  if (jenText) text += u'=' + QString::fromUtf8(aUzel.text().get());
  QStringList atributy;
  for (const pugi::xml_attribute& a : aUzel.attributes())
    atributy << QString::fromUtf8(a.name()) + QStringLiteral("=\"") + QString::fromUtf8(a.value()) + u'"';
  if (!atributy.isEmpty()) text += QStringLiteral(" (") + atributy.join(u' ') + u')';
  auto* uzel = aRodic ? new QTreeWidgetItem(aRodic, {text}) : new QTreeWidgetItem(eServerInfo, {text});
  if (jenText) return;
  for (const pugi::xml_node& d : aUzel.children())
    if (d.type() == pugi::node_element) PridejUzelInformaci(uzel, d, aHloubka + 1);
}

// Lists the address, city, postal code, country and e-mail, each on its own line, in this order.
// Values that come back empty are left out, so no blank lines appear.
void ToPripojeneWmsForm::ZobrazKontakt(const pugi::xml_node& aKoren) {
  QStringList radky;
  for (const char* cesta : {"Service\\ContactInformation\\ContactAddress\\Address",
                            "Service\\ContactInformation\\ContactAddress\\City",
                            "Service\\ContactInformation\\ContactAddress\\PostCode",
                            "Service\\ContactInformation\\ContactAddress\\Country",
                            "Service\\ContactInformation\\ContactElectronicMailAddress"}) {
    const QString t = HodnotaUzluXml(aKoren, cesta);
    if (!t.isEmpty()) radky << t;
  }
  eWmsServerKontakt->setPlainText(radky.join(u'\n'));
}

// Shows the formats, the WMS version and the coordinate systems of the working background. The
// systems are judged by a single layer, so the page gives a picture of the server as a whole;
// whether a particular layer is usable is shown by its icon in the layer tree.
void ToPripojeneWmsForm::ZobrazPodporu() {
  UkazPodporu(ePodporaPng, Ano(PracovniPodklad->PodporaPng()));
  UkazPodporu(ePodporaJpeg, Ano(PracovniPodklad->PodporaJpeg()));
  eVerzeWms->setText(QStringLiteral("WMS ") + PracovniPodklad->Version().AsString());  // NOI18N
  // The first layer, depth first, that lists systems of its own decides.
  const tWmsVrstva* prvni = nullptr;
  // Held in a std::function so that the lambda can call itself by name. Once a layer is found, the
  // test of prvni ends the loops on all levels. A layer that lists its own systems isn't searched
  // further.
  std::function<void(const tWmsVrstvy&)> hledej = [&](const tWmsVrstvy& aVrstvy) {
    for (Integer i = 0; i < aVrstvy.Count() && !prvni; ++i) {
      const tWmsVrstva* v = aVrstvy.Items(i);
      if (v->VyplnenoSrs())
        prvni = v;
      else if (v->PodrizeneVrstvy())
        hledej(*v->PodrizeneVrstvy());
    }
  };
  hledej(PracovniPodklad->Vrstvy());
  // In the order of ePodporaEpsg. If no layer lists any systems, all four get the picture "Nevim"
  // instead of a yes or no.
  const tWmsEpsg systemy[4] = {Epsg4326, Epsg32633, Epsg102067, Epsg5514};
  for (int i = 0; i < 4; ++i)
    UkazPodporu(ePodporaEpsg[i], prvni ? Ano(prvni->Podpora(systemy[i])) : QStringLiteral("Nevim"));  // NOI18N
}

// Builds the tree from the layers of the working background, parents before children. It expects
// an emptied tree, as Pripoj leaves it, since new nodes are added to those present.
void ToPripojeneWmsForm::NaplnStromVrstev() {
  // Filling a node raises itemChanged several times; the flag keeps these from being written back
  // into the layers.
  Programove = true;
  std::function<void(QTreeWidgetItem*, tWmsVrstvy&)> napln = [&](QTreeWidgetItem* aRodic, tWmsVrstvy& aVrstvy) {
    for (Integer i = 0; i < aVrstvy.Count(); ++i) {
      tWmsVrstva* v = aVrstvy.Items(i);
      QString text = v->Title();
      if (!v->Popis().isEmpty()) text += QStringLiteral("; ") + v->Popis();
      auto* uzel = aRodic ? new QTreeWidgetItem(aRodic, {text}) : new QTreeWidgetItem(eVrstvy2, {text});
      // Stored as void* and cast back to tWmsVrstva* by the handler of itemChanged and by
      // OznacVrstvy. The type has to be exactly the same on both sides, as nothing checks it.
      uzel->setData(0, Qt::UserRole, QVariant::fromValue(static_cast<void*>(v)));
      uzel->setToolTip(0, v->Popis());
      uzel->setCheckState(0, v->Zapnuto() ? Qt::Checked : Qt::Unchecked);
      if (v->SmiZapnout()) {
        // The name is shown beside the title but is not searched.
        uzel->setData(0, rhDoplnek, QStringLiteral(" (") + v->Name() + u')');
        uzel->setData(0, rhBarvaDoplnku, QColor(0xC0, 0xC0, 0xC0));
        uzel->setIcon(0, IkonaWms(VrstvuLzeZobrazit(*v) ? QStringLiteral("Pouzitelna") : QStringLiteral("Nepouzitelna")));
      } else {
        // Such a layer only groups others. The user can't tick it, and the handler and OznacVrstvy
        // skip it by the same test of SmiZapnout.
        uzel->setFlags(uzel->flags() & ~Qt::ItemIsUserCheckable);
        uzel->setForeground(0, Qt::gray);
        uzel->setIcon(0, IkonaWms(QStringLiteral("Kategorie")));
      }
      if (v->PodrizeneVrstvy()) napln(uzel, *v->PodrizeneVrstvy());
    }
  };
  napln(nullptr, PracovniPodklad->Vrstvy());
  Programove = false;
}

// Gives the nodes in the order the tree shows them, a parent followed by its children, collapsed
// branches included. NajdiVrstvu needs this order for its next and previous.
std::vector<QTreeWidgetItem*> ToPripojeneWmsForm::UzlyVrstev() const {
  std::vector<QTreeWidgetItem*> uzly;
  for (QTreeWidgetItemIterator it(eVrstvy2); *it; ++it) uzly.push_back(*it);
  return uzly;
}

// aJak 0 ticks all layers, 1 none, 2 turns each tick round: of 10 layers with 3 ticked, 7 end up
// ticked. Layers that can't be switched on are passed over.
void ToPripojeneWmsForm::OznacVrstvy(int aJak) {
  for (QTreeWidgetItem* u : UzlyVrstev()) {
    auto* v = static_cast<tWmsVrstva*>(u->data(0, Qt::UserRole).value<void*>());
    if (!v || !v->SmiZapnout()) continue;
    const bool zapnout = aJak == 0 || (aJak == 2 && u->checkState(0) != Qt::Checked);
    u->setCheckState(0, zapnout ? Qt::Checked : Qt::Unchecked);
    // Written to the layer directly as well, because itemChanged doesn't come for a box whose
    // state stays the same.
    v->NastavZapnuto(zapnout);
  }
}

// Selects the next or previous layer whose text holds the searched one. There is no wrapping
// round: at the end of the tree, or without a match, the selection stays where it was.
void ToPripojeneWmsForm::NajdiVrstvu(bool aDolu, bool aOdZacatku) {
  if (HledanyNazevVrstvy.isEmpty()) return;
  const std::vector<QTreeWidgetItem*> uzly = UzlyVrstev();
  const int n = static_cast<int>(uzly.size());
  int vybrany = -1;
  for (int i = 0; i < n && vybrany < 0; ++i)
    if (uzly[static_cast<size_t>(i)]->isSelected()) vybrany = i;
  // With 10 nodes and node 4 selected, the search down starts at 5 and up at 3, so the current
  // match isn't found again. With none selected it starts at 0 or at 9. Up from node 0 gives -1
  // and the loop doesn't run.
  int i = aOdZacatku ? 0 : aDolu ? vybrany + 1 : (vybrany < 0 ? n - 1 : vybrany - 1);
  for (; i >= 0 && i < n; i += aDolu ? 1 : -1) {
    QTreeWidgetItem* u = uzly[static_cast<size_t>(i)];
    if (NajdiHledany(u->text(0), HledanyNazevVrstvy).Nalezen()) {
      eVrstvy2->clearSelection();
      eVrstvy2->setCurrentItem(u);
      // The next search takes its start from the selected node, so the found one has to end up
      // selected and the former one not.
      u->setSelected(true);
      eVrstvy2->scrollToItem(u);
      return;
    }
  }
}

// Copies the information tree to the clipboard as text, two spaces of indent for each level, so a
// node on level 2 gets four. Pripoj puts the document's root in as the one top node, hence taking
// the first is enough.
void ToPripojeneWmsForm::KopirovatInformace() {
  if (eServerInfo->topLevelItemCount() == 0) return;
  QString text;
  std::function<void(QTreeWidgetItem*, int)> pridej = [&](QTreeWidgetItem* u, int aHloubka) {
    text += QString(aHloubka * 2, u' ') + u->text(0) + QStringLiteral("\r\n");
    for (int i = 0; i < u->childCount(); ++i) pridej(u->child(i), aHloubka + 1);
  };
  pridej(eServerInfo->topLevelItem(0), 0);
  QApplication::clipboard()->setText(text);
}

// The one place that decides what is enabled, worked out from the present state of the controls.
// It can be called at any time after the form is built, and has to be called after a change of the
// address, the selected server, the search text or the trees.
void ToPripojeneWmsForm::AktualizujAkce() {
  const bool adresa = !eWmsServer->text().trimmed().isEmpty();
  eVrstvy2->setEnabled(PracovniPodklad && PracovniPodklad->Vrstvy().Count() > 0);
  aPripojit->setEnabled(adresa);
  btnOk->setEnabled(adresa);
  // Starts at 1, so the page with the address stays reachable when the address is empty and the
  // user can fill it in.
  for (int i = 1; i < Pages->count(); ++i) Pages->setTabEnabled(i, adresa);
  const tPolozkaSeznamu* p = VybranaPolozka();
  aVlastniWmsOdebrat->setEnabled(p && p->Vlastni);
  aVlastniWmsUpravit->setEnabled(p && p->Vlastni);
  aPouzitDoporucenyServer->setEnabled(p != nullptr);
  aVyprazdnitCache->setEnabled(adresa && HttpCacheProgramu());
  aKopirovatInformace->setEnabled(eServerInfo->topLevelItemCount() > 0);
  aVrstvaNajitPredchozi->setEnabled(!HledanyNazevVrstvy.isEmpty());
  aVrstvaNajitNasledujici->setEnabled(!HledanyNazevVrstvy.isEmpty());
}

// Serves the two widgets that the constructor gave this filter: the search box and the server
// list.
bool ToPripojeneWmsForm::eventFilter(QObject* aObjekt, QEvent* aUdalost) {
  if (EnterZHledaniDoSeznamu(aObjekt, aUdalost, eHledanyNazevVrstvy, eVrstvy2)) return true;
  if (aObjekt == eDoporuceneServery && aUdalost->type() == QEvent::KeyPress) {
    const int k = static_cast<QKeyEvent*>(aUdalost)->key();
    // Enter in the list does the same as a double click. The key is swallowed so that the form
    // doesn't act on it as well; with no server selected it goes on as usual.
    if ((k == Qt::Key_Return || k == Qt::Key_Enter) && VybranaPolozka()) {
      PouzitDoporucenyServer();
      return true;
    }
  }
  return TVzorBezPaneluOkForm::eventFilter(aObjekt, aUdalost);
}
