/*
 * Turns PAT text into hatch line families and back. A pattern block is split into its header and
 * family lines, each line is parsed with its lengths scaled at once, and the families are then
 * sorted by angle. Writing applies a factor of its own to the stored lengths. Reading adds
 * families and dashes to those an object already holds instead of replacing them.
 */
#include "resources/Srafovani.h"

#include "core/Vyrazy.h"
#include "core/Format.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

namespace {

double Nasobitel(double aNasobit) { return aNasobit == 0 ? 1 : aNasobit; }

QString CisloPat(double aHodnota) { return FloatToStr(aHodnota, FormatCiselInvariantni); }

}  // namespace

void tSrafovaniJednaCara::Clear() {
  fCarky.clear();
  fDelkaCarek = 0;
}

void tSrafovaniJednaCara::PridejCarku(double aCarka) {
  fCarky.push_back(aCarka);
  // Gaps are negative numbers in PAT, so absolute values are summed: 3 and -1 repeat over a length
  // of 4.
  fDelkaCarek += std::abs(aCarka);
}

void tSrafovaniJednaCara::NactiDefinici(const QString& aVstup, double aNasobit) {
  const double nasobit = Nasobitel(aNasobit);
  const QStringList casti = aVstup.trimmed().split(u',');
  // A missing field counts as 0, so a short line still gives a family.
  auto cast = [&](qsizetype i) { return i < casti.size() ? TextNaDoubleTolerantni(casti[i].trimmed()) : 0.0; };
  UhelStupnu = cast(0);
  OriginX = cast(1) * nasobit;
  OriginY = cast(2) * nasobit;
  DeltaX = cast(3) * nasobit;
  DeltaY = cast(4) * nasobit;
  // Turning both signs describes the same set of lines: a step of (2, -5) becomes (-2, 5).
  if (DeltaY < 0) {
    DeltaY = -DeltaY;
    DeltaX = -DeltaX;
  }
  for (qsizetype i = 5; i < casti.size(); ++i) PridejCarku(cast(i) * nasobit);
  // Dots alone still need a length to repeat over.
  if (!fCarky.empty() && fDelkaCarek == 0) PridejCarku(-1);
}

QString tSrafovaniJednaCara::ZapisDefinici(double aNasobit, double aPosunX, double aPosunY) const {
  const double nasobit = Nasobitel(aNasobit);
  // The shift is added before scaling, so it is in the units of the stored origin.
  QStringList casti{CisloPat(UhelStupnu), CisloPat((OriginX + aPosunX) * nasobit),
                    CisloPat((OriginY + aPosunY) * nasobit), CisloPat(DeltaX * nasobit), CisloPat(DeltaY * nasobit)};
  for (double carka : fCarky) casti.append(CisloPat(carka * nasobit));
  return casti.join(QStringLiteral(", "));
}

void tSrafovaniSeznamCar::ZapisDefinici(QStringList& aVystup, double aNasobit) const {
  if (fCary.empty()) return;
  // Origins (2, 3) and (5, 3) give the shift (-2, -3) and become (0, 0) and (3, 0), so the
  // families keep their relative positions.
  const double posunX = -fCary.front()->OriginX, posunY = -fCary.front()->OriginY;
  for (const auto& cara : fCary) aVystup.append(cara->ZapisDefinici(aNasobit, posunX, posunY));
}

void tSrafovaniKompletni::NactiDefinici(const QStringList& aVstup, int32_t aIdKategorie, double aNasobit) {
  fIdKategorie = aIdKategorie;
  if (aVstup.size() < 2) return;

  qsizetype prvniCara = 0;
  const QString hlavicka = aVstup.front().trimmed();
  if (hlavicka.startsWith(u'*')) {
    const QString text = hlavicka.mid(1);
    const qsizetype carka = text.indexOf(u',');
    // "*brick, Small wall" gives the name "BRICK" and the comment " Small wall"; the space is
    // kept, so writing restores it.
    fJmeno = QLocale().toUpper(carka < 0 ? text : text.left(carka));
    fKomentar = carka < 0 ? QString() : text.mid(carka + 1);
    prvniCara = 1;
  } else {
    // Without a header the first line is already read as a family.
    fJmeno = fKomentar = QStringLiteral("?");
  }

  for (qsizetype i = prvniCara; i < aVstup.size(); ++i) {
    QString radek = aVstup[i].trimmed();
    if (const qsizetype komentar = radek.indexOf(u';'); komentar >= 0) radek = radek.left(komentar).trimmed();
    if (radek.isEmpty()) continue;
    auto cara = std::make_unique<tSrafovaniJednaCara>();
    cara->NactiDefinici(radek, aNasobit);
    fCary.push_back(std::move(cara));
  }
  SeradCaryPodleUhlu();
}

void tSrafovaniKompletni::ZapisDefinici(QStringList& aVystup, double aNasobit) const {
  aVystup.append(u'*' + fJmeno + u',' + fKomentar);
  for (const auto& cara : fCary) aVystup.append(cara->ZapisDefinici(aNasobit, 0, 0));
}

void tSrafovaniKompletni::SeradCaryPodleUhlu() {
  // Stable, so families of equal angle keep their file order.
  std::stable_sort(fCary.begin(), fCary.end(),
                   [](const auto& a, const auto& b) { return a->UhelStupnu < b->UhelStupnu; });
}
