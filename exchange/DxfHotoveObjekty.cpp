/*
 * Turns tab-separated catalogue lines into product records and, on request, gives a product's
 * drawing placed and scaled for the plan or the 3D view. A request goes from the record to its
 * maker's cache, which loads the file once, and back with a shared tDxf whose display settings are
 * written anew. PridejVyrobce must have registered the maker for that; NaplnDatabazi fills only
 * the records, so the two may run in either order. Returned pointers stay owned here and end when
 * the records are refilled or the cache drops the drawing.
 */
#include "exchange/DxfHotoveObjekty.h"

#include "canvas/Platno.h"
#include "core/Format.h"
#include "core/Vyrazy.h"
#include "core/Zpravy.h"
#include "platform/ChybySouboru.h"
#include "platform/Vyjimky.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>

namespace {

const QString PriponaModelu = QStringLiteral(".dxfints");

Boolean Stejne(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// "DM", "CM" and "MM" (any case, spaces around) as units per metre; anything else 1.
Double Jednotky(const QString& aText) {
  // The result serves as a divisor: with "MM" a coordinate of 2500 becomes 2.5 m.
  const QString j = aText.trimmed().toUpper();
  if (j == u"DM") return 10;
  if (j == u"CM") return 100;
  if (j == u"MM") return 1000;
  return 1;
}

// A comma always works as the decimal mark, the point only where the locale uses it.
Double Cislo(const QString& aText) {
  QString t = aText;
  t.replace(u',', FormatSettings().DecimalSeparator);
  return TextNaDouble(t);
}

// UTF-8 or UTF-16 after a byte-order mark, else the Windows code page of Czech.
QString TextKatalogu(const QByteArray& aData) {
  if (auto kodovani = QStringConverter::encodingForData(aData)) {
    QStringDecoder d(*kodovani);
    return d.decode(aData);
  }
  QStringDecoder d("windows-1250");
  // Qt may lack a windows-1250 decoder, depending on its build. Latin-1 then still keeps the ASCII
  // part, thus tabs, digits and plain codes, though some Czech letters come out different.
  return d.isValid() ? QString(d.decode(aData)) : QString::fromLatin1(aData);
}

// Spaces and control characters at both ends.
QString Orizni(const QString& s) {
  qsizetype a = 0, b = s.size();
  while (a < b && s[a] <= u' ') ++a;
  while (b > a && s[b - 1] <= u' ') --b;
  return s.mid(a, b - a);
}

// Columns are taken by position. NactiKatalog lets lines through from 26 columns on, so only index
// 26, the z of the 3D reference point, can be missing there; the "0" filled in makes it 0.
tDxfHotovyObjekt ObjektZRadku(const QString& aIdVyrobce, QStringList s) {
  while (s.size() < 27) s << QStringLiteral("0");
  tDxfHotovyObjekt o;
  o.IdVyrobce = aIdVyrobce;
  o.Soubor2D = s[0];
  o.Delitel2D = Jednotky(s[3]);
  o.VrstvaKoty2D = s[4];
  o.VrstvaDopadovaPlocha2D = s[5];
  o.Soubor3D = s[6];
  o.Delitel3D = Jednotky(s[9]);
  o.IdVyrobku = s[11];
  o.Nazev = s[12];
  o.Popis = s[20];
  o.Podrobnosti = s[22];
  o.RefBod2D_X = Cislo(s[24]);
  o.RefBod2D_Y = Cislo(s[25]);
  // The 3D reference point shifts by as much as the 2D one in column 24 differs from column 1, so
  // RefBod2D must be set before. With 40 in column 7, 130 in column 24 and 100 in column 1 the
  // result is 40 + 130 − 100 = 70.
  o.RefBod3D_X = Cislo(s[7]) + o.RefBod2D_X - Cislo(s[1]);
  o.RefBod3D_Y = Cislo(s[8]) + o.RefBod2D_Y - Cislo(s[2]);
  o.RefBod3D_Z = Cislo(s[26]);
  return o;
}

}  // namespace

Boolean tDxfHotovyObjekt::SplnujeFiltr(const QString& aFiltr) const {
  static const QRegularExpression oddelovace(QStringLiteral("[ ,;]"));
  // Words may match in different fields: one in the name and another in the description is enough.
  // A filter of separators alone yields no words and passes.
  for (const QString& slovo : aFiltr.trimmed().toUpper().split(oddelovace, Qt::SkipEmptyParts))
    if (!IdVyrobku.contains(slovo, Qt::CaseInsensitive) && !Nazev.contains(slovo, Qt::CaseInsensitive) &&
        !Popis.contains(slovo, Qt::CaseInsensitive) && !Podrobnosti.contains(slovo, Qt::CaseInsensitive))
      return false;
  return true;
}

tDxfInterniPolozka::tDxfInterniPolozka(const tDxfInterniPolozkyJedenVyrobce* aRodic, QString aIdVyrobku,
                                       QString aSoubor)
    : fRodic(aRodic), fIdVyrobku(std::move(aIdVyrobku)), fSoubor(std::move(aSoubor)) {}

QString tDxfInterniPolozka::SouborVcetneCesty() const {
  if (!fRodic) return fSoubor;
  QString slozka = fRodic->Slozka();
  if (!slozka.endsWith(u'/')) slozka += u'/';
  return slozka + fSoubor;
}

void tDxfInterniPolozka::Nacti() {
  // fDxf is set before loading and stays after a failure, so later calls return here instead of
  // reading the file and showing the message again. Callers therefore have to ask ErrorLoading,
  // not just test for nullptr.
  if (fDxf) return;
  fDxf = std::make_unique<tDxf>();
  try {
    fDxf->InternalLoadFromFile(SouborVcetneCesty() + PriponaModelu);
  } catch (const Exception& e) {
    ZobrazZpravu(e.Message);
  }
}

void tDxfInterniPolozka::Uvolni() {
  fDxf.reset();
  // The extents belong to the dropped drawing; the next one must be measured again.
  fLimitsReady = false;
}

const tDxfLimitsWithSum& tDxfInterniPolozka::Limits() {
  // Without a drawing the default extents go out and the flag stays false, so a later load is
  // still measured.
  if (!fLimitsReady && fDxf) {
    fDxf->GetLimits(fLimits);
    fLimitsReady = true;
  }
  return fLimits;
}

QString DejWebVyrobce_Saternus(const QString& aIdVyrobku) {
  return QStringLiteral("https://www.saternus.cz/cz/nabidka/,") + aIdVyrobku;
}

QString DejWebVyrobce_Herold(const QString& aIdVyrobku) { return QStringLiteral("https://www.herold.cz/-") + aIdVyrobku; }

tDxfInterniPolozkyJedenVyrobce::tDxfInterniPolozkyJedenVyrobce(QString aIdVyrobce, QString aSlozka,
                                                               tWebVyrobce aWebVyrobce, Boolean aSNahledy)
    : fIdVyrobce(std::move(aIdVyrobce)), fSlozka(std::move(aSlozka)), fWebVyrobce(aWebVyrobce), fSNahledy(aSNahledy) {}

tDxf* tDxfInterniPolozkyJedenVyrobce::DejDxfProSoubor(const QString& aIdVyrobku, const QString& aSoubor,
                                                      tDxfLimitsWithSum& aDxfLimits) {
  // The search goes by file, not product: products naming the same file share one tDxf with its
  // display settings, which is why each request sets them again.
  auto i = std::find_if(fPolozky.begin(), fPolozky.end(), [&](const auto& p) { return Stejne(p->Soubor(), aSoubor); });
  if (i == fPolozky.end()) {
    fPolozky.push_back(std::make_unique<tDxfInterniPolozka>(this, aIdVyrobku, aSoubor));
    i = std::prev(fPolozky.end());
  }
  tDxfInterniPolozka& p = **i;
  // Loading comes before Limits, which measures only a drawing already there.
  p.Nacti();
  aDxfLimits = p.Limits();
  return p.Dxf();
}

QString tDxfInterniPolozkyJedenVyrobce::DejSouborSNahledem(const QString& aIdVyrobku) const {
  if (!fSNahledy) return {};
  QString slozka = fSlozka;
  if (!slozka.endsWith(u'/')) slozka += u'/';
  return slozka + QStringLiteral("Preview/") + aIdVyrobku + QStringLiteral(".jpg");
}

void tDxfInterniPolozkyJedenVyrobce::OdstranZCacheNepouziteDxf(const QStringList* aPouzivane) {
  // An entry is matched under the product that first loaded it. Erasing it destroys its tDxf, so
  // no pointer from DejDxfProSoubor may be in use for it.
  std::erase_if(fPolozky, [&](const auto& p) {
    return !aPouzivane || !aPouzivane->contains(fIdVyrobce + u'\t' + p->IdVyrobku(), Qt::CaseInsensitive);
  });
}

void tDxfHotoveObjekty::PridejVyrobce(const QString& aIdVyrobce, const QString& aSlozka, tWebVyrobce aWebVyrobce) {
  const Boolean sNahledy = aIdVyrobce == u"Saternus" || aIdVyrobce == u"Herold";
  fVyrobci.push_back(std::make_unique<tDxfInterniPolozkyJedenVyrobce>(aIdVyrobce, aSlozka, aWebVyrobce, sNahledy));
}

void tDxfHotoveObjekty::NaplnDatabazi(const QString& aSlozkaDat) {
  // Pointers earlier handed out by DejHotovyObjekt end here.
  fObjekty.clear();
  const struct {
    const char* Vyrobce;
    const char* Soubor;
  } katalogy[] = {{"Saternus", "Saternus01.dat"},
                  {"Saternus", "Saternus02.dat"},
                  {"Saternus", "Saternus03.dat"},
                  {"Herold", "Herold01.dat"},
                  {"Herold", "Herold03.dat"}};
  for (const auto& k : katalogy) {
    const QString vyrobce = QString::fromLatin1(k.Vyrobce);
    NactiKatalog(vyrobce, aSlozkaDat + vyrobce + u'/' + QString::fromLatin1(k.Soubor));
  }
}

void tDxfHotoveObjekty::NactiKatalog(const QString& aIdVyrobce, const QString& aSoubor) {
  QFile f(aSoubor);
  if (!f.exists()) return;
  try {
    if (!f.open(QIODevice::ReadOnly))
      throw Exception(Format(tr("Soubor %s nelze otevřít: %s"), {aSoubor, PopisChybySouboru(f)}));
    for (const QString& radek : TextKatalogu(f.readAll()).split(u'\n')) {
      // Trimming also takes the carriage return of Windows line ends and trailing tabs, so empty
      // columns at the end do not count below.
      const QString r = Orizni(radek);
      if (r.isEmpty()) continue;
      const QStringList sloupce = r.split(u'\t');
      // The size test must come first, as it makes index 23 valid. Lines with anything but exactly
      // "1" in that column are left out.
      if (sloupce.size() < 26 || sloupce[23] != u"1") continue;
      fObjekty.push_back(std::make_unique<tDxfHotovyObjekt>(ObjektZRadku(aIdVyrobce, sloupce)));
    }
  } catch (const Exception& e) {
    ZobrazZpravu(e.Message);
  }
}

const tDxfHotovyObjekt* tDxfHotoveObjekty::DejHotovyObjekt(const QString& aIdVyrobce,
                                                          const QString& aIdVyrobku) const {
  // The first match wins, so catalogue files read earlier take precedence for a repeated code,
  // while DejKodyVyrobku lists it each time.
  for (const auto& o : fObjekty)
    if (Stejne(o->IdVyrobce, aIdVyrobce) && Stejne(o->IdVyrobku, aIdVyrobku)) return o.get();
  return nullptr;
}

void tDxfHotoveObjekty::DejKodyVyrobku(const QString& aIdVyrobce, const QString& aFiltr, QStringList& aCil) const {
  for (const auto& o : fObjekty)
    if (Stejne(o->IdVyrobce, aIdVyrobce) && o->SplnujeFiltr(aFiltr)) aCil << o->IdVyrobku;
}

tDxfInterniPolozkyJedenVyrobce* tDxfHotoveObjekty::NajdiVyrobce(const QString& aIdVyrobce) const {
  for (const auto& v : fVyrobci)
    if (Stejne(v->IdVyrobce(), aIdVyrobce)) return v.get();
  return nullptr;
}

QString tDxfHotoveObjekty::DejSouborSNahledem(const QString& aIdVyrobce, const QString& aIdVyrobku) const {
  const tDxfInterniPolozkyJedenVyrobce* v = NajdiVyrobce(aIdVyrobce);
  return v ? v->DejSouborSNahledem(aIdVyrobku) : QString();
}

QString tDxfHotoveObjekty::DejWebVyrobce(const QString& aIdVyrobce, const QString& aIdVyrobku) const {
  const tDxfInterniPolozkyJedenVyrobce* v = NajdiVyrobce(aIdVyrobce);
  // A maker registered without an address function gives an empty text, as an unknown maker does.
  return v && v->WebVyrobce() ? v->WebVyrobce()(aIdVyrobku) : QString();
}

tDxf* tDxfHotoveObjekty::Model(const tDxfHotovyObjekt& aObjekt, const QString& aSoubor, tDxfLimitsWithSum& aLimity) {
  tDxfInterniPolozkyJedenVyrobce* v = NajdiVyrobce(aObjekt.IdVyrobce);
  return v ? v->DejDxfProSoubor(aObjekt.IdVyrobku, aSoubor, aLimity) : nullptr;
}

tDxf* tDxfHotoveObjekty::DejDxfPro2D(const tDxfHotovyObjekt* aHotovyObjekt, Boolean aZobrazitDopadovouPlochu,
                                     tDxfLimitsWithSum& aDxfLimits) {
  // Cleared first, so a caller that gets nullptr does not keep old extents.
  aDxfLimits = {};
  tDxfLimitsWithSum l;
  tDxf* d = aHotovyObjekt ? Model(*aHotovyObjekt, aHotovyObjekt->Soubor2D, l) : nullptr;
  if (!d) return nullptr;
  const tDxfHotovyObjekt& o = *aHotovyObjekt;
  tDxfZobrazeni& z = d->pZobrazeni;
  z.Delitel = o.Delitel2D;
  z.PosunX = o.RefBod2D_X / o.Delitel2D;
  z.PosunY = o.RefBod2D_Y / o.Delitel2D;
  z.Zobrazovat2D = true;
  d->Layers.SetVisibilityByName(o.VrstvaKoty2D.toUpper(), false);
  // Set on every call, because the shared drawing still carries the choice of the previous one.
  d->Layers.SetVisibilityByName(o.VrstvaDopadovaPlocha2D.toUpper(), aZobrazitDopadovouPlochu);
  // Shifts to the reference point first, then scales: with x1 = 200, a reference of 500 and a
  // divisor of 1000 the edge lies at −0.3 m. The divisor is at least 1 for records from
  // ObjektZRadku.
  aDxfLimits.x1 = (l.x1 - o.RefBod2D_X) / o.Delitel2D;
  aDxfLimits.y1 = (l.y1 - o.RefBod2D_Y) / o.Delitel2D;
  aDxfLimits.x2 = (l.x2 - o.RefBod2D_X) / o.Delitel2D;
  aDxfLimits.y2 = (l.y2 - o.RefBod2D_Y) / o.Delitel2D;
  return d;
}

tDxf* tDxfHotoveObjekty::DejDxfPro3D(const tDxfHotovyObjekt* aHotovyObjekt) {
  tDxfLimitsWithSum l;
  tDxf* d = aHotovyObjekt ? Model(*aHotovyObjekt, aHotovyObjekt->Soubor3D, l) : nullptr;
  if (!d) return nullptr;
  const tDxfHotovyObjekt& o = *aHotovyObjekt;
  tDxfZobrazeni& z = d->pZobrazeni;
  z.Delitel = o.Delitel3D;
  z.PosunX = o.RefBod3D_X / o.Delitel3D;
  z.PosunY = o.RefBod3D_Y / o.Delitel3D;
  z.PosunZ = o.RefBod3D_Z / o.Delitel3D;
  z.Zobrazovat3D = true;
  // While this is set, EntityColor3D paints every entity in the one replacement colour.
  z.PotlacitBarvy3D = false;
  return d;
}

void tDxfHotoveObjekty::OdstranZCacheNepouziteDxf(const QStringList* aPouzivane) {
  for (const auto& v : fVyrobci) v->OdstranZCacheNepouziteDxf(aPouzivane);
}

tDxfHotoveObjekty& DxfHotoveObjekty() {
  // Built empty on the first call and shared by all callers until the program ends.
  static tDxfHotoveObjekty katalog;
  return katalog;
}

Boolean tHotoveObjektyDxfProPrvky::DejPopisVyrobku(const QString& aIdVyrobce, const QString& aIdVyrobku,
                                                   QString& aNazev, QString& aPopis) {
  const tDxfHotovyObjekt* o = fKatalog.DejHotovyObjekt(aIdVyrobce, aIdVyrobku);
  // The output texts stay untouched when the product is unknown.
  if (!o) return false;
  aNazev = o->Nazev;
  aPopis = o->Popis;
  return true;
}

Boolean tHotoveObjektyDxfProPrvky::Zobraz2D(tPlatno& Kde, const QString& aIdVyrobce, const QString& aIdVyrobku,
                                            Boolean aDopadovaPlocha, Double ax, Double ay, Double au) {
  tDxfLimitsWithSum l;
  tDxf* d = fKatalog.DejDxfPro2D(fKatalog.DejHotovyObjekt(aIdVyrobce, aIdVyrobku), aDopadovaPlocha, l);
  if (!d || d->ErrorLoading()) return false;
  d->pZobrazeni.PotlacitBarvy2D = true;
  // Remembered and put back after drawing, so that a drawing already in progress on this canvas
  // finds its own AktDxf again; EntityColor3D, for one, reads its settings from there.
  TObject* const puvodni = Kde.AktDxf;
  Boolean prerusil = false;
  d->Zobraz(Kde, ax, ay, au, nullptr, prerusil);
  Kde.AktDxf = puvodni;
  return true;
}

Boolean tHotoveObjektyDxfProPrvky::Limity2D(const QString& aIdVyrobce, const QString& aIdVyrobku,
                                            tDoubleRect& aLimity) {
  tDxfLimitsWithSum l;
  // This leaves the impact-area layer visible in the shared drawing, which does no harm to
  // Zobraz2D, as it passes its own choice each time.
  const tDxf* d = fKatalog.DejDxfPro2D(fKatalog.DejHotovyObjekt(aIdVyrobce, aIdVyrobku), true, l);
  if (!d || d->ErrorLoading()) return false;
  aLimity = {l.x1, l.y2, l.x2, l.y1};
  return true;
}

Boolean tHotoveObjektyDxfProPrvky::Zobraz3D(tPlatno& Kde, const QString& aIdVyrobce, const QString& aIdVyrobku) {
  tDxf* d = fKatalog.DejDxfPro3D(fKatalog.DejHotovyObjekt(aIdVyrobce, aIdVyrobku));
  // An unknown product or unregistered maker arrives as nullptr, a failed load as a drawing with
  // ErrorLoading; either way nothing is drawn.
  if (!d || d->ErrorLoading()) return false;
  TObject* const puvodni = Kde.AktDxf;
  Boolean prerusil = false;
  d->Zobraz_GL(Kde, nullptr, prerusil);
  Kde.AktDxf = puvodni;
  return true;
}
