// A terrain triangle: three point ids kept counter-clockwise, and the plane through the
// points from which heights are read. Triangles are never drawn by hand; the lines make
// them (tUseckaTerenu::DoplnTrojuhelniky).
#pragma once

#include "core/BodTrojuhelnika.h"
#include "core/GeometrieTypy.h"
#include "core/Vektory3D.h"
#include "terrain3d/PrvekTerenu.h"

#include <array>
#include <QCoreApplication>

class tUseckaTerenu;

// The lines of a triangle as the neighbour computation found them; not owned.
class tUseckyTrojuhelnika {
public:
  Integer Count() const;
  tUseckaTerenu* Items(Integer i) const { return i >= 0 && i < 3 ? fItems[static_cast<size_t>(i)] : nullptr; }
  void Clear() { fItems = {}; }
  Integer IndexUsecky(const tUseckaTerenu* Usecka) const;
  // The slot it went into; -1 when it was there or all slots are taken.
  Integer PridejUsecku(tUseckaTerenu* Usecka);
  void OdstranUsecku(const tUseckaTerenu* Usecka);
  Integer DejIndexUseckyProBody(Integer Bod1Id, Integer Bod2Id) const;
  tUseckaTerenu* DejUseckuProBody(Integer Bod1Id, Integer Bod2Id) const;
  // The triangle's other line at ZBoduId, not the one to BodPrvniUseckyId.
  Integer DejIndexDruheUseckyZBodu(Integer ZBoduId, Integer BodPrvniUseckyId) const;
  tUseckaTerenu* DejDruhouUseckuZBodu(Integer ZBoduId, Integer BodPrvniUseckyId) const;
  Boolean Vyhladit() const;

private:
  std::array<tUseckaTerenu*, 3> fItems{};
};

class tTrojuhelnikTerenu : public tPrvekTerenu {
  Q_DECLARE_TR_FUNCTIONS(tTrojuhelnikTerenu)
public:
  static constexpr Word Kod = kpTrojuhelnikTerenu;
  explicit tTrojuhelnikTerenu(iDokumentPrvku* pr);
  tTrojuhelnikTerenu(const tTrojuhelnikTerenu& aZdroj);
  // Leaves the sorted list of the terrain that holds it.
  ~tTrojuhelnikTerenu() override;

  // Vertex ids, counter-clockwise in the plan.
  std::array<Integer, 3> Body{};
  // aa x + bb y + cc z + dd = 0; cc 0 until prepared.
  tRovinaD Rovina;
  // The vertices the plane was made from.
  tTriBodyTrojuhelnikaD BodyCache{};

  std::unique_ptr<tObjektTV> Klonuj() const override;
  void Put(TStream& s) const override;
  void Get(TStream& s) override;
  Boolean OchranaProtiKopirovani() const override { return true; }
  void Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) override;
  // The contours of the triangle in the plan.
  void ZobrazVPudoryse(tPlatno& Kde);
  // The surface a little below the true heights, with the grid, contours, outline and the
  // section face as the drawing context's terrain asks (TerenGl.cpp).
  void Zobraz_GL(tPlatno& Kde) override;
  // The normal at vertex i averaged, by plan angle, over the triangles reached across
  // smoothed lines; the triangle's own normal where only sharp lines meet.
  TVector3f VyhlazenaNormala(Integer i);
  // Never picked by a click.
  Double HowFar(Double ax, Double ay) override { return 1e20; }
  void Move(Double KamX, Double KamY) override {}
  Word WhoAmI(tWhoAmi* info, iDokumentPrvku* pr) const override;
  void Changed(tTypZmeny TypZmeny, Double dx, Double dy) override;
  void ImportZeStareVerze_Get(TStream& s, tImportInfo& ii) override;
  void PripravObalku() override;
  void Oprav(Boolean& Opravil, Boolean& Odstranit) override;

  tUseckyTrojuhelnika& UseckyTrojuhelnika() { return fUseckyTrojuhelnika; }
  // The vertex i from the list; nullptr when missing.
  tBodTerenu* Bodyp(Integer i) const;
  void MakeNew(Integer aBod1, Integer aBod2, Integer aBod3);
  // Exchanges the first two vertices when the triangle runs clockwise.
  void OpravOrientaci();
  Boolean JsemToJa2(Integer aBod1, Integer aBod2) const { return ObsahujeVrchol(aBod1) && ObsahujeVrchol(aBod2); }
  Boolean JsemToJa3(Integer aBod1, Integer aBod2, Integer aBod3) const {
    return ObsahujeVrchol(aBod1) && ObsahujeVrchol(aBod2) && ObsahujeVrchol(aBod3);
  }
  Boolean ObsahujeVrchol(Integer aBod) const { return IndexVrcholu(aBod) >= 0; }
  Integer IndexVrcholu(Integer aBod) const;
  // Inside or on the boundary.
  Boolean BodJeUvnitr(Double xx, Double yy) const;
  // No regular point of the terrain other than the vertices lies inside or on it.
  Boolean JePrazdny() const;
  void PripravRovniciRoviny();
  void VynulujRovniciRoviny() { Rovina.Clear(); }
  // The height of the plane at the point; Chyba for a triangle standing on edge.
  Double ZjistiVysku(Double xx, Double yy, Boolean& Chyba);
  // The three vertices; false when one is missing.
  Boolean VyplnTriBodyTrojuhelnika(tTriBodyTrojuhelnikaD& t) const;
  // Unit normal in the 3D axes (x, height, -y); up when it cannot be made.
  TVector3f Normala();
  void VymazCache();
  // The plan angle at the vertex; 0 when it is not one.
  Double DejRovinnyUhelUBodu(Integer aBodId) const;
  // Whether the triangle keeps more than a point or a segment inside the rectangle.
  Boolean ZasahujeDoObdelnika(Double ox1, Double oy1, Double ox2, Double oy2) const;

  template <class P>
  void Pole(P& p);

  // The terrain whose sorted list holds the triangle; set and cleared by that terrain.
  tTeren* TerenSeznamu = nullptr;

private:
  void KresliRez(tPlatno& Kde, const tTeren& aTeren);
  tUseckyTrojuhelnika fUseckyTrojuhelnika;
  TVector3f fNormala{0, 1, 0};
  Boolean fNormalaPripravena = false;
};
