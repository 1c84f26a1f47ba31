#include "databanks/RazeniDrevin.h"

#include <QCollator>
#include <QLocale>
#include <numeric>

namespace {

// The collation of the user's locale, made again only when the locale changes.
const QCollator& KolaceNazvu() {
  static QLocale lokal;
  static QCollator kolace = [] {
    QCollator c(lokal);
    c.setCaseSensitivity(Qt::CaseSensitive);
    return c;
  }();
  if (QLocale() != lokal) {
    lokal = QLocale();
    kolace = QCollator(lokal);
    kolace.setCaseSensitivity(Qt::CaseSensitive);
  }
  return kolace;
}

// The word sort of the names: hyphens and apostrophes only decide between names that are
// otherwise equal, so "uva-crispa" stays between "uvab" and "uvad" and "'Nevada'" under N,
// where the plain collation would rank both signs before every letter.
QString BezZnamenekSlov(QStringView aNazev) {
  QString s = aNazev.toString();
  s.remove(u'-');
  s.remove(u'\'');
  return s;
}

}  // namespace

QString UpravNazevProRazeni(const QString& aNazev) {
  QString nazev = aNazev;
  for (qsizetype i = 1; i < nazev.size(); ++i)
    if (nazev.at(i) == u'\'') nazev[i] = QChar(31);
  // "a x x b" needs a second pass: each replacement can leave a new " x ".
  while (nazev.contains(QLatin1String(" x "))) nazev.replace(QLatin1String(" x "), QLatin1String(" "));
  return nazev;
}

int PorovnejNazvyDrevin(QStringView a, QStringView b) {
  const QCollator& kolace = KolaceNazvu();
  int r = kolace.compare(BezZnamenekSlov(a), BezZnamenekSlov(b));
  if (r == 0) r = kolace.compare(a, b);
  return (r > 0) - (r < 0);
}

tRazeniDrevinBasic::tRazeniDrevinBasic(tDreviny& aDreviny, tRazeniDrevin& aKlice) : dr(aDreviny), fKlice(aKlice) {}

void tRazeniDrevinBasic::SeradVse() {
  const int n = dr.PocetPolozekCelkem();
  const QCollator& kolace = KolaceNazvu();
  fKliceRazeni.clear();
  fKliceRazeni.reserve(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    const QString klic = Klic(*dr.RStrom_P(i));
    fKliceRazeni.push_back({kolace.sortKey(BezZnamenekSlov(klic)), kolace.sortKey(klic)});
  }
  Serad(0, n - 1);
  fKliceRazeni.clear();
}

void tRazeniDrevinBasic::SelectPivot(int i) { pivot = fKlice[static_cast<size_t>(i)]; }

int tRazeniDrevinBasic::CompareWith(int i) {
  const auto& [slova, cely] = fKliceRazeni[static_cast<size_t>(fKlice[static_cast<size_t>(i)])];
  const auto& [slovaPivotu, celyPivotu] = fKliceRazeni[static_cast<size_t>(pivot)];
  int r = slova.compare(slovaPivotu);
  if (r == 0) r = cely.compare(celyPivotu);
  return (r > 0) - (r < 0);
}

void tRazeniDrevinBasic::SwapItems(int i, int j) { std::swap(fKlice[static_cast<size_t>(i)], fKlice[static_cast<size_t>(j)]); }

QString tRazeniDrevinLat::Klic(const tDrevina& aDrevina) const {
  return UpravNazevProRazeni(aDrevina.DejNazevVedecky());
}

QString tRazeniDrevinCes::Klic(const tDrevina& aDrevina) const {
  return UpravNazevProRazeni(aDrevina.DejNazevCesky() + u'\t' + aDrevina.DejNazevVedecky());
}

void tDreviny::Serad() {
  std::iota(LatKey.begin(), LatKey.end(), SmallInt{0});
  CesKey = LatKey;
  AktKey = LatKey;
  UseKey = &LatKey;
  tRazeniDrevinLat(*this).SeradVse();
  tRazeniDrevinCes(*this).SeradVse();
  fSeradit = false;
}

void tDreviny::NastavRaditCes(bool aRaditCes) {
  fRaditCes = aRaditCes;
  PripravAktKey();
}
