/*
 * Implements a point of a terrain network made of points, lines and triangles. The point stores
 * the ids of the lines that meet in it, and SeradHrany keeps them sorted by direction so that a
 * neighbouring line can be found by index. Changed is the entry for edits: on a move or a change
 * of properties it runs OpravSitPoZmene, which refreshes or removes lines and triangles and has
 * the gaps filled, and on deletion it takes the point's lines along. Lines and far points are
 * looked up by id each time, so a missing one has to be expected.
 */
#include "terrain3d/BodTerenu.h"

#include "terrain3d/IndexSiteTerenu.h"

#include "canvas/Platno.h"
#include "canvas/UniCanvas.h"
#include "canvas/UniCanvasObjekty.h"
#include "core/Format.h"
#include "core/PoleZaznamu.h"
#include "core/Uhly.h"
#include "core/VerzeSouboru.h"
#include "elements/KodyPrvku.h"
#include "elements/Vykres.h"
#include "platform/Aplikace.h"
#include "project/Prvky.h"
#include "terrain3d/IndexSiteTerenu.h"
#include "terrain3d/Teren.h"
#include "terrain3d/TrojuhelnikTerenu.h"
#include "terrain3d/UseckaTerenu.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

tBodTerenu::tBodTerenu(iDokumentPrvku* pr) : tPrvekTerenu(pr) { SeznamHran.Vlastnik = this; }

// Assign leaves the line list out, so it is copied separately. The copied list must then be given
// the new point as its owner, not the source.
tBodTerenu::tBodTerenu(const tBodTerenu& aZdroj) : tPrvekTerenu(aZdroj) {
  Assign(aZdroj);
  SeznamHran.Assign(&aZdroj.SeznamHran);
  SeznamHran.Vlastnik = this;
}

std::unique_ptr<tObjektTV> tBodTerenu::Klonuj() const { return std::make_unique<tBodTerenu>(*this); }

// Copies the point's own data but not its lines. An object of another type is ignored and leaves
// the point unchanged.
void tBodTerenu::Assign(const tObjektTV& aZdroj) {
  const auto* z = dynamic_cast<const tBodTerenu*>(&aZdroj);
  if (!z) return;
  Vrstva = z->Vrstva;
  CisloBodu = z->CisloBodu;
  X = z->X;
  Y = z->Y;
  Z = z->Z;
  Pomocny = z->Pomocny;
  Poznamka = z->Poznamka;
}

// Serves both reading and writing, so the order of the statements is the order of the data in the
// file. Moving or inserting one changes the format in both directions.
template <class P>
void tBodTerenu::Pole(P& p) {
  p.Od(6143, CisloBodu);
  p(X, Y, Z, Pomocny);
  if (p.Cte())
    SeznamHran.GET(p.Proud());
  else
    SeznamHran.PUT(p.Proud());
  p.Od(4503, Poznamka);
}

void tBodTerenu::Put(TStream& s) const {
  tPrvekTerenu::Put(s);
  ZapisPole(s, *this);
}

void tBodTerenu::Get(TStream& s) {
  tPrvekTerenu::Get(s);
  NactiPole(s, *this);
}

// The reads must stay in this order, as each takes the next bytes of the old record. Coordinates
// are whole numbers scaled by ii.mul: with a factor of 0.1, a stored 250 becomes 25.
void tBodTerenu::ImportZeStareVerze_Get(TStream& s, tImportInfo& ii) {
  tPrvekTerenu::ImportZeStareVerze_Get(s, ii);
  X = NactiStarySmallInt(s) * ii.mul;
  // The old y axis pointed down.
  Y = -NactiStarySmallInt(s) * ii.mul;
  Z = NactiStarySmallInt(s) * ii.mul;
  Pomocny = NactiStaryByte(s) != 0;
  SeznamHran.ImportZeStareVerze_Get(s);
  // Old lines were numbered apart from the points; they are read 10000 higher.
  for (Integer i = 0; i < SeznamHran.Count(); ++i) SeznamHran.NASTAV(i, SeznamHran.DEJ(i) + 10000);
}

void tBodTerenu::Inicializace(iDokumentPrvku* pr) {
  tPrvekTerenu::Inicializace(pr);
  // Sorting looks up the lines and their far points by id, so it waits until the base class has
  // been initialised with the document.
  SeradHrany();
}

// Drops ids whose line is missing or has no point at its other end. It walks backwards because
// Odeber shortens the list, and the entries still to be visited keep their index.
void tBodTerenu::Oprav(Boolean& Opravil, Boolean& Odstranit) {
  tPrvekTerenu::Oprav(Opravil, Odstranit);
  for (Integer i = SeznamHran.Count() - 1; i >= 0; --i) {
    const auto* u = dynamic_cast<tUseckaTerenu*>(Prvek(SeznamHran.DEJ(i)));
    if (u && Bod(u->DejDruhyBod(IdPrvku()))) continue;
    SeznamHran.Odeber(SeznamHran.DEJ(i));
    Opravil = true;
  }
}

// Decided by the terrain's own display setting; a point without a terrain is not shown.
Boolean tBodTerenu::JeViditelny(iDokumentPrvku* Projekt, const tViditelnostVrstev* aViditelnost) {
  const tTeren* t = Teren();
  return t && t->Zobrazit2D.ZobrazitBody;
}

// Returns the squared distance: a place 3 and 4 away gives 25, not 5. Limits compared with it must
// be squared too.
Double tBodTerenu::HowFar(Double ax, Double ay) { return (ax - X) * (ax - X) + (ay - Y) * (ay - Y); }

// Takes a new absolute position, not an offset. The network is not touched here; that follows from
// Changed with chPresun.
void tBodTerenu::Move(Double KamX, Double KamY) {
  X = KamX;
  Y = KamY;
}

// info may be null when only the kind of element is wanted. The document passed in takes
// precedence over the point's own.
Word tBodTerenu::WhoAmI(tWhoAmi* info, iDokumentPrvku* pr) const {
  if (info) {
    info->Kat = 13;
    info->KKat = 50;
    info->Info1 = Format(tr("Výška %f"), {Z});
    const iDokumentPrvku* dokument = pr ? pr : DejProjekt();
    const Double nula = dokument ? dokument->DejVykres().NadmorskaVyskaNuly : 0;
    // Z is relative to the drawing's zero level, so with Z = 2.5 and a zero level of 300 the text
    // adds 302.5. At level 0 both heights would be the same and the second is left out.
    if (nula != 0) info->Info1 += QStringLiteral("  ") + Format(tr("(%f m n. m.)"), {Z + nula});
    info->Info2 = CisloBodu != 0 ? Format(tr("Číslo bodu: %d"), {CisloBodu}) : QString();
    if (!Poznamka.isEmpty()) info->Info2 += (info->Info2.isEmpty() ? QString() : QStringLiteral(", ")) + Poznamka;
  }
  return kpBodTerenu;
}

// Gives the id of the line that joins this point to point bb2, or -1 if no such line exists.
Integer tBodTerenu::DEJIDUSECKY(Integer bb2) const {
  for (Integer i = 0; i < SeznamHran.Count(); ++i)
    if (const auto* u = dynamic_cast<tUseckaTerenu*>(Prvek(SeznamHran.DEJ(i))))
      if (u->DejDruhyBod(IdPrvku()) == bb2) return u->IdPrvku();
  return -1;
}

// Lets the -1 of a failed DEJIDUSECKY pass straight through as "no index".
Integer tBodTerenu::DEJINDEXUSECKY(Integer uID) const { return uID < 0 ? -1 : SeznamHran.DejPozici(uID); }

// Gives the next line in the list, which is the next one clockwise once SeradHrany has run. The
// last index wraps round: with three lines, index 2 leads to 0. A single line has no neighbour,
// hence -1.
Integer tBodTerenu::DEJIDUSECKYVLEVO(Integer OldIndex) const {
  if (SeznamHran.Count() < 2 || OldIndex < 0) return -1;
  return SeznamHran.DEJ((OldIndex + 1) % SeznamHran.Count());
}

Double tBodTerenu::DejUhelNejblizsiUsecky(Double aKamX, Double aKamY, Integer IgnorovatUsecku,
                                          Integer& BlizkaUsecka) const {
  // Starting at a right angle makes it the limit: only a line less than 90 degrees from the wanted
  // direction can win. If none does, the caller gets pi / 2 and BlizkaUsecka stays -1.
  Double nejmensi = std::numbers::pi / 2;
  BlizkaUsecka = -1;
  const Double vx = aKamX - X, vy = aKamY - Y;
  for (Integer i = 0; i < SeznamHran.Count(); ++i) {
    const Integer id = SeznamHran.DEJ(i);
    if (id == IgnorovatUsecku) continue;
    const auto* u = dynamic_cast<tUseckaTerenu*>(Prvek(id));
    const tBodTerenu* druhy = u ? Bod(u->DejDruhyBod(IdPrvku())) : nullptr;
    if (!druhy) continue;
    const Double ux = druhy->X - X, uy = druhy->Y - Y;
    // A direction of no length makes no angle.
    if ((vx == 0 && vy == 0) || (ux == 0 && uy == 0)) continue;
    const Double uhel = UhelMeziVektory(vx, vy, ux, uy);
    if (uhel < nejmensi) {
      nejmensi = uhel;
      BlizkaUsecka = id;
    }
  }
  return nejmensi;
}

// Sorts into a temporary array and compares before writing, so a list already in order causes
// neither a change nor a note for undo. A line whose far point cannot be found counts as angle 0
// and keeps its place in the list.
void tBodTerenu::SeradHrany() {
  struct tPom {
    Integer Id;
    Double Uhel;
  };
  std::vector<tPom> pom;
  pom.reserve(static_cast<size_t>(SeznamHran.Count()));
  for (Integer i = 0; i < SeznamHran.Count(); ++i) {
    tPom p{SeznamHran.DEJ(i), 0};
    const auto* u = dynamic_cast<tUseckaTerenu*>(Prvek(p.Id));
    if (const tBodTerenu* druhy = u ? Bod(u->DejDruhyBod(IdPrvku())) : nullptr)
      p.Uhel = UhelVektoru(druhy->X - X, druhy->Y - Y);
    pom.push_back(p);
  }
  // Descending: walking the list forward turns clockwise around the point.
  std::stable_sort(pom.begin(), pom.end(), [](const tPom& a, const tPom& b) { return a.Uhel > b.Uhel; });
  Boolean jinak = false;
  for (size_t i = 0; i < pom.size() && !jinak; ++i) jinak = SeznamHran.DEJ(static_cast<Integer>(i)) != pom[i].Id;
  if (!jinak) return;
  // The stored order changes: the operation under way notes the point first.
  ZaznamenejStrany(nullptr);
  for (size_t i = 0; i < pom.size(); ++i) SeznamHran.NASTAV(static_cast<Integer>(i), pom[i].Id);
}

// The point is noted before the list changes, so that the earlier state can be restored. With
// aRovnouSeradit false the order is not valid until SeradHrany runs.
void tBodTerenu::PridejUseckuDoSeznamu(Integer aIdUsecky, Boolean aRovnouSeradit) {
  ZaznamenejStrany(nullptr);
  SeznamHran.Pridej(aIdUsecky);
  if (aRovnouSeradit) SeradHrany();
}

// Shared by the terrain window and the plan. The window forces a pen at least 1 wide, leaves out
// labels too small to read and adds the point's number to the note.
void tBodTerenu::Nakresli(tPlatno& Kde, Double ax, Double ay, Boolean VOkneTerenu) {
  tUniCanvas& c = *Kde.UniCanvas;
  UniBarvaBgra(Kde, 50, nullptr, 0);
  if (VOkneTerenu && c.XXPen.Width() < 1) c.XXPen.SetWidth(1);
  const TColor barva = c.XXPen.Color();
  c.Brush.SetStyle(bsClear);
  c.XXPen.SetStyle(psSolid);
  const Double r = Kde.TransMmNaPrj(1.2);
  // An auxiliary point is drawn as a cross, a regular one as a circle of the same 1.2 mm reach.
  if (Pomocny) {
    c.Line(ax - r, ay, ax + r, ay);
    c.Line(ax, ay + r, ax, ay - r);
  } else {
    c.Ellipse(ax - r, ay + r, ax + r, ay - r);
  }
  const tTeren* t = Teren();
  if (!t) return;
  const auto popisek = [&](const QString& aText, Double aVelikost, Double aPosunY, Byte aAlignY,
                           const tPismoPopisku& aPismo) {
    std::unique_ptr<tUniCanvasTextLayout> text = c.CreateTextLayout(
        ax, ay + aPosunY, 0, 0, aVelikost, 0, 1, aAlignY, aPismo.Pismo, aPismo.Tucne, aPismo.Kurziva,
        aPismo.Podtrzene, aPismo.Skrtnute, aPismo.VsechnaVelka ? aText.toUpper() : aText, false, zlNezalamovat, 1);
    if (text) c.DrawTextLayout(text.get(), barva, 1);
  };
  // Height and note are shifted by a quarter of their text size in opposite directions and aligned
  // differently, which keeps them apart at the same point.
  const tTerenZobrazit& z = t->Zobrazit2D;
  if (z.ZobrazitVyskuBodu && (!VOkneTerenu || Kde.TransMon(t->Vysky.Velikost) > 2))
    popisek(Format(QStringLiteral("%.2f"), {Z}), t->Vysky.Velikost, t->Vysky.Velikost / 4, 1, t->Vysky);
  if (z.ZobrazitPoznamkuBodu && (!VOkneTerenu || Kde.TransMon(t->Poznamky.Velikost) > 2)) {
    QString text = Poznamka;
    // With number 12 and the note "roh" the window shows "12: roh"; the plan shows just "roh".
    if (VOkneTerenu && CisloBodu != 0)
      text = QString::number(CisloBodu) + (Poznamka.isEmpty() ? QString() : QStringLiteral(": ") + Poznamka);
    popisek(text, t->Poznamky.Velikost, -t->Poznamky.Velikost / 4, 0, t->Poznamky);
  }
}

void tBodTerenu::Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) {
  const tTeren* t = Teren();
  if (!t || !t->Zobrazit2D.ZobrazitBody || !Kde.UniCanvas) return;
  // Tests only the centre, so a point just outside the drawing limits is skipped together with its
  // labels.
  if (ax < Kde.LimX1 || ax > Kde.LimX2 || ay < Kde.LimY1 || ay > Kde.LimY2) return;
  Nakresli(Kde, ax, ay, true);
}

void tBodTerenu::ZobrazVPudoryse(tPlatno& Kde) {
  if (Kde.UniCanvas) Nakresli(Kde, X, Y, false);
}

// Mends the network around the point in a fixed order: refresh its triangles, remove or complete
// its lines, drop triangles that no longer hold, then close open lines. Returns whether anything
// needs redrawing.
Boolean tBodTerenu::OpravSitPoZmene() {
  tPrvky* seznam = Seznam();
  if (!seznam) return false;
  Boolean prekreslit = false;
  // Only the triangles at this point changed their shape.
  for (tObjektTV* p : seznam->DejPrvky())
    if (tTrojuhelnikTerenu* t = JakoPrvekTerenu<tTrojuhelnikTerenu>(p); t && t->ObsahujeVrchol(IdPrvku())) {
      t->VynulujRovniciRoviny();
      t->OpravOrientaci();
      prekreslit = true;
    }
  // The index moves on only when an entry stays, because removing a line pulls the following ids
  // forward.
  for (Integer i = 0; i < SeznamHran.Count();) {
    auto* u = dynamic_cast<tUseckaTerenu*>(Prvek(SeznamHran.DEJ(i)));
    if (!u) {
      ++i;
      continue;
    }
    prekreslit = true;
    // An auxiliary point keeps no lines at all; a regular one loses those that now cross another
    // line.
    if (Pomocny || u->ProtinaSeSJinou()) {
      const Integer id = u->IdPrvku();
      // Takes its id out of this point's list too.
      u->Changed(chMazani, 0, 0);
      OdstranPrvek(u);
      // Steps over the id if it is still in the list; otherwise the loop would stay on the same
      // entry.
      if (i < SeznamHran.Count() && SeznamHran.DEJ(i) == id) ++i;
      continue;
    }
    // Moving this point also turns the line as seen from its other end, so the far point's order
    // must be renewed before triangles are added.
    if (tBodTerenu* druhy = u->Bod(u->DejDruhyBod(IdPrvku()))) druhy->SeradHrany();
    u->DoplnTrojuhelniky();
    ++i;
  }
  // Triangles are collected first and removed afterwards, so the element list does not change
  // while it is being walked. Chosen are those with a corner here that are not empty, and, for a
  // regular point, foreign triangles it now lies in.
  std::vector<tObjektTV*> rusene;
  for (tObjektTV* p : seznam->DejPrvky()) {
    tTrojuhelnikTerenu* t = JakoPrvekTerenu<tTrojuhelnikTerenu>(p);
    if (!t) continue;
    if (t->ObsahujeVrchol(IdPrvku())) {
      if (!t->JePrazdny()) rusene.push_back(t);
    } else if (!Pomocny && t->BodJeUvnitr(X, Y)) {
      rusene.push_back(t);
    }
  }
  for (tObjektTV* t : rusene) OdstranPrvek(t);
  if (!rusene.empty()) prekreslit = true;
  if (DoplnOtevreneUsecky()) prekreslit = true;
  return prekreslit;
}

Boolean tBodTerenu::DoplnOtevreneUsecky() {
  tTeren* t = Teren();
  return t && t->DoplnTrojuhelnikyUsecek();
}

// Reacts to an edit of the point. Exceptions from mending go to the application's handler and do
// not reach the caller, and the windows are redrawn at most once, at the end.
void tBodTerenu::Changed(tTypZmeny TypZmeny, Double dx, Double dy) {
  tPrvekTerenu::Changed(TypZmeny, dx, dy);
  if (TypZmeny == chMazani) JeOdstranovan = true;
  // A step taken back takes out the lines and triangles it noted and puts back those it
  // removed, each as it was: the network is not mended meanwhile.
  if (ObnovujeSe() && (TypZmeny == chMazani || TypZmeny == chVlozil)) return;
  Boolean prekreslit = false;
  try {
    // Mending the network asks about every line; a grid answers that near the point.
    std::optional<tIndexSiteVUzivani> index;
    if (const tTeren* t = Teren();
        t && (TypZmeny == chMazani || TypZmeny == chVlozil || TypZmeny == chPresun || TypZmeny == chVlastnosti))
      index.emplace(*t);
    switch (TypZmeny) {
      case chMazani: {
        for (Integer i = SeznamHran.Count() - 1; i >= 0; --i) {
          // Removing one line may take more than one id out of the list, so the index is checked
          // again before use.
          if (i >= SeznamHran.Count()) continue;
          if (auto* u = dynamic_cast<tUseckaTerenu*>(Prvek(SeznamHran.DEJ(i)))) {
            u->Changed(chMazani, dx, dy);
            OdstranPrvek(u);
            prekreslit = true;
          }
        }
        // Runs once all lines of the point are gone, so that the terrain can fill the space they
        // left.
        DoplnOtevreneUsecky();
        break;
      }
      case chVlozil:
        // Pasted points never keep lines: lines and triangles are not copied with them.
        SeznamHran.Clear();
        // With the list just cleared, the loop over lines has nothing to do; what remains is
        // removing triangles around the point and closing open lines.
        prekreslit = OpravSitPoZmene();
        SeznamHran.Clear();
        break;
      case chPresun:
      case chVlastnosti: prekreslit = OpravSitPoZmene(); break;
      default: break;
    }
  } catch (...) {
    ZpracujNezachycenouVyjimku(std::current_exception());
  }
  if (prekreslit) PrekresliOkna();
}
