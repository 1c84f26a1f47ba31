// View colours, the colour conversion, the print clip and the prepared gradient of the
// drawing context.
#include "canvas/Platno.h"

#include "canvas/Gradient.h"
#include "canvas/UniCanvas.h"
#include "canvas/UniCanvasObjekty.h"
#include "core/Barvy.h"
#include "core/Konfigurace.h"

// Only the background can be chosen here; the rest comes from the toPudorys scheme.
void tPlatno::NastavBarvyBgra(TAlphaColor aPozadiBgra) { NastavBarvyBgra2(toPudorys, aPozadiBgra); }

void tPlatno::NastavBarvyBgra2(tTypOkna aTypOkna, TAlphaColor aVlastniPozadiBgra) {
  const tConfigBarvy schema = Konfigurace().DejBarevneSchema(static_cast<int32_t>(aTypOkna));
  // Zero means no background of its own was given, so the scheme's is used; any other value
  // replaces the scheme's, for the background alone.
  Pozadi = PrevedBgraNaBarvu(aVlastniPozadiBgra != 0 ? aVlastniPozadiBgra : schema.BarvaPlochyBgra);
  Vybrane = PrevedBgraNaBarvu(schema.BarvaVybranychBgra);
  Body = PrevedBgraNaBarvu(schema.BarvaBoduBgra);
  Body1 = PrevedBgraNaBarvu(schema.BarvaBodu1Bgra);
  VybranyBod = PrevedBgraNaBarvu(schema.BarvaAktBoduBgra);
}

void tPlatno::NastavPrevod(Boolean aPrevod, TColor aBarvaTmava, TColor aBarvaSvetla) {
  PrevodBarev = aPrevod;
  PrevodBarvaTmava = aBarvaTmava;
  PrevodBarvaSvetla = aBarvaSvetla;
}

void tPlatno::NastavPrevodBgra(Boolean aPrevod, TAlphaColor aBarvaTmava, TAlphaColor aBarvaSvetla) {
  // Both setters end in the same three fields, so DejPrevod hands back TColor values even after
  // BGRA ones were set.
  NastavPrevod(aPrevod, PrevedBgraNaBarvu(aBarvaTmava), PrevedBgraNaBarvu(aBarvaSvetla));
}

void tPlatno::DejPrevod(Boolean& aPrevod, TColor& aBarvaTmava, TColor& aBarvaSvetla) const {
  aPrevod = PrevodBarev;
  aBarvaTmava = PrevodBarvaTmava;
  aBarvaSvetla = PrevodBarvaSvetla;
}

void tPlatno::AplikujTiskClipRectMm() {
  const tDoubleRect& r = TiskClipRectMm;
  // The corners go round the rectangle in order, still in millimetres, as nothing is converted
  // here.
  UniCanvas->ClipSet({{r.Left, r.Top}, {r.Right, r.Top}, {r.Right, r.Bottom}, {r.Left, r.Bottom}});
}

void tPlatno::PripravKresleniGradientu(const tGradient& aVstup) {
  // The old brush was made from a raw pointer to the old stops, so it is released before them.
  GradientBrush.reset();
  GradientStops.reset();
  tUniCanvasGradientStops zastavky;
  zastavky.reserve(aVstup.size());
  for (const tGradientPolozka& p : aVstup)
    zastavky.push_back({p.Pozice, PrevedBarvuNaBgraAlfa(p.Barva, 1.0f)});
  // Held in a member because the brush is given only a raw pointer to the stops.
  GradientStops = UniCanvas->CreateGradientStopCollection(zastavky);
  // A horizontal ramp of length 1; the caller turns it onto its area.
  GradientBrush = UniCanvas->CreateLinearGradientBrush(0, 0, 1, 0, GradientStops.get());
}
