/*
 * Turns points of a plan into coordinates, as text to show or as numbers for output, and copies
 * those of the selected elements to the clipboard. Local coordinates are used directly; for the
 * other systems a point first becomes latitude and longitude, reckoned from the plot's position,
 * and from there JTSK or UTM. Without that position the conversions fall back to local
 * coordinates, whatever format is stored. Heights come from the window's terrain, if it can supply
 * them.
 */
#include "app/SouradniceProjektu.h"

#include "core/Format.h"
#include "core/Konfigurace.h"
#include "core/Typy.h"
#include "core/Zpravy.h"
#include "elements/ObjektTV.h"
#include "exchange/SouradniceGps.h"
#include "gl3d/VyskaTerenu.h"
#include "project/Projekt.h"
#include "project/TerenOkna.h"
#include "project/Vyber.h"
#include "web/UtmWgs84.h"

#include <QClipboard>
#include <QGuiApplication>

#include <cmath>
#include <QCoreApplication>

namespace {

QString Cislo(double aHodnota) { return FloatToStrF(aHodnota, ffNumber, 12, Konfigurace().DesMistaSouradnic); }

// Degrees, minutes and seconds with five decimals, no blanks between them.
QString StupneMinutySekundy(double aUhel) {
  // Expects an angle that is not negative, since floor would take -0.5 to -1; the caller passes
  // the absolute value and writes the hemisphere as a letter. For 50.5125 the parts are 50, 30
  // (from 30.75) and 45 seconds.
  const double stupne = std::floor(aUhel);
  const double minuty = (aUhel - stupne) * 60;
  const double celeMinuty = std::floor(minuty);
  return FloatToStrF(stupne, ffFixed, 15, 0) + QStringLiteral("°") + FloatToStrF(celeMinuty, ffFixed, 15, 0) +
         QStringLiteral("'") + FloatToStrF((minuty - celeMinuty) * 60, ffFixed, 15, 5) + QStringLiteral("\"");
}

// Scales, rounds and scales back: with two places 12.346 becomes 1234.6, then 1235, then 12.35.
// Halves go away from zero.
double Zaokrouhli(double aHodnota) {
  const double rad = std::pow(10.0, Konfigurace().DesMistaSouradnic);
  return std::round(aHodnota * rad) / rad;
}

void ZapisSouradniceNaVystup(QString& aCil, const tProjekt& aProjekt, const tOkno* aOkno, const tBod& aBod) {
  const tSouradniceVystupu s = PrevedSouradniceProVystup(aProjekt, aOkno, aBod.xx, aBod.yy);
  aCil += FloatToStr(s.Prvni) + u'\t' + FloatToStr(s.Druha) + u'\t' + FloatToStr(s.Vyska) + u'\n';
}

}  // namespace

// Local coordinates can be chosen at any time, the other systems only once the plot has a
// position. Choosing the format already set returns early and does not mark the project as
// changed.
void NastavFormatSouradnic(tProjekt& aProjekt, tFormatSouradnic aFormat) {
  if (aFormat != souLokalni && !aProjekt.Vykres->JeGpsPoziceZadana())
    ZobrazZpravuAPrerus(QCoreApplication::translate(
        "SouradniceProjektu",
        "Před tím, než přepnete do tohoto souřadného systému, musíte v nastavení zadat pozici pozemku."));
  // The file keeps the choice, so closing must not lose it.
  if (aProjekt.Vykres->FormatSouradnic == aFormat) return;
  aProjekt.Vykres->FormatSouradnic = aFormat;
  aProjekt.SetZmeneno(true);
}

// The stored choice is left alone, so it takes effect again as soon as a position is entered.
tFormatSouradnic EfektivniFormatSouradnic(const tVykres& aVykres) {
  return aVykres.JeGpsPoziceZadana() ? aVykres.FormatSouradnic : souLokalni;
}

QString PrevedSouradniceNaText(const tVykres& aVykres, double x, double y) {
  const tFormatSouradnic format = EfektivniFormatSouradnic(aVykres);
  if (format == souLokalni) return QStringLiteral("X=") + Cislo(x) + QStringLiteral(" Y=") + Cislo(y);
  double sirka = 0, delka = 0;
  if (!PrevedLokalniSouradniceNaGps(aVykres.GpsPoziceSirka, aVykres.GpsPoziceDelka, x, y, sirka, delka))
    return QStringLiteral("?");
  switch (format) {
    case souJtsk: {
      tBod b;
      if (!PrevedWgs84NaJtsk(sirka, delka, b)) return QStringLiteral("?");
      // Both values change sign, so a b.xx of -740000 prints as Y=740000, and Y stands before X.
      return QStringLiteral("Y=") + Cislo(-b.xx) + QStringLiteral(" X=") + Cislo(-b.yy);
    }
    case souWgs84:
      return QString(sirka >= 0 ? u'N' : u'S') + u' ' + StupneMinutySekundy(std::abs(sirka)) + u' ' +
             QString(delka >= 0 ? u'E' : u'W') + u' ' + StupneMinutySekundy(std::abs(delka));
    // Takes UTM along with any other format not named above.
    default: {
      tUtmPoloha utm;
      if (!tWgs84Poloha{sirka, delka}.PrevedNaUtm(utm)) return QStringLiteral("?");
      return QStringLiteral("X=") + Cislo(utm.X) + QStringLiteral(" Y=") + Cislo(utm.Y);
    }
  }
}

// Null means either no terrain or one that cannot tell heights, so callers need a single test.
const iVyskaTerenu* VyskaTerenuOkna(const tProjekt& aProjekt, const tOkno* aOkno) {
  return dynamic_cast<const iVyskaTerenu*>(DejTerenOkna(aProjekt, aOkno));
}

// An unknown height gives an empty text rather than Z=0. The leading blank lets the result be
// joined straight to the coordinates.
QString PrevedVyskuNaText(const tProjekt& aProjekt, const tOkno* aOkno, double x, double y) {
  double z = 0;
  const iVyskaTerenu* t = VyskaTerenuOkna(aProjekt, aOkno);
  if (!t || !t->ZjistiVysku(x, y, z)) return {};
  return QStringLiteral(" Z=") + Cislo(z);
}

tSouradniceVystupu PrevedSouradniceProVystup(const tProjekt& aProjekt, const tOkno* aOkno, double x, double y) {
  return PrevedSouradniceProVystupSTerenem(*aProjekt.Vykres, VyskaTerenuOkna(aProjekt, aOkno), x, y);
}

// The stored format can be passed on as it is, because the longer overload checks the plot's
// position itself.
tSouradniceVystupu PrevedSouradniceProVystupSTerenem(const tVykres& aVykres, const iVyskaTerenu* aTeren, double x,
                                                     double y) {
  return PrevedSouradniceProVystupSTerenem(aVykres, aTeren, aVykres.FormatSouradnic, x, y);
}

tSouradniceVystupu PrevedSouradniceProVystupSTerenem(const tVykres& aVykres, const iVyskaTerenu* aTeren,
                                                     tFormatSouradnic aFormat, double x, double y) {
  tSouradniceVystupu v;
  // The height does not depend on the format, so it is kept even if the conversion below fails and
  // leaves Prvni and Druha at their initial values.
  if (double z = 0; aTeren && aTeren->ZjistiVysku(x, y, z)) v.Vyska = Zaokrouhli(z);
  const tFormatSouradnic format = aVykres.JeGpsPoziceZadana() ? aFormat : souLokalni;
  if (format == souLokalni) {
    v.Prvni = Zaokrouhli(x);
    v.Druha = Zaokrouhli(y);
    return v;
  }
  double sirka = 0, delka = 0;
  if (!PrevedLokalniSouradniceNaGps(aVykres.GpsPoziceSirka, aVykres.GpsPoziceDelka, x, y, sirka, delka)) return v;
  switch (format) {
    case souJtsk:
      if (tBod b; PrevedWgs84NaJtsk(sirka, delka, b)) {
        v.Prvni = Zaokrouhli(-b.xx);
        v.Druha = Zaokrouhli(-b.yy);
      }
      break;
    case souWgs84:
      // Degrees stay unrounded: the configured places suit metres, while 0.01 degree of latitude
      // is already about 1.1 km.
      v.Prvni = sirka;
      v.Druha = delka;
      break;
    default:
      if (tUtmPoloha utm; tWgs84Poloha{sirka, delka}.PrevedNaUtm(utm)) {
        v.Prvni = Zaokrouhli(utm.X);
        v.Druha = Zaokrouhli(utm.Y);
      }
      break;
  }
  return v;
}

void KopirovatSouradnicePrvku(tProjekt& aProjekt, const tOkno* aOkno, bool aHranice) {
  // With nothing selected the clipboard keeps its content.
  if (!aOkno || aProjekt.Vyber->GetCount() == 0) return;
  QString text;
  for (Integer i = 0; i < aProjekt.Vyber->GetCount(); ++i) {
    const tObjektTV* p = aProjekt.Vyber->GetItem(i);
    if (!p) continue;
    // Each point already ends its line, so one more line end leaves a blank line between the
    // outlines of two elements.
    if (aHranice && i > 0) text += u'\n';
    // An element without lines has no outline and gives its position instead, even when outlines
    // are wanted.
    if (!aHranice || p->DejPocetCar() == 0) {
      ZapisSouradniceNaVystup(text, aProjekt, aOkno, tBod{p->GetX(), p->GetY()});
      continue;
    }
    for (SmallInt c = 0; c < p->DejPocetCar(); ++c)
      for (Integer b = 0; b < p->DejPocetBodu(c); ++b) ZapisSouradniceNaVystup(text, aProjekt, aOkno, p->DejAbsBodCary(c, b));
  }
  QGuiApplication::clipboard()->setText(text);
}
