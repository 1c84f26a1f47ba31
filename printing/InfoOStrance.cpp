#include "printing/InfoOStrance.h"

#include "core/Format.h"
#include "platform/Vyjimky.h"

#include <QPageLayout>
#include <QPrinter>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <QCoreApplication>

namespace {

struct tOsa {
  Integer Dpi, OffsetPx, PotisknutelnaPx, StrPx;
  tDelkaMm &StrPresne, &Str, &OkrajPresne, &Okraj, &OkrajDruhyPresne, &OkrajDruhy;
  Double& PotisknutelnaPresne;
  tDelkaMm& Potisknutelna;
};

void OdvodOsu(const tOsa& o) {
  if (o.Dpi <= 0) {
    o.OkrajPresne = o.Okraj = o.StrPresne = o.Str = o.Potisknutelna = 0;
    o.PotisknutelnaPresne = 0;
  } else {
    o.OkrajPresne = MmNaDelku(o.OffsetPx * 25.4 / o.Dpi);
    // Up to the next tenth, ignoring an excess below a thousandth of a tenth.
    o.Okraj = static_cast<tDelkaMm>(std::trunc(o.OkrajPresne / 1000.0 + 0.999)) * 1000;
    o.PotisknutelnaPresne = o.PotisknutelnaPx * 25.4 / o.Dpi;
    o.Potisknutelna = static_cast<tDelkaMm>(std::trunc(o.PotisknutelnaPresne * 10)) * 1000;
    o.StrPresne = MmNaDelku(o.StrPx * 25.4 / o.Dpi);
    o.Str = static_cast<tDelkaMm>(std::nearbyint(o.StrPresne / 1000.0)) * 1000;
  }
  o.OkrajDruhyPresne = o.StrPresne - o.OkrajPresne - MmNaDelku(o.PotisknutelnaPresne);
  o.OkrajDruhy = o.Str - o.Okraj - o.Potisknutelna;
}

struct tFormatA {
  tDelkaMm Sirka, Vyska;
};
constexpr std::array<tFormatA, 6> FormatyA = {{{841 * JedenMm, 1189 * JedenMm},
                                                {594 * JedenMm, 841 * JedenMm},
                                                {420 * JedenMm, 594 * JedenMm},
                                                {297 * JedenMm, 420 * JedenMm},
                                                {210 * JedenMm, 297 * JedenMm},
                                                {148 * JedenMm, 210 * JedenMm}}};

// From A5 towards A0, the first that holds a × b.
Integer NajdiFormat(tDelkaMm a, tDelkaMm b) {
  for (Integer i = 5; i >= 0; --i)
    if (a <= FormatyA[static_cast<size_t>(i)].Sirka && b <= FormatyA[static_cast<size_t>(i)].Vyska) return i;
  return -1;
}

[[noreturn]] void NeplatnyZnak(QChar aZnak) {
  throw Exception(
      Format(QCoreApplication::translate("InfoOStrance", "Zadaný rozsah stránek obsahuje neplatný znak ('%s')."),
             {QString(aZnak)}));
}

}  // namespace

void tInfoOStrance::OdvodMilimetry() {
  OdvodOsu({DpiX, xOffsetPx, PotisknutelnaSirkaPx, StrSirkaPx, StrSirkaMmPresne, StrSirkaMm, OkrajLevyMmPresne,
            OkrajLevyMm, OkrajPravyMmPresne, OkrajPravyMm, PotisknutelnaSirkaMmPresne, PotisknutelnaSirkaMm});
  OdvodOsu({DpiY, yOffsetPx, PotisknutelnaVyskaPx, StrVyskaPx, StrVyskaMmPresne, StrVyskaMm, OkrajHorniMmPresne,
            OkrajHorniMm, OkrajDolniMmPresne, OkrajDolniMm, PotisknutelnaVyskaMmPresne, PotisknutelnaVyskaMm});
}

void tInfoOStrance::PripravInfoOStranceProExport(Double aSirkaMm, Double aVyskaMm, Double aOffsetXMm,
                                                 Double aOffsetYMm, Integer aDpi) {
  *this = tInfoOStrance();
  BitsPerPixel = 24;
  DpiX = DpiY = PouzitRozliseni = aDpi;
  xOffsetPx = static_cast<Integer>(std::nearbyint(aOffsetXMm / 25.4 * aDpi));
  yOffsetPx = static_cast<Integer>(std::nearbyint(aOffsetYMm / 25.4 * aDpi));
  // A fraction above a ten-thousandth of a pixel counts as a whole pixel.
  PotisknutelnaSirkaPx = static_cast<Integer>(std::nearbyint(aSirkaMm / 25.4 * aDpi + 0.4999));
  PotisknutelnaVyskaPx = static_cast<Integer>(std::nearbyint(aVyskaMm / 25.4 * aDpi + 0.4999));
  StrSirkaPx = PotisknutelnaSirkaPx;
  StrVyskaPx = PotisknutelnaVyskaPx;
  PocetX = PocetY = 1;
  OdvodMilimetry();
}

void PripravInfoOStranceZTiskarny(tInfoOStrance& aStranka, const QPrinter& aTiskarna) {
  aStranka.BitsPerPixel = aTiskarna.depth();
  aStranka.DpiX = aTiskarna.logicalDpiX();
  aStranka.DpiY = aTiskarna.logicalDpiY();
  // From millimetres: Qt's pixel rectangles go through whole points, which would cut a
  // tenth of a millimetre off an A4 sheet.
  const QPageLayout vzhled = aTiskarna.pageLayout();
  auto naPixely = [](const QRectF& aMm, Integer aDpi) {
    auto px = [aDpi](qreal aDelka) { return static_cast<int>(std::nearbyint(aDelka / 25.4 * aDpi)); };
    return QRect(px(aMm.left()), px(aMm.top()), px(aMm.width()), px(aMm.height()));
  };
  const QRect papir = naPixely(vzhled.fullRect(QPageLayout::Millimeter), aStranka.DpiX);
  const QRect tisk = naPixely(vzhled.paintRect(QPageLayout::Millimeter), aStranka.DpiX);
  aStranka.StrSirkaPx = papir.width();
  aStranka.StrVyskaPx = papir.height();
  aStranka.PotisknutelnaSirkaPx = tisk.width();
  aStranka.PotisknutelnaVyskaPx = tisk.height();
  aStranka.xOffsetPx = tisk.left() - papir.left();
  aStranka.yOffsetPx = tisk.top() - papir.top();
  aStranka.OdvodMilimetry();
}

Double PametStranky(Double aSirkaMm, Double aVyskaMm, Integer aDpi) {
  return std::nearbyint(aSirkaMm / 25.4 * aDpi) * std::nearbyint(aVyskaMm / 25.4 * aDpi) * 4;
}

Integer RozliseniVystupu(Integer aRozliseni) {
  return aRozliseni <= 0 ? 600 : std::clamp(aRozliseni, 10, 10000);
}

Integer DejFormatPapiru(tDelkaMm aSirka, tDelkaMm aVyska, QString& aText, Boolean& aNaSirku) {
  const Integer nastojato = NajdiFormat(aSirka, aVyska);
  const Integer naSirku = NajdiFormat(aVyska, aSirka);
  Integer vysledek;
  if (naSirku > nastojato) {
    vysledek = naSirku;
    aNaSirku = true;
  } else {
    vysledek = nastojato;
    aNaSirku = vysledek < 0 && aSirka > aVyska;
  }
  aText = vysledek >= 0 ? QStringLiteral("A%1").arg(vysledek) : QString();
  return vysledek;
}

void tSeznamStranek::NastavStranky(const QString& aStranky, Integer aLim) {
  fStranky.clear();
  QString cislo;
  Integer zacatek = 1;
  Boolean rozsah = false;
  // A number ended by blanks: a digit may not follow before a separator does.
  Boolean mezeraPoCisle = false;
  auto uzavri = [&] {
    if (cislo.isEmpty()) return;
    bool ok = false;
    const qlonglong v = cislo.toLongLong(&ok);
    if (!ok || v > std::numeric_limits<Integer>::max())
      throw Exception(Format(QCoreApplication::translate("InfoOStrance", "'%s' není platné celé číslo."), {cislo}));
    cislo.clear();
    const Integer c = static_cast<Integer>(std::min<qlonglong>(v, static_cast<qlonglong>(aLim) + 1));
    if (!rozsah) {
      if (c <= aLim) fStranky.push_back(c);
    } else {
      for (Integer i = zacatek; i <= std::min(c, aLim); ++i) fStranky.push_back(i);
    }
    zacatek = c;
  };
  for (const QChar z : aStranky + QStringLiteral(".")) {
    if (z.unicode() >= u'0' && z.unicode() <= u'9') {
      if (mezeraPoCisle) NeplatnyZnak(u' ');
      cislo += z;
    } else if (z == u' ') {
      if (!cislo.isEmpty()) {
        uzavri();
        rozsah = false;
        mezeraPoCisle = true;
      }
    } else if (z == u'-') {
      uzavri();
      rozsah = true;
      mezeraPoCisle = false;
    } else if (z == u',' || z == u'.' || z == u':' || z == u';') {
      uzavri();
      rozsah = false;
      mezeraPoCisle = false;
    } else {
      NeplatnyZnak(z);
    }
  }
}

Boolean tSeznamStranek::Obsahuje(Integer aStranka) const {
  return std::find(fStranky.begin(), fStranky.end(), aStranka) != fStranky.end();
}
