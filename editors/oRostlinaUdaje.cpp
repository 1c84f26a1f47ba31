// The plant data of the plant dialog: filling the controls from the edited plants,
// reading them back and writing what the user filled in.
#include "editors/oRostlina.h"

#include "core/CislaZEditu.h"
#include "core/Format.h"
#include "core/Zpravy.h"
#include "databanks/CislovaniRostlin.h"
#include "editors/frCena.h"
#include "editors/frCislovaniUPrvku.h"
#include "editors/frGps.h"
#include "editors/frKoty.h"
#include "plantlook/frZnackaRostliny.h"
#include "editors/frMulcovani.h"
#include "elements/RostlinaObj.h"
#include "exchange/SouradniceGps.h"
#include "inventory/frKodInventarizace.h"
#include "inventory/frZasahy.h"
#include "elements/SymbolyRostlin.h"
#include "resources/Material.h"
#include "widgets/MaterialVyberForm.h"
#include "widgets/OvladaciPrvky.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Reads one bit from the first and the combined mask, so a bit on which the elements disagree
// reaches the box as two different values. aObratit is for boxes that say the opposite of their
// bit and must match the value given to PrevezmiBit for the same box.
void NastavBit(QCheckBox* aBox, Integer aPrvni, Integer aDalsi, Integer aBit, Boolean aObratit) {
  NastavCheckBoxVice(aBox, ((aPrvni & aBit) != 0) != aObratit, ((aDalsi & aBit) != 0) != aObratit);
}

// The way back from NastavBit: a grey box leaves the bit as the element has it. With aObratit a
// ticked box clears the bit, as eZahrnDoLeg does with rpMimoSeznamy. The cast is needed because ~
// widens a Byte to int: ~1 is -2 there and becomes 0xFE again.
template <class T>
void PrevezmiBit(T& aMaska, QCheckBox* aBox, T aBit, Boolean aObratit) {
  if (aBox->checkState() == Qt::PartiallyChecked) return;
  if (aBox->isChecked() != aObratit)
    aMaska |= aBit;
  else
    aMaska &= static_cast<T>(~aBit);
}

// The grey state has to be tested separately, since isChecked() has just two answers and would
// force one of them on elements that differ.
void PrevezmiBool(Boolean& aCil, const QCheckBox* aBox) {
  if (aBox->checkState() != Qt::PartiallyChecked) aCil = aBox->isChecked();
}

// A shared position other than 0 as the hemisphere letter and degrees, minutes and
// seconds; else nothing.
void ZobrazGps(QLineEdit* aEdit, Double a, Double b, QString (*aZnak)(double)) {
  // Zero stands for a position not entered and therefore shows as empty. The letter carries the
  // sign, so the degrees are written without it.
  aEdit->setText(a == b && a != 0 ? aZnak(a) + u' ' + PrevedStupneNaText(std::fabs(a), 3) : QString());
}

// An empty box stands for differing values, and ZapisUdajeRostliny leaves a field alone when its
// box is empty. The two must keep to the same convention.
void ZobrazCislo(QLineEdit* aEdit, Boolean aStejne, Double aHodnota) {
  aEdit->setText(aStejne ? FloatToStr(aHodnota) : QString());
}

}  // namespace

SmallInt NaSmallInt(Double aHodnota) {
  constexpr Double min = std::numeric_limits<SmallInt>::min(), max = std::numeric_limits<SmallInt>::max();
  // Clamping comes before the conversion, which would be undefined or wrap for a value that does
  // not fit: 40000 gives 32767.
  return static_cast<SmallInt>(std::nearbyint(std::clamp(aHodnota, min, max)));
}

SmallInt CentimetryZEditu(QLineEdit* aEdit) {
  // The product must be rounded, not cut off: 1.15 * 100 is 114.99999999999999 in a double and has
  // to be stored as 115.
  return NaSmallInt(DesetinneCisloVRozsahu(aEdit, 0, std::numeric_limits<SmallInt>::max() / 100.0, true) * 100);
}

// Filling and writing both walk this table, so a picker and its field are paired in one place. The
// number of pairs is part of the return type and has to change with the table.
std::array<std::pair<TfrKodInventarizace*, Byte tRostlinaObj::*>, 4> TRostlinaForm::KodyInventarizace() const {
  return {{{frFyziologickeStari, &tRostlinaObj::FyziologickeStariKod},
           {frFunkcniVyznam, &tRostlinaObj::FunkcniVyznamKod},
           {frEstetickyVyznam, &tRostlinaObj::EstetickyVyznamKod},
           {frZdravotniStav, &tRostlinaObj::ZdravotniStavKod}}};
}

// Equality of a and b means that all edited elements agree on that field, so the value of a can be
// shown. Otherwise the control gets its "differs" state: an empty box, a grey tick or index -1,
// which ZapisUdajeRostliny later skips.
void TRostlinaForm::NastavUdajeRostliny(const tRostlinaObj& a, const tRostlinaObj& b) {
  const Boolean vice = Pocet() > 1;
  const Boolean stejnyTaxon = a.Rost == b.Rost;
  // Elements of different taxa have no common growth curve, so their sizes and own outline are not
  // offered.
  eRozmery->setEnabled(stejnyTaxon);
  eRozmery->setVisible(stejnyTaxon);
  eVlastniTvar->setEnabled(stejnyTaxon);
  pTvar->setVisible(stejnyTaxon);
  // Here -1 covers both differing taxa and no taxon, and on writing it leaves the taxon of each
  // element as it is. Rost must be set before ZobrazTaxon, which loads dr from it.
  RostlinaPracovni->Rost = stejnyTaxon && a.Rost >= 0 ? a.Rost : -1;
  RostlinaPracovni->Tvar = b.Tvar;
  ZobrazTaxon();

  ZobrazCislo(eVek, a.Vek == b.Vek, a.Vek);
  // Sizes are stored in centimetres and shown in metres: 250 appears as 2.5. CentimetryZEditu does
  // the reverse.
  ZobrazCislo(eVyska, a.Vyska == b.Vyska, a.Vyska / 100.0);
  ZobrazCislo(eSirka, a.Sirka == b.Sirka, a.Sirka / 100.0);
  ZobrazCislo(eKoef, a.KoeficientRustu == b.KoeficientRustu, a.KoeficientRustu);
  ZobrazCislo(eKacet, a.Kacet == b.Kacet, a.Kacet);
  ZobrazCislo(eMaxVyska, a.OmezenaVyska == b.OmezenaVyska, a.OmezenaVyska / 100.0);
  frZnacka->NastavZnacku(a.Znacka == b.Znacka ? a.Znacka : SmallInt{-1});

  // The grey state is allowed only for several elements. With one, a click just switches between
  // yes and no, and there is a definite value to write.
  PovolSedeCheckBoxy({ePlanovana, eKontrolovat, eZahrnDoLeg, eVlastniTvar, frKoty->eKotaZobrazit,
                      frKoty->eKotaVynesena, frKoty->eKotaBezVynaseci, frKoty->eKotaBezPodtrzeni,
                      eGpsPoziceAutomaticky, eKotaPresKmen, eKotaVzdyDovnitr, ePoskozeniKorenu, ePoskozeniKmene,
                      ePoskozeniKoruny},
                     vice);
  NastavBit(ePlanovana, a.Par, b.Par, rpNovaVysadba, false);
  NastavBit(eKontrolovat, a.Par, b.Par, rpKontrolovat, false);
  // The bit means left out of the lists while the box means included, hence the inversion. The
  // hidden-label bit rpSkrytaKota below is inverted for the same reason.
  NastavBit(eZahrnDoLeg, a.Par, b.Par, rpMimoSeznamy, true);
  NastavBit(eVlastniTvar, a.Par, b.Par, rpVlastniTvar, false);
  NastavBit(frKoty->eKotaZobrazit, a.Par, b.Par, rpSkrytaKota, true);
  NastavBit(frKoty->eKotaVynesena, a.Par, b.Par, rpVynesenaKota, false);
  // Bits 1 and 2 of Kota.par belong to these two boxes; ZapisUdajeRostliny uses the same numbers.
  NastavBit(frKoty->eKotaBezVynaseci, a.Kota.par, b.Kota.par, 1, false);
  NastavBit(frKoty->eKotaBezPodtrzeni, a.Kota.par, b.Kota.par, 2, false);
  NastavCheckBoxVice(eGpsPoziceAutomaticky, a.GpsPoziceAutomaticky, b.GpsPoziceAutomaticky);
  NastavCheckBoxVice(eKotaPresKmen, a.KotaPresKmen, b.KotaPresKmen);
  NastavCheckBoxVice(eKotaVzdyDovnitr, a.KotaVzdyDovnitr, b.KotaVzdyDovnitr);
  NastavCheckBoxVice(ePoskozeniKorenu, a.PoskozeniKorenu, b.PoskozeniKorenu);
  NastavCheckBoxVice(ePoskozeniKmene, a.PoskozeniKmene, b.PoskozeniKmene);
  NastavCheckBoxVice(ePoskozeniKoruny, a.PoskozeniKoruny, b.PoskozeniKoruny);
  // Has to follow the filling of eVlastniTvar and of the working outline, since the preview
  // depends on both.
  PrekresliTvar();

  frKoty->eKotaZarovnani->setCurrentIndex(a.Kota.Zarovnani == b.Kota.Zarovnani ? a.Kota.Zarovnani : -1);
  frKotaUpresneni->Nastav(a.KotaUpresneni.get(), b.KotaUpresneni.get(), vice);
  frCena->Priprav();
  frCena->VyberSpecifikaci(a.Spec == b.Spec ? a.Spec : -1);
  frCena->VyberCenik(a.Cenik == b.Cenik ? a.Cenik : -1);

  // The thickness is stored in thousandths of a metre, so 80 is shown as 0.08; the radius is kept
  // in the unit shown.
  ZobrazCislo(frMulc->eMulcovaniTloustka, a.MulcovaniTloustka == b.MulcovaniTloustka, a.MulcovaniTloustka / 1000.0);
  ZobrazCislo(frMulc->eMulcovaniPolomer, a.MulcovaniPolomer == b.MulcovaniPolomer, a.MulcovaniPolomer);
  frMulc->eMulcovaniNazevMaterialu->setEditText(
      a.MulcovaniNazevMaterialu == b.MulcovaniNazevMaterialu ? a.MulcovaniNazevMaterialu : QString());

  ZobrazTextVice(eInvKod, a.InvKod, b.InvKod);
  ZobrazTextVice(eObvodKmene, a.ObvodKmene, b.ObvodKmene);
  ZobrazTextVice(eNasazeniKoruny, a.NasazeniKoruny, b.NasazeniKoruny);
  ZobrazTextVice(ePrumerKorunyM, a.PrumerKorunyM, b.PrumerKorunyM);
  ZobrazTextVice(ePoznamkaKInventarizaci, a.PoznamkaKInventarizaci, b.PoznamkaKInventarizaci);
  ZobrazTextVice(eProvozniBezpecnost, a.ProvozniBezpecnost, b.ProvozniBezpecnost);
  ZobrazTextVice(eZdravotniStav, a.ZdravotniStavPoznamka, b.ZdravotniStavPoznamka);
  ZobrazTextVice(eDoporucenyZasah, a.DoporucenyZasah, b.DoporucenyZasah);
  // A stored grade beyond the end of the list selects nothing, because an index outside the list
  // has no text. As -1 is skipped on writing, the stored grade survives an OK.
  if (a.SadHodnota == b.SadHodnota) eSadHodnota->setCurrentIndex(a.SadHodnota < eSadHodnota->count() ? a.SadHodnota : -1);
  if (a.DidaktickaHodnota == b.DidaktickaHodnota)
    eDidaktickaHodnota->setCurrentIndex(a.DidaktickaHodnota < eDidaktickaHodnota->count() ? a.DidaktickaHodnota : -1);
  if (vice) {
    if (a.SadHodnota != b.SadHodnota) eSadHodnota->setCurrentIndex(-1);
    if (a.DidaktickaHodnota != b.DidaktickaHodnota) eDidaktickaHodnota->setCurrentIndex(-1);
  }
  // The conditional has type int, so -1 stays distinct from every Byte grade.
  for (const auto& [fr, pole] : KodyInventarizace()) fr->Nastav(a.*pole == b.*pole ? a.*pole : -1);
  frZasahy->Nastav(b.Zasahy.get());
  ZobrazGps(frGpsSouradnice->eGpsSirka, a.GpsPoziceSirkaRucne, b.GpsPoziceSirkaRucne, DejZnakSirky);
  ZobrazGps(frGpsSouradnice->eGpsDelka, a.GpsPoziceDelkaRucne, b.GpsPoziceDelkaRucne, DejZnakDelky);
  // The frame works on its own material, filled from the combined one; the swatch has to be
  // redrawn after the copy.
  frMulc->mMulcovaciMaterial->Assign(b.MulcovaniMaterial.get());
  frMulc->MatMulcovani->Prekresli();
}

// Fills a scratch object, so an entry that raises leaves the edited elements untouched. An empty
// number box is read as 0 here, which is why ZapisUdajeRostliny looks at the box again and not
// just at the value. The check boxes are not read here but straight from the dialog when writing.
void TRostlinaForm::PrevezmiUdajeRostliny(tRostlinaObj& c) {
  c.Rost = RostlinaPracovni->Rost;
  c.Vek = static_cast<SmallInt>(CeleCisloVRozsahu(eVek, 0, std::numeric_limits<SmallInt>::max(), true));
  c.Vyska = CentimetryZEditu(eVyska);
  c.Sirka = CentimetryZEditu(eSirka);
  c.KoeficientRustu = static_cast<Byte>(CeleCisloVRozsahu(eKoef, 0, 255, true));
  // A number beyond 16 bits is drawn to the nearest limit, whereas an age out of range is refused.
  c.Kacet = NaSmallInt(CeleCisloZPrvku(eKacet));
  c.OmezenaVyska = CentimetryZEditu(eMaxVyska);
  c.Znacka = frZnacka->AktZnacka();
  // Without a selection the former value of c stays; ZapisUdajeRostliny makes the same test and
  // does not copy it.
  if (frCena->VybranaSpecifikace() >= 0) c.Spec = static_cast<Byte>(frCena->VybranaSpecifikace());
  if (frCena->VybranyCenik() >= 0) c.Cenik = static_cast<Byte>(frCena->VybranyCenik());
  c.InvKod = eInvKod->text().trimmed();
  c.ObvodKmene = eObvodKmene->text().trimmed();
  c.NasazeniKoruny = eNasazeniKoruny->text().trimmed();
  c.PrumerKorunyM = ePrumerKorunyM->text().trimmed();
  c.ProvozniBezpecnost = eProvozniBezpecnost->text().trimmed();
  c.ZdravotniStavPoznamka = eZdravotniStav->text().trimmed();
  c.PoznamkaKInventarizaci = ePoznamkaKInventarizaci->text().trimmed();
  c.DoporucenyZasah = eDoporucenyZasah->text().trimmed();
  const Double tloustka = DesetinneCisloZEditu(frMulc->eMulcovaniTloustka);
  // Written as a negated range so that NaN, for which both comparisons are false, is refused too.
  // The upper limit of 1 m gives 1000 thousandths, well within 16 bits.
  if (!(tloustka >= 0 && tloustka <= 1))
    ZobrazZpravuAPrerus(tr("Tloušťka mulčování se zadává v metrech a musí být v rozmezí 0 až 1 m."));
  c.MulcovaniTloustka = NaSmallInt(tloustka * 1000);
  // A minus sign is dropped: -0.5 is taken as a radius of 0.5.
  c.MulcovaniPolomer = std::fabs(DesetinneCisloZEditu(frMulc->eMulcovaniPolomer));
  c.MulcovaniNazevMaterialu = frMulc->eMulcovaniNazevMaterialu->currentText().trimmed();
  c.GpsPoziceSirkaRucne = PrevedTextNaStupne(frGpsSouradnice->eGpsSirka->text());
  c.GpsPoziceDelkaRucne = PrevedTextNaStupne(frGpsSouradnice->eGpsDelka->text());
}

// The controls decide whether a field is written and z supplies the value. z must therefore come
// from PrevezmiUdajeRostliny with the dialog unchanged since, and the same z serves every edited
// element.
void TRostlinaForm::ZapisUdajeRostliny(tRostlinaObj& t, const tRostlinaObj& z) const {
  const Boolean jeden = Pocet() == 1;
  if (z.Rost != -1) t.Rost = z.Rost;
  // For these numbers an empty box means "leave as it is" even with one element; to set zero, the
  // user has to type 0.
  if (!eVek->text().isEmpty()) t.Vek = z.Vek;
  if (!eVyska->text().isEmpty()) t.Vyska = z.Vyska;
  if (!eSirka->text().isEmpty()) t.Sirka = z.Sirka;
  if (!eKoef->text().isEmpty()) t.KoeficientRustu = z.KoeficientRustu;
  if (!eKacet->text().isEmpty()) t.Kacet = z.Kacet;
  if (!eMaxVyska->text().isEmpty()) t.OmezenaVyska = z.OmezenaVyska;
  if (z.Znacka != -1) t.Znacka = z.Znacka;
  if (frCena->VybranaSpecifikace() >= 0) t.Spec = z.Spec;
  if (frCena->VybranyCenik() >= 0) t.Cenik = z.Cenik;
  PrevezmiBit(t.Par, ePlanovana, rpNovaVysadba, false);
  PrevezmiBit(t.Par, eKontrolovat, rpKontrolovat, false);
  PrevezmiBit(t.Par, eZahrnDoLeg, rpMimoSeznamy, true);
  PrevezmiBit(t.Par, frKoty->eKotaZobrazit, rpSkrytaKota, true);
  PrevezmiBit(t.Par, frKoty->eKotaVynesena, rpVynesenaKota, false);
  // The type is named because the literal 1 is an int, and the deduction of T would conflict with
  // the Byte mask.
  PrevezmiBit<Byte>(t.Kota.par, frKoty->eKotaBezVynaseci, 1, false);
  PrevezmiBit<Byte>(t.Kota.par, frKoty->eKotaBezPodtrzeni, 2, false);
  // With a grey box neither the outline nor its bit is touched. Otherwise the steps keep the two
  // together: a working outline with points is copied, a cleared bit discards the outline, and a
  // set bit without points is cleared again. The order matters, because the last two steps judge
  // the result of the earlier ones. An empty working outline under a ticked box lets an element
  // keep its own.
  if (eVlastniTvar->checkState() != Qt::PartiallyChecked) {
    if (RostlinaPracovni->Tvar.Pocet != 0) t.Tvar = RostlinaPracovni->Tvar;
    PrevezmiBit(t.Par, eVlastniTvar, rpVlastniTvar, false);
    if (!(t.Par & rpVlastniTvar)) t.Tvar = tTvar{};
    if (t.Tvar.Pocet == 0) t.Par &= ~rpVlastniTvar;
  }
  if (frKoty->eKotaZarovnani->currentIndex() >= 0)
    t.Kota.Zarovnani = static_cast<Byte>(frKoty->eKotaZarovnani->currentIndex());
  PrevezmiBool(t.KotaPresKmen, eKotaPresKmen);
  PrevezmiBool(t.KotaVzdyDovnitr, eKotaVzdyDovnitr);
  frKotaUpresneni->ZapisNastaveniDoPrvku(t.KotaUpresneni.get());
  const std::pair<QString tRostlinaObj::*, const QLineEdit*> texty[] = {
      {&tRostlinaObj::InvKod, eInvKod},
      {&tRostlinaObj::ObvodKmene, eObvodKmene},
      {&tRostlinaObj::NasazeniKoruny, eNasazeniKoruny},
      {&tRostlinaObj::PrumerKorunyM, ePrumerKorunyM},
      {&tRostlinaObj::ProvozniBezpecnost, eProvozniBezpecnost},
      {&tRostlinaObj::ZdravotniStavPoznamka, eZdravotniStav},
      {&tRostlinaObj::PoznamkaKInventarizaci, ePoznamkaKInventarizaci},
      {&tRostlinaObj::DoporucenyZasah, eDoporucenyZasah}};
  // With one element the box is the whole truth, so emptying it clears the text. With several, an
  // empty box may mean that the texts differ, and each element keeps its own.
  for (const auto& [pole, edit] : texty)
    if (jeden || !edit->text().isEmpty()) t.*pole = z.*pole;
  if (eSadHodnota->currentIndex() >= 0) t.SadHodnota = static_cast<Byte>(eSadHodnota->currentIndex());
  if (eDidaktickaHodnota->currentIndex() >= 0)
    t.DidaktickaHodnota = static_cast<Byte>(eDidaktickaHodnota->currentIndex());
  for (const auto& [fr, pole] : KodyInventarizace())
    if (fr->JeVyplneno()) t.*pole = static_cast<Byte>(fr->AktHodnota());
  // The list of treatments is written for a single element only; several elements keep their own
  // lists.
  if (jeden) frZasahy->DejData(t.Zasahy.get());
  PrevezmiBool(t.PoskozeniKorenu, ePoskozeniKorenu);
  PrevezmiBool(t.PoskozeniKmene, ePoskozeniKmene);
  PrevezmiBool(t.PoskozeniKoruny, ePoskozeniKoruny);
  PrevezmiBool(t.GpsPoziceAutomaticky, eGpsPoziceAutomaticky);
  // For one element a zero is written as well, which is how a position is removed. For several,
  // the box must be filled and give a value other than 0. Latitude and longitude are judged
  // separately.
  if (jeden || (!frGpsSouradnice->eGpsSirka->text().isEmpty() && z.GpsPoziceSirkaRucne != 0))
    t.GpsPoziceSirkaRucne = z.GpsPoziceSirkaRucne;
  if (jeden || (!frGpsSouradnice->eGpsDelka->text().isEmpty() && z.GpsPoziceDelkaRucne != 0))
    t.GpsPoziceDelkaRucne = z.GpsPoziceDelkaRucne;
  if (!frMulc->eMulcovaniTloustka->text().isEmpty()) t.MulcovaniTloustka = z.MulcovaniTloustka;
  if (!frMulc->eMulcovaniPolomer->text().isEmpty()) t.MulcovaniPolomer = z.MulcovaniPolomer;
  // Tests the trimmed name in z, so for several elements a name made of spaces counts as empty and
  // changes nothing.
  if (jeden || !z.MulcovaniNazevMaterialu.isEmpty()) t.MulcovaniNazevMaterialu = z.MulcovaniNazevMaterialu;
  // An unset material in the frame is not copied, so the elements keep the material they have.
  if (frMulc->mMulcovaciMaterial->Typ != tmNezadany) t.MulcovaniMaterial->Assign(frMulc->mMulcovaciMaterial.get());
}
