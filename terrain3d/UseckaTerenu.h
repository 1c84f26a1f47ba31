// A terrain line joining two terrain points. The empty triangles that close on either
// side of it are made by the line itself (DoplnTrojuhelniky).
#pragma once

#include "terrain3d/PrvekTerenu.h"

#include <array>
#include <vector>
#include <QCoreApplication>

class tTrojuhelnikTerenu;

class tUseckaTerenu : public tPrvekTerenu {
  Q_DECLARE_TR_FUNCTIONS(tUseckaTerenu)
public:
  static constexpr Word Kod = kpUseckaTerenu;
  explicit tUseckaTerenu(iDokumentPrvku* pr);
  tUseckaTerenu(const tUseckaTerenu& aZdroj);

  // Element ids of the end points.
  Integer b1 = 0, b2 = 0;
  // A soft break: dashed in the plan, shading smoothed across it in 3D.
  Boolean Vyhladit = false;
  // Low two bits: how many triangles have the line; bit 4: the single one lies to the
  // right of b1 -> b2; bit 8: the automatic joining has finished with the line.
  Byte Sousedi = 0;
  // Found by SpocitejSousedy; not stored.
  std::array<tTrojuhelnikTerenu*, 2> SousedniTrojuhelniky{};

  std::unique_ptr<tObjektTV> Klonuj() const override;
  void Put(TStream& s) const override;
  void Get(TStream& s) override;
  Boolean OchranaProtiKopirovani() const override { return true; }
  Boolean JeViditelny(iDokumentPrvku* Projekt, const tViditelnostVrstev* aViditelnost) override;
  void Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) override;
  void ZobrazVPudoryse(tPlatno& Kde);
  // A boundary line's wall down to the terrain's lowest height, in the 3D pass.
  void Zobraz_GL(tPlatno& Kde) override;
  Double HowFar(Double xx, Double yy) override;
  // A line follows its points.
  void Move(Double KamX, Double KamY) override {}
  Word WhoAmI(tWhoAmi* info, iDokumentPrvku* pr) const override;
  void Changed(tTypZmeny TypZmeny, Double dx, Double dy) override;
  void ImportZeStareVerze_Get(TStream& s, tImportInfo& ii) override;
  void PripravObalku() override;
  void Oprav(Boolean& Opravil, Boolean& Odstranit) override;

  tBodTerenu* Bod1() const;
  tBodTerenu* Bod2() const;
  // Squared plan length; 0 when a point is missing.
  Double Delka2() const;
  Boolean JsemToJa(Integer aB1, Integer aB2) const {
    return (b1 == aB1 && b2 == aB2) || (b1 == aB2 && b2 == aB1);
  }
  Boolean ObsahujeBod(Integer aB1) const { return b1 == aB1 || b2 == aB1; }
  // The other end's id; -1 when aB1 is neither end.
  Integer DejDruhyBod(Integer aB1) const;
  tBodTerenu* DejDruhyBodp(Integer aB1) const;
  tTrojuhelnikTerenu* DejDruhySousedniTrojuhelnik(const tTrojuhelnikTerenu* aTrojuhelnik) const;

  // The third point of the face to the left of b1 -> bb2 when the face closes; -1 else.
  Integer TER_UZAVREN(Integer bb1, Integer bb2) const;
  Boolean TrojuhelnikJePrazdny(Integer bb1, Integer bb2, Integer bb3) const;
  Boolean TrojuhelnikExistuje(Integer bb1, Integer bb2, Integer bb3) const;
  void NovyTroj(Integer bb1, Integer bb2, Integer bb3);
  // The empty triangles closing on either side; whether any was added.
  Boolean DoplnTrojuhelniky();
  void SpocitejSousedy();
  // The same from the triangles having both points, in list order.
  void SpocitejSousedyZ(const std::vector<tTrojuhelnikTerenu*>& aTrojuhelniky);
  // Whether the segment crosses this line in the inside of both.
  Boolean ProtinaSeS(Double x1, Double y1, Double x2, Double y2) const;
  // Whether two segments cross in the inside of both: touching at or next to an end is no
  // crossing.
  static Boolean Krizi(Double x1, Double y1, Double x2, Double y2, Double x3, Double y3, Double x4, Double y4);
  Boolean ProtinaSeSJinou() const;

  template <class P>
  void Pole(P& p);

private:
  void Nakresli(tPlatno& Kde, Boolean VOkneTerenu);
};
