// A surface material: a plain colour with optional hatching, or a built-in or user
// texture with its adjustments. The same record fills swatches on a painter, prepares
// the 3D drawing (gl3d) and travels in the project stream.
#pragma once

#include "core/Barvy.h"
#include "core/Proudy.h"
#include "core/Typy.h"

#include <memory>
#include <vector>

class QPainter;
class QRect;
class TStream;
class tTextura;
class tVlastniTexturyPouziteVProjektu;

enum tTypMaterialu : Byte { tmNezadany, tmBarva, tmTextInt, tmTextExt };

// While one lives on a thread, every material written there adds the user texture it uses
// to the list: writing an element to a scratch stream finds every texture it draws with,
// however deep its materials lie.
class tSberPouzitychTextur {
public:
  explicit tSberPouzitychTextur(tVlastniTexturyPouziteVProjektu& aKam);
  ~tSberPouzitychTextur();
  tSberPouzitychTextur(const tSberPouzitychTextur&) = delete;
  tSberPouzitychTextur& operator=(const tSberPouzitychTextur&) = delete;

private:
  tVlastniTexturyPouziteVProjektu* fPredchozi;
};

class tMaterial : public TObject {
public:
  tTypMaterialu Typ = tmNezadany;
  // Hatching 0..7 as the platform's brush styles: 0 solid, 1 background only, 2..7 lines.
  Byte Srafy = 0;
  TAlphaColor Barva1Bgra = 0xFF000000;
  // Behind the hatch lines; 0 leaves the gaps transparent.
  TAlphaColor Barva2Bgra = 0;
  SmallInt TextInt = 0;
  // Identifier of a user texture; Assign shares the bytes.
  std::shared_ptr<const std::vector<uint8_t>> TextExt;
  SmallInt Odstin = 0;
  int8_t Sytost = 0;
  int8_t Jas = 0;
  // Scale code -90..90, see Meritko2Koef.
  int8_t Meritko = 0;
  SmallInt Natoceni = 0;

  virtual void Assign(const tMaterial* aSource);
  virtual void Get(TStream& s);
  virtual void Put(TStream& s) const;

  // Entry aBarva of the standard palette.
  void SetBarva(Byte aBarva, Byte aStylSrafovani, int8_t aMeritko);
  void SetBarvaBgra(TAlphaColor aBarvaBgra, Byte aStylSrafovani, int8_t aMeritko);
  void SetTextInt(SmallInt aTextura);
  void SetTextExt(const TBytes& aExtTexturaUid);
  // A catalogue texture: built-in or the user's; nullptr or a project's texture changes nothing.
  void SetText(const tTextura* t);
  bool JeTatoTextura(const tTextura* t) const;
  void SetUpravyTextury(int8_t aMeritko, SmallInt aNatoceni, SmallInt aOdstin, int8_t aSytost, int8_t aJas);
  void ResetUpravyTextury();

  // A hatch counts: 3D draws it as a texture.
  bool JeTextura() const;
  bool JePruhledny() const;
  bool JeJenPruhledny() const;
  TColor NahradniBarva() const;
  // True for nullptr; equal kinds compare only the fields that kind uses.
  bool JeOdlisny(const tMaterial* aMaterial) const;
  // Several elements in one dialog: a differing material leaves the kind unset.
  void Kombinuj(const tMaterial* aMaterial);
  void PridejPouzitouExtTexturu(tVlastniTexturyPouziteVProjektu& Kam) const;
  static void PridejPouziteExtTextury(const std::vector<const tMaterial*>& Materialy,
                                      tVlastniTexturyPouziteVProjektu& Kam);

  // The texture of a texture material, nullptr when the catalogue lacks it.
  tTextura* DejTexturu() const;

  // The code m stands for 1 + m/10 from 0 up and 1/(1 - m/10) below.
  static Double Meritko2Koef(int32_t aMeritko);
  static int32_t Koef2Meritko(Double aKoef);
  // Shifts hue, saturation and brightness so that a texture averaging aPuvodniBarva
  // shows about aNovaBarva.
  void SpocitejNovyHsvPosun(TColor aPuvodniBarva, TColor aNovaBarva);

  void FillRect(QPainter& aCanvas, const QRect& aRect) const;
};
