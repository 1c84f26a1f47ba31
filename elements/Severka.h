// The north arrow: points to the drawing's north whatever its own angle, turned on a
// print layout with the layout's largest print area when asked.
#pragma once

#include "elements/PrvekPudorysu.h"

#include <QCoreApplication>

class tSeverka : public tPrvekPudorysu {
  Q_DECLARE_TR_FUNCTIONS(tSeverka)

public:
  explicit tSeverka(iDokumentPrvku* pr);

  // Metres on a plan, millimetres on a print layout.
  Double Prumer = 3;
  // Shape 0..5; other values draw the label alone.
  Integer Typ = 0;
  QString Pismo;
  // Files older than the label hold none and mean the Czech letter; a new north arrow
  // takes the letter of the interface's language.
  QString OznaceniSeveru = QStringLiteral("S");  // NOI18N
  Boolean ZobrazitOznaceniSeveru = false;
  Boolean RozvrzeniTiskuPrizpusobitSmer = true;

  void Put(TStream& s) const override;
  void Get(TStream& s) override;
  std::unique_ptr<tObjektTV> Klonuj() const override;
  void Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) override;
  Double HowFar(Double ax, Double ay) override;
  Word WhoAmI(tWhoAmi* info, iDokumentPrvku* pr) const override;
  Integer Param() const override { return prmPevnyUhel | prmBodVlozeni | prmNelzePreklopit; }
  void Changed(tTypZmeny TypZmeny, Double dx, Double dy) override;
  void PripravObalku() override;

  template <class P>
  void Pole(P& p);
};
