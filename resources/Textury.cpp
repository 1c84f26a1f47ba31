/*
 * Keeps the textures in one vector whose index is the number callers refer to, so slots may be
 * empty but are not shifted. Built-in textures come in through the Pridej calls, which settle
 * path, name and size and end in Uloz; user textures go through PridejVlastni to a free slot from
 * 512 up. The folders in SlozkyTextur must be set before built-in textures are entered, because
 * full paths are composed at that moment. The catalogue also holds the preview size shared by its
 * textures and drops their previews when it changes.
 */
#include "resources/Textury.h"

#include "platform/Aplikace.h"
#include "platform/Vyjimky.h"
#include "resources/VlastniTextury.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <functional>

tSlozkyTextur SlozkyTextur;

namespace {

constexpr std::array<int32_t, 6> VelikostiNahledu = {48, 64, 96, 128, 176, 240};

}  // namespace

tTexturaId::tTexturaId(tUmisteniTextury aUmisteni, int32_t aInterniTexturaId)
    : fUmisteni(aUmisteni), fInterniTexturaId(aInterniTexturaId) {}

tTexturaId::tTexturaId(tUmisteniTextury aUmisteni, TBytes aExterniTexturaUid, const tDefiniceVlastnichTextur* aProjekt)
    : fUmisteni(aUmisteni), fExterniTexturaUid(std::move(aExterniTexturaUid)), fProjekt(aProjekt) {}

void tTexturaId::Assign(const tTexturaId* aSource) {
  if (aSource) *this = *aSource;
}

// The sign places the argument relative to this object: negative when it sorts before, positive
// when after. Built-in textures compare by number alone; their identifier bytes and project are
// ignored.
int tTexturaId::Compare(tUmisteniTextury aUmisteni, int32_t aInterniTexturaId, const TBytes& aExterniTexturaUid,
                        const tDefiniceVlastnichTextur* aProjekt) const {
  if (aUmisteni != fUmisteni) return aUmisteni - fUmisteni;
  if (fUmisteni == utVestavena) return aInterniTexturaId < fInterniTexturaId ? -1 : aInterniTexturaId > fInterniTexturaId;
  if (const int r = PorovnejPoleBytu(aExterniTexturaUid, fExterniTexturaUid)) return r;
  if (aProjekt == fProjekt) return 0;
  // std::less gives unrelated pointers a total order, which a plain < does not guarantee. The
  // order follows addresses, so it holds only within one run.
  return std::less<const tDefiniceVlastnichTextur*>()(aProjekt, fProjekt) ? -1 : 1;
}

int tTexturaId::Compare(const tTexturaId& aTexturaId) const {
  return Compare(aTexturaId.fUmisteni, aTexturaId.fInterniTexturaId, aTexturaId.fExterniTexturaUid, aTexturaId.fProjekt);
}

// "Dub B=120.jpg" becomes "Dub.jpg" and gives 1.2. A " B=" with no digits after it is cut out too,
// but the result is then -1.
double VyjmiSirkuZNazvu(QString& aNazev) {
  const qsizetype p = aNazev.indexOf(QStringLiteral(" B="));
  if (p < 0) return -1;
  qsizetype k = p + 3;
  while (k < aNazev.size() && aNazev[k] >= QLatin1Char('0') && aNazev[k] <= QLatin1Char('9')) ++k;
  const QString cislice = aNazev.mid(p + 3, k - p - 3);
  aNazev.remove(p, k - p);
  bool ok = false;
  const qint64 cm = cislice.toLongLong(&ok);
  return ok ? cm / 100.0 : -1;
}

// Takes ownership and replaces whatever the slot held, so pointers to the old texture become
// invalid. An index past the end grows the list, leaving nullptr in the gap.
void tTextury::Uloz(int32_t Index, std::unique_ptr<tTextura> t) {
  if (Index < 0) throw Exception(tr("Index mimo rozsah (%1).").arg(Index));
  if (Index < Count())
    fPolozky[Index].reset();
  else
    fPolozky.resize(static_cast<size_t>(Index) + 1);
  t->fKatalog = this;
  fPolozky[Index] = std::move(t);
}

void tTextury::PridejTexturu(int32_t Index, const QString& aSoubor, const QString& aKategorie, const QString& aNazev,
                             const QString& aSlozka, double aSirkaM, double aVyskaM) {
  QString n = aSoubor;
  QString slozka = aSlozka;
  if (!slozka.isEmpty() && !slozka.endsWith(QLatin1Char('/'))) slozka += QLatin1Char('/');
  // The path is built from aSoubor, not from n: the file on disk keeps its " B=" part, and only
  // the displayed name loses it.
  const QString soubor = tSlozkyTextur::MaSlozku(aSoubor) ? slozka + aSoubor : SlozkyTextur.Textury + slozka + aSoubor;
  // A width given by the caller wins; otherwise it comes from the file name, and failing that it
  // is 0.4 m. A negative height means a square texture, while zero is passed on as it is.
  if (aSirkaM <= 0) aSirkaM = VyjmiSirkuZNazvu(n);
  if (aSirkaM <= 0) aSirkaM = 0.4;
  if (aVyskaM < 0) aVyskaM = aSirkaM;
  try {
    Uloz(Index, std::make_unique<tTextura>(Index, soubor, aKategorie, aNazev.isEmpty() ? n : aNazev, aSirkaM, aVyskaM));
  } catch (...) {
    // The start-up goes on; the slot stays empty.
    ZpracujNezachycenouVyjimku(std::current_exception());
  }
}

void tTextury::Pridej3(int32_t Index, const QString& aSoubor, const QString& aKategorie, const QString& aNazev,
                       double aSirkaM, double aVyskaM) {
  PridejTexturu(Index, aSoubor, aKategorie, aNazev, {}, aSirkaM, aVyskaM);
}

void tTextury::PridejList600dpi(int32_t Index, const QString& aSoubor, int32_t aVyskaPixels) {
  // Pixels of a 600 dpi scan become metres: 1200 px is 2 inches, 50.8 mm, so 0.0508, rounded to
  // single precision.
  const double m = static_cast<float>(aVyskaPixels / 600.0 * 25.4 / 1000);
  PridejTexturu(Index, aSoubor, QCoreApplication::translate("Textury", "List"), {}, QStringLiteral("List"), m, m);
}

void tTextury::PridejKuru(int32_t Index, const QString& aSoubor) {
  PridejTexturu(Index, aSoubor, QCoreApplication::translate("Textury", "Kůra"), {}, QStringLiteral("Kura"), 0.25, 1.0);
}

int32_t tTextury::PridejVlastni(std::unique_ptr<tTextura> t) {
  // Padding to 512 first keeps user textures out of the lower numbers even when few built-in ones
  // are entered.
  if (Count() < PrvniVlastni) fPolozky.resize(PrvniVlastni);
  t->fKatalog = this;
  // The first hole is reused before the list grows. Occupied slots, such as the manufacturers'
  // ones from 736, are stepped over.
  for (int32_t i = PrvniVlastni; i < Count(); ++i)
    if (!fPolozky[i]) {
      fPolozky[i] = std::move(t);
      return i;
    }
  fPolozky.push_back(std::move(t));
  return Count() - 1;
}

void tTextury::OdstranVsechnyVlastni() {
  // Slots are emptied rather than erased, since erasing would renumber the textures behind them.
  // Placement decides, not the index, because built-in textures also lie above 512.
  for (auto& t : fPolozky)
    if (t && t->ID().Umisteni() == utVlastni) t.reset();
}

void tTextury::OdstranVsechnyVlastniZProjektu(const tDefiniceVlastnichTextur* aProjekt) {
  for (auto& t : fPolozky)
    if (t && t->ID().Umisteni() == utVlastniProjektu && t->ID().Projekt() == aProjekt) t.reset();
}

tTextura* tTextury::Dej(int32_t Index) const {
  if (Index < 0 || Index >= Count()) throw Exception(tr("Index seznamu mimo rozsah (%1).").arg(Index));
  return fPolozky[Index].get();
}

tTextura* tTextury::DejExtTexturu(const TBytes& aExterniTexturaUid) const {
  for (int32_t i = PrvniVlastni; i < Count(); ++i)
    if (fPolozky[i] && fPolozky[i]->JeStejnaExterniTextura(aExterniTexturaUid)) return fPolozky[i].get();
  return nullptr;
}

void tTextury::NastavDelitelnost(int32_t Index, int32_t aDelitelnostX, int32_t aDelitelnostY, int32_t aMinDelitelnostX,
                                 int32_t aMinDelitelnostY, int32_t aMinVelikostDilkuPxX, int32_t aMinVelikostDilkuPxY) {
  // Unlike Dej, a bad index or empty slot is ignored here, as PridejTexturu may have left the slot
  // empty after a failure.
  if (Index < 0 || Index >= Count() || !fPolozky[Index]) return;
  fPolozky[Index]->NastavDelitelnost(aDelitelnostX, aDelitelnostY, aMinDelitelnostX, aMinDelitelnostY,
                                     aMinVelikostDilkuPxX, aMinVelikostDilkuPxY);
}

void tTextury::UvolniImg() {
  for (auto& t : fPolozky)
    if (t) t->UvolniImg();
}

void tTextury::UvolniNahledy() {
  for (auto& t : fPolozky)
    if (t) t->UvolniNahled();
}

void tTextury::SetVelikostNahleduPx(int32_t aVelikost) {
  // Values between the listed steps are kept: from 100, enlarging goes to 128 and reducing to 96.
  // At either end of the list those two calls do nothing.
  aVelikost = std::clamp(aVelikost, VelikostiNahledu.front(), VelikostiNahledu.back());
  if (aVelikost == fVelikostNahleduPx) return;
  fVelikostNahleduPx = aVelikost;
  UvolniNahledy();
}

void tTextury::ZvetsiVelikostNahledu() {
  for (int32_t v : VelikostiNahledu)
    if (v > fVelikostNahleduPx) return SetVelikostNahleduPx(v);
}

void tTextury::ZmensiVelikostNahledu() {
  for (auto it = VelikostiNahledu.rbegin(); it != VelikostiNahledu.rend(); ++it)
    if (*it < fVelikostNahleduPx) return SetVelikostNahleduPx(*it);
}

tTextury& Textury() {
  static tTextury katalog;
  return katalog;
}
