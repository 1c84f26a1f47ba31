// The drawing parameters of a project: plant age and date shown, north, display
// qualities, 3D options, ground and sky, heavy lines and hatching, colour modes,
// standard plant symbols, GPS position and notes.
#pragma once

#include "core/Soucast.h"
#include "core/Typy.h"

#include <QCoreApplication>
#include <QString>
#include <array>

class TStream;
class tMaterial;
class tRezimBarev;
class tZaokrouhlovaniRostlin;
class tOchrannaPasma;

enum tFormatSouradnic : Byte { souLokalni, souJtsk, souWgs84, souUtm };

class tVykres : public TObject {
  Q_DECLARE_TR_FUNCTIONS(tVykres)

public:
  tVykres();
  tVykres(const tVykres&);
  tVykres& operator=(const tVykres&);
  ~tVykres() override;

  Word PomVelikost = 67;
  Boolean Realna = false;
  Boolean OdlisitChybne = true;
  Boolean SkupinyJednoduse = false;
  Word AktDen = 1;
  Word AktMesic = 6;
  Word Stari = 20;
  Double GpsPoziceSirka = 0, GpsPoziceDelka = 0;
  Double NadmorskaVyskaNuly = 0;
  tFormatSouradnic FormatSouradnic = souLokalni;
  Boolean NLQ_Pudorys = true;
  Boolean NLQ_Tahne = false;
  Boolean NLQ_D3 = true;
  Byte Vykacene = 1;
  Double Sever = 0;
  Boolean ZobrazitKvety = true, ZobrazitPlody = true;
  tKresleniRostlin KreslitSolitery = kr_NoveKresby;
  tKresleniRostlin KreslitSkupiny = kr_Stinovane;
  Boolean DelkyPriNavrhu = true;
  Boolean PrubehTerenuTroj = false, PrubehTerenuVrst = false, PrubehTerenuBody = false;
  Boolean Dratene3D = false;
  TAlphaColor BarvaObrysu3DBgra = 0xFF000000;
  Double TloustkaObrysu3D = 0.2;
  Boolean Bleskove3D = false;
  Boolean VybarvitHranicePozemku = false;
  TAlphaColor PodkladLetoBarvaBgra = 0, PodkladZimaBarvaBgra = 0;
  Byte PodkladTyp = 0;
  Byte OblohaTyp = 1;
  TAlphaColor OblohaBarvaBgra = 0;
  Byte OblohaNebe = 0;
  tSoucast<tMaterial> PodkladLetoMaterial, PodkladZimaMaterial;
  Boolean SilneCaryObr = true, SilneCaryPrn = true;
  Double SilneCaryNepouzivatPod = 50.0;
  // 0 hatching shown, -1 not.
  Integer ZobrazeneSrafovaniXXX = 0;
  Boolean ZobrazitBezpecnostniZony = true;
  Boolean TexturyBarvou = false;
  Boolean Teren3D = false;
  SmallInt AktTerenIndex = 0, VychoziTerenIndex = 0;
  tSoucast<tRezimBarev> BarvyRostliny, BarvyOstatni, BarvyTeren;
  std::array<Word, 40> StdZnacky{};
  tSoucast<tZaokrouhlovaniRostlin> ZaokrouhlovaniRostlin;
  Boolean VlastniTexturyUlozit = true;
  tSoucast<tOchrannaPasma> OchrannaPasma;
  QString Poznamky;
  Boolean PoznamkyZobrazitPoOtevreni = true;

  void Put(TStream& s) const;
  // Reads the fields the stream's file version holds (TStream::VerzeSouboru).
  void Get(TStream& s);
  // Copies all but the coordinate format, the terrain indexes and the standard symbols.
  void Assign(const tVykres* aSource);

  // The defaults file of new projects ("Projekt.dat"). TryToRead answers false when
  // the file is missing or cannot be read; a bad file is reported to the user.
  Boolean TryToRead(const QString& aNazev);
  void SaveToFile(const QString& aNazev) const;

  // Latitude and longitude are both given.
  Boolean JeGpsPoziceZadana() const { return GpsPoziceSirka != 0 && GpsPoziceDelka != 0; }

  template <class P>
  void Pole(P& p);
};
