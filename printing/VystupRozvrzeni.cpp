#include "printing/VystupRozvrzeni.h"

#include "canvas/Platno.h"
#include "core/Format.h"
#include "platform/Vyjimky.h"
#include "printing/InfoOStrance.h"
#include "printing/PdfDokument.h"
#include "printing/RozvrzeniTisku.h"
#include "printing/VystupStranky.h"
#include "project/Projekt.h"

#include <QImage>
#include <QPainter>
#include <QPrinter>

#include <cmath>
#include <QCoreApplication>

namespace {

constexpr Integer DilekPdf = 4096;
constexpr Integer DilekTisku = 8192;

[[noreturn]] void ChybaStranky(const tRozvrzeniTisku& aRT, Integer aStranka) {
  throw Exception(Format(
      QCoreApplication::translate("VystupRozvrzeni", "Stránku %d rozvržení tisku \"%s\" se nepodařilo vykreslit."),
      {aStranka, aRT.Nazev}));
}

// The page info at the rendering resolution and the page size in pixels.
tInfoOStrance PripravVystup(const tRozvrzeniTisku& aRT, const tInfoOStrance& aStranka, tPodkladyKVystupu& aPodklady,
                            tPlatno& aPlatno, Integer aMaxDilek) {
  tInfoOStrance s = aStranka;
  const Integer d = RozliseniVystupu(aStranka.PouzitRozliseni);
  s.DpiX = s.DpiY = d;
  aPodklady = tPodkladyKVystupu();
  aPodklady.Platno = &aPlatno;
  aPodklady.AktualniViditelnostVrstev = aRT.DejViditelneVrstvy();
  aPodklady.MaxVelikostDilku = aMaxDilek;
  aPodklady.CelkovaSirkaPx = VelikostStrankyPx(s.StrSirkaMmPresne, d);
  aPodklady.CelkovaVyskaPx = VelikostStrankyPx(s.StrVyskaMmPresne, d);
  return s;
}

// Renders sheet aCisloStranky alone; false when there is no such sheet.
Boolean VykresliList(tRozvrzeniTisku& aRT, Integer aCisloStranky, const tInfoOStrance& aStranka, tProjekt* aProjekt,
                     Integer aMaxDilek, Boolean aJenNahled, Boolean aUmistitNaOffset,
                     const tPredaniVystupu& aPrevzeti) {
  tPlatno platno;
  platno.JenNahled = aJenNahled;
  tPodkladyKVystupu pod;
  const tInfoOStrance s = PripravVystup(aRT, aStranka, pod, platno, aMaxDilek);
  pod.UmistitNaOffset = aUmistitNaOffset;
  Boolean nasel = false;
  ProjdiListy(aRT, s, aProjekt, pod, [&](Integer n) {
    if (n != aCisloStranky) return true;
    nasel = true;
    if (!ProvedVystupStranky(aRT, s, pod, aPrevzeti, true, true)) ChybaStranky(aRT, n);
    return false;
  });
  return nasel;
}

}  // namespace

void VytiskniNove(tRozvrzeniTisku& aRT, const tInfoOStrance& aStranka, tProjekt* aProjekt,
                  const tSeznamStranek& aStranky, QPrinter& aTiskarna) {
  tPlatno platno;
  tPodkladyKVystupu pod;
  const tInfoOStrance s = PripravVystup(aRT, aStranka, pod, platno, DilekTisku);
  aTiskarna.setFullPage(true);
  aTiskarna.setDocName(aRT.Nazev);
  QPainter malir;
  Boolean prvni = true;
  const Double k = static_cast<Double>(aTiskarna.resolution()) / s.DpiX;
  auto naTiskarnu = [&](const QImage& aDilek, const QRect& aKde) {
    malir.drawImage(QRectF(aKde.x() * k, aKde.y() * k, aKde.width() * k, aKde.height() * k), aDilek);
    return true;
  };
  ProjdiListy(aRT, s, aProjekt, pod, [&](Integer n) {
    if (!aStranky.Obsahuje(n)) return true;
    if (prvni) {
      if (!malir.begin(&aTiskarna))
        throw Exception(QCoreApplication::translate("VystupRozvrzeni", "Tiskárna tisk nepřijala."));
      prvni = false;
    } else if (!aTiskarna.newPage()) {
      throw Exception(QCoreApplication::translate("VystupRozvrzeni", "Tiskárna další stránku nepřijala."));
    }
    if (!ProvedVystupStranky(aRT, s, pod, naTiskarnu, true, true)) ChybaStranky(aRT, n);
    return true;
  });
  if (!prvni && !malir.end())
    throw Exception(QCoreApplication::translate("VystupRozvrzeni", "Tisk se nepodařilo dokončit."));
}

Boolean VytiskniJednuStrankuNaPdf(tRozvrzeniTisku& aRT, Integer aCisloStranky, const tInfoOStrance& aStranka,
                                  tProjekt* aProjekt, tPdfDokument& aCil) {
  const Double vyska = aCil.VyskaStranky();
  const Double d = RozliseniVystupu(aStranka.PouzitRozliseni);
  return VykresliList(aRT, aCisloStranky, aStranka, aProjekt, DilekPdf, false, true,
                      [&](const QImage& aDilek, const QRect& r) {
                        aCil.VlozObrazek(aDilek, r.x() / d * 72, vyska - (r.y() + r.height()) / d * 72,
                                         r.width() / d * 72, r.height() / d * 72);
                        return true;
                      });
}

Boolean VytiskniJednuStrankuNaCanvas(tRozvrzeniTisku& aRT, QPainter& aCil, Integer aCisloStranky,
                                     const tInfoOStrance& aStranka, tProjekt* aProjekt, Boolean aJenNahled) {
  const Double d = RozliseniVystupu(aStranka.PouzitRozliseni);
  const Double kx = aStranka.DpiX / d, ky = aStranka.DpiY / d;
  return VykresliList(aRT, aCisloStranky, aStranka, aProjekt, DilekPdf, aJenNahled, false,
                      [&](const QImage& aDilek, const QRect& r) {
                        const QRect cil(QPoint(static_cast<int>(std::nearbyint(r.left() * kx)),
                                               static_cast<int>(std::nearbyint(r.top() * ky))),
                                        QPoint(static_cast<int>(std::nearbyint((r.right() + 1) * kx)) - 1,
                                               static_cast<int>(std::nearbyint((r.bottom() + 1) * ky)) - 1));
                        aCil.drawImage(cil, aDilek);
                        return true;
                      });
}

void ExportujNove(tRozvrzeniTisku& aRT, tProjekt* aProjekt, QImage& aCil, Boolean aNastavitBilePozadi) {
  if (aCil.isNull() || aRT.Sirka <= 0 || aRT.Vyska <= 0) return;
  tPlatno P;
  tInfoOStrance s;
  s.PripravInfoOStranceProExport(DelkaNaMm(aRT.Sirka), DelkaNaMm(aRT.Vyska), 0, 0, 96);
  tPodkladyKVystupu pod;
  pod.Platno = &P;
  pod.AktualniViditelnostVrstev = aRT.DejViditelneVrstvy();
  pod.CelkovaSirkaPx = aCil.width();
  pod.CelkovaVyskaPx = aCil.height();
  P.Tisk = true;
  P.AktRT = &aRT;
  P.Projekt = aProjekt;
  P.Meritko = 1;
  P.fKX = aCil.width() / DelkaNaMm(aRT.Sirka);
  P.fKY = -aCil.height() / DelkaNaMm(aRT.Vyska);
  P.fKoef = P.fKX;
  P.dpiX = static_cast<Integer>(std::nearbyint(aCil.width() / DelkaNaMm(aRT.Sirka) * 25.4));
  P.dpiY = static_cast<Integer>(std::nearbyint(aCil.height() / DelkaNaMm(aRT.Vyska) * 25.4));
  P.BezierNLQ1 = P.TransPrj(1) * P.TransPrj(1);
  P.BezierNLQ0 = P.TransPrj(3) * P.TransPrj(3);
  P.PosunX = -DelkaNaMm(aRT.Sirka) / 2;
  P.PosunY = DelkaNaMm(aRT.Vyska) / 2;
  P.PlusX = P.PlusY = 0;
  P.LimX1 = P.PosunX;
  P.LimX2 = -P.PosunX;
  P.LimY1 = -P.PosunY;
  P.LimY2 = P.PosunY;
  P.NastavBarvyBgra(0xFFFFFFFFu);
  P.RastrKrat = 1;
  P.TiskClipRectMm = {P.LimX1, P.LimY2, P.LimX2, P.LimY1};
  QPainter malir(&aCil);
  malir.setCompositionMode(QPainter::CompositionMode_Source);
  auto doObrazku = [&](const QImage& aDilek, const QRect& r) {
    malir.drawImage(r.topLeft(), aDilek);
    return true;
  };
  if (!ProvedVystupStranky(aRT, s, pod, doObrazku, false, aNastavitBilePozadi)) ChybaStranky(aRT, 1);
}

void VytiskniRozvrzeniDoPdf(tRozvrzeniTisku& aRT, tProjekt* aProjekt, tPdfDokument& aCil, Double aOkrajLevyMm,
                            Double aOkrajHorniMm, Double aOkrajPravyMm, Double aOkrajDolniMm, Integer aRozliseni) {
  const Double sirka = DelkaNaMm(aRT.Sirka) + aOkrajLevyMm + aOkrajPravyMm;
  const Double vyska = DelkaNaMm(aRT.Vyska) + aOkrajHorniMm + aOkrajDolniMm;
  if (sirka <= 0 || vyska <= 0)
    throw Exception(Format(
        QCoreApplication::translate("VystupRozvrzeni", "Rozvržení tisku \"%s\" nemá kladné rozměry."), {aRT.Nazev}));
  tInfoOStrance s;
  s.PripravInfoOStranceProExport(sirka, vyska, aOkrajLevyMm, aOkrajHorniMm, aRozliseni);
  aCil.PridejStranku(sirka * 72 / 25.4, vyska * 72 / 25.4);
  const Integer obrazkuPred = aCil.PocetObrazku();
  if (!VytiskniJednuStrankuNaPdf(aRT, 1, s, aProjekt, aCil) || aCil.PocetObrazku() == obrazkuPred)
    ChybaStranky(aRT, 1);
}
