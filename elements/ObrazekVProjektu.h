// The inserted picture: a rectangle at the element's position and angle showing the
// picture of its holder, with a frame, inverted colours, a brightness range and
// recolouring. Two marked points on the picture scale, turn and place it by dragging.
#pragma once

#include "elements/PrvekPudorysu.h"
#include "elements/VlozenyObrazek.h"

#include <QCoreApplication>

struct tPripravaObrazku;

class tObrazekVProjektu : public tPrvekPudorysu {
  Q_DECLARE_TR_FUNCTIONS(tObrazekVProjektu)

public:
  explicit tObrazekVProjektu(iDokumentPrvku* pr);

  Double Sirka = 6, Vyska = 4;
  // The cache inside the holder fills on a request for the picture's proportions, also
  // from the const questions for points.
  mutable tVlozenyObrazek VlozenyObrazek;
  Boolean KreslitRamecek = true;
  Boolean InverzeObrazovka = false, InverzeTiskarna = false;
  Boolean Prebarvit = false;
  TAlphaColor NovaBarvaBgra;
  Byte JasMinimalni = 0, JasMaximalni = 255;
  // The source drawing's scale 1:N and a size correction in percent, for the dialog.
  Double ZadaneMeritko = 100, ZadanaUprava = 100;
  // Fractions of the picture's width and height from its top-left corner.
  tBod ZadanyBod1{0.2, 0.2}, ZadanyBod2{0.8, 0.8};
  // The real distance of the two marked points; 0 when none was given.
  Double ZadanaDelka = 0;

  void Put(TStream& s) const override;
  void Get(TStream& s) override;
  std::unique_ptr<tObjektTV> Klonuj() const override;
  void Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) override;
  Double HowFar(Double ax, Double ay) override;
  SmallInt DejPocetCar() const override { return 3; }
  Integer DejPocetBodu(SmallInt cara) const override;
  tBodCary DejBodCary(SmallInt cara, Integer poradi) const override;
  void ZmenBodCary(SmallInt Cara, Integer Poradi, Qt::KeyboardModifiers ShiftState, const tVrchol& NewW) override;
  Integer DejTypCary(SmallInt Cara) const override;
  Boolean PovolenoOrto(SmallInt Cara, Integer Poradi) const override { return Cara == 1; }
  Word WhoAmI(tWhoAmi* info, iDokumentPrvku* pr) const override;
  Integer Param() const override { return prmEditovatelneCary; }
  void PripravObalku() override;
  // After reading: names the file a linked picture was refreshed from, and converts a
  // metafile picture to JPEG or PNG. One the player cannot decode keeps its element
  // and its bytes and is drawn as a placeholder with a message.
  void Oprav(Boolean& Opravil, Boolean& Odstranil) override;
  void ObnovObrazek() { VlozenyObrazek.Obnov(); }
  // The raster the plan shows, decoded now rather than while painting: a large picture
  // on a thread of its own while the waiting window shows (tVlozenyObrazek::PripravSCekanim).
  void PripravObrazekKZobrazeni() const;

  template <class P>
  void Pole(P& p);

private:
  tPripravaObrazku Priprava(Boolean aTisk, Boolean aVlastniVelikost) const;
  // The rectangle the picture takes in the element's frame: the whole one, or with
  // kept proportions the part of the picture's own proportions, centred.
  void ObdelnikObrazku(Double& x1, Double& y1, Double& x2, Double& y2, Boolean aPodleRastru) const;
};

// The message a metafile picture that could not be converted leaves while drawn (the
// source text; it is shown translated in the context "ObrazekVProjektu").
extern const char* const ZpravaNeprevedenyMetafile;
