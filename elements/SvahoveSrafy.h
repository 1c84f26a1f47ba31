// Slope hachures: an embankment or a cut drawn as strokes from the upper edge of the
// slope towards its foot, long and short strokes alternating. Line 0 is the upper edge,
// line 1 the lower; the strokes are computed between them and cached until the element
// changes.
#pragma once

#include "elements/Lomenice.h"

#include <QCoreApplication>
#include <vector>

struct tSrafaSvahu {
  Double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

class tSrafovaniSvahu : public tLomenice {
  Q_DECLARE_TR_FUNCTIONS(tSrafovaniSvahu)

public:
  explicit tSrafovaniSvahu(iDokumentPrvku* pr);

  // Stroke lengths in percent of the distance between the edges, and their longest
  // length in metres (0 or less: no limit).
  Double DlouheSrafyProcent = 100;
  Double DlouheSrafyMaxDelka = 100;
  Double KratkeSrafyProcent = 40;
  Double KratkeSrafyMaxDelka = 100;
  // Wanted spacing of the long strokes along the upper edge.
  Double RozestupDlouhychSraf = 2;
  Boolean ZobrazitHorniKrivku = true;
  Boolean ZobrazitDolniKrivku = true;
  // In plan coordinates of the drawing call that prepared them.
  std::vector<tSrafaSvahu> CacheSrafy;
  Boolean CacheSrafyPripravena = false;

  void Put(TStream& s) const override;
  void Get(TStream& s) override;
  std::unique_ptr<tObjektTV> Klonuj() const override;
  void Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) override;
  Double HowFar(Double ax, Double ay) override;
  void VratitVychoziTvar() override;
  Word WhoAmI(tWhoAmi* info, iDokumentPrvku* pr) const override;
  void Changed(tTypZmeny TypZmeny, Double dx, Double dy) override;

  // The strokes of the element drawn at (ax, ay) turned further by au.
  void PripravCache(Double ax, Double ay, Double au);
  void VymazCache();

  template <class P>
  void Pole(P& p);
};
