// The printed budget documents: the new plants with size, specification, count, price,
// price list, weight, pit and stakes; the stakes summed by length, the planting pits by
// volume, and the mulching by material. Czech, or Slovak when the configured report
// language is.
#pragma once

#include "core/Typy.h"

#include <QString>
#include <array>
#include <vector>

class tPolozkyPodkladu;
class tReport;

class tPodkladyProRozpocetRep {
public:
  // The prepared rows; they must outlive the report.
  explicit tPodkladyProRozpocetRep(const tPolozkyPodkladu& aPodklady) : Podklady(aPodklady) {}

  // Sums the stakes per length and the pits per volume over the priced rows, with the
  // plain piece counts (no loss allowance).
  void DopocitejPodklady();
  // DopocitejPodklady, then the report's variables and document.
  void Priprav(tReport& aReport);
  // Priprav and the preview.
  void Tisk();

  // A field of plant row aZaznam as it prints; "?" for a field or row the report does
  // not know.
  QString HodnotaRostliny(Integer aZaznam, const QString& aPole) const;

  // Stakes per index of the stake-length names.
  std::array<Integer, 8> SKuly{};
  // The distinct pit volumes (thousandths of m³) in order of first appearance, and how
  // many pits each.
  std::vector<Integer> SJamyVelikost, SJamyPocet;

private:
  const tPolozkyPodkladu& Podklady;
  const std::array<QString, 8>* KulyTrn = nullptr;
};
