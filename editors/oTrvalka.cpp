/*
 * Provides the common part of dialogs that edit plants of one taxon or a selection of them: the
 * pages, the choice of taxon and the transfer of shared values. NastavSpolecne compares two plant
 * records and shows only what agrees. On confirmation PrevezmiSpolecne reads and checks the boxes
 * into a record, which ZapisSpolecne can then apply to each plant, passing over what was left
 * unset. RostlinaPracovni holds the taxon being edited, shared with the price page, and
 * NavrhTrvalky turns a databank entry into proposed colours, weights, height and density.
 */
#include "editors/oTrvalka.h"

#include "core/Barvy.h"
#include "core/CislaZEditu.h"
#include "core/Format.h"
#include "core/Zpravy.h"
#include "databanks/Dreviny.h"
#include "databanks/KresleniDrevin.h"
#include "editors/DuplicitaInvKodu.h"
#include "editors/oRostlina.h"
#include "inventory/PrevodyKmene.h"
#include "editors/SrafovaniPodleBarvyKvetuForm.h"
#include "editors/DbfDrevinyForm.h"
#include "editors/frCena.h"
#include "editors/frCislovaniUPrvku.h"
#include "editors/frKoty.h"
#include "editors/frMulcovani.h"
#include "editors/frSrafovani.h"
#include "elements/RostlinaObj.h"
#include "elements/SrafovaniVPudorysu.h"
#include "elements/SymbolyRostlin.h"
#include "inventory/KatalogyInventarizace.h"
#include "project/Projekt.h"
#include "resources/Material.h"
#include "widgets/MaterialVyberForm.h"
#include "widgets/OvladaciPrvky.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Shows one bit of two masks, passing both readings to the helper so that it can tell agreement
// from difference. aObratit is for bits whose meaning is opposite to the caption: a set
// rpMimoSeznamy means that "include in the list" is not ticked.
void NastavBitTrvalky(QCheckBox* aBox, Integer aPrvni, Integer aDalsi, Integer aBit, Boolean aObratit) {
  NastavCheckBoxVice(aBox, ((aPrvni & aBit) != 0) != aObratit, ((aDalsi & aBit) != 0) != aObratit);
}

// Reverse of NastavBitTrvalky; a bit has to be given the same aObratit in both. The helper takes
// an unsigned mask by reference, hence the copy there and back.
void PrevezmiBitTrvalky(Integer& aMaska, QCheckBox* aBox, Integer aBit, Boolean aObratit) {
  uint32_t maska = static_cast<uint32_t>(aMaska);
  PrevezmiCheckBoxDoMasky(maska, aBox, static_cast<uint32_t>(aBit), aObratit);
  aMaska = static_cast<Integer>(maska);
}

// Callers pass values from 0 to 100, which fit a Byte. Halves go to the even neighbour in the
// default rounding mode.
Byte ZaokrouhliVahu(Double x) { return static_cast<Byte>(std::nearbyint(x)); }

}  // namespace

// Pairs each inventory text of the plant with its box. Loading, reading and writing all loop over
// this table, so a new text field is added here, together with the array size in the return type.
// The trunk diameter is absent because it is derived from the girth.
std::array<TTrvalkaForm::tTextInventarizace, 6> TTrvalkaForm::TextyInventarizace() const {
  return {{{&tRostlinaObj::InvKod, eInvKod},
           {&tRostlinaObj::ObvodKmene, eObvodKmene},
           {&tRostlinaObj::NasazeniKoruny, eNasazeniKoruny},
           {&tRostlinaObj::ZdravotniStavPoznamka, eZdravotniStav},
           {&tRostlinaObj::DoporucenyZasah, eDoporucenyZasah},
           {&tRostlinaObj::PoznamkaKInventarizaci, ePoznamkaKInventarizaci}}};
}

// Index 0 stands for no colour and gives 0, whatever the palette has at that place;
// aSrafovaniPodleBarvyKvetuExecute likewise treats colour 0 as none.
TAlphaColor BarvaIndexuDb(Byte aIndex) { return aIndex == 0 ? 0 : StandardniPaletaBgra[aIndex]; }

// Splits 100 parts between leaves and flowers by the flowering intensity, then takes middle values
// of the databank's height and density ranges.
tNavrhTrvalky NavrhTrvalky(const tDrevina& d) {
  const tCharaktTrvalky& c = d.TrvCha;
  tNavrhTrvalky n;
  n.BarvyListu = {StandardniPaletaBgra[c.BarvaOlisteni], StandardniPaletaBgra[SvetlejsiBarvaPalety(c.BarvaOlisteni)]};
  const Integer posun = c.KvetyIntenzita;
  // Leaves get 60 less the intensity and flowers 40 plus it, so both add up to 100 while the
  // intensity is between -40 and 60. Beyond that the clamps stop one share at 0 and the other at
  // 100.
  const Double listy = std::clamp(60 - posun, 0, 100);
  // The base leaf colour takes 92 % and its lighter shade 8 %: intensity 10 leaves 50 parts, split
  // into 46 and 4.
  n.VahyListu = {ZaokrouhliVahu(listy * 0.92), ZaokrouhliVahu(listy * 0.08)};
  const Integer kvety = std::clamp(posun + 40, 0, 100);
  Integer barevnych = 0;
  for (size_t k = 0; k < 5; ++k) {
    n.BarvyKvetu[k] = StandardniPaletaBgra[c.KvetyBarvy[k]];
    n.IndexyKvetu[k] = c.KvetyBarvy[k];
    // Counts the slots that hold a colour, the divisor for the weights below; it has to be
    // complete before the second loop.
    barevnych += c.KvetyBarvy[k] != 0;
  }
  // When colours are combined, each filled slot gets an equal whole share: 50 parts over three
  // colours give 16 each, the remainder being dropped. Otherwise the first slot takes everything,
  // provided it has a colour, and the others are given no weight here.
  for (size_t k = 0; k < 5; ++k) {
    if (c.KvetyBarvy[k] == 0) continue;
    if (c.KvetyKombinovatBarvy && barevnych > 0)
      n.VahyKvetu[k] = static_cast<Byte>(kvety / barevnych);
    else if (k == 0)
      n.VahyKvetu[k] = static_cast<Byte>(kvety);
  }
  // Copies: the record is packed, and std::max takes references.
  const SmallInt vyskaOd = c.VyskaOd, vyskaDo = c.VyskaDo, ksOd = c.KsMOd, ksDo = c.KsMDo;
  // Mean height converted from centimetres to metres: 40 and 60 give 100 / 200 = 0.5. With an
  // upper limit below the lower one, as 40 and 0, the mean 0.2 is raised to 0.4. Taking the larger
  // limit as the upper bound matters, since std::clamp requires its bounds in order.
  n.Vyska = std::clamp((vyskaOd + vyskaDo) / 200.0, vyskaOd / 100.0, std::max(vyskaOd, vyskaDo) / 100.0);
  // The same for the number of plants, rounded to a whole: 7 and 9 give 8, while 4 and 5 give 4.5,
  // which rounds to the even 4.
  n.KsNaM2 = std::clamp(std::nearbyint((ksOd + ksDo) / 2.0), static_cast<Double>(ksOd),
                        static_cast<Double>(std::max(ksOd, ksDo)));
  n.Stalezeleny = c.Stalezel > 1;
  return n;
}

TTrvalkaForm::TTrvalkaForm(const QString& aTitulek, const QString& aPopisekVysky, QWidget* aParent)
    : TVecForm(aTitulek, aParent), RostlinaPracovni(std::make_unique<tRostlinaObj>()) {
  // Negative means that no taxon is chosen; ZobrazTaxon and AkceNovehoPrvku rely on it.
  RostlinaPracovni->Rost = -1;
  Pages = new QTabWidget;
  Pages->setObjectName(QStringLiteral("Pages"));
  Pages->addTab(StranaObecne(aPopisekVysky), tr("Obecné"));
  auto* upresneni = new QWidget;
  Upresneni = new QFormLayout(upresneni);
  eNadTerenem = PojmenovanyEdit(QStringLiteral("eNadTerenem"));
  Upresneni->addRow(tr("Nad terénem:"), eNadTerenem);
  Pages->addTab(upresneni, tr("Upřesnění"));
  auto* cislovani = new QWidget;
  frKoty = new TfrKotyFrame;
  frKotaUpresneni = new TfrCislovaniUPrvkuFrame;
  auto* lc = new QVBoxLayout(cislovani);
  lc->addWidget(frKoty);
  lc->addWidget(frKotaUpresneni);
  lc->addStretch(1);
  Pages->addTab(cislovani, tr("Číslování"));
  // Created before the page handler is connected, because the handler uses it. The first page has
  // already been added by then, so the change of page that it causes does not reach the handler.
  frCena = new TfrCenaFrame;
  frCena->Priprav();
  Pages->addTab(frCena, tr("Cena"));
  // The item shown may be stale after the height or taxon changed; a failing lookup
  // must not stop the user from turning the page.
  connect(Pages, &QTabWidget::currentChanged, this, [this] {
    try {
      frCena->VyhledejVCeniku();
    } catch (const std::exception&) {
    }
  });
  frMulc = new TfrMulcovaniFrame;
  Pages->addTab(frMulc, tr("Mulčování"));
  auto* srafovani = new QWidget;
  frSrafovani = new TfrSrafovaniFrame;
  aSrafovaniPodleBarvyKvetu = new QPushButton(tr("Šrafování podle barvy květů..."));
  aSrafovaniPodleBarvyKvetu->setObjectName(QStringLiteral("aSrafovaniPodleBarvyKvetu"));
  aSrafovaniPodleBarvyKvetu->setAutoDefault(false);
  connect(aSrafovaniPodleBarvyKvetu, &QPushButton::clicked, this, [this] { aSrafovaniPodleBarvyKvetuExecute(); });
  auto* ls = new QVBoxLayout(srafovani);
  ls->addWidget(frSrafovani);
  ls->addWidget(aSrafovaniPodleBarvyKvetu, 0, Qt::AlignLeft);
  ls->addStretch(1);
  Pages->addTab(srafovani, tr("Šrafování"));
  Pages->addTab(StranaInventarizace(), tr("Inventarizace"));
  auto* l = new QVBoxLayout(pHlavni);
  l->setContentsMargins(0, 0, 0, 0);
  l->addWidget(Pages);
  frKotaUpresneni->Init();
}

// Defined here, where tRostlinaObj is a complete type, as its unique_ptr needs for deletion.
TTrvalkaForm::~TTrvalkaForm() = default;

QWidget* TTrvalkaForm::StranaObecne(const QString& aPopisekVysky) {
  auto* s = new QWidget;
  eLat = new QLabel;
  eLat->setObjectName(QStringLiteral("eLat"));
  QFont f = eLat->font();
  f.setBold(true);
  f.setItalic(true);
  eLat->setFont(f);
  eCes = new QLabel;
  eCes->setObjectName(QStringLiteral("eCes"));
  eVyskaInfo = new QLabel;
  eVyskaInfo->setObjectName(QStringLiteral("eVyskaInfo"));
  eVyskaInfo->setToolTip(tr("Obvyklé výšky podle databanky rostlin"));
  aTaxon = new QPushButton(tr("Změnit ta&xon"));
  aTaxon->setObjectName(QStringLiteral("aTaxon"));
  // Keeps Enter in an edit box from pressing this button instead of confirming the dialog.
  aTaxon->setAutoDefault(false);
  eVyska = PojmenovanyEdit(QStringLiteral("eVyska"));
  eStalezeleny = PojmenovanyBox(QStringLiteral("eStalezeleny"), tr("Stálezelené / v zimě zelené rostliny"));
  ePlanovana = PojmenovanyBox(QStringLiteral("ePlanovana"), tr("&Nová výsadba"));
  eKontrolovat = PojmenovanyBox(QStringLiteral("eKontrolovat"), tr("Kontrolov&at"));
  // Shown for information: the page starts with the box disabled, yet its state still takes part
  // in loading and writing.
  eKontrolovat->setEnabled(false);
  eZahrnDoLeg = PojmenovanyBox(QStringLiteral("eZahrnDoLeg"), tr("Zahrnout do &seznamu rostlin"));

  Obecne = new QVBoxLayout(s);
  auto* nazvy = new QHBoxLayout;
  auto* jmena = new QVBoxLayout;
  jmena->addWidget(eLat);
  jmena->addWidget(eCes);
  jmena->addWidget(eVyskaInfo);
  nazvy->addLayout(jmena, 1);
  nazvy->addWidget(aTaxon, 0, Qt::AlignTop);
  Obecne->addLayout(nazvy);
  auto* vyska = new QFormLayout;
  vyska->addRow(aPopisekVysky, eVyska);
  Obecne->addLayout(vyska);
  Obecne->addWidget(eStalezeleny);
  Obecne->addWidget(ePlanovana);
  Obecne->addWidget(eKontrolovat);
  Obecne->addWidget(eZahrnDoLeg);
  connect(aTaxon, &QPushButton::clicked, this, [this] { aTaxonExecute(); });
  return s;
}

QWidget* TTrvalkaForm::StranaInventarizace() {
  auto* s = new QWidget;
  eInvKod = PojmenovanyEdit(QStringLiteral("eInvKod"));
  pInvKodDuplicita = new QLabel(tr("⚠ Zadaný inventarizační kód je už použitý u jiného prvku."));
  pInvKodDuplicita->setObjectName(QStringLiteral("pInvKodDuplicita"));
  // Stays hidden until ZjistiDuplicituInvKodu finds the code on another element.
  pInvKodDuplicita->setVisible(false);
  eObvodKmene = PojmenovanyEdit(QStringLiteral("eObvodKmene"));
  ePrumerKmene = PojmenovanyEdit(QStringLiteral("ePrumerKmene"));
  eNasazeniKoruny = PojmenovanyEdit(QStringLiteral("eNasazeniKoruny"));
  eSadHodnota = new QComboBox;
  eSadHodnota->setObjectName(QStringLiteral("eSadHodnota"));
  // The position in the list is the value stored in the plant, here and for the next combo, so the
  // order of the items matters.
  eSadHodnota->addItems(yySadHodnoty());
  eDidaktickaHodnota = new QComboBox;
  eDidaktickaHodnota->setObjectName(QStringLiteral("eDidaktickaHodnota"));
  eDidaktickaHodnota->addItems(yyDidHodnoty());
  eZdravotniStav = PojmenovanyEdit(QStringLiteral("eZdravotniStav"));
  eDoporucenyZasah = PojmenovanyEdit(QStringLiteral("eDoporucenyZasah"));
  ePoznamkaKInventarizaci = PojmenovanyEdit(QStringLiteral("ePoznamkaKInventarizaci"));
  auto* l = new QFormLayout(s);
  l->addRow(tr("Kó&d rostliny (poř. číslo apod.):"), eInvKod);
  l->addRow(pInvKodDuplicita);
  l->addRow(tr("Obvod(y) kmene/kmenů [cm]:"), eObvodKmene);
  l->addRow(tr("Průměr kmene [m]:"), ePrumerKmene);
  l->addRow(tr("Výška nasazení koruny [m]:"), eNasazeniKoruny);
  l->addRow(tr("Sadovnická &hodnota:"), eSadHodnota);
  l->addRow(tr("Didaktická hodnota:"), eDidaktickaHodnota);
  l->addRow(tr("Zdravotní stav:"), eZdravotniStav);
  l->addRow(tr("Doporučený zásah:"), eDoporucenyZasah);
  l->addRow(tr("&Poznámka k inventarizaci:"), ePoznamkaKInventarizaci);
  // Girths and diameters rewrite each other; only the girths are stored.
  connect(eObvodKmene, &QLineEdit::textChanged, this, [this] {
    // setText on the other box emits its textChanged at once. Without the flag that handler would
    // convert back and overwrite what the user is typing.
    if (Programove) return;
    Programove = true;
    ePrumerKmene->setText(PrevedObvodyKmeneNaPrumery(eObvodKmene->text()));
    Programove = false;
  });
  connect(ePrumerKmene, &QLineEdit::textChanged, this, [this] {
    if (Programove) return;
    Programove = true;
    eObvodKmene->setText(PrevedPrumeryKmeneNaObvody(ePrumerKmene->text()));
    Programove = false;
  });
  connect(eInvKod, &QLineEdit::textChanged, this, [this] { ZjistiDuplicituInvKodu(); });
  connect(eInvKod, &QLineEdit::editingFinished, this, [this] { ZjistiDuplicituInvKodu(); });
  return s;
}

// Refreshes the names and the usual height from the working taxon; call it after each change of
// Rost. No taxon, a mixed selection and an entry not found all clear the labels, including the one
// on the price page.
void TTrvalkaForm::ZobrazTaxon() {
  const tDrevina* d = RostlinaPracovni->Rost >= 0 && Dreviny
                          ? Dreviny->RStrom_P(RostlinaPracovni->Rost, Projekt() ? Projekt()->DrevinyMale.get() : nullptr)
                          : nullptr;
  if (!d) {
    eLat->clear();
    eCes->clear();
    eVyskaInfo->clear();
    frCena->xTaxon->clear();
    return;
  }
  eLat->setText(d->DejNazevVedecky());
  frCena->xTaxon->setText(d->DejNazevVedecky());
  eCes->setText(d->DejNazevCesky());
  const tCharaktTrvalky& c = d->TrvCha;
  // Databank heights are in centimetres and shown in metres; equal limits are shown as one figure,
  // not as a range.
  eVyskaInfo->setText(c.VyskaOd == c.VyskaDo
                          ? Format(tr("DB: výška %.2n"), {c.VyskaOd / 100.0})
                          : Format(tr("DB: výška %.2n - %.2n"), {c.VyskaOd / 100.0, c.VyskaDo / 100.0}));
}

// A negative result means that nothing was picked: taxon and boxes stay as they were and only the
// focus moves. A new taxon overwrites the height, the evergreen box and whatever PouzijNavrh sets
// with the databank's proposal.
void TTrvalkaForm::aTaxonExecute() {
  const Integer vybrana = VyberRostlinu(Projekt(), RostlinaPracovni->Rost, false, true);
  if (vybrana >= 0) {
    RostlinaPracovni->Rost = static_cast<SmallInt>(vybrana);
    ZobrazTaxon();
    if (const tDrevina* d = Dreviny ? Dreviny->RStrom_P(vybrana, Projekt() ? Projekt()->DrevinyMale.get() : nullptr)
                                    : nullptr) {
      const tNavrhTrvalky n = NavrhTrvalky(*d);
      // Held while the proposal is filled in, so that handlers testing Programove do not take
      // these changes for the user's typing.
      Programove = true;
      ZobrazDesetinneCislo(eVyska, n.Vyska);
      eStalezeleny->setChecked(n.Stalezeleny);
      PouzijNavrh(n);
      Programove = false;
    }
  }
  // A disabled box cannot take the focus, so the confirming button gets it instead.
  NastavFokusBezChyby(eVyska->isEnabled() ? static_cast<QWidget*>(eVyska) : OK);
}

// A new plant starts with the choice of taxon. When the user picks none and ZrusitBezTaxonu()
// returns true, the dialog closes as cancelled. The early return keeps the choice from opening
// while the dialog is not visible.
void TTrvalkaForm::AkceNovehoPrvku() {
  if (!isVisible()) return;
  aTaxonExecute();
  if (ZrusitBezTaxonu() && RostlinaPracovni->Rost < 0) done(mrCancel);
}

void TTrvalkaForm::showEvent(QShowEvent* aUdalost) {
  Pages->setCurrentIndex(0);
  // The price page gets the address of the working Rost and the height box itself, so it can read
  // their current state later. RostlinaPracovni must therefore not be replaced by another object
  // while the page is in use.
  frCena->Nastav(Projekt(), &RostlinaPracovni->Rost, eVyska, false, [this] { ZobrazTaxon(); });
  // Only a new element hands over the project; done() makes the matching call to OdpojSpendliky.
  frKoty->PripojSpendliky(Novy ? Projekt() : nullptr, Novy);
  TVecForm::showEvent(aUdalost);
}

// Runs for confirmation and cancelling alike, so the pins are detached on both ways out, and
// before the base class ends the dialog.
void TTrvalkaForm::done(int aVysledek) {
  // Qt's own rejection is translated to mrCancel for the comparison below, while the base class
  // receives the result unchanged.
  const TModalResult vysledek = aVysledek == QDialog::Rejected ? mrCancel : aVysledek;
  frKoty->OdpojSpendliky(Projekt(), Novy && vysledek == mrOk);
  TVecForm::done(aVysledek);
}

// Counts the other elements with the same code, shows or hides the warning and returns the count.
// It runs on each change of the box and again when editing ends.
Integer TTrvalkaForm::ZjistiDuplicituInvKodu() {
  const Integer pocet = PocetDalsichSInvKodem(*this, eInvKod->text());
  pInvKodDuplicita->setVisible(pocet > 0);
  return pocet;
}

// Counts afresh instead of relying on the warning label, then passes the count and the code on and
// returns the answer.
Boolean TTrvalkaForm::OverDuplicituInvKodu() { return PokracovatSDuplicitnimInvKodem(ZjistiDuplicituInvKodu(), eInvKod->text()); }

// Works for a single plant only. The dialog opens even if the plant has no main flower colour, but
// its result is then dropped, as there is nothing to derive the hatching from.
void TTrvalkaForm::aSrafovaniPodleBarvyKvetuExecute() {
  if (Pocet() != 1) return;
  const TAlphaColor barva = DejHlavniBarvuKvetu();
  TSrafovaniPodleBarvyKvetuForm f(this);
  f.Nastav(Projekt(), barva);
  if (f.ShowModal() != mrOk || barva == 0) return;
  tSrafovaniVPudoryseObj s;
  s.NastavPlnouBarvu(BarvaSrafovaniPodleKvetu(barva, f.vyb_PomerBile), f.vyb_Kryti);
  // The same object serves as both the first and the combined hatching, so the frame sees
  // agreement in every field. The plant itself is changed later, in ZapisSpolecne.
  frSrafovani->Nastav(&s, &s);
}

// Takes two records and their values kept outside them, and compares field by field: equal values
// are shown, different ones give an empty box, index -1 or a grey check box. Passing the same
// plant twice thus shows all its values.
void TTrvalkaForm::NastavSpolecne(const tRostlinaObj& a, const tRostlinaObj& b, Double aNad, Double bNad,
                                  Boolean aStalezeleny, Boolean bStalezeleny, const tSrafovaniVPudoryseObj& aSraf,
                                  const tSrafovaniVPudoryseObj& bSraf) {
  const Boolean vice = Pocet() > 1;
  // -2 marks a taxon that differs or is missing, and ZapisSpolecne then leaves each plant its own.
  RostlinaPracovni->Rost = a.Rost == b.Rost && a.Rost >= 0 ? a.Rost : -2;
  ZobrazTaxon();
  // Stored in centimetres, edited in metres: 150 is shown as 1.5.
  eVyska->setText(a.Vyska == b.Vyska ? FloatToStr(a.Vyska / 100.0) : QString());
  eNadTerenem->setText(aNad == bNad ? FloatToStr(aNad) : QString());
  // The undecided state is offered only for several plants; it has to be permitted before the bits
  // below can show it.
  PovolSedeCheckBoxy({ePlanovana, eKontrolovat, eZahrnDoLeg, eStalezeleny, frKoty->eKotaZobrazit, frKoty->eKotaVynesena,
                      frKoty->eKotaBezVynaseci, frKoty->eKotaBezPodtrzeni},
                     vice);
  NastavCheckBoxVice(eStalezeleny, aStalezeleny, bStalezeleny);
  NastavBitTrvalky(ePlanovana, a.Par, b.Par, rpNovaVysadba, false);
  NastavBitTrvalky(eKontrolovat, a.Par, b.Par, rpKontrolovat, false);
  NastavBitTrvalky(eZahrnDoLeg, a.Par, b.Par, rpMimoSeznamy, true);
  NastavBitTrvalky(frKoty->eKotaZobrazit, a.Par, b.Par, rpSkrytaKota, true);
  NastavBitTrvalky(frKoty->eKotaVynesena, a.Par, b.Par, rpVynesenaKota, false);
  // Bit 1 of the label's flags leaves out the leader and bit 2 the underline; ZapisSpolecne uses
  // the same two.
  NastavBitTrvalky(frKoty->eKotaBezVynaseci, a.Kota.par, b.Kota.par, 1, false);
  NastavBitTrvalky(frKoty->eKotaBezPodtrzeni, a.Kota.par, b.Kota.par, 2, false);
  frKoty->eKotaZarovnani->setCurrentIndex(a.Kota.Zarovnani == b.Kota.Zarovnani ? a.Kota.Zarovnani : -1);
  frKotaUpresneni->Nastav(a.KotaUpresneni.get(), b.KotaUpresneni.get(), vice);
  frCena->Priprav();
  frCena->VyberSpecifikaci(a.Spec == b.Spec ? a.Spec : -1);
  frCena->VyberCenik(a.Cenik == b.Cenik ? a.Cenik : -1);
  // Thickness is kept in millimetres and shown in metres: 50 appears as 0.05.
  frMulc->eMulcovaniTloustka->setText(a.MulcovaniTloustka == b.MulcovaniTloustka ? FloatToStr(a.MulcovaniTloustka / 1000.0)
                                                                                 : QString());
  frMulc->eMulcovaniPolomer->setText(a.MulcovaniPolomer == b.MulcovaniPolomer ? FloatToStr(a.MulcovaniPolomer) : QString());
  frMulc->eMulcovaniNazevMaterialu->setEditText(
      a.MulcovaniNazevMaterialu == b.MulcovaniNazevMaterialu ? a.MulcovaniNazevMaterialu : QString());
  frMulc->mMulcovaciMaterial->Assign(b.MulcovaniMaterial.get());
  frMulc->MatMulcovani->Prekresli();
  frSrafovani->Nastav(&aSraf, &bSraf);
  for (const auto& [pole, edit] : TextyInventarizace()) ZobrazTextVice(edit, a.*pole, b.*pole);
  ePrumerKmene->setText(PrevedObvodyKmeneNaPrumery(eObvodKmene->text()));
  // A stored value beyond the end of the list also gives -1, and writing then leaves it untouched.
  eSadHodnota->setCurrentIndex(a.SadHodnota == b.SadHodnota && a.SadHodnota < eSadHodnota->count() ? a.SadHodnota : -1);
  eDidaktickaHodnota->setCurrentIndex(
      a.DidaktickaHodnota == b.DidaktickaHodnota && a.DidaktickaHodnota < eDidaktickaHodnota->count() ? a.DidaktickaHodnota
                                                                                                      : -1);
}

// Reads the boxes once for the whole selection. It may stop halfway with a message, when c is
// already partly filled, so plants should be written only after it returns. Whether a box was
// empty is not recorded here; ZapisSpolecne looks at the boxes again.
void TTrvalkaForm::PrevezmiSpolecne(tRostlinaObj& c, Double& aNadTerenem) {
  c.Rost = RostlinaPracovni->Rost;
  c.Vyska = CentimetryZEditu(eVyska);
  const Double tloustka = DesetinneCisloZEditu(frMulc->eMulcovaniTloustka);
  aNadTerenem = DesetinneCisloZEditu(eNadTerenem);
  // Written as a negated range, so that a NaN is refused as well. The limit also keeps the
  // millimetres below within 0 to 1000.
  if (!(tloustka >= 0 && tloustka <= 1))
    ZobrazZpravuAPrerus(tr("Tloušťka mulčování se zadává v metrech a musí být v rozmezí 0 až 1 m."));
  c.MulcovaniTloustka = NaSmallInt(tloustka * 1000);
  // The sign is dropped, so a radius typed as -0.5 is taken as 0.5.
  c.MulcovaniPolomer = std::fabs(DesetinneCisloZEditu(frMulc->eMulcovaniPolomer));
  c.MulcovaniNazevMaterialu = frMulc->eMulcovaniNazevMaterialu->currentText().trimmed();
  frKotaUpresneni->PrevezmiNastaveni();
  for (const auto& [pole, edit] : TextyInventarizace()) c.*pole = edit->text().trimmed();
  // Done last, so a refused thickness does not register the material with the project.
  if (Projekt()) Projekt()->PouzilMulcovaciMaterial(c.MulcovaniNazevMaterialu);
}

// Writes to one plant t what the boxes determine, taking values from z or directly from the
// controls. An empty box, a grey check box or index -1 keeps the plant's own value. The height
// above ground, the evergreen flag and the hatching come as references because they are not
// members of tRostlinaObj.
void TTrvalkaForm::ZapisSpolecne(tRostlinaObj& t, const tRostlinaObj& z, Double& aNadTerenem, Double aNovaNad,
                                 Boolean& aStalezeleny, tSrafovaniVPudoryseObj& aSraf) const {
  const Boolean jeden = Pocet() == 1;
  if (z.Rost != -2) t.Rost = z.Rost;
  // The box is tested, not the number, so a typed 0 is written while an empty box is not.
  if (!eNadTerenem->text().isEmpty()) aNadTerenem = aNovaNad;
  if (!eVyska->text().isEmpty()) t.Vyska = z.Vyska;
  if (eStalezeleny->checkState() != Qt::PartiallyChecked) aStalezeleny = eStalezeleny->isChecked();
  PrevezmiBitTrvalky(t.Par, ePlanovana, rpNovaVysadba, false);
  PrevezmiBitTrvalky(t.Par, eKontrolovat, rpKontrolovat, false);
  PrevezmiBitTrvalky(t.Par, eZahrnDoLeg, rpMimoSeznamy, true);
  PrevezmiBitTrvalky(t.Par, frKoty->eKotaZobrazit, rpSkrytaKota, true);
  PrevezmiBitTrvalky(t.Par, frKoty->eKotaVynesena, rpVynesenaKota, false);
  // The leader and underline flags hold only for a label placed by hand.
  const Boolean vynesena = frKoty->eKotaVynesena->isChecked();
  // A decided box sets its bit only if the label is placed by hand and clears it otherwise: flags
  // 3 with the underline box unticked become 1. A grey eKotaVynesena counts as placed by hand,
  // because QCheckBox reports isChecked() for the partial state too.
  for (const auto& [box, bit] : {std::pair{frKoty->eKotaBezVynaseci, Byte{1}}, std::pair{frKoty->eKotaBezPodtrzeni, Byte{2}}})
    if (box->checkState() != Qt::PartiallyChecked) {
      if (box->isChecked() && vynesena)
        t.Kota.par |= bit;
      else
        t.Kota.par &= static_cast<Byte>(~bit);
    }
  if (frKoty->eKotaZarovnani->currentIndex() >= 0)
    t.Kota.Zarovnani = static_cast<Byte>(frKoty->eKotaZarovnani->currentIndex());
  frKotaUpresneni->ZapisNastaveniDoPrvku(t.KotaUpresneni.get());
  if (frCena->VybranyCenik() >= 0) t.Cenik = static_cast<Byte>(frCena->VybranyCenik());
  if (frCena->VybranaSpecifikace() >= 0) t.Spec = static_cast<Byte>(frCena->VybranaSpecifikace());
  if (!frMulc->eMulcovaniTloustka->text().isEmpty()) t.MulcovaniTloustka = z.MulcovaniTloustka;
  // For a single plant an emptied name is a real change and is written; for several it means that
  // the names differ, so each keeps its own.
  if (jeden || !z.MulcovaniNazevMaterialu.isEmpty()) t.MulcovaniNazevMaterialu = z.MulcovaniNazevMaterialu;
  if (frMulc->mMulcovaciMaterial->Typ != tmNezadany) t.MulcovaniMaterial->Assign(frMulc->mMulcovaciMaterial.get());
  // The same rule as for the material name, applied to all inventory texts.
  for (const auto& [pole, edit] : TextyInventarizace())
    if (jeden || !edit->text().isEmpty()) t.*pole = z.*pole;
  if (eSadHodnota->currentIndex() >= 0) t.SadHodnota = static_cast<Byte>(eSadHodnota->currentIndex());
  if (eDidaktickaHodnota->currentIndex() >= 0)
    t.DidaktickaHodnota = static_cast<Byte>(eDidaktickaHodnota->currentIndex());
  frSrafovani->ZapisNastaveniDoPrvku(&aSraf);
}
