/*
 * Collects the plants of a project's elements into distinct records, orders them and writes them
 * as a month grid. SestavPrehled walks the elements, which report their plants back through
 * ZapisDataDreviny and ZapisDataKvetiny; these build a record and Pridej drops it when an equal
 * one is there. Numbers and the start of flowering are filled in only after collecting, since the
 * sorting needs them. ExportDoExcelu writes Polozky as they stand, so the overview has to be built
 * before it.
 */
#include "project/PrehledKveteni.h"

#include "core/Barvy.h"
#include "core/Format.h"
#include "core/XlsxExport.h"
#include "databanks/CislovaniRostlin.h"
#include "databanks/Dreviny.h"
#include "elements/CislaRostlin.h"
#include "elements/ObjektTV.h"
#include "project/NastaveniProjektu.h"
#include "project/Projekt.h"
#include "project/VlastnenePrvky.h"
#include "project/Vyber.h"
#include "resources/Katalogy.h"

#include <algorithm>

namespace {

// Gives nullptr for a negative plant index or when no databank is loaded, so callers test the
// result before reading it.
const tDrevina* Drevina(const tProjekt& aProjekt, SmallInt aRost) {
  return Dreviny && aRost >= 0 ? Dreviny->RStrom_P(aRost, aProjekt.DrevinyMale.get()) : nullptr;
}

// The palette colour of a woody plant's month; none for 0 and 255.
TAlphaColor BarvaMesice(Byte aIndex) {
  // The top byte makes the colour opaque, which also keeps black (0xFF000000) distinct from 0, the
  // mark for no colour.
  return aIndex == 0 || aIndex == 255 ? 0 : StandardniPaletaBgra[aIndex] | 0xFF000000u;
}

}  // namespace

Boolean KveteVMesici(const tDrevina& aDrevina, Integer aMesic) {
  if (aMesic < 1 || aMesic > 12) return false;
  return aDrevina.JeTrvalka() ? aDrevina.TrvCha.KvetyMesice[aMesic - 1] != 0 : aDrevina.Cha.kKvety[aMesic - 1] != 0;
}

// Resets the whole record first, so colours and project data have to be set after this call. When
// the plant is not found, only Rost is set and the rest keeps its defaults.
void tPrehledKveteniZaznam::NastavRostlinu(const tProjekt& aProjekt, SmallInt aRost) {
  *this = tPrehledKveteniZaznam{};
  Rost = aRost;
  const tDrevina* d = Drevina(aProjekt, aRost);
  if (!d) return;
  TypPolozky = d->TypPolozky;
  Lat = d->DejNazevVedecky();
  Ces = d->DejNazevCesky();
  if (d->JeTrvalka()) {
    VyskaOdCm = d->TrvCha.VyskaOd;
    VyskaDoCm = d->TrvCha.VyskaDo;
    TrvalkaStanoviste = d->TrvStan;
    for (int m = 0; m < 12; ++m) TrvalkaKveteVMesicich[m] = d->TrvCha.KvetyMesice[m] != 0;
  } else {
    // A plant that is not a perennial has a single height, stored in both fields; VyskaProExport
    // reads the first one.
    VyskaOdCm = VyskaDoCm = d->Cha.Vyska;
    for (int m = 0; m < 12; ++m) DrevinaBarvyKvetuProMesice[m] = BarvaMesice(d->Cha.kKvety[m]);
  }
}

// Clears all five slots before using the first. With colour 0 all weights stay 0, and JeStejny
// then ignores the colours.
void tPrehledKveteniZaznam::TrvalkaNastavBarvuKvetu(TAlphaColor aBarva) {
  TrvalkaBarvyKvetu.fill(0);
  TrvalkaVahyKvetu.fill(0);
  if (aBarva == 0) return;
  TrvalkaBarvyKvetu[0] = aBarva;
  TrvalkaVahyKvetu[0] = 100;
}

// Looks everything up by Rost, so NastavRostlinu must have run. JeStejny does not compare these
// fields, so filling them in late cannot affect the merging of records.
void tPrehledKveteniZaznam::DoplnUdajePodleProjektu(const tProjekt& aProjekt) {
  Cislo = aProjekt.Cisla->DejCisloRostliny(Rost);
  Zkratka = aProjekt.Cisla->DejZkratkuRostliny(Rost);
  if (const tDrevina* d = Drevina(aProjekt, Rost))
    KveteOdMesice = static_cast<SmallInt>(d->JeTrvalka() ? d->TrvCha.KveteOdMesice() : d->Cha.KveteOdMesice());
}

// The comparison of weights is strict, so the earlier slot wins a tie: weights 40, 60, 60 give the
// second colour. The month matters only for woody plants.
TAlphaColor tPrehledKveteniZaznam::HlavniBarvaKvetuBgra(Integer aMesic) const {
  if (JeTrvalka()) {
    TAlphaColor barva = TrvalkaBarvyKvetu[0];
    Byte vaha = TrvalkaVahyKvetu[0];
    for (size_t i = 1; i < 5; ++i)
      if (TrvalkaBarvyKvetu[i] != 0 && TrvalkaVahyKvetu[i] > vaha) {
        barva = TrvalkaBarvyKvetu[i];
        vaha = TrvalkaVahyKvetu[i];
      }
    return barva;
  }
  if (JeDrevina()) return aMesic >= 1 && aMesic <= 12 ? DrevinaBarvyKvetuProMesice[aMesic - 1] : 0;
  return 0;
}

// Decides which records share a row. The same perennial reported in two colours gives two records;
// a colour whose weight is 0 in both records is not compared.
Boolean tPrehledKveteniZaznam::JeStejny(const tPrehledKveteniZaznam& z) const {
  if (Rost != z.Rost || VyskaOdCm != z.VyskaOdCm || VyskaDoCm != z.VyskaDoCm || TypPolozky != z.TypPolozky) return false;
  if (JeTrvalka()) {
    for (size_t i = 0; i < 5; ++i)
      if (TrvalkaVahyKvetu[i] != z.TrvalkaVahyKvetu[i] ||
          (TrvalkaVahyKvetu[i] != 0 && TrvalkaBarvyKvetu[i] != z.TrvalkaBarvyKvetu[i]))
        return false;
    return TrvalkaStanoviste.IsEqual(z.TrvalkaStanoviste);
  }
  if (JeDrevina()) return DrevinaBarvyKvetuProMesice == z.DrevinaBarvyKvetuProMesice;
  return true;
}

// A height of 0 counts as not given: 30 and 60 give a range, while 40 and 40, 40 and 0 or 0 and 40
// all give "40 cm". Woody heights are divided by 100 to turn centimetres into metres.
QString tPrehledKveteniZaznam::VyskaProExport() const {
  if (JeTrvalka()) {
    if (VyskaOdCm != 0 && VyskaDoCm != 0 && VyskaOdCm != VyskaDoCm)
      return Format(QStringLiteral("%d-%d cm"), {VyskaOdCm, VyskaDoCm});
    if (VyskaOdCm != 0) return Format(QStringLiteral("%d cm"), {VyskaOdCm});
    if (VyskaDoCm != 0) return Format(QStringLiteral("%d cm"), {VyskaDoCm});
    return {};
  }
  if (JeDrevina()) return Format(QStringLiteral("%.2n m"), {VyskaOdCm / 100.0});
  return {};
}

void tPrehledKveteni::Pridej(tPrehledKveteniZaznam aZaznam) {
  if (IndexStejnehoZaznam(aZaznam) < 0) Polozky.push_back(std::move(aZaznam));
}

void tPrehledKveteni::ZapisDataDreviny(SmallInt aRostlina) {
  if (!fProjekt) return;
  tPrehledKveteniZaznam z;
  z.NastavRostlinu(*fProjekt, aRostlina);
  Pridej(std::move(z));
}

void tPrehledKveteni::ZapisDataKvetiny(SmallInt aRostlina, TAlphaColor aBarvaKvetuBgra) {
  if (!fProjekt) return;
  tPrehledKveteniZaznam z;
  z.NastavRostlinu(*fProjekt, aRostlina);
  z.TrvalkaNastavBarvuKvetu(aBarvaKvetuBgra);
  Pridej(std::move(z));
}

// Searches from the start and gives the first equal record, or -1 when there is none.
Integer tPrehledKveteni::IndexStejnehoZaznam(const tPrehledKveteniZaznam& aZaznam) const {
  const auto it = std::find_if(Polozky.begin(), Polozky.end(), [&](const auto& z) { return z.JeStejny(aZaznam); });
  return it == Polozky.end() ? -1 : static_cast<Integer>(it - Polozky.begin());
}

// Rebuilds the list from nothing; without a project it ends up empty.
void tPrehledKveteni::SestavPrehled(const tPrehledKveteni_Nastaveni* aNastaveni) {
  using N = tPrehledKveteni_Nastaveni;
  Polozky.clear();
  if (!fProjekt) return;
  const N& n = aNastaveni ? *aNastaveni : *fProjekt->PrehledKveteni;
  if (Dreviny && Dreviny->Seradit()) Dreviny->Serad();
  const tPrvky& zdroj =
      n.Zpracovat == N::zVybrane ? static_cast<const tPrvky&>(*fProjekt->Vyber) : *fProjekt->VsechnyPrvky;
  for (Integer i = 0; i < zdroj.GetCount(); ++i) {
    tObjektTV* p = zdroj.GetItem(i);
    if (!p) continue;
    // The selection needs no test here, as it was already taken as the source. The two layer
    // choices filter the full element list.
    if (n.Zpracovat == N::zPracovniVrstva && p->Vrstva != fProjekt->PracovniVrstva) continue;
    if (n.Zpracovat == N::zViditelneVrstvy && !p->JeViditelny(fProjekt, nullptr)) continue;
    p->ZapisBarvyKveteni(this, n.ZahrnoutDreviny, n.ZahrnoutKvetiny);
  }
  // Has to come before the sort, which compares Cislo and KveteOdMesice.
  for (tPrehledKveteniZaznam& z : Polozky) z.DoplnUdajePodleProjektu(*fProjekt);
  const auto lat = [](const auto& a, const auto& b) { return PorovnejNazvyKatalogu(a.Lat, b.Lat); };
  std::function<int(const tPrehledKveteniZaznam&, const tPrehledKveteniZaznam&)> porovnej;
  switch (n.Razeni) {
    case N::rPodleAbecedy: porovnej = lat; break;
    case N::rPodleCisla:
      porovnej = [&](const auto& a, const auto& b) { return a.Cislo != b.Cislo ? (a.Cislo < b.Cislo ? -1 : 1) : lat(a, b); };
      break;
    case N::rPodlePocatku:
      // Plants without a start month carry 0 and therefore come first; equal months fall back to
      // the scientific name.
      porovnej = [&](const auto& a, const auto& b) {
        return a.KveteOdMesice != b.KveteOdMesice ? (a.KveteOdMesice < b.KveteOdMesice ? -1 : 1) : lat(a, b);
      };
      break;
    // Any other order leaves the records as the elements reported them.
    default: return;
  }
  // Stable, so records that compare equal, such as one perennial in two colours, keep the order in
  // which they were collected.
  std::stable_sort(Polozky.begin(), Polozky.end(), [&](const auto& a, const auto& b) { return porovnej(a, b) < 0; });
}

void tPrehledKveteni::ExportDoExcelu(const tPrehledKveteni_Nastaveni& n, const QString& aSoubor) const {
  const Boolean zkratky = fProjekt && fProjekt->Cislovani->PouzivatZkratky;
  tRadekBunek zahlavi;
  if (n.UvadetCislo) zahlavi.emplace_back(zkratky ? tr("Zkratka") : tr("Číslo"));
  zahlavi.emplace_back(tr("Název"));
  if (n.UvadetVysku) zahlavi.emplace_back(tr("Výška"));
  if (n.UvadetStanovistniOkruhy) zahlavi.emplace_back(tr("Stanovištní okruhy"));
  // The optional columns shift the grid: with the name alone January is column 2, with all four
  // leading columns it is column 5.
  const int prvniMesic = static_cast<int>(zahlavi.size()) + 1;
  for (int m = 1; m <= 12; ++m) zahlavi.emplace_back(QStringLiteral("%1.").arg(m));
  const int pocet = static_cast<int>(zahlavi.size());
  tXlsxExport e(aSoubor, pocet, QString(pocet, u'T'), zahlavi);
  e.Pripoj();
  e.PriZavreniAutoSirkySloupcu = false;
  // Holds which months flower in the row above. It starts all false, so the first row draws its
  // own top borders.
  std::array<Boolean, 12> predchoziRadek{};
  for (const tPrehledKveteniZaznam& z : Polozky) {
    tRadekBunek radek;
    // A plant without a positive number gets an empty cell.
    if (n.UvadetCislo)
      radek.push_back(zkratky ? tBunkaTabulky(z.Zkratka) : z.Cislo > 0 ? tBunkaTabulky(double(z.Cislo)) : tBunkaTabulky());
    radek.emplace_back(z.Lat);
    if (n.UvadetVysku) radek.emplace_back(z.VyskaProExport());
    if (n.UvadetStanovistniOkruhy) radek.emplace_back(z.JeTrvalka() ? z.TrvalkaStanoviste.OkruhyZkratkami() : QString());
    for (size_t s = 0; s < radek.size(); ++s) e.ZapisBunku(static_cast<int>(s) + 1, radek[s], tFormatBunky{});
    std::array<Boolean, 12> kvete{};
    // When the plant is not found, its month cells are not written and kvete stays false for the
    // next row.
    if (const tDrevina* d = fProjekt ? Drevina(*fProjekt, z.Rost) : nullptr) {
      for (int m = 1; m <= 12; ++m) {
        kvete[m - 1] = KveteVMesici(*d, m);
        const Boolean p = m > 1 && kvete[m - 2], a = predchoziRadek[m - 1];
        tFormatBunky f;
        f.NaStred = true;
        if (kvete[m - 1]) {
          // Medium all round, thin towards a flowering month on the left.
          f.Pozadi = z.HlavniBarvaKvetuBgra(m);
          f.BarvaOhraniceni = n.BarvaOhraniceniBgra;
          f.Nahore = f.Dole = f.Vpravo = 2;
          f.Vlevo = p ? 1 : 2;
          e.ZapisBunku(prvniMesic + m - 1, n.ZnakKveteni, f);
        } else {
          f.BarvaOhraniceni = n.BarvaTabulkyBgra;
          f.Vpravo = f.Dole = 1;
          // An empty cell leaves out the border it shares with a flowering cell above or to the
          // left, so that cell's stronger line stays. For flowering in April and May the left
          // border is 2 in April, 1 in May and 0 in June.
          f.Nahore = a ? 0 : 1;
          f.Vlevo = p ? 0 : 1;
          e.ZapisBunku(prvniMesic + m - 1, {}, f);
        }
      }
    }
    predchoziRadek = kvete;
    e.DalsiRadek();
  }
  // The month columns are evened out after the automatic widths, which would otherwise overwrite
  // the common width.
  e.AutoSirkySloupcu(1, pocet);
  e.SjednotSirkySloupcu(prvniMesic, pocet);
  e.Odpoj();
}
