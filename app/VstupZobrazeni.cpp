/*
 * Turns the mouse, wheel and key events of a project window into tool calls, selections, drags and
 * commands. A press decides what is dragged and fills the shared Tazeni; moves snap the position
 * and feed the drag; the release finishes it. fOperace holds the undo step of the drag, usually
 * from the moment the mouse passes the drag threshold until the release confirms it. While a tool
 * is active, presses go to it instead. DejTypAkce makes the choice both for the press and for the
 * cursor, so the cursor shows what a press would do.
 */
#include "app/VstupZobrazeni.h"

#include "app/GpsPanel.h"
#include "app/MainForm.h"
#include "app/Obsluha.h"
#include "app/ObsluhaNastroje.h"
#include "app/PosilaniPrikazu.h"
#include "app/SouradniceProjektu.h"
#include "app/StavovyRadek.h"
#include "app/VstupTerenu.h"
#include "app/ZobrazeniForm.h"
#include "canvas/Platno.h"
#include "core/Konfigurace.h"
#include "core/Zpravy.h"
#include "elements/ObjektTV.h"
#include "elements/Prichytavani.h"
#include "project/NastaveniProjektu.h"
#include "project/Operace.h"
#include "project/Projekt.h"
#include "project/VlastnenePrvky.h"
#include "project/RozhraniHlavnihoOkna.h"
#include "project/Tazeni.h"
#include "project/Vyber.h"
#include "terrain3d/BodTerenu.h"
#include "terrain3d/Teren.h"

#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include <cmath>
#include <numbers>

namespace {

Boolean JeAlt(Qt::KeyboardModifiers s) { return s & Qt::AltModifier; }
Boolean JeShift(Qt::KeyboardModifiers s) { return s & Qt::ShiftModifier; }
Boolean JeCtrl(Qt::KeyboardModifiers s) { return s & Qt::ControlModifier; }

Qt::CursorShape TvarKurzoru(tKurzorZobrazeni k) {
  switch (k) {
    case kzKriz: return Qt::CrossCursor;
    case kzKrizPlus: return Qt::DragCopyCursor;
    case kzKrizPresun: return Qt::SizeAllCursor;
    case kzPresunAkt: return Qt::ClosedHandCursor;
    case kzOtocAkt: return Qt::SizeBDiagCursor;
    case kzRuka: return Qt::OpenHandCursor;
    case kzSelectKrizPlus: return Qt::DragLinkCursor;
    case kzNormalni: break;
  }
  return Qt::ArrowCursor;
}

// Goes through the global position, because the event's own position is relative to whichever
// widget received it.
QPoint BodPaintBoxu(TZobrazeniForm& o, const QPointF& aGlobalne) {
  return o.PaintBox->mapFromGlobal(aGlobalne.toPoint());
}

}  // namespace

tVstupZobrazeni::tVstupZobrazeni(TZobrazeniForm& aOkno) : fOkno(aOkno) {}

tVstupZobrazeni::~tVstupZobrazeni() = default;

// Drops the operation without confirming it. Tazeni.Tahne is left as it is, so ending the drag
// itself is up to the caller.
void tVstupZobrazeni::PrerusTazeni() { fOperace.reset(); }

// With nothing selected it looks for an element to select. With a selection the order is: a forced
// action, a vertex or move handle, a line of the selection, a new vertex, and at last a move from
// any place. cara and bod are filled only by a vertex or handle hit and otherwise stay -1; prvek
// can stay nullptr for aPresun.
tTypAkce tVstupZobrazeni::DejTypAkce(Qt::KeyboardModifiers, Double x, Double y, SmallInt& cara, Integer& bod,
                                     tObjektTV*& prvek) const {
  cara = -1;
  bod = -1;
  prvek = nullptr;
  tProjekt* pr = fOkno.Projekt();
  if (!pr) return aNic;
  const tVyber& v = *pr->Vyber;
  Integer index = 0;
  if (v.GetCount() == 0) {
    Double vzdalenost = 0;
    if (!pr->NajdiNejblizsi(x, y, fOkno.LimitVyberu, 0, true, true, index, fOkno.Prvky(), vzdalenost, nullptr))
      return aNic;
    prvek = fOkno.Prvky()->GetItem(index);
    return aVyber;
  }
  SmallInt c = -1;
  Integer b = 0;
  // A move handle among the vertices moves the element instead.
  const auto vrchol = [&](Double aLimit, tTypAkce aNaUchytu) {
    // kat 2 marks a move handle. The caller says what a handle means: a move in the normal order,
    // nothing when a vertex action is forced.
    if (!v.NAJDINEJBLIZSISUB(x, y, aLimit, 0, index, c, b, true)) return aNic;
    prvek = v.GetItem(index);
    cara = c;
    bod = b;
    return prvek->DejBodCary(c, b).kat == 2 ? aNaUchytu : aBodPresun;
  };
  // A new vertex goes to the element selected last, and only if its kind accepts vertices.
  const auto novyBod = [&] {
    tObjektTV* posledni = v.PosledniPrvek();
    if (!posledni || !(posledni->Param() & prmPridavaBod)) return aNic;
    prvek = posledni;
    return aBodNovy;
  };

  // A forced action replaces the whole order below, and aNic is a possible answer. The limits are
  // squared distances, so 9 times the limit is 3 times the reach: a limit of 4 (reach 2) becomes
  // 36 (reach 6). A forced new vertex still moves an existing one that lies within the normal
  // limit.
  const tTypAkce vynucena = pr->VynutitTypAkce;
  if (vynucena != aNic) {
    tTypAkce r = aNic;
    if (vynucena == aBodPresun || vynucena == aBodNovy) {
      // A forced vertex move reaches three times as far.
      r = vrchol(vynucena == aBodPresun ? fOkno.LimitVyberuBodu * 9 : fOkno.LimitVyberuBodu, aNic);
      if (vynucena == aBodNovy && r == aNic) r = novyBod();
    } else if (vynucena == aPresun) {
      r = aPresun;
    }
    return r;
  }
  if (const tTypAkce r = vrchol(fOkno.LimitVyberuBodu, aPresun); r != aNic) return r;
  Double vzdalenost = 0;
  if (v.NAJDINEJBLIZSICARU(x, y, fOkno.LimitVyberuBodu, 0, index, vzdalenost, c, b, false)) {
    prvek = v.GetItem(index);
    return aPresun;
  }
  if (const tTypAkce r = novyBod(); r != aNic) return r;
  return aPresun;
}

// Shift changes only the cursor for a new vertex, which is why the key handlers call this when
// Shift goes down or up.
void tVstupZobrazeni::NastavKurzor(Qt::KeyboardModifiers Shift, Double x, Double y) {
  SmallInt cara = -1;
  Integer bod = -1;
  tObjektTV* prvek = nullptr;
  switch (DejTypAkce(Shift, x, y, cara, bod, prvek)) {
    case aVyber:
    case aPresun: NastavKurzorOkna(kzRuka); break;
    case aBodPresun: NastavKurzorOkna(kzKriz); break;
    case aBodNovy: NastavKurzorOkna(JeShift(Shift) ? kzSelectKrizPlus : kzKrizPlus); break;
    default: NastavKurzorOkna(kzNormalni); break;
  }
}

void tVstupZobrazeni::NastavKurzorOkna(tKurzorZobrazeni aKurzor) {
  fKurzor = aKurzor;
  fOkno.PaintBox->setCursor(TvarKurzoru(aKurzor));
}

// The setting is in screen pixels and fKX is pixels per project unit; the snapping takes a squared
// length. 10 pixels at fKX 2 are 5 units, so the result is 25.
Double tVstupZobrazeni::VzdalenostPrichyceni() const {
  const Double d = Konfigurace().VodiciCaryVzdalenostPrichyceniPx / fOkno.Platno()->fKX;
  return d * d;
}

// The start must already be in Tazeni, because the current position is taken from it. Callers
// therefore call PresunZacal, OtaceniZacalo or their like first.
void tVstupZobrazeni::ZacniTazeni(Qt::KeyboardModifiers Shift, tKurzorZobrazeni aKurzor) {
  Tazeni.AktX = Tazeni.StartX();
  Tazeni.AktY = Tazeni.StartY();
  Tazeni.MinulyShift = Shift;
  Tazeni.Zdroj = Tazeni.Cil = &fOkno.OknoTazeni();
  NastavKurzorOkna(aKurzor);
}

void tVstupZobrazeni::ZacniOtaceni(Qt::KeyboardModifiers Shift, Double x, Double y) {
  tProjekt& pr = *fOkno.Projekt();
  // A single selected element gives its own position and GetU as the start of the rotation.
  // Several elements take the pressed place and 0.
  if (pr.Vyber->GetCount() == 1) {
    const tObjektTV& p = *pr.Vyber->GetItem(0);
    Tazeni.OtaceniZacalo(p.GetX(), p.GetY(), p.GetU());
  } else {
    Tazeni.OtaceniZacalo(x, y, 0);
  }
  Tazeni.Tahne = taOtaci;
  ZacniTazeni(Shift, kzOtocAkt);
}

void tVstupZobrazeni::MysStisknuta(QMouseEvent& e) {
  const QPoint b = BodPaintBoxu(fOkno, e.globalPosition());
  Stisk(e.button(), e.modifiers(), e.buttons(), b.x(), b.y());
}

void tVstupZobrazeni::MysPohyb(QMouseEvent& e) {
  const QPoint b = BodPaintBoxu(fOkno, e.globalPosition());
  Pohyb(e.modifiers(), e.buttons(), b.x(), b.y());
}

void tVstupZobrazeni::MysUvolnena(QMouseEvent& e) {
  const QPoint b = BodPaintBoxu(fOkno, e.globalPosition());
  Uvolneni(e.button(), e.modifiers(), e.buttons(), b.x(), b.y());
}

// Order matters here: the window becomes active first, then a running tool gets the press, and
// only then is the place snapped to the grid. The unsnapped place is kept because a vertex drag
// starts from it. fNaRastru tells StiskLevy that the grid has already decided, so a new vertex is
// not snapped again.
void tVstupZobrazeni::Stisk(Qt::MouseButton aTlacitko, Qt::KeyboardModifiers Shift, Qt::MouseButtons aDrzena,
                            Integer X, Integer Y) {
  tProjekt* pr = fOkno.Projekt();
  if (!pr) return;
  if (TMainForm* hlavni = TMainForm::Instance(); hlavni && hlavni->AktivniOkno() != &fOkno)
    hlavni->AktivujOkno(&fOkno);
  fOkno.setFocus();
  // A second button during a tool's interaction belongs to the tool.
  if (fOkno.Obsluha && fOkno.Obsluha->Aktivni) {
    Double x = X, y = Y;
    if (fOkno.Obsluha->ChceSouradniceProjektu()) fOkno.PixelNaProjekt(X, Y, x, y);
    fOkno.Obsluha->MouseDown(aTlacitko, Shift, x, y);
    return;
  }
  Double x = 0, y = 0;
  fOkno.PixelNaProjekt(X, Y, x, y);
  const Double xPuvodni = x, yPuvodni = y;
  fNaRastru = JeAlt(Shift) && pr->Rastr->Prichyt;
  if (fNaRastru) pr->PrichytKRastru(fOkno.Platno()->RastrKrat, x, y);

  switch (aTlacitko) {
    case Qt::MiddleButton:
      // With nothing selected, or when the setting says so, the middle button pans through a tool.
      // Otherwise it rotates the selection without waiting for the threshold: the operation is
      // opened at the press and Pohnul is set, so the release finishes the rotation even if the
      // mouse did not move.
      if (pr->Vyber->GetCount() == 0 || Konfigurace().KoleckoStiskVzdyPosouva) {
        fOkno.NastavObsluhu(&VytvorObsluhu<tPosunVykresu>);
        PredejStiskObsluze(aTlacitko, Shift, x, y, X, Y);
      } else if (Tazeni.Tahne == taNic) {
        Tazeni.Pohnul = false;
        ZacniOtaceni(Shift, x, y);
        OtevriOperaci().MeniPolohu(*pr->Vyber);
        Tazeni.ZacalMenit();
        Tazeni.Pohnul = true;
      }
      break;
    case Qt::RightButton: StiskPravy(Shift, x, y); break;
    case Qt::LeftButton: StiskLevy(Shift, x, y, xPuvodni, yPuvodni, aTlacitko, aDrzena, X, Y); break;
    default: break;
  }
}

// A tool that works in pixels gets the raw X and Y; the others get the project position, already
// on the grid if Alt put it there.
void tVstupZobrazeni::PredejStiskObsluze(Qt::MouseButton aTlacitko, Qt::KeyboardModifiers Shift, Double x, Double y,
                                         Integer X, Integer Y) {
  tObsluha* o = fOkno.Obsluha.get();
  if (!o) return;
  if (o->ChceSouradniceProjektu())
    o->MouseDown(aTlacitko, Shift, x, y);
  else
    o->MouseDown(aTlacitko, Shift, X, Y);
}

void tVstupZobrazeni::StiskPravy(Qt::KeyboardModifiers Shift, Double x, Double y) {
  tProjekt& pr = *fOkno.Projekt();
  // Only a move can turn into a rotation; a right press during other drags does nothing. fOperace
  // stays open, and Pohyb opens no second one while it exists.
  if (Tazeni.Tahne == taTahne) {
    if (pr.Vyber->GetCount() == 0) return;
    // A right press during a move turns it into a rotation. The move so far is
    // finished; the rotation goes on in the drag's operation, so the whole drag stays
    // one undo step.
    if (Tazeni.Pohnul) Tazeni.PresunDokoncen();
    Tazeni.Pohnul = false;
    ZacniOtaceni(Shift, x, y);
    return;
  }
  if (Tazeni.Tahne != taNic) return;
  // With Ctrl the search also gets the element selected last, and a hit on the only selected
  // element goes to the selection below instead of sending 1008.
  tObjektTV* dalsiPo = JeCtrl(Shift) && pr.Vyber->GetCount() > 0 ? pr.Vyber->PosledniPrvek() : nullptr;
  Integer index = 0;
  Double vzdalenost = 0;
  if (!pr.NajdiNejblizsi(x, y, fOkno.LimitVyberu, 0, true, true, index, fOkno.Prvky(), vzdalenost, dalsiPo)) {
    if (!JeShift(Shift)) pr.Deselect(&fOkno);
    return;
  }
  tObjektTV* prvek = fOkno.Prvky()->GetItem(index);
  pr.OznacilX = x;
  pr.OznacilY = y;
  if (!JeCtrl(Shift) && pr.Vyber->GetCount() == 1 && pr.Vyber->GetItem(0) == prvek) {
    PosliPrikazOknu(&fOkno, 1008);
    return;
  }
  // Shift keeps the rest of the selection, and !Sel then adds the element or takes it out.
  if (!JeShift(Shift)) pr.Deselect(&fOkno);
  pr.Select(prvek, &fOkno, !prvek->Sel);
}

void tVstupZobrazeni::StiskLevy(Qt::KeyboardModifiers Shift, Double x, Double y, Double xPuvodni, Double yPuvodni,
                                Qt::MouseButton aTlacitko, Qt::MouseButtons, Integer X, Integer Y) {
  tProjekt& pr = *fOkno.Projekt();
  // Entering terrain points or lines works only with an empty selection and comes before any tool.
  // A terrain press ends here even when it puts nothing in.
  if (pr.Vyber->GetCount() == 0) {
    if (tTeren* t = TerenZadavani(fOkno)) {
      if (t->Zadavani == ztBod)
        VlozBodTerenu(fOkno, *t, x, y, VzdalenostPrichyceni());
      else
        ZacniUseckuTerenu(Shift, *t, x, y);
      return;
    }
    fOkno.NastavObsluhu({});
    PredejStiskObsluze(aTlacitko, Shift, x, y, X, Y);
    return;
  }
  if (Tazeni.Tahne != taNic) return;
  Tazeni.Pohnul = false;
  SmallInt cara = -1;
  Integer bod = -1;
  tObjektTV* prvek = nullptr;
  switch (DejTypAkce(Shift, x, y, cara, bod, prvek)) {
    case aPresun: {
      Tazeni.Tahne = taTahne;
      // The grip is first sought near the mouse. If nothing is found, a single element with an
      // insertion point is held by that point, otherwise the pressed place is the grip. With a
      // LimitTazeni of 4, an insertion point 3 units away (9 > 4) starts the move at the press,
      // with its operation opened here rather than in Pohyb.
      Double sx = x, sy = y, d = VzdalenostPrichyceni();
      tPrichytavaniCil cil = pcNic;
      pr.PrichytUchopeni(&fOkno, x, y, sx, sy, d, cil);
      Boolean hned = false;
      if (cil == pcNic) {
        const tObjektTV* prvni = pr.Vyber->GetItem(0);
        if (pr.Vyber->GetCount() <= 1 && (prvni->Param() & prmBodVlozeni)) {
          sx = prvni->GetX();
          sy = prvni->GetY();
          // The element jumps so that its grip follows the mouse.
          hned = (x - sx) * (x - sx) + (y - sy) * (y - sy) > fOkno.LimitTazeni;
        }
      }
      Tazeni.PresunZacal(sx, sy);
      ZacniTazeni(Shift, kzPresunAkt);
      if (hned) {
        OtevriOperaci().MeniPolohu(*pr.Vyber);
        Tazeni.ZacalMenit();
        Tazeni.Pohnul = true;
        Tazeni.PresunProbiha(x, y);
      }
      break;
    }
    // No operation is opened yet. Pohyb does that when the threshold is passed, so a plain click
    // just makes the vertex active.
    case aBodPresun:
      prvek->AktivujBod(cara, bod, &pr, true);
      Tazeni.Tahne = taTahneBod;
      Tazeni.PresunBoduZacal(prvek, cara, bod, xPuvodni, yPuvodni);
      ZacniTazeni(Shift, kzKrizPresun);
      break;
    case aBodNovy: {
      if (!fNaRastru) {
        Double nx = x, ny = y, d = VzdalenostPrichyceni();
        tPrichytavaniCil cil = pcNic;
        pr.PrichytKPrvkum(&fOkno, x, y, nx, ny, d, cil);
        pr.PrichytKVodicimCaram(&fOkno, x, y, nx, ny, d);
        x = nx;
        y = ny;
      }
      // The element is recorded and told of the change before PridejBod alters it, so that undo
      // returns to the state without the vertex.
      OtevriOperaci().Meni(prvek);
      prvek->Changed(chZacinaMenit, 0, 0);
      SmallInt novaCara = -1;
      Integer novyBod = 0;
      prvek->PridejBod(x, y, novaCara, novyBod);
      if (novaCara < 0) {
        // No vertex, no drag and no undo step.
        fOperace.reset();
        break;
      }
      prvek->AktivujBod(novaCara, novyBod, &pr, true);
      // The drag starts from where the element really put the vertex, which need not be the place
      // asked for. The operation is already open, so a click without any movement is still
      // finished and confirmed in Uvolneni.
      const tBod b = prvek->DejAbsBodCary(novaCara, novyBod);
      Tazeni.Tahne = taTahneBod;
      Tazeni.PresunBoduZacal(prvek, novaCara, novyBod, b.xx, b.yy);
      ZacniTazeni(Shift, kzKrizPresun);
      fOkno.VyvolejPrekresleni(coPrvkyVybrane);
      break;
    }
    default: break;
  }
}

// The line starts at the position of the nearest point, not at the mouse. StiskLevy has already
// dealt with ztBod, so a mode other than ztUseckaHrana means the arc kind. No operation is opened
// during this drag; DokonciUseckuTerenu opens its own at the release.
void tVstupZobrazeni::ZacniUseckuTerenu(Qt::KeyboardModifiers Shift, tTeren& aTeren, Double x, Double y) {
  tBodTerenu* bod = nullptr;
  Double vzdalenost = 0;
  if (aTeren.NajdiBod(x, y, bod, vzdalenost) <= 0) {
    Pipni();
    return;
  }
  Tazeni.Tahne = aTeren.Zadavani == ztUseckaHrana ? taTvoriUseckuHrana : taTvoriUseckuOblouk;
  Tazeni.TvorbaUseckyZacala(bod->X, bod->Y);
  ZacniTazeni(Shift, kzPresunAkt);
  Tazeni.TvorbaUseckyProbiha(x, y);
}

void tVstupZobrazeni::Pohyb(Qt::KeyboardModifiers Shift, Qt::MouseButtons, Integer X, Integer Y) {
  tProjekt* pr = fOkno.Projekt();
  if (!pr) return;
  // Kept in pixels, so that ZopakujPohyb and the cursor updates convert them afresh after the view
  // has been shifted or zoomed.
  fOkno.LastMouseX = X;
  fOkno.LastMouseY = Y;
  Double x = 0, y = 0;
  fOkno.PixelNaProjekt(X, Y, x, y);

  // One kind of snapping applies at a time: Alt to the grid, then Shift to right angles for a
  // vertex drag, then elements and, if none is near, guide lines. Without a drag only the grid
  // applies, so the coordinates shown follow the mouse.
  if (JeAlt(Shift) && pr->Rastr->Prichyt) {
    pr->PrichytKRastru(fOkno.Platno()->RastrKrat, x, y);
  } else if (JeShift(Shift) && Tazeni.Tahne == taTahneBod) {
    const tRastrObj& r = *pr->Rastr;
    // The right angles turn with the grid only if the setting asks for it, the grid is on and the
    // window is not the print layout. OtoceniStupne is in degrees: 30 becomes about 0.5236
    // radians.
    const Boolean otocit =
        Konfigurace().OrtoZohlednitOtoceniRastru && r.JeZapnuty() && fOkno.TypOkna() != toRozvrzeniTisku;
    Tazeni.BOD_ORTO(x, y, otocit ? r.OtoceniStupne * std::numbers::pi / 180 : 0);
  } else if (Tazeni.Tahne != taNic) {
    Double nx = x, ny = y, d = VzdalenostPrichyceni();
    tPrichytavaniCil cil = pcNic;
    pr->PrichytKPrvkum(&fOkno, x, y, nx, ny, d, cil);
    if (cil == pcNic) pr->PrichytKVodicimCaram(&fOkno, x, y, nx, ny, d);
    x = nx;
    y = ny;
  }
  UkazSouradnice(PrevedSouradniceNaText(*pr->Vykres, x, y) + PrevedVyskuNaText(*pr, &fOkno, x, y));

  if (tObsluha* o = fOkno.Obsluha.get(); o && o->Aktivni) {
    if (o->ChceSouradniceProjektu())
      o->MouseMove(Shift, x, y);
    else
      o->MouseMove(Shift, X, Y);
    HlavniOkno().ObnovStatus(pr, &fOkno);
  }

  if (Tazeni.Tahne == taNic) {
    NastavKurzor(Shift, x, y);
    return;
  }
  Tazeni.AktX = x;
  Tazeni.AktY = y;
  // The threshold is a squared distance from the start. With LimitTazeni 9, a shift of (2, 2)
  // gives 8 and is ignored, while (3, 1) gives 10 and starts the drag. After that Pohnul stays
  // set, so coming back near the start is followed too.
  if (!Tazeni.Pohnul) {
    const Double dx = x - Tazeni.StartX(), dy = y - Tazeni.StartY();
    if (dx * dx + dy * dy <= fOkno.LimitTazeni) return;
    Tazeni.Pohnul = true;
    // An operation may already be open, from a new vertex or from a move turned into a rotation,
    // and must go on so that the drag stays one undo step. The state is recorded before ZacalMenit
    // and the first change.
    if (!fOperace) {
      if (Tazeni.Tahne == taTahne || Tazeni.Tahne == taOtaci) OtevriOperaci().MeniPolohu(*pr->Vyber);
      // A vertex only pressed, never moved, changes nothing and leaves no undo step.
      if (Tazeni.Tahne == taTahneBod && Tazeni.Prvek) {
        OtevriOperaci().Meni(Tazeni.Prvek);
        Tazeni.Prvek->Changed(chZacinaMenit, 0, 0);
      }
    }
    Tazeni.ZacalMenit();
  }
  switch (Tazeni.Tahne) {
    case taTahne: Tazeni.PresunProbiha(x, y); break;
    case taOtaci: Tazeni.OtaceniProbiha(x, y, Shift); break;
    case taTahneBod: Tazeni.PresunBoduProbiha(x, y, Shift); break;
    case taTvoriUseckuHrana:
    case taTvoriUseckuOblouk: Tazeni.TvorbaUseckyProbiha(x, y); break;
    case taNic: break;
  }
}

// An active tool gets its release first. The drag itself ends only when no button is held any
// more: after a right press has turned a move into a rotation, letting go of one button keeps the
// rotation running until the other is up.
void tVstupZobrazeni::Uvolneni(Qt::MouseButton aTlacitko, Qt::KeyboardModifiers Shift, Qt::MouseButtons aDrzena,
                               Integer X, Integer Y) {
  tProjekt* pr = fOkno.Projekt();
  if (!pr) return;
  Double x = 0, y = 0;
  fOkno.PixelNaProjekt(X, Y, x, y);
  if (tObsluha* o = fOkno.Obsluha.get(); o && o->Aktivni) {
    if (o->ChceSouradniceProjektu())
      o->MouseUp(aTlacitko, Shift, x, y);
    else
      o->MouseUp(aTlacitko, Shift, X, Y);
  }
  if (aDrzena != Qt::NoButton) return;

  const Boolean tahl = Tazeni.Tahne != taNic;
  // Whatever the end of the drag does, the drag is over afterwards.
  struct tKonecTazeni {
    tVstupZobrazeni& Vstup;
    Boolean Tahl;
    Qt::KeyboardModifiers Shift;
    Double x, y;
    // Locals are destroyed in reverse order, so this runs after operace below has been confirmed
    // or put back, and the controls are set from the finished state. It also runs when the end of
    // the drag throws. The drag kind is read before it is cleared, as the repaint depends on it.
    ~tKonecTazeni() {
      TZobrazeniForm& o = Vstup.fOkno;
      if (Tahl) {
        // The edge lengths shown at a dragged vertex belong to the drag and go with it.
        const Boolean bod = Tazeni.Tahne == taTahneBod;
        Tazeni.Tahne = taNic;
        o.VyvolejPrekresleni(bod ? coPrvkyVybrane : coTazeni);
        // The drag's undo step is offered at once, not only after the next Esc.
        if (TMainForm* hlavni = TMainForm::Instance()) hlavni->NastavOvladaciPrvky(&o);
      }
      HlavniOkno().ObnovStatus(o.Projekt(), &o);
      Vstup.NastavKurzor(Shift, x, y);
    }
  } konec{*this, tahl, Shift, x, y};
  // The drag's operation ends here: confirmed when the drag ends well, put back when
  // its end fails.
  const std::unique_ptr<tOperace> operace = std::move(fOperace);

  switch (Tazeni.Tahne) {
    // A press that never passed the drag threshold changed nothing and ends nothing.
    case taTahne:
      if (Tazeni.Pohnul) Tazeni.PresunDokoncen();
      break;
    case taOtaci:
      if (Tazeni.Pohnul) Tazeni.OtaceniDokonceno();
      break;
    case taTahneBod:
      // The operation is tested here, not Pohnul: a newly added vertex has one even if the mouse
      // never moved, and must be finished.
      if (operace) Tazeni.PresunBoduDokoncen();
      break;
    case taTvoriUseckuHrana:
    case taTvoriUseckuOblouk:
      DokonciUseckuTerenu(fOkno, Tazeni.StartX(), Tazeni.StartY(), Tazeni.LastX(), Tazeni.LastY(),
                          Tazeni.Tahne == taTvoriUseckuOblouk);
      break;
    default: break;
  }
  if (operace) operace->Potvrd();
}

// Assigning a new operation destroys the one held before, which would then end unconfirmed. Pohyb
// therefore checks fOperace before calling this.
tOperace& tVstupZobrazeni::OtevriOperaci() {
  fOperace = std::make_unique<tOperace>(*fOkno.Projekt(), &fOkno);
  return *fOperace;
}

void tVstupZobrazeni::Kolecko(QWheelEvent& e) {
  // During a drag or a tool's work the wheel must not shift the view under them; the event is
  // passed on.
  if (Tazeni.Tahne != taNic || (fOkno.Obsluha && fOkno.Obsluha->Aktivni)) {
    e.ignore();
    return;
  }
  e.accept();
  const Qt::KeyboardModifiers Shift = e.modifiers();
  // Some platforms turn Shift + wheel into a horizontal turn.
  const Integer delta = e.angleDelta().y() != 0 ? e.angleDelta().y() : e.angleDelta().x();
  // KoleckoMeritko swaps the two uses of the wheel: when it is set, the plain wheel zooms and Ctrl
  // scrolls, otherwise the other way round. Shift changes which scroll bar moves.
  if (JeCtrl(Shift) == Konfigurace().KoleckoMeritko) {
    // A usual notch of 120 gives 3 rounds. A turn smaller than 40 gives 0 and does not scroll,
    // whereas the zoom below works with fractions.
    const Integer kroky = std::abs(delta / 40);
    const Integer smer = delta / 40 >= 0 ? -1 : 1;
    for (Integer i = 0; i < kroky; ++i) {
      if (JeShift(Shift))
        fOkno.PosunPosuvniky(smer, 0, 3);
      else
        fOkno.PosunPosuvniky(0, smer, 3);
    }
    return;
  }
  if (delta == 0) return;
  // A notch of 120 gives 0.965 cubed, about 0.899, so a Meritko of 1000 becomes about 899, and a
  // notch the other way about 1113. A huge turn could bring the power down to 0; 1 then leaves the
  // scale alone and avoids a division by zero.
  Double koeficient = std::pow(0.965, std::abs(delta / 40.0));
  if (!std::isfinite(koeficient) || koeficient <= 0) koeficient = 1;
  const QPoint b = BodPaintBoxu(fOkno, e.globalPosition());
  // The project point under the mouse is read before and after the change of scale, and the view
  // is shifted by the difference, so that the point stays under the mouse.
  Double px = 0, py = 0;
  fOkno.PixelNaProjekt(b.x(), b.y(), px, py);
  fOkno.NastavMeritko(delta > 0 ? fOkno.Meritko * koeficient : fOkno.Meritko / koeficient);
  Double qx = 0, qy = 0;
  fOkno.PixelNaProjekt(b.x(), b.y(), qx, qy);
  fOkno.PosunZobrazeni(px - qx, py - qy);
}

// Runs a move at the last known mouse place with new modifiers, so that a running drag is snapped
// again without a mouse event.
void tVstupZobrazeni::ZopakujPohyb(Qt::KeyboardModifiers Shift) {
  Pohyb(Shift, Qt::NoButton, fOkno.LastMouseX, fOkno.LastMouseY);
}

// True means the key was used. The previous modifiers are kept to see which of them has just
// changed, and must be stored before any return.
Boolean tVstupZobrazeni::KlavesaStisknuta(QKeyEvent& e) {
  const Qt::KeyboardModifiers Shift = e.modifiers();
  const Qt::KeyboardModifiers minule = fMinuleKlavesy;
  fMinuleKlavesy = fOkno.LastSState = Shift;
  // The mask leaves out other modifiers, such as the one Qt sets for keypad keys, so the keypad
  // arrows work as well. With Ctrl or Alt both values are false and the arrows send nothing.
  const Boolean jenShift = (Shift & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == Qt::ShiftModifier;
  const Boolean zadny = (Shift & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == 0;
  // A key whose command the window has nothing to run for (zooming a perspective) is
  // left alone.
  const auto posli = [&](Integer n) {
    if (!fOkno.ZnaPrikaz(n)) return false;
    PosliPrikazOknu(&fOkno, n);
    return true;
  };
  switch (e.key()) {
    case Qt::Key_Home: return posli(1003);
    case Qt::Key_End: return posli(1004);
    case Qt::Key_F5: return posli(1026);
    case Qt::Key_Escape: {
      tProjekt* pr = fOkno.Projekt();
      // Escape counts as used even with nothing selected. The controls are set after the command,
      // so they show its result.
      if (pr && pr->Vyber->GetCount() > 0) posli(1027);
      if (TMainForm* hlavni = TMainForm::Instance()) hlavni->NastavOvladaciPrvky(&fOkno);
      return true;
    }
    default: break;
  }
  static constexpr struct {
    int Klavesa;
    Integer Prikaz, PrikazSeShiftem;
  } Sipky[] = {{Qt::Key_Left, 1013, 1099}, {Qt::Key_Right, 1014, 1100}, {Qt::Key_Up, 1015, 1101},
               {Qt::Key_Down, 1016, 1102}};
  for (const auto& s : Sipky)
    if (e.key() == s.Klavesa && (zadny || jenShift)) return posli(zadny ? s.Prikaz : s.PrikazSeShiftem);

  if (JeAlt(Shift) != JeAlt(minule) && Tazeni.Tahne != taNic) {
    // The grid snapping follows Alt at once, without waiting for the mouse.
    ZopakujPohyb(Shift);
    return true;
  }
  // Outside a drag Shift matters just for the cursor. During a drag its new state takes effect
  // with the next mouse move.
  if (JeShift(Shift) != JeShift(minule) && Tazeni.Tahne == taNic) {
    Double x = 0, y = 0;
    fOkno.PixelNaProjekt(fOkno.LastMouseX, fOkno.LastMouseY, x, y);
    NastavKurzor(Shift, x, y);
    return true;
  }
  return ZnakKlavesy(e);
}

// The counterpart of KlavesaStisknuta for letting Alt or Shift go; other released keys are
// reported as unused.
Boolean tVstupZobrazeni::KlavesaUvolnena(QKeyEvent& e) {
  const Qt::KeyboardModifiers Shift = e.modifiers();
  const Qt::KeyboardModifiers minule = fMinuleKlavesy;
  fMinuleKlavesy = fOkno.LastSState = Shift;
  if (JeAlt(Shift) != JeAlt(minule) && Tazeni.Tahne != taNic) {
    ZopakujPohyb(Shift);
    return true;
  }
  if (JeShift(Shift) != JeShift(minule) && Tazeni.Tahne == taNic) {
    Double x = 0, y = 0;
    fOkno.PixelNaProjekt(fOkno.LastMouseX, fOkno.LastMouseY, x, y);
    NastavKurzor(Shift, x, y);
    return true;
  }
  return false;
}

namespace {

// A missing main window or a panel not yet created counts as hidden.
Boolean GpsPanelViditelny() {
  TMainForm* hlavni = TMainForm::Instance();
  const TGpsPanel* panel = hlavni ? TGpsPanel::Panel(*hlavni) : nullptr;
  return panel && panel->isVisible();
}

}  // namespace

Boolean tVstupZobrazeni::ZnakKlavesy(QKeyEvent& e) {
  // A letter with Alt belongs to the menus (Alt+D the "Data" menu, Alt+X quits), one
  // with Ctrl to the actions' keys.
  if (e.modifiers() & (Qt::AltModifier | Qt::ControlModifier)) return false;
  // Upper case makes "s" and "S" the same key, so Shift has to be read from the modifiers. The
  // length is tested after the conversion, which can lengthen a text: "ß" becomes "SS" and is left
  // alone.
  const QString text = e.text().toUpper();
  if (text.size() != 1) return false;
  tProjekt* pr = fOkno.Projekt();
  if (!pr) return false;
  const QChar znak = text.at(0);
  const tTypOkna typ = fOkno.TypOkna();
  const Boolean P = typ == toPudorys, R = typ == toRozvrzeniTisku, T = typ == toTeren;
  // A key whose command finds nothing to work on is left alone, as a key with no use.
  const auto posli = [&](Integer n) {
    if (!fOkno.ZnaPrikaz(n)) return false;
    PosliPrikazOknu(&fOkno, n);
    return true;
  };
  // Forcing an action changes what the mouse would do where it stands.
  const auto vynut = [&](tTypAkce a) {
    // The forced action is set first, because Pohyb reads it through DejTypAkce to choose the
    // cursor. The place comes from the real cursor, not from the last mouse event.
    pr->VynutTypAkce(&fOkno, a);
    const QPoint b = fOkno.PaintBox->mapFromGlobal(QCursor::pos());
    Pohyb({}, Qt::NoButton, b.x(), b.y());
    return true;
  };
  // Letters that only send a command, with the window kinds they work in.
  static const struct {
    char16_t Znak;
    Integer Prikaz;
    Boolean Pudorys, Rozvrzeni, Teren;
  } jenPrikazy[] = {
      {u'E', 1600, true, true, false}, {u'D', 1138, true, true, true}, {u'X', 1136, true, true, true},
      {u'Y', 1135, true, true, true},  {u'U', 1137, true, true, true}, {u'V', 1153, true, true, true},
      {u'N', 1139, true, true, true},  {u'R', 1128, true, false, true}, {u'T', 1129, true, false, true},
  };
  // A letter found in the table ends the search even if this kind of window does not use it: R in
  // the print layout gives false and never reaches the switch. A letter must therefore not be in
  // both places.
  for (const auto& j : jenPrikazy) {
    if (znak.unicode() != j.Znak) continue;
    return (P && j.Pudorys) || (R && j.Rozvrzeni) || (T && j.Teren) ? posli(j.Prikaz) : false;
  }
  switch (znak.unicode()) {
    case 'P':
      if (P) return vynut(aPresun);
      break;
    case 'B':
      if (P) return vynut(aBodPresun);
      if (T) {
        // The selection is cleared first, as StiskLevy turns to the terrain input only when
        // nothing is selected.
        pr->Deselect(&fOkno);
        return posli(1701);
      }
      break;
    case 'I':
      if (P) return vynut(aBodNovy);
      break;
    case 'Q':
      // The key is used only when the project can change the active vertex that way; otherwise it
      // falls through to false, like the other letters with nothing to do.
      if ((P || R) && pr->LzeZmenitAktivniBod(1)) {
        pr->ZmenBod(&fOkno, 1);
        return true;
      }
      break;
    case 'W':
      if ((P || R) && pr->LzeZmenitAktivniBod(0)) {
        pr->ZmenBod(&fOkno, 0);
        return true;
      }
      break;
    case 'S':
      if (P || R) return posli(JeShift(e.modifiers()) ? 1197 : 1198);
      break;
    case 'H':
      // In a terrain window H and O send one command when something is selected and another when
      // nothing is.
      if (T) return posli(pr->Vyber->GetCount() > 0 ? 1710 : 1702);
      break;
    case 'O':
      if (T) return posli(pr->Vyber->GetCount() > 0 ? 1711 : 1703);
      break;
    case 'G':
      // The selected element to where the GPS says the user stands, while its panel shows.
      if ((P || T) && GpsPanelViditelny()) return posli(1205);
      break;
    default: break;
  }
  return false;
}
