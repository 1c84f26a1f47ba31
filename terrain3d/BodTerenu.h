// A terrain point: a surveyed or entered height, and the list of the terrain lines that
// end at it, kept in clockwise order.
#pragma once

#include "elements/SeznamIDs.h"
#include "terrain3d/PrvekTerenu.h"

#include <QString>
#include <QCoreApplication>

class tBodTerenu : public tPrvekTerenu {
  Q_DECLARE_TR_FUNCTIONS(tBodTerenu)
public:
  static constexpr Word Kod = kpBodTerenu;
  explicit tBodTerenu(iDokumentPrvku* pr);
  tBodTerenu(const tBodTerenu& aZdroj);

  // Ids of the lines ending here, by descending direction angle (clockwise).
  tSeznamIDs SeznamHran;
  // From surveying or import; 0 none.
  Integer CisloBodu = 0;
  Double X = 0, Y = 0, Z = 0;
  // Carries no lines and does not stop triangles from forming.
  Boolean Pomocny = false;
  QString Poznamka;
  // Set while the point is being deleted, so that triangles no longer see it.
  Boolean JeOdstranovan = false;

  std::unique_ptr<tObjektTV> Klonuj() const override;
  Double GetX() const override { return X; }
  Double GetY() const override { return Y; }
  void SetX(Double aHodnota) override { X = aHodnota; }
  void SetY(Double aHodnota) override { Y = aHodnota; }
  void Put(TStream& s) const override;
  void Get(TStream& s) override;
  void Inicializace(iDokumentPrvku* pr) override;
  // The fields of another point; the lines stay.
  void Assign(const tObjektTV& aZdroj);
  Boolean JeViditelny(iDokumentPrvku* Projekt, const tViditelnostVrstev* aViditelnost) override;
  void Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) override;
  // The same mark and labels in the plan, for the project's active terrain.
  void ZobrazVPudoryse(tPlatno& Kde);
  Double HowFar(Double ax, Double ay) override;
  void Move(Double KamX, Double KamY) override;
  Word WhoAmI(tWhoAmi* info, iDokumentPrvku* pr) const override;
  void Changed(tTypZmeny TypZmeny, Double dx, Double dy) override;
  void ImportZeStareVerze_Get(TStream& s, tImportInfo& ii) override;
  void ImportZeStareVerze_Loading() override { SeradHrany(); }
  void Oprav(Boolean& Opravil, Boolean& Odstranit) override;

  // The first line to the point bb2; -1 none.
  Integer DEJIDUSECKY(Integer bb2) const;
  // Position of the line in SeznamHran; -1 when absent or negative.
  Integer DEJINDEXUSECKY(Integer uID) const;
  // The next line clockwise after the one at OldIndex; -1 with fewer than two lines.
  Integer DEJIDUSECKYVLEVO(Integer OldIndex) const;
  // The smallest angle below a right angle between the direction to (aKamX, aKamY) and a
  // line of the point other than IgnorovatUsecku; pi/2 and BlizkaUsecka -1 when none.
  Double DejUhelNejblizsiUsecky(Double aKamX, Double aKamY, Integer IgnorovatUsecku,
                                Integer& BlizkaUsecka) const;
  void SeradHrany();
  void PridejUseckuDoSeznamu(Integer aIdUsecky, Boolean aRovnouSeradit);

  template <class P>
  void Pole(P& p);

private:
  void Nakresli(tPlatno& Kde, Double ax, Double ay, Boolean VOkneTerenu);
  // Lines and triangles around the point after it moved or changed.
  Boolean OpravSitPoZmene();
  // Every line that may close a triangle tries to; whether one was made.
  Boolean DoplnOtevreneUsecky();
};
