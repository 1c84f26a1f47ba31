// The two orders of the databank: by scientific name and by national name (followed by
// the scientific name, so equal national names keep the Latin order). Both compare in
// the user's locale, case-sensitively.
#pragma once

#include "core/Razeni.h"
#include "databanks/Dreviny.h"

#include <QCollatorSortKey>
#include <QString>
#include <QStringView>
#include <utility>
#include <vector>

// A name prepared for sorting: apostrophes after the first character become the
// character 31 (ignored by the collation), and the hybrid sign " x " becomes one space.
QString UpravNazevProRazeni(const QString& aNazev);

// Comparison of two names in the user's locale, case-sensitive, with hyphens and
// apostrophes weighing only between otherwise equal names: -1, 0 or 1.
int PorovnejNazvyDrevin(QStringView a, QStringView b);

// Sorts one order array of a databank over positions 0..n-1. The collation keys of the
// records are made once per sort, not for every comparison.
class tRazeniDrevinBasic : public tSortObject {
public:
  tRazeniDrevinBasic(tDreviny& aDreviny, tRazeniDrevin& aKlice);
  void SeradVse();

protected:
  virtual QString Klic(const tDrevina& aDrevina) const = 0;

  void SelectPivot(int i) override;
  int CompareWith(int i) override;
  void SwapItems(int i, int j) override;

  tDreviny& dr;

private:
  tRazeniDrevin& fKlice;
  // The collation keys of each plant index: without and with hyphens and apostrophes.
  std::vector<std::pair<QCollatorSortKey, QCollatorSortKey>> fKliceRazeni;
  SmallInt pivot = 0;
};

class tRazeniDrevinLat : public tRazeniDrevinBasic {
public:
  explicit tRazeniDrevinLat(tDreviny& aDreviny) : tRazeniDrevinBasic(aDreviny, aDreviny.LatKey) {}

protected:
  QString Klic(const tDrevina& aDrevina) const override;
};

class tRazeniDrevinCes : public tRazeniDrevinBasic {
public:
  explicit tRazeniDrevinCes(tDreviny& aDreviny) : tRazeniDrevinBasic(aDreviny, aDreviny.CesKey) {}

protected:
  QString Klic(const tDrevina& aDrevina) const override;
};
