// The parameters of a 3D view as the view dialogs show them: a number edit or a check
// box per parameter. Several views show what they share; a parameter is written only
// when its control holds a value (a non-empty edit, a box that is not grey).
#pragma once

#include "core/CislaZEditu.h"
#include "core/Format.h"
#include "core/Typy.h"

#include <QCheckBox>
#include <QLineEdit>
#include <cmath>
#include <vector>

template <class P>
struct tCisloParametru {
  QLineEdit* Edit;
  Double (*Dej)(const P&);
  void (*Nastav)(P&, Double);
  // The decimals the edit shows at most; below 0 all that FloatToStr gives.
  Integer Desetinnych = -1;
};

template <class P>
struct tVolbaParametru {
  QCheckBox* Box;
  Boolean (*Dej)(const P&);
  void (*Nastav)(P&, Boolean);
};

// Every control shows the value all of aPar share: empty edits and grey boxes elsewhere.
template <class P>
void UkazSpolecneParametry(const std::vector<const P*>& aPar, const std::vector<tCisloParametru<P>>& aCisla,
                           const std::vector<tVolbaParametru<P>>& aVolby) {
  if (aPar.empty()) return;
  const P& prvni = *aPar.front();
  for (const tCisloParametru<P>& c : aCisla) {
    Boolean spolecne = true;
    for (const P* p : aPar) spolecne = spolecne && c.Dej(*p) == c.Dej(prvni);
    Double x = c.Dej(prvni);
    if (c.Desetinnych >= 0) x = std::nearbyint(x * std::pow(10.0, c.Desetinnych)) / std::pow(10.0, c.Desetinnych);
    c.Edit->setText(spolecne ? FloatToStr(x) : QString());
  }
  for (const tVolbaParametru<P>& v : aVolby) {
    Boolean spolecne = true;
    for (const P* p : aPar) spolecne = spolecne && v.Dej(*p) == v.Dej(prvni);
    v.Box->setCheckState(!spolecne ? Qt::PartiallyChecked : v.Dej(prvni) ? Qt::Checked : Qt::Unchecked);
  }
}

// The numbers of the edits that hold one, read before anything is written: a bad one
// raises the edit's message.
template <class P>
std::vector<Double> PrectiCislaParametru(const std::vector<tCisloParametru<P>>& aCisla) {
  std::vector<Double> r;
  for (const tCisloParametru<P>& c : aCisla)
    r.push_back(c.Edit->text().isEmpty() ? 0 : DesetinneCisloZEditu(c.Edit));
  return r;
}

// Writes into aCil what the controls hold.
template <class P>
void ZapisParametry(const std::vector<tCisloParametru<P>>& aCisla, const std::vector<Double>& aHodnoty,
                    const std::vector<tVolbaParametru<P>>& aVolby, P& aCil) {
  for (size_t i = 0; i < aCisla.size(); ++i)
    if (!aCisla[i].Edit->text().isEmpty()) aCisla[i].Nastav(aCil, aHodnoty[i]);
  for (const tVolbaParametru<P>& v : aVolby)
    if (v.Box->checkState() != Qt::PartiallyChecked) v.Nastav(aCil, v.Box->isChecked());
}
