// A coupling: a point of the irrigation network that only joins pipes.
#pragma once

#include "elements/ZavlahaNapojovanyPrvek.h"

#include <QCoreApplication>

class tZavlahaSpojka : public tZavlahaNapojovanyPrvek0, public ISekceZavlah {
  Q_DECLARE_TR_FUNCTIONS(tZavlahaSpojka)

public:
  explicit tZavlahaSpojka(iDokumentPrvku* pr) : tZavlahaNapojovanyPrvek0(pr) {}

  // Shown also with exactly two pipes, so that it is easy to find and extend.
  Boolean Zvyraznit2Potrubi = true;
  QString Sekce;

  void Put(TStream& s) const override;
  void Get(TStream& s) override;
  std::unique_ptr<tObjektTV> Klonuj() const override;
  // With three or more pipes only while selected.
  void Zobraz(tPlatno& Kde, Double ax, Double ay, Double au) override;
  // The squared distance from the position: the pipes' search relies on it.
  Double HowFar(Double ax, Double ay) override;
  Word WhoAmI(tWhoAmi* info, iDokumentPrvku* pr) const override;
  QString DejNazevSekce() const override { return Sekce; }

  template <class P>
  void Pole(P& p);
};
