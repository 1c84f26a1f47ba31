// A survey base line: a straight line from its origin to an end point with points
// measured by the orthogonal method, each by its station along the line and its
// perpendicular offset (positive to the right of the line's direction), and a note.
#pragma once

#include "elements/PrvekPudorysu.h"

#include <QCoreApplication>
#include <vector>

struct tBodMerickePrimky {
  QString Poznamka;
  // The perpendicular offset (local u) and the station (local v), metres.
  Double X = 0, Y = 0;

  void Put(TStream& s) const;
  void Get(TStream& s);
  // "%.2n" when two decimals hold the value, else "%.6n".
  static QString FormatujCisloProEditaci(Double aHodnota);
};

class tMerickaPrimka : public tPrvekPudorysu {
  Q_DECLARE_TR_FUNCTIONS(tMerickaPrimka)

public:
  explicit tMerickaPrimka(iDokumentPrvku* pr);

  // The end point relative to the origin.
  Double KonecX = 0, KonecY = 3;
  QString Nazev = tr("MP", "the label of a new survey line");
  // Stored and copied; nothing uses them.
  Byte Polarni = 0;
  QString Pismo = QStringLiteral("Arial");  // NOI18N: a font
  Double VelikostPisma = 0.5;
  Byte CaraHlavni = 0, CaraVedlejsi = 0;
  // Drawn limited to 0..9.
  SmallInt PocetDesetinnychMist = 2;
  std::vector<tBodMerickePrimky> Body;

  void Put(TStream& s) const override;
  void Get(TStream& s) override;
  std::unique_ptr<tObjektTV> Klonuj() const override;
  void Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) override;
  Double HowFar(Double ax, Double ay) override;
  SmallInt DejPocetCar() const override { return 2; }
  Integer DejPocetBodu(SmallInt cara) const override;
  // Line 0: the origin and the end; line 1: the points.
  tBodCary DejBodCary(SmallInt cara, Integer poradi) const override;
  void ZmenBodCary(SmallInt Cara, Integer Poradi, Qt::KeyboardModifiers ShiftState,
                   const tVrchol& NewW) override;
  Integer DejTypCary(SmallInt Cara) const override { return Cara == 1 ? 0x7801 : 0x4001; }
  void PridejBod(Double nx, Double ny, SmallInt& nCara, Integer& nBod) override;
  void OdstranBod(SmallInt Cara, Integer Bod, SmallInt& nCara, Integer& nBod) override;
  Boolean ZmenilBod(tPlatno* Kde, SmallInt Cara, Integer Bod) override;
  Word WhoAmI(tWhoAmi* info, iDokumentPrvku* pr) const override;
  Integer Param() const override { return prmEditovatelneCary | prmPridavaBod | prmPevnyUhel; }

  // Local (u, v) to plan coordinates and back; a line of no length only translates.
  void Lokalni2Absolutni(Double& x, Double& y) const;
  void Absolutni2Lokalni(Double& x, Double& y) const;
  void PridejOrtoBod(Double x, Double y, const QString& aPoznamka);
  Double DejDelkuMerickePrimky() const { return std::hypot(KonecX, KonecY); }
  // By station; equal stations in any order.
  void SeradBodyMerickePrimky();
  // The first point at (x, y) within 1e-12 relative with exactly that note; -1 none.
  Integer NajdiOrtoBod(Double x, Double y, const QString& aPoznamka) const;
  // The point list alone, for the dialog's cancel.
  void UlozBodyMerickePrimky(TStream& s) const;
  void NactiBodyMerickePrimky(TStream& s);

  template <class P>
  void Pole(P& p);
};
