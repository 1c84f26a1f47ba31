// A text's layout kept from one paint to the next. Laying a text out and shaping it costs
// far more than drawing it, and a plan's texts are painted over and over unchanged: the
// layout is made anew only when something it is made from (the text, its font, its box,
// the scale) is not what it was. The glyphs of a turned text are kept once for all the
// threads (tRazitkaTextu), as pixels need no fonts of a thread.
#pragma once

#include "canvas/UniCanvas.h"
#include "core/Typy.h"

#include <QString>
#include <atomic>
#include <memory>

class tPlatno;
class tRazitkaTextu;

// What a text's layout is made from, its anchor aside.
struct tParametryRozvrzeni {
  Double SirkaPole = 0, VyskaPole = 0, VelikostPisma = 0, Uhel = 0;
  Byte AlignX = 0, AlignY = 0;
  QString Pismo;
  Boolean Tucne = false, Kurziva = false, Podtrzene = false, Skrtnute = false;
  QString Text;
  Boolean Oriznout = false;
  tZalamovaniTextu Zalamovani = zlNezalamovat;
  Double Radkovani = 1;

  bool operator==(const tParametryRozvrzeni&) const = default;
};

class tDrzeneRozvrzeni {
public:
  tDrzeneRozvrzeni();
  // A copy of the element lays its text out anew.
  tDrzeneRozvrzeni(const tDrzeneRozvrzeni&);
  tDrzeneRozvrzeni& operator=(const tDrzeneRozvrzeni&);
  ~tDrzeneRozvrzeni();

  // The layout aKde's canvas makes of aParametry with its anchor at (0, 0): the kept one
  // when this thread made it of the same at the same scale and the canvas allows keeping
  // it; otherwise a new one, kept where the canvas allows and the thread works for itself
  // (not under tStalaVlakna::tZaJine), else handed over in aNove. For another thread's
  // work it may be a layout another thread keeps, lent: only placed and its metrics read,
  // its glyphs taken with PripravKresleni.
  // Nothing where the canvas makes no layout. The threads that paint bands of a picture at
  // once each keep a layout of their own (its fonts are the thread's); a kept layout draws
  // from the glyphs kept for all of them, which a band's canvas does not change
  // (tUniCanvas::JenVzataRazitka).
  tUniCanvasTextLayout* Dej(tPlatno& aKde, const tParametryRozvrzeni& aParametry,
                            std::unique_ptr<tUniCanvasTextLayout>& aNove);
  // Takes the glyphs drawing aRozvrzeni, as Dej gave it and the caller placed it, needs
  // (tUniCanvas::PripravKresleniTextu). Those of a lent layout are drawn in the fonts of a
  // new layout of the same at the same place, handed over in aNove, where any are to be
  // taken: the lent one's fonts are those of the thread that keeps it.
  void PripravKresleni(tPlatno& aKde, tUniCanvasTextLayout& aRozvrzeni, std::unique_ptr<tUniCanvasTextLayout>& aNove,
                       Double aXScale);
  // Not while bands are painted.
  void Zahod();

private:
  struct tDrzene;
  struct tVse;
  // Whether aDrzene is a layout of aParametry at aKde's scale.
  static bool Plati(const tDrzene& aDrzene, const tPlatno& aKde, const tParametryRozvrzeni& aParametry);
  // The glyphs kept for all the layouts of aParametry at aKde's scale: those kept for
  // others are given up where the canvas may change them, else there are none.
  static tRazitkaTextu* Razitka(tVse& aVse, const tPlatno& aKde, const tParametryRozvrzeni& aParametry);
  // A new layout of aParametry in aNove.
  static tUniCanvasTextLayout* Vytvor(tUniCanvas& aCanvas, const tParametryRozvrzeni& aParametry,
                                      std::unique_ptr<tUniCanvasTextLayout>& aNove);
  // What is kept, made at the first paint that keeps something: a plan holds many texts,
  // and reading them is quicker the less memory they take until then. Band threads may
  // paint the same text at once, so the first of them to make it puts it in place.
  tVse& Vse();
  std::atomic<tVse*> fVse{nullptr};
};
