/*
 * Builds and runs the property dialog of plants: ten tabs of fields and frames, filled from the
 * chosen elements and written back on OK. Nastav fills through NastavSpolecne, which leaves a
 * field blank or unset where the compared values differ. OKClick goes the other way:
 * PrectiSpolecne reads the whole form into a scratch object, PotvrdMulcovani may ask a question,
 * and ZapisVsem then runs ZapisSpolecne on each element. Nastavuji marks the time when the form
 * fills itself, and RostlinaPracovni holds the taxon being edited, with a negative Rost meaning
 * that none is chosen.
 */
#include "editors/oRostlina.h"

#include "core/CislaZEditu.h"
#include "core/Format.h"
#include "core/Zpravy.h"
#include "editors/KombinacePrvku.h"
#include "editors/frCena.h"
#include "editors/frCislovaniUPrvku.h"
#include "editors/frGps.h"
#include "editors/frJednotliveRostliny.h"
#include "editors/frKoty.h"
#include "editors/frKreslitVe3dVyber.h"
#include "editors/frMulcovani.h"
#include "editors/frSrafovani.h"
#include "elements/Rostlina.h"
#include "elements/RostlinaObj.h"
#include "elements/SrafovaniVPudorysu.h"
#include "inventory/KatalogyInventarizace.h"
#include "inventory/frKodInventarizace.h"
#include "inventory/frFotografieKPrvku.h"
#include "inventory/frZasahy.h"
#include "plantlook/frZnackaRostliny.h"
#include "platform/KontextNapovedy.h"
#include "project/Projekt.h"
#include "project/Prvky.h"
#include "widgets/OvladaciPrvky.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The combo box comes back without a parent; the layout it is put into gives it its owner. The
// items keep the order of aPolozky, so an item's index is its position in that list.
QComboBox* Seznam(const QString& aJmeno, const QStringList& aPolozky) {
  auto* c = new QComboBox;
  c->setObjectName(aJmeno);
  c->addItems(aPolozky);
  return c;
}

}  // namespace

// The working object must exist before the pages are built, and it lives as long as the form.
TRostlinaForm::TRostlinaForm(QWidget* aParent)
    : TVecForm(tr("Rostlina"), aParent), RostlinaPracovni(std::make_unique<tRostlinaObj>()) {
  dr = PrazdnaDrevina();
  // A negative Rost stands for no taxon; AkceNovehoPrvku tests for it to see whether the user has
  // chosen one.
  RostlinaPracovni->Rost = -1;
  Vytvor();
}

// Defaulted here and not in the class body because std::unique_ptr can delete a tRostlinaObj only
// where that type is complete, as it is with elements/RostlinaObj.h included.
TRostlinaForm::~TRostlinaForm() = default;

// Meant to run once, from the constructor. The Strana... methods create the page widgets and store
// them in members, so a member may be used here only after the method that makes it has been
// called. The pages come without a parent and QTabWidget takes them over in addTab.
void TRostlinaForm::Vytvor() {
  Pages = new QTabWidget;
  Pages->setObjectName(QStringLiteral("Pages"));
  Pages->addTab(StranaObecne(), tr("Obecné údaje"));
  Pages->addTab(StranaUpresneni(), tr("Upřesnění"));
  Pages->addTab(StranaCislovani(), tr("Číslování"));
  frCena = new TfrCenaFrame;
  frCena->Priprav();
  Pages->addTab(frCena, tr("Cena"));
  // The item found follows the taxon and height edited on the other pages.
  connect(Pages, &QTabWidget::currentChanged, this, [this] { frCena->VyhledejVCeniku(); });
  frMulc = new TfrMulcovaniFrame;
  Pages->addTab(frMulc, tr("Mulčování"));
  auto* srafovani = new QWidget;
  frSrafovani = new TfrSrafovaniFrame;
  aSrafovaniPodleBarvyKvetu = new QPushButton(tr("Šrafování podle barvy květů..."));
  aSrafovaniPodleBarvyKvetu->setObjectName(QStringLiteral("aSrafovaniPodleBarvyKvetu"));
  aSrafovaniPodleBarvyKvetu->setToolTip(tr("Šrafování podle barvy květů"));
  // In a QDialog a push button is auto-default, so without this Enter in a field could press it
  // instead of the OK button. The other push buttons of the form are set the same way.
  aSrafovaniPodleBarvyKvetu->setAutoDefault(false);
  connect(aSrafovaniPodleBarvyKvetu, &QPushButton::clicked, this, [this] { aSrafovaniPodleBarvyKvetuExecute(); });
  auto* ls = new QVBoxLayout(srafovani);
  ls->addWidget(frSrafovani);
  ls->addWidget(aSrafovaniPodleBarvyKvetu, 0, Qt::AlignLeft);
  ls->addStretch(1);
  Pages->addTab(srafovani, tr("Šrafování"));
  Pages->addTab(StranaInventarizace1(), tr("Inventarizace I."));
  Pages->addTab(StranaInventarizace2(), tr("Inventarizace II."));
  Pages->addTab(StranaOsetreni(), tr("Ošetření"));
  frFotografieKPrvku = new TfrFotografieKPrvkuFrame;
  pgFotografieKPrvku = frFotografieKPrvku;
  Pages->addTab(pgFotografieKPrvku, tr("Fotografie"));
  NastavKontextNapovedy(*this, 343);
  // Ten ids for the ten tabs added above. A tab that is added, removed or moved needs the same
  // change in this list.
  NastavKontextyStranek(*Pages, {152, 151, 344, 150, 345, 346, 347, 348, 349, 350});
  auto* l = new QVBoxLayout(pHlavni);
  l->setContentsMargins(0, 0, 0, 0);
  l->addWidget(Pages);
  // The frame is created in StranaCislovani, so this cannot come before that page is built.
  frKotaUpresneni->Init();
}

QWidget* TRostlinaForm::StranaObecne() {
  auto* s = new QWidget;
  eLat = new QLabel;
  eLat->setObjectName(QStringLiteral("eLat"));
  QFont f = eLat->font();
  f.setBold(true);
  f.setItalic(true);
  eLat->setFont(f);
  eCes = new QLabel;
  eCes->setObjectName(QStringLiteral("eCes"));
  auto* taxon = new QPushButton(tr("Změnit ta&xon"));
  taxon->setObjectName(QStringLiteral("aTaxon"));
  taxon->setToolTip(tr("Změnit taxon"));
  taxon->setAutoDefault(false);
  ePlanovana = PojmenovanyBox(QStringLiteral("ePlanovana"), tr("&Nová výsadba"),
                              tr("Zapněte, pokud se jedná o nově plánovanou rostlinu; u stávajících rostlin vypněte"));
  eKontrolovat = PojmenovanyBox(QStringLiteral("eKontrolovat"), tr("Kontrolov&at"),
                                tr("Kontrolovat, zda rostlina neporušuje ochranné pásmo sítí technického vybavení"));
  eZahrnDoLeg = PojmenovanyBox(QStringLiteral("eZahrnDoLeg"), tr("Zahrnout do &seznamů rostlin"),
                               tr("Vypněte, pokud se rostlina nemá objevit v seznamu rostlin ani v inventarizaci "
                                  "(např. proto, že se nachází na sousedním pozemku apod.)"));
  // One widget around age, height, width and growth coefficient, so that the whole group can be
  // shown, hidden or disabled with a single call.
  eRozmery = new QWidget;
  eRozmery->setObjectName(QStringLiteral("eRozmery"));
  eVek = PojmenovanyEdit(QStringLiteral("eVek"));
  eVyska = PojmenovanyEdit(QStringLiteral("eVyska"));
  eSirka = PojmenovanyEdit(QStringLiteral("eSirka"));
  eSvazat = PojmenovanyBox(QStringLiteral("eSvazat"), tr("&Svázat hodnoty růstovou křivkou"),
                           tr("Svázat hodnoty růstovou křivkou"));
  eSvazat->setChecked(true);
  eKoef = PojmenovanyEdit(QStringLiteral("eKoef"),
                          tr("Zadejte koeficient menší než 100, pokud má rostlina růst pomaleji a dosáhnout menší "
                             "velikosti, nebo větší než 100, má-li růst rychleji"));
  auto* rozmery = new QFormLayout(eRozmery);
  rozmery->addRow(tr("Vě&k:"), eVek);
  rozmery->addRow(tr("&Výška:"), eVyska);
  rozmery->addRow(tr("&Šířka:"), eSirka);
  rozmery->addRow(eSvazat);
  rozmery->addRow(tr("Ko&eficient růstu (%):"), eKoef);
  frKreslit = new TfrKreslitVe3dVyberFrame;
  // Left without rows here; it only reserves the place between the dimensions and the outline box,
  // where rows can be added later.
  lVysadba = new QFormLayout;
  eJednoduchyObrys = PojmenovanyBox(QStringLiteral("eJednoduchyObrys"), tr("Jednoduchý obrys (v půdoryse)"));
  // An explicit hide lasts when the widget is later put into the page's layout and the page is
  // shown; otherwise a child appears together with its parent. While hidden, it takes no room in
  // the layout.
  eJednoduchyObrys->setVisible(false);
  pRozmisteni = new QWidget;
  frJednotliveRostliny = new TfrJednotliveRostlinyFrame;
  auto* rozmisteni = new QHBoxLayout(pRozmisteni);
  rozmisteni->setContentsMargins(0, 0, 0, 0);
  rozmisteni->addWidget(new QLabel(tr("Rozmístění:")));
  rozmisteni->addWidget(frJednotliveRostliny, 1);
  pRozmisteni->setVisible(false);

  auto* l = new QVBoxLayout(s);
  auto* nazvy = new QHBoxLayout;
  auto* jmena = new QVBoxLayout;
  jmena->addWidget(eLat);
  jmena->addWidget(eCes);
  nazvy->addLayout(jmena, 1);
  nazvy->addWidget(taxon, 0, Qt::AlignTop);
  l->addLayout(nazvy);
  l->addWidget(ePlanovana);
  l->addWidget(eKontrolovat);
  l->addWidget(eZahrnDoLeg);
  l->addWidget(eRozmery);
  l->addLayout(lVysadba);
  l->addWidget(eJednoduchyObrys);
  l->addWidget(pRozmisteni);
  auto* kreslit = new QHBoxLayout;
  kreslit->addWidget(new QLabel(tr("Ve 3D:")));
  kreslit->addWidget(frKreslit, 1);
  l->addLayout(kreslit);
  l->addStretch(1);

  connect(taxon, &QPushButton::clicked, this, [this] { aTaxonExecute(); });
  // textChanged is also emitted when code calls setText, not only when the user types. The
  // handlers therefore run for values written by the form itself, and Nastavuji is what tells
  // filling from typing.
  connect(eVek, &QLineEdit::textChanged, this, [this] { eVekChange(); });
  connect(eVyska, &QLineEdit::textChanged, this, [this] { eVyskaChange(); });
  // The coefficient has no handler of its own: a change of it is treated as a change of height.
  connect(eKoef, &QLineEdit::textChanged, this, [this] { eVyskaChange(); });
  connect(eSirka, &QLineEdit::textChanged, this, [this] { eSirkaChange(); });
  // clicked comes only from the user, while toggled would also come from setChecked. Setting the
  // box from code thus starts no recalculation; ticking it by hand starts one from the age, and
  // unticking it leaves the values as they are.
  connect(eSvazat, &QCheckBox::clicked, this, [this] {
    if (eSvazat->isChecked()) eVekChange();
  });
  return s;
}

QWidget* TRostlinaForm::StranaUpresneni() {
  auto* s = new QWidget;
  eKacet = PojmenovanyEdit(QStringLiteral("eKacet"));
  eMaxVyska = PojmenovanyEdit(QStringLiteral("eMaxVyska"),
                              tr("Použijte k omezení růstu dřeviny; vhodné u živých plotů, popínavých dřevin (jinak "
                                 "přerostou oporu...) apod."));
  eStdVyska = new QLabel(QStringLiteral("-"));
  eStdVyska->setObjectName(QStringLiteral("eStdVyska"));
  eNadTerenem = PojmenovanyEdit(QStringLiteral("eNadTerenem"),
                                tr("Zadejte, jak vysoko nad terénem má být rostlina zobrazena (výjimečné použití - "
                                   "rostlina na balkóně apod.)"));
  eVlastniTvar = PojmenovanyBox(QStringLiteral("eVlastniTvar"), tr("Vlastní tvar koruny"),
                                tr("Zadat pro tuto rostlinu vlastní tvar koruny (jinak se použije tvar načtený z "
                                   "databanky)"));
  pTvar = new QGroupBox(tr("Vlastní tvar:"));
  // The picture is a button too: clicking it does the same as the edit button beside it.
  pxTvar = new QToolButton;
  pxTvar->setObjectName(QStringLiteral("pxTvar"));
  pxTvar->setToolTip(tr("Vlastní tvar koruny (liší-li se od standardního tvaru v databance)"));
  pxTvar->setFixedSize(100, 100);
  pxTvar->setIconSize(QSize(96, 96));
  pxTvar->setAutoRaise(true);
  aUpravitTvarKoruny = new QPushButton(tr("Upravit tvar"));
  aUpravitTvarKoruny->setObjectName(QStringLiteral("aUpravitTvarKoruny"));
  aUpravitTvarKoruny->setToolTip(tr("Upravit tvar koruny"));
  aUpravitTvarKoruny->setAutoDefault(false);
  auto* tvar = new QHBoxLayout(pTvar);
  tvar->addWidget(pxTvar);
  tvar->addWidget(aUpravitTvarKoruny, 0, Qt::AlignBottom);
  tvar->addStretch(1);
  connect(pxTvar, &QToolButton::clicked, this, [this] { aUpravitTvarKorunyExecute(); });
  connect(aUpravitTvarKoruny, &QPushButton::clicked, this, [this] { aUpravitTvarKorunyExecute(); });
  frZnacka = new TZnackaRostlinyFrame;
  eNeuvadetMnozstvi = PojmenovanyBox(QStringLiteral("eNeuvadetMnozstvi"), tr("Neuvádět množství rostlin"));
  eNeuvadetMnozstvi->setVisible(false);

  auto* l = new QFormLayout(s);
  l->addRow(new QLabel(tr("Po kolika &letech bude rostlina odstraněna (-1 - nebude odstraněna):")));
  l->addRow(eKacet);
  l->addRow(new QLabel(tr("&Maximální výška rostliny (m) (0 - výška není omezena):")));
  l->addRow(eMaxVyska);
  l->addRow(eStdVyska);
  l->addRow(tr("Nad terénem:"), eNadTerenem);
  l->addRow(eVlastniTvar);
  l->addRow(pTvar);
  l->addRow(frZnacka);
  l->addRow(eNeuvadetMnozstvi);
  connect(eVlastniTvar, &QCheckBox::clicked, this, [this] { eVlastniTvarClick(); });
  return s;
}

QWidget* TRostlinaForm::StranaCislovani() {
  auto* s = new QWidget;
  frKoty = new TfrKotyFrame;
  frKotaUpresneni = new TfrCislovaniUPrvkuFrame;
  eKotaPresKmen = PojmenovanyBox(QStringLiteral("eKotaPresKmen"), tr("Kóta přes značku kmene"),
                                 tr("Zapněte, pokud chcete zobrazit automaticky umístěnou kótu doprostřed značky, "
                                    "přes značku kmene"));
  eKotaVzdyDovnitr = PojmenovanyBox(QStringLiteral("eKotaVzdyDovnitr"), tr("Kóta vždy uvnitř značky"),
                                    tr("Zapněte, pokud chcete kótu zobrazit vždy uvnitř značky rostliny, i když se do "
                                       "značky nevejde"));
  auto* l = new QVBoxLayout(s);
  l->addWidget(frKoty);
  l->addWidget(eKotaPresKmen);
  l->addWidget(eKotaVzdyDovnitr);
  l->addWidget(frKotaUpresneni);
  l->addStretch(1);
  return s;
}

QWidget* TRostlinaForm::StranaInventarizace1() {
  auto* s = new QWidget;
  eInvKod = PojmenovanyEdit(QStringLiteral("eInvKod"),
                            tr("Zde můžete zadat kód, pod kterým máte rostlinu zanesenou ve vašich inventarizačních "
                               "podkladech"));
  // Girth is in centimetres and the diameter below in metres, so a conversion between them
  // involves a factor of 100 besides pi: a diameter of 0.3 m is a girth of about 94 cm. Both
  // fields take several stems separated by semicolons.
  eObvodKmene = PojmenovanyEdit(QStringLiteral("eObvodKmene"),
                                tr("Zadává se obvod kmene v centimetrech; u vícekmenných rostlin oddělte jednotlivé "
                                   "údaje středníkem, např. takto: \"64;80\""));
  ePrumerKmene = PojmenovanyEdit(QStringLiteral("ePrumerKmene"),
                                 tr("Inventarizace: zde můžete zadat průměr kmene, bude přepočítán na obvod; u "
                                    "vícekmenných rostlin oddělte jednotlivé údaje středníkem, např. takto: "
                                    "\"0,3;0,45\""));
  eNasazeniKoruny = PojmenovanyEdit(QStringLiteral("eNasazeniKoruny"));
  ePrumerKorunyM = PojmenovanyEdit(QStringLiteral("ePrumerKorunyM"));
  eSadHodnota = Seznam(QStringLiteral("eSadHodnota"), yySadHodnoty());
  eSadHodnota->setToolTip(tr("Sadovnickou hodnotu lze využít i k odlišnému zobrazení stromů na výkrese"));
  eDidaktickaHodnota = Seznam(QStringLiteral("eDidaktickaHodnota"), yyDidHodnoty());
  eDidaktickaHodnota->setToolTip(tr("Didaktická hodnota se využije především ve školních sbírkách apod."));
  ePoznamkaKInventarizaci = PojmenovanyEdit(QStringLiteral("ePoznamkaKInventarizaci"),
                                            tr("Libovolná další poznámka (např. že se jedná o dvoják apod.)"));
  // Hidden until the duplicate check finds something to report. It has a row of its own right
  // under the code, so the warning appears next to the field it concerns.
  pInvKodDuplicita = new QLabel(tr("⚠ Zadaný inventarizační kód je už použitý u jiného prvku."));
  pInvKodDuplicita->setObjectName(QStringLiteral("pInvKodDuplicita"));
  pInvKodDuplicita->setVisible(false);

  auto* l = new QFormLayout(s);
  l->addRow(tr("Kó&d rostliny (poř. číslo apod.):"), eInvKod);
  l->addRow(pInvKodDuplicita);
  l->addRow(tr("Obvod(y) kmene/kmenů [cm]:"), eObvodKmene);
  l->addRow(tr("Průměr kmene [m]:"), ePrumerKmene);
  l->addRow(tr("Výška nasazení koruny [m]:"), eNasazeniKoruny);
  l->addRow(tr("Průměr koruny [m]:"), ePrumerKorunyM);
  l->addRow(tr("Sadovnická hodnota:"), eSadHodnota);
  l->addRow(tr("Didaktická hodnota:"), eDidaktickaHodnota);
  frFyziologickeStari = VytvorFyziologickeStari();
  frFunkcniVyznam = VytvorFunkcniVyznam();
  frEstetickyVyznam = VytvorEstetickyVyznam();
  // The casts give the braced list a single element type, which the loop needs to go through
  // frames of different classes.
  for (QWidget* kod : {static_cast<QWidget*>(frFyziologickeStari), static_cast<QWidget*>(frFunkcniVyznam),
                       static_cast<QWidget*>(frEstetickyVyznam)})
    l->addRow(kod);
  l->addRow(tr("&Poznámka k inventarizaci:"), ePoznamkaKInventarizaci);

  connect(eObvodKmene, &QLineEdit::textChanged, this, [this] { eObvodKmeneChange(); });
  connect(ePrumerKmene, &QLineEdit::textChanged, this, [this] { ePrumerKmeneChange(); });
  // The crown diameter is its own value: rewriting the girths from the rounded
  // diameters whenever it changed would lose the girths typed.
  connect(eInvKod, &QLineEdit::textChanged, this, [this] { ZjistiDuplicituInvKodu(); });
  // The code is checked after each change of the text and once more when the field is left or
  // Enter is pressed.
  connect(eInvKod, &QLineEdit::editingFinished, this, [this] { ZjistiDuplicituInvKodu(); });
  return s;
}

QWidget* TRostlinaForm::StranaInventarizace2() {
  auto* s = new QWidget;
  eZdravotniStav = PojmenovanyEdit(QStringLiteral("eZdravotniStav"), tr("Zdravotní stav - textová poznámka"));
  ePoskozeniKorenu = PojmenovanyBox(QStringLiteral("ePoskozeniKorenu"), tr("Poškození kořenů"));
  ePoskozeniKmene = PojmenovanyBox(QStringLiteral("ePoskozeniKmene"), tr("Poškození kmene"));
  ePoskozeniKoruny = PojmenovanyBox(QStringLiteral("ePoskozeniKoruny"), tr("Poškození koruny"));
  eProvozniBezpecnost = PojmenovanyEdit(QStringLiteral("eProvozniBezpecnost"));
  eGpsPoziceAutomaticky = PojmenovanyBox(
      QStringLiteral("eGpsPoziceAutomaticky"), tr("Nejsou-li GPS souřadnice zadané, určit je automaticky"),
      tr("Pokud volbu zapnete a nevyplníte GPS souřadnice, program je dopočítá podle umístění rostliny "
         "(dopočítané hodnoty se projeví např. v inventarizačních seznamech)."));
  frGpsSouradnice = new TfrGpsFrame;
  auto* gps = new QGroupBox(tr("GPS souřadnice:"));
  auto* lGps = new QVBoxLayout(gps);
  lGps->addWidget(frGpsSouradnice);
  lGps->addWidget(eGpsPoziceAutomaticky);
  auto* l = new QFormLayout(s);
  frZdravotniStav = VytvorZdravotniStav();
  l->addRow(frZdravotniStav);
  l->addRow(tr("Poznámka ke zdravotnímu stavu:"), eZdravotniStav);
  l->addRow(ePoskozeniKorenu);
  l->addRow(ePoskozeniKmene);
  l->addRow(ePoskozeniKoruny);
  l->addRow(tr("Provozní bezpečnost:"), eProvozniBezpecnost);
  l->addRow(gps);
  return s;
}

QWidget* TRostlinaForm::StranaOsetreni() {
  auto* s = new QWidget;
  eDoporucenyZasah = PojmenovanyEdit(QStringLiteral("eDoporucenyZasah"), tr("Např. pokyn k vykácení apod."));
  frZasahy = new TfrZasahyFrame;
  auto* l = new QFormLayout(s);
  l->addRow(tr("Poznámka k zásahu:"), eDoporucenyZasah);
  l->addRow(frZasahy);
  return s;
}

// The cast is not checked at run time, so it may be used only while the form holds tRostlina
// elements. OKClick relies on this for each index below Pocet().
tRostlina* TRostlinaForm::Rostlina(Integer aIndex) const { return static_cast<tRostlina*>(Prvek(aIndex)); }

// The base class must take over the elements first, because Pocet() is asked right afterwards.
// With no element there is nothing to read from, and the fields stay as they were.
void TRostlinaForm::Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) {
  TVecForm::Nastav(av, aOkno, aNovy);
  if (Pocet() == 0) return;
  NastavZPrvku<tRostlina>();
}

// Shows a value only where a and b agree. With heights above ground of 2 and 2 the field reads 2;
// with 2 and 3 it stays empty, which ZapisSpolecne later takes as "leave each element its own".
// The drawing choice works alike through ZrusitNastaveni and JeNastaveno.
void TRostlinaForm::NastavSpolecne(const tSpolecne& a, const tSpolecne& b) {
  frMulc->Init(Projekt());
  // The destructor ends the filling on every way out, an exception included; otherwise Nastavuji
  // would stay true and keep the photograph callback silent. The flag is cleared before the
  // controls are refreshed.
  struct tKonec {
    TRostlinaForm& f;
    ~tKonec() {
      f.Nastavuji = false;
      f.PovolOvladaciPrvky();
    }
  } konec{*this};
  Nastavuji = true;
  NastavUdajeRostliny(*a.r, *b.r);
  eNadTerenem->setText(a.NadTerenem == b.NadTerenem ? FloatToStr(a.NadTerenem) : QString());
  if (a.Kreslit == b.Kreslit)
    frKreslit->NastavHodnotu(a.Kreslit);
  else
    frKreslit->ZrusitNastaveni();
  frSrafovani->Nastav(a.Srafovani, b.Srafovani);
  // Photographs belong to one element, so for several the frame is emptied with null pointers and
  // empty callbacks. The change callback does nothing while Nastavuji is true, since the guard
  // above refreshes the controls once at the end.
  if (Pocet() == 1)
    frFotografieKPrvku->Nastav(Projekt(), Prvek(0)->DejFotografieKPrvkuSeznam(),
                               [this](Boolean aPovinny) { return DejPrefixFotografii(aPovinny); },
                               [this] { if (!Nastavuji) PovolOvladaciPrvky(); });
  else
    frFotografieKPrvku->Nastav(nullptr, nullptr, {}, {});
}

// Derives the state of the controls afresh from the number of elements and the photographs, so it
// can be called repeatedly. It runs after each filling and from the callback of the photograph
// frame.
void TRostlinaForm::PovolOvladaciPrvky() {
  // The list of one tree's interventions; several trees do not share one.
  frZasahy->setEnabled(Pocet() == 1);
  frZasahy->setVisible(Pocet() == 1);
  frKoty->PovolAkce();
  aSrafovaniPodleBarvyKvetu->setEnabled(Pocet() == 1);
  // Since the photograph frame's callback leads here, the lock on the code is renewed when that
  // callback runs and not just when the form is filled.
  eInvKod->setReadOnly(MaFotografie());
  // The tab is looked up by its widget, so this keeps working when the order of the tabs changes.
  Pages->setTabVisible(Pages->indexOf(pgFotografieKPrvku), Pocet() == 1);
  pgFotografieKPrvku->setEnabled(Pocet() == 1);
  ZjistiDuplicituInvKodu();
}

// Runs at every showing, so a form that is used again opens on the first tab and its frames are
// connected to the current project and element.
void TRostlinaForm::showEvent(QShowEvent* aUdalost) {
  Pages->setCurrentIndex(0);
  // The frame is given the address of Rost and the height field itself, not their present values.
  // While the form is open, change the contents of RostlinaPracovni and do not replace the object,
  // or that address would no longer be valid.
  frCena->Nastav(Projekt(), &RostlinaPracovni->Rost, eVyska, true, [this] { ZobrazTaxon(); });
  // Counterpart of OdpojSpendliky in done. The project is passed just for a new element; for an
  // existing one the frame gets null.
  frKoty->PripojSpendliky(Novy ? Projekt() : nullptr, Novy);
  TVecForm::showEvent(aUdalost);
}

// Asks for the taxon as soon as the form of a new plant is open. Rost is tested right after
// aTaxonExecute returns, so the choice must be finished by then; if Rost is still negative, the
// whole form is cancelled.
void TRostlinaForm::AkceNovehoPrvku() {
  // Closed before the posted action came: nothing to choose for.
  if (!isVisible()) return;
  aTaxonExecute();
  // A new plant without a taxon would draw as nothing.
  if (RostlinaPracovni->Rost < 0) done(mrCancel);
}

// OK, Cancel and Escape all close a QDialog through done, which makes it the one place to
// disconnect what showEvent connected.
void TRostlinaForm::done(int aVysledek) {
  // Escape arrives as QDialog::Rejected and is turned into mrCancel for the test below. The base
  // class still receives the code unchanged.
  const TModalResult vysledek = aVysledek == QDialog::Rejected ? mrCancel : aVysledek;
  // The second argument is true only for a new element confirmed with OK; cancelling, or editing
  // an existing element, passes false. This comes before the base class closes the form.
  frKoty->OdpojSpendliky(Projekt(), Novy && vysledek == mrOk);
  TVecForm::done(aVysledek);
}

// Reads, asks, then writes. A return before ZapisVsem leaves the form open and the elements
// untouched, so the user can correct the entry and press OK again.
void TRostlinaForm::OKClick() {
  tRostlinaObj n;
  Double nadTerenem = 0;
  if (!PrectiSpolecne(n, nadTerenem) ||
      !PotvrdMulcovani(n, tr("Chcete-li zadat mulčování, vyplňte kromě tloušťky mulčování i poloměr kruhu, "
                             "který bude mulčováním vyplněn.")))
    return;
  // n lives until the end of this method, which ZapisVsem needs: it keeps a reference to the
  // material name and uses it after the last element is written.
  ZapisVsem(n.MulcovaniNazevMaterialu, [&](Integer i) {
    tRostlina& e = *Rostlina(i);
    ZapisSpolecne(n, nadTerenem, *e.r, e.NadTerenem, e.Kreslit, *e.Srafovani);
  });
}

// Returns false when the inventory code check refuses, before any field is read. An empty height
// field needs no special value in aNadTerenem, because ZapisSpolecne looks at the text again and
// then ignores the number.
Boolean TRostlinaForm::PrectiSpolecne(tRostlinaObj& n, Double& aNadTerenem) {
  if (!OverDuplicituInvKodu()) return false;
  // Everything is read before any element changes: a bad entry leaves all as they were.
  aNadTerenem = DesetinneCisloZEditu(eNadTerenem);
  PrevezmiUdajeRostliny(n);
  frKotaUpresneni->PrevezmiNastaveni();
  return true;
}

// Returns false only if the user wants to go back and correct the data. For one plant with
// thickness 8 and radius 0 the question is asked: yes gives false and stops the saving, no gives
// true and saves the data as entered. With thickness 0, a radius filled in, or several plants, the
// result is true without a question.
Boolean TRostlinaForm::PotvrdMulcovani(const tRostlinaObj& n, const QString& aOtazka) const {
  return !(Pocet() == 1 && n.MulcovaniTloustka != 0 && n.MulcovaniPolomer == 0 &&
           OtazkaAnoNe(tr("%1\n\nChcete údaje opravit?").arg(aOtazka)) != 0);
}

// Writes into the parts of an element passed by reference, and skips those the form shows as
// undecided.
void TRostlinaForm::ZapisSpolecne(const tRostlinaObj& n, Double aNadTerenem, tRostlinaObj& r, Double& NadTerenem,
                                  tKresleniRostlin& Kreslit, tSrafovaniVPudoryseObj& Srafovani) const {
  // Plants at 0 and 2 keep their heights while the field is empty; typing 1.5 sets both to 1.5.
  // Clearing the field of a single plant likewise keeps its old height, so putting it back on the
  // ground takes an explicit 0.
  if (!eNadTerenem->text().isEmpty()) NadTerenem = aNadTerenem;
  ZapisUdajeRostliny(r, n);
  if (frKreslit->JeNastaveno()) Kreslit = frKreslit->Hodnota();
  frSrafovani->ZapisNastaveniDoPrvku(&Srafovani);
}

// Calls aZapis for each index from 0 to Pocet() - 1 and then closes with UkonciOK.
// aMulcovaciMaterial is held by reference and must stay valid until the method has returned.
void TRostlinaForm::ZapisVsem(const QString& aMulcovaciMaterial, const std::function<void(Integer)>& aZapis) {
  // The destructor reports the change even if a write throws halfway, as earlier elements have
  // already been altered by then. In a normal run it comes after UkonciOK, so the project is asked
  // for again and tested for null.
  struct tKonec {
    TRostlinaForm& f;
    const QString& material;
    ~tKonec() {
      f.Zmenil();
      if (f.Projekt()) f.Projekt()->PouzilMulcovaciMaterial(material);
    }
  } konec{*this, aMulcovaciMaterial};
  for (Integer i = 0; i < Pocet(); ++i) aZapis(i);
  UkonciOK();
}
