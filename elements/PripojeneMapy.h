// An attached raster map (a scanned PCX map with its scale and colouring) as older
// project files stored it. The program neither shows nor edits such maps: the record is
// read so that the elements after it come in, and the repair pass after reading drops it.
#pragma once

#include "elements/ObjektTV.h"

#include <QCoreApplication>

enum class tTypPripojeneMapy : Byte { tMapa_PCX = 0 };

class tPripojenaMapa : public tObjektTV {
  Q_DECLARE_TR_FUNCTIONS(tPripojenaMapa)

public:
  explicit tPripojenaMapa(iDokumentPrvku* pr);

  QString Soubor, Komentar;
  Double Meritko = 200, Zoom = 100;
  Word xDPI = 100, yDPI = 100;
  Integer xTotal = 0, yTotal = 0;
  Byte BituNaPixel = 0;
  Double Sirka = 0, Vyska = 0;
  Double x = 0, y = 0;
  Boolean Zobrazit = false;
  Boolean Inverze = true;
  TAlphaColor BarvaBgra;
  Boolean PruhlednaCerna = true;
  tTypPripojeneMapy Typ = tTypPripojeneMapy::tMapa_PCX;

  // The record alone, without the id and layer every other element stores.
  void Put(TStream& s) const override;
  void Get(TStream& s) override;
  std::unique_ptr<tObjektTV> Klonuj() const override;
  void Zobraz(tPlatno&, Double, Double, Double) override {}
  Double HowFar(Double, Double) override { return 1e20; }
  void Move(Double, Double) override {}
  Word WhoAmI(tWhoAmi* info, iDokumentPrvku* pr) const override;
  Integer Param() const override { return prmPevnyUhel; }
  // Lies where its picture says: a move leaves it there, a turn with others moves it.
  Boolean PresunJenMeniPolohu() const override { return false; }
  void Oprav(Boolean& Opravil, Boolean& Odstranil) override;

  template <class P>
  void Pole(P& p);
};
