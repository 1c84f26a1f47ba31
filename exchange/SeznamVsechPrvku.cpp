/*
 * Builds a table of project elements and writes it to a workbook. SestavPrehled first collects the
 * elements the settings choose, then has each record fill itself from the project, and only then
 * sorts, since the sort keys come from that filling; ExportDoExcelu writes the records as they
 * stand. A record holds a plain pointer and copied values, so later changes in the project show
 * only after another SestavPrehled.
 */
#include "exchange/SeznamVsechPrvku.h"

#include "core/Konfigurace.h"
#include "core/Razeni.h"
#include "core/XlsxExport.h"
#include "elements/KodyPrvku.h"
#include "elements/NazvyKategorii.h"
#include "elements/ObjektTV.h"
#include "elements/Vykres.h"
#include "exchange/SouradniceGps.h"
#include "gl3d/VyskaTerenu.h"
#include "project/NastaveniProjektu.h"
#include "project/Projekt.h"
#include "project/VlastnenePrvky.h"
#include "project/Vyber.h"
#include "resources/Katalogy.h"
#include "resources/Vrstvy.h"

#include <algorithm>
#include <cmath>

namespace {

// With 2 decimal places 1234.567 becomes 123456.7, rounds to 123457 and gives 1234.57.
double ZaokrouhliSouradnici(double aHodnota) {
  const double rad = std::pow(10.0, Konfigurace().DesMistaSouradnic);
  return std::round(aHodnota * rad) / rad;
}

// From the top down, then from left to right.
int PorovnejPolohu(const tSeznamVsechPrvkuZaznam& a, const tSeznamVsechPrvkuZaznam& b) {
  // Latitude and Y are negated to put the greater first. Records without geographic coordinates
  // have 0 in both, so they tie there and are ordered among themselves by plan position.
  for (const int v : {-PorovnejCisla(a.GpsSirka, b.GpsSirka), PorovnejCisla(a.GpsDelka, b.GpsDelka),
                      -PorovnejCisla(a.LokalniY, b.LokalniY), PorovnejCisla(a.LokalniX, b.LokalniX)})
    if (v != 0) return v;
  return 0;
}

int PorovnejDruh(const tSeznamVsechPrvkuZaznam& a, const tSeznamVsechPrvkuZaznam& b) {
  for (const int v : {PorovnejNazvyKatalogu(a.DruhPrvku, b.DruhPrvku), PorovnejNazvyKatalogu(a.Kategorie, b.Kategorie),
                      PorovnejNazvyKatalogu(a.NazevVrstvy, b.NazevVrstvy)})
    if (v != 0) return v;
  return PorovnejPolohu(a, b);
}

// An empty cell keeps a value that does not apply apart from a real zero.
tBunkaTabulky CisloNeboNic(bool aJe, double aHodnota) { return aJe ? tBunkaTabulky(aHodnota) : tBunkaTabulky(); }

}  // namespace

void tSeznamVsechPrvkuZaznam::DoplnUdajePodleProjektu(tProjekt* aProjekt) {
  // The assignment below resets every field, the element included, so its pointer is carried
  // across.
  tObjektTV* prvek = Prvek;
  *this = tSeznamVsechPrvkuZaznam{};
  Prvek = prvek;
  if (!prvek || !aProjekt) return;
  LokalniX = prvek->GetX();
  LokalniY = prvek->GetY();
  if (double z = 0; aProjekt->AktivniTeren() && aProjekt->AktivniTeren()->ZjistiVysku(LokalniX, LokalniY, z))
    Vyska = ZaokrouhliSouradnici(z);
  const tVykres& v = *aProjekt->Vykres;
  if (v.JeGpsPoziceZadana() &&
      PrevedLokalniSouradniceNaGps(v.GpsPoziceSirka, v.GpsPoziceDelka, LokalniX, LokalniY, GpsSirka, GpsDelka)) {
    GlobalniSouradnice = true;
    // The grid's coordinates as every output of the program writes them.
    if (tBod b; PrevedWgs84NaJtsk(GpsSirka, GpsDelka, b)) {
      // The sign is turned to the negated form in which drawings hold grid positions.
      JtskY = ZaokrouhliSouradnici(-b.xx);
      JtskX = ZaokrouhliSouradnici(-b.yy);
    }
  } else {
    // The conversion may have written its outputs before it failed, so they are set back to 0.
    GpsSirka = GpsDelka = 0;
  }
  Plocha = prvek->SpocitejPlochu();
  Delka = prvek->SpocitejDelku(false);
  tWhoAmi info;
  const Word kod = prvek->WhoAmI(&info, aProjekt);
  const tKodPrvkuPopis* popis = NajdiKodPrvku(static_cast<SmallInt>(kod));
  // An unknown code, or one without a title, leaves the kind empty.
  DruhPrvku = popis && popis->TitulekEditoru ? TitulekEditoruPrelozeny(*popis) : QString();
  NazevVrstvy = aProjekt->Vrstvy->NazevVrstvy(prvek->Vrstva);
  Kategorie = NazevKategoriePrvku(info.KKat);
  Info1 = info.Info1;
  Info2 = info.Info2;
}

void tSeznamVsechPrvku::ZapisPrvek(tObjektTV* aPrvek) {
  Polozky.emplace_back();
  Polozky.back().NastavPrvek(aPrvek);
}

void tSeznamVsechPrvku::SestavPrehled(const tSeznamPrvku_Nastaveni* aNastaveni) {
  Polozky.clear();
  if (!fProjekt) return;
  const tSeznamPrvku_Nastaveni& n = aNastaveni ? *aNastaveni : *fProjekt->SeznamPrvku;
  // The selection is a source of its own; the two layer choices filter the whole plan in the loop,
  // and any other value takes all of it.
  const tPrvky& zdroj = n.Zpracovat == tSeznamPrvku_Nastaveni::szVybrane ? static_cast<const tPrvky&>(*fProjekt->Vyber)
                                                                          : *fProjekt->VsechnyPrvky;
  for (Integer i = 0; i < zdroj.GetCount(); ++i) {
    tObjektTV* p = zdroj.GetItem(i);
    if (!p) continue;
    if (n.Zpracovat == tSeznamPrvku_Nastaveni::szPracovniVrstva && p->Vrstva != fProjekt->PracovniVrstva) continue;
    if (n.Zpracovat == tSeznamPrvku_Nastaveni::szViditelneVrstvy && !p->JeViditelny(fProjekt, nullptr)) continue;
    ZapisPrvek(p);
  }
  for (tSeznamVsechPrvkuZaznam& z : Polozky) z.DoplnUdajePodleProjektu(fProjekt);
  const auto porovnej = n.Razeni == tSeznamPrvku_Nastaveni::srPodleSouradnic ? PorovnejPolohu : PorovnejDruh;
  // Stable, so elements equal in all keys keep the order of the source list.
  std::stable_sort(Polozky.begin(), Polozky.end(), [porovnej](const auto& a, const auto& b) { return porovnej(a, b) < 0; });
}

void tSeznamVsechPrvku::ExportDoExcelu(const QString& aSoubor) const {
  // The string has one character per column, T at the text ones. It, the titles and the row
  // written below must keep the same 13 columns in the same order.
  tXlsxExport e(aSoubor, 13, QStringLiteral("T......TTTT.."),
                {tr("Prvek"), tr("X (lokální)"), tr("Y (lokální)"),
                 tr("JTSK - Y"), tr("JTSK - X"), tr("Zeměpisná šířka"),
                 tr("Zeměpisná délka"), tr("Informace o prvku 1"),
                 tr("Informace o prvku 2"), tr("Vrstva"), tr("Kategorie"),
                 tr("Plocha"), tr("Délka")});
  e.Pripoj();
  for (const tSeznamVsechPrvkuZaznam& z : Polozky) {
    const bool g = z.GlobalniSouradnice;
    e.ZapisRadek({z.DruhPrvku, z.LokalniX, z.LokalniY, CisloNeboNic(g, z.JtskY), CisloNeboNic(g, z.JtskX),
                  CisloNeboNic(g, z.GpsSirka), CisloNeboNic(g, z.GpsDelka), z.Info1, z.Info2, z.NazevVrstvy,
                  z.Kategorie, CisloNeboNic(z.Plocha > 0, z.Plocha), CisloNeboNic(z.Delka > 0, z.Delka)});
  }
  e.Odpoj();
}
