// A free text of the plan or a print layout: text laid out in a frame at the element's
// position (its top-left corner; the frame spans (0, 0) to (MaxSirka, −MaxVyska) in
// the element's own frame), with its font and styles, an optional frame and
// background, and an optional leader line ending in a line end mark.
#pragma once

#include "canvas/DrzeneRozvrzeni.h"
#include "elements/PrvekPudorysu.h"
#include "elements/SipkyKoty.h"

#include <QCoreApplication>
#include <memory>
#include <span>

class tVolnyText : public tPrvekPudorysu {
  Q_DECLARE_TR_FUNCTIONS(tVolnyText)

public:
  explicit tVolnyText(iDokumentPrvku* pr);

  Double MaxSirka = 20;
  Double MaxVyska = 5;
  // Lines separated by CR LF.
  QString Text = tr("Text");
  QString Pismo;
  Double Velikost = 1;
  Boolean Tucne = false, Kurziva = false, Podtrzene = false, Skrtnute = false;
  Boolean VsechnaVelka = false;
  Boolean Zalomit = true;
  Boolean Oriznout = false;
  // 0 left, 1 centre, 2 right, 3 justified.
  Byte ZarovnaniX = 0;
  // 0 top, 1 bottom, 2 centre.
  Byte ZarovnaniY = 0;
  Boolean Ramecek = false;
  // The frame and background hug the laid-out text instead of the frame rectangle.
  Boolean RamecekTesneKolemTextu = true;
  // Gap between text and frame in percent of Velikost.
  SmallInt OdsazeniRameckuProcent = 15;
  Boolean Vynaseci = false;
  tSipkaKoty ZnackaNaKonciCary = skNic;
  Double VelikostZnacky = 0.5;
  // The leader in the element's unrotated frame; the mark sits at the second point.
  Double SipkaX1 = -0.2, SipkaY1 = 0.2;
  Double SipkaX2 = -2.0, SipkaY2 = 2.0;
  // Percent of the normal line spacing.
  Integer Radkovani = 110;
  // Alpha 0: no background.
  TAlphaColor PozadiBarvaBgra = 0;
  // The bounds of the laid-out text from the last drawing, in plan coordinates.
  Boolean HraniceTextuPripravena = false;
  tDoublePoints4 HraniceTextu{};

  void Put(TStream& s) const override;
  void Get(TStream& s) override;
  std::unique_ptr<tObjektTV> Klonuj() const override;
  void Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) override;
  Double HowFar(Double ax, Double ay) override;
  SmallInt DejPocetCar() const override { return HraniceTextuPripravena ? 3 : 2; }
  Integer DejPocetBodu(SmallInt cara) const override;
  tBodCary DejBodCary(SmallInt cara, Integer poradi) const override;
  void ZmenBodCary(SmallInt Cara, Integer Poradi, Qt::KeyboardModifiers ShiftState,
                   const tVrchol& NewW) override;
  Integer DejTypCary(SmallInt Cara) const override;
  Boolean PovolenoOrto(SmallInt Cara, Integer Poradi) const override;
  Word WhoAmI(tWhoAmi* info, iDokumentPrvku* pr) const override;
  Integer Param() const override { return prmEditovatelneCary; }
  // In bands only with the bounds of its text known from its layout made here; its turned
  // glyphs are taken here too.
  Boolean KresliSeVPasech(tPlatno& aKde, tBoundingBox& aBox) override;
  // Its layout is made on the thread that paints the middle of its frame.
  Boolean KresliSeVPasechNaVlaknech(const tPlatno& aKde, Double& aY) const override;
  // A new text on a print layout gets sizes in millimetres of paper.
  void Changed(tTypZmeny TypZmeny, Double dx, Double dy) override;
  void PripravObalku() override;
  Boolean VyhovujeHledani(const tNajitTextData& aHledani) override;

  // The formatting of aZdroj (not its text, colours, line style or angle).
  void PrevezmiFormat(const tVolnyText& aZdroj);
  // Keeps a copy as the template of the next text made from plants.
  void UlozMinulyText() const;

  template <class P>
  void Pole(P& p);

private:
  tDrzeneRozvrzeni fRozvrzeni;

  // The anchor on the plan, with aRam the frame too and with aVynaseci the leader's ends.
  tObalka ObalkaRamuAVynaseci(Boolean aRam, Boolean aVynaseci) const;

  // Lays the text out for Kde (the kept layout where the canvas allows) with its anchor at
  // (ax, ay) turned by au, and notes the bounds of the laid-out text, also in aHranice
  // when aPripravene. Nothing where the canvas lays out no text.
  tUniCanvasTextLayout* Rozvrhni(tPlatno& Kde, Double ax, Double ay, Double au,
                                 std::unique_ptr<tUniCanvasTextLayout>& aNove, tDoublePoints4& aHranice,
                                 Boolean& aPripravene);

  // Resizes the frame from a corner; the leader end stays where it was on the plan.
  void ZmenRoh(Integer Poradi, const tVrchol& NewW);
  void ZmenVynaseci(Integer Poradi, Qt::KeyboardModifiers ShiftState, const tVrchol& NewW);
};

// The last text confirmed alone in the text dialog; nullptr before that.
const tVolnyText* MinulyText();

// Lists the plants of aPrvky by scientific name, sorted, each with " / " and its count
// above 1 and ended by CR LF, formatted like the last text confirmed alone, and places
// aText at the first plant (its leader end there when it has a leader). Without plants
// the text is empty and stays where it is.
void PripravTextProRostliny(tVolnyText& aText, std::span<tObjektTV* const> aPrvky, const iDokumentPrvku* aProjekt);
