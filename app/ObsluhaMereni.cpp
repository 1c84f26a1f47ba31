/*
 * Follows a drag from its press point to the cursor and draws its length and area over the view.
 * NoveSouradnice stores the cursor and works out both numbers, DejInformace turns them into text,
 * and Zobraz draws from the stored points. The label takes its text from DejInformace, so a change
 * of wording there shows here too.
 */
#include "app/ObsluhaNastroje.h"

#include "canvas/Platno.h"
#include "canvas/UniCanvas.h"
#include "core/Barvy.h"
#include "core/Format.h"
#include "resources/CaraBgra.h"

#include <cmath>

namespace {
// Half the arms of the crosses at the two points, and the unit of the label's offset.
constexpr Double RamenoKrizePx = 8;
constexpr Double VelikostPismaPx = 16;
constexpr TColor SvetleModra = 0xFFA0A0;  // red 160, green 160, blue 255
}  // namespace

void tMereniVzdalenosti::NoveSouradnice(Double X, Double Y) {
  LastX = X;
  LastY = Y;
  Delka = std::hypot(LastX - PrvneX, LastY - PrvneY);
  // From (1, 2) to (4, 6) the length is 5 and the area 3 * 4 = 12; fabs keeps the area positive
  // whichever way the drag goes.
  Vymera = std::fabs((LastX - PrvneX) * (LastY - PrvneY));
}

void tMereniVzdalenosti::DejInformace(QString& Info1, QString& Info2) {
  if (TypOkna == toRozvrzeniTisku) {
    Info1 = Format(QStringLiteral("d = %.2n mm"), {Delka});
    Info2.clear();
  } else {
    Info1 = Format(QStringLiteral("d = %.2n m"), {Delka});
    Info2 = Format(QStringLiteral("S = %.2n m²"), {Vymera});
  }
}

void tMereniVzdalenosti::Zobraz(tPlatno& Kde) {
  if (!Kde.UniCanvas) return;
  tUniCanvas& uc = *Kde.UniCanvas;
  const Double k = Kde.dpiX / 96.0;
  // Dims the whole glyph; the earlier opacity is kept and put back at the end, or later drawing
  // would be dimmed too.
  const Single predtim = uc.OpacityMultiply(0.7f);
  const auto barva = [&Kde](TColor c) { return ZamenBarvuSPozadim(c, Kde.Pozadi); };

  uc.XXPen.SetStyle(psSolid);
  uc.XXPen.SetWidth(static_cast<Single>(k));
  uc.Brush.SetStyle(bsClear);
  uc.XXPen.SetColor(barva(clBlack));
  uc.Line(PrvneX, PrvneY, LastX, LastY);
  uc.XXPen.SetColor(barva(SvetleModra));
  uc.Rectangle(PrvneX, PrvneY, LastX, LastY);

  // The arms are a screen length turned into project units, so the crosses keep their size at any
  // zoom.
  const Double r = Kde.TransPrjDouble(RamenoKrizePx * k);
  uc.XXPen.SetColor(barva(clRed));
  for (const auto& [x, y] : {std::pair{PrvneX, PrvneY}, std::pair{LastX, LastY}}) {
    uc.Line(x - r, y, x + r, y);
    uc.Line(x, y - r, x, y + r);
  }

  QString info1, info2;
  DejInformace(info1, info2);
  // With an empty second text, trimmed drops the line break left hanging.
  const QString text = (info1 + QStringLiteral("\n") + info2).trimmed();
  const Double odsazeni = 0.3 * r;
  const Boolean doprava = LastX >= PrvneX;
  // Right of the cursor the label reads from its anchor, left of it it ends there.
  auto popisek = uc.CreateTextLayout(LastX + (doprava ? odsazeni : -odsazeni), LastY - odsazeni, 0, 0,
                                     Kde.TransPrjDouble(VelikostPismaPx * k), 0, doprava ? 0 : 2, 2,
                                     QStringLiteral("Arial"), false, false, false, false, text, false,
                                     zlNezalamovat, 1.0);
  if (popisek) {
    popisek->Zobraz(Kde.Pozadi, true, Kde.Pozadi, false, 0.5f);
    uc.DrawTextLayout(popisek.get(), Kde.VybranyBod, 1.0);
  }
  uc.SetOpacity(predtim);
  uc.XXPen.SetWidth(1);
}
