/*
 * Picks the visible plant elements of a project, filters them by size, age, value sets and name,
 * and sorts them by scientific name. VyberRostlinyPrehledu turns the filter's name lines into
 * patterns once, then tests each element against them. The result holds plain pointers to elements
 * that stay with the project, so it must not outlive them.
 */
#include "project/PrehledRostlin.h"

#include <QRegularExpression>
#include <algorithm>

#include "databanks/Dreviny.h"
#include "databanks/PodobnostNazvu.h"
#include "elements/ObjektTV.h"
#include "elements/RostlinaObj.h"
#include "elements/SymbolyRostlin.h"
#include "project/NastaveniProjektu.h"
#include "project/Projekt.h"
#include "project/VlastnenePrvky.h"

namespace {

// A limit of 0 leaves that side open: 50 and 0 accept 50 and everything above. Both limits are
// inclusive.
bool VRozsahuPrehledu(Integer aHodnota, Word aOd, Word aDo) {
  return (aOd == 0 || aHodnota >= aOd) && (aDo == 0 || aHodnota <= aDo);
}

// All conditions must hold; a value set with nothing chosen accepts every value.
bool SplnujeFiltrPrehledu(const tRostlinaObj& r, const tRostlinyFiltr& f) {
  return VRozsahuPrehledu(r.Vyska, f.VyskaOd, f.VyskaDo) && VRozsahuPrehledu(r.Sirka, f.SirkaOd, f.SirkaDo) &&
         VRozsahuPrehledu(r.Vek, f.VekOd, f.VekDo) && (f.SadHodnoty.none() || f.SadHodnoty.test(r.SadHodnota)) &&
         (f.DidHodnoty.none() || f.DidHodnoty.test(r.DidaktickaHodnota));
}

}  // namespace

QStringList VzoryNazvuRostlin(const QString& aNazvy) {
  QStringList vzory;
  // CR LF stands first in the pattern so that it counts as one line break.
  for (const QString& radek : aNazvy.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")))) {
    const QString r = radek.trimmed();
    if (r.isEmpty() || r.startsWith(u'-') || r.startsWith(u';')) continue;
    vzory << NormalizujNazevRostliny(r + QStringLiteral(".*"));
  }
  return vzory;
}

// Only the name is normalised here; the patterns must already be in normal form, as
// VzoryNazvuRostlin returns them.
bool NazevOdpovidaVzorum(const QString& aNazev, const QStringList& aVzory) {
  if (aVzory.isEmpty()) return true;
  const QString nazev = NormalizujNazevRostliny(aNazev);
  return std::any_of(aVzory.begin(), aVzory.end(), [&](const QString& v) { return NazvyRostlinOdpovidaji(nazev, v); });
}

tPrehledRostlin VyberRostlinyPrehledu(tProjekt& aProjekt, const tRostlinyFiltr* aFiltr) {
  tPrehledRostlin prehled;
  const QStringList vzory = aFiltr ? VzoryNazvuRostlin(aFiltr->Nazvy) : QStringList();
  const tDrevinyMale* male = aProjekt.DejDrevinyMale();
  struct tPolozka {
    tObjektTV* Prvek;
    QString Nazev;
    bool MaZaznam;
  };
  std::vector<tPolozka> polozky;
  const tPrvky& prvky = *aProjekt.VsechnyPrvky;
  for (Integer i = 0; i < prvky.GetCount(); ++i) {
    tObjektTV* p = prvky.GetItem(i);
    if (!p->JeViditelny(&aProjekt, nullptr)) continue;
    tRostlinaObj* r = nullptr;
    Integer pocet = 0;
    if (p->DejRostlinu(r, pocet) < 0 || !r || (r->Par & rpMimoSeznamy)) continue;
    // Counted after the visibility and list checks but before the filter, so Celkem can exceed the
    // number of elements listed.
    ++prehled.Celkem;
    const tDrevina* d = Dreviny ? Dreviny->RStrom_P(r->Rost, male) : nullptr;
    const QString nazev = d ? d->DejNazevVedecky() : QString();
    if (aFiltr && (!SplnujeFiltrPrehledu(*r, *aFiltr) || (!vzory.isEmpty() && !NazevOdpovidaVzorum(nazev, vzory))))
      continue;
    polozky.push_back({p, nazev, d != nullptr});
  }
  std::stable_sort(polozky.begin(), polozky.end(), [](const tPolozka& a, const tPolozka& b) {
    if (a.MaZaznam != b.MaZaznam) return a.MaZaznam;
    // Two elements without a record compare as equal, which keeps the ordering consistent and lets
    // the stable sort preserve their order.
    return a.MaZaznam && QString::localeAwareCompare(a.Nazev, b.Nazev) < 0;
  });
  prehled.Vybrane.reserve(polozky.size());
  for (const tPolozka& p : polozky) prehled.Vybrane.push_back(p.Prvek);
  return prehled;
}
