/*
 * Draws a terrain section into a print layout and stores its size, colours and display parameters.
 * Only the id of the section line is saved; DohledejPrurezTerenem turns it into a pointer, and
 * Zobraz then has that line build a new section over the current terrain. Drawing also leaves
 * behind the size really taken, which HowFar and PripravObalku use from then on, so hit testing
 * and the envelope depend on the last drawing.
 */
#include "terrain3d/PrurezTerenemVTisku.h"

#include "canvas/Kresleni2DTvary.h"
#include "canvas/Platno.h"
#include "canvas/UniCanvas.h"
#include "core/Obdelnik.h"
#include "core/PoleZaznamu.h"
#include "elements/KodyPrvku.h"
#include "project/Projekt.h"
#include "project/TerenOkna.h"
#include "project/VlastnenePrvky.h"
#include "resources/CaraBgra.h"
#include "terrain3d/PrurezTerenem.h"
#include "terrain3d/Teren.h"

tPrurezTerenemVTisku::tPrurezTerenemVTisku(iDokumentPrvku* pr) : tLomenice(pr) {}

void tPrurezTerenemVTisku::Put(TStream& s) const {
  tLomenice::Put(s);
  s.WriteValue<Integer>(CisloPrurezuTerenem);
  s.WriteValue<Double>(Sirka);
  s.WriteValue<Double>(Vyska);
  s.WriteValue<TAlphaColor>(PozadiBarvaBgra);
  s.WriteValue<TAlphaColor>(VnejsiOkrajBarvaBgra);
  s.WriteValue<Double>(VnejsiOkrajSirka);
  s.WriteValue<Byte>(Ramecek ? 1 : 0);
  Parametry.Put(s);
}

void tPrurezTerenemVTisku::Get(TStream& s) {
  tLomenice::Get(s);
  const Integer v = s.VerzeSouboru();
  CisloPrurezuTerenem = s.ReadValue<Integer>();
  // Files up to 6004 carry extra data between the id and the size; skipping it keeps the reads
  // that follow aligned.
  if (v <= 6004) PoleZaznamu::Preskoc(s, 12);
  Sirka = s.ReadFinite<Double>();
  Vyska = s.ReadFinite<Double>();
  // The two version limits differ by one: a 6006 file has Parametry right after the size and
  // leaves the colours, edge width and frame as they were.
  if (v > 6006) {
    PozadiBarvaBgra = s.ReadValue<TAlphaColor>();
    VnejsiOkrajBarvaBgra = s.ReadValue<TAlphaColor>();
    VnejsiOkrajSirka = s.ReadFinite<Double>();
    Ramecek = s.ReadValue<Byte>() != 0;
  }
  if (v > 6005) Parametry.Get(s);
  // The id has just changed, so a pointer found earlier may belong to another line.
  PrurezTerenem = nullptr;
}

std::unique_ptr<tObjektTV> tPrurezTerenemVTisku::Klonuj() const {
  auto kopie = std::make_unique<tPrurezTerenemVTisku>(*this);
  // The copy hasn't been drawn yet, so it measures as Sirka by Vyska until its own first drawing.
  kopie->SpocitanaSirka = kopie->SpocitanaVyska = 0;
  return kopie;
}

tPrurezTerenem* tPrurezTerenemVTisku::DohledejPrurezTerenem() const {
  const auto* projekt = dynamic_cast<const tProjekt*>(DejProjekt());
  PrurezTerenem =
      projekt ? dynamic_cast<tPrurezTerenem*>(projekt->VsechnyPrvky->NajdiPrvek(CisloPrurezuTerenem)) : nullptr;
  return PrurezTerenem;
}

void tPrurezTerenemVTisku::Changed(tTypZmeny TypZmeny, Double dx, Double dy) {
  tLomenice::Changed(TypZmeny, dx, dy);
  if (TypZmeny == chVlozil) PrurezTerenem = nullptr;
}

Double tPrurezTerenemVTisku::HowFar(Double ax, Double ay) {
  // The height is negated because the rectangle hangs down from (X, Y) while y grows upwards. The
  // result is the squared distance: 3 away gives 9.
  const Double d = VzdalenostOdHranyObdelnikuWH(SirkaVUzivani(), -VyskaVUzivani(), ax - X, ay - Y);
  return d * d;
}

void tPrurezTerenemVTisku::PripravObalku() {
  Obalka.NastavObdelnikovou_LevyHorni(X, Y, SirkaVUzivani(), VyskaVUzivani());
}

Word tPrurezTerenemVTisku::WhoAmI(tWhoAmi* info, iDokumentPrvku* pr) const {
  if (info) {
    info->Kat = 11;
    info->KKat = 72;
    const tPrurezTerenem* cara = DohledejPrurezTerenem();
    info->Info1 = cara ? cara->DejCeleOznaceni(Parametry.Nadpis) : QString();
    info->Info2.clear();
  }
  return kpPrurezTerenemVTisku;
}

void tPrurezTerenemVTisku::Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) {
  if (!Kde.UniCanvas) return;
  tUniCanvas& c = *Kde.UniCanvas;
  UniBarvaBgra(Kde, 72, nullptr, 0);
  // Set before the look-ups, so that without a line or a terrain the edge and frame still get the
  // wanted size.
  SpocitanaSirka = Sirka;
  SpocitanaVyska = Vyska;
  const tPrurezTerenem* cara = DohledejPrurezTerenem();
  auto* projekt = cara ? dynamic_cast<tProjekt*>(cara->DejProjekt()) : nullptr;
  if (auto* teren = projekt ? dynamic_cast<tTeren*>(DejAktTeren(*projekt)) : nullptr) {
    const std::unique_ptr<tTerenPrurezCely> prurez = cara->PripravCelyPrurez(teren);
    if (Sel) c.SetOpacity(0.5);
    try {
      prurez->Zobraz(Kde, ax, ay, ax + Sirka, ay - Vyska, Parametry, PozadiBarvaBgra, cara->Oznaceni, SpocitanaSirka,
                     SpocitanaVyska);
    } catch (...) {
      // Without this an exception would leave the shared canvas half transparent for whatever is
      // drawn next.
      c.SetOpacity(1);
      throw;
    }
    c.SetOpacity(1);
  }
  // The top byte is the alpha: 0x80FF0000 gives 0x80 and is drawn, 0x00FF0000 gives 0 and is not.
  if ((VnejsiOkrajBarvaBgra >> 24) != 0 && VnejsiOkrajSirka > 0) {
    c.Brush.SetColor(ZamenBarvuBgraSPozadim(VnejsiOkrajBarvaBgra, Kde.Pozadi));
    c.Brush.SetStyle(bsSolid);
    c.XXPen.SetStyle(psClear);
    if (Sel) c.SetOpacity(0.5);
    const Double o = VnejsiOkrajSirka;
    KresliOkrajeObdelniku(&Kde, ax, ay, SpocitanaSirka, SpocitanaVyska, o, o, o, o, 0);
    c.SetOpacity(1);
    c.Brush.SetStyle(bsClear);
    c.XXPen.SetStyle(psSolid);
  }
  if (Sel || Ramecek) {
    // The section and the edge may have changed the pen and brush, so the colour and styles are
    // set again for an unfilled outline.
    UniBarvaBgra(Kde, 72, nullptr, 0);
    c.Brush.SetStyle(bsClear);
    c.XXPen.SetStyle(psSolid);
    c.Rectangle(ax, ay, ax + SpocitanaSirka, ay - SpocitanaVyska);
  }
  if (Sel) tPrvekPudorysu::Zobraz(Kde, ax, ay, au);
}
