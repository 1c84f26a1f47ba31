// Hatch patterns in the AutoCAD PAT text format: a pattern is a set of line families,
// each an infinite set of parallel, possibly dashed lines.
#pragma once

#include "canvas/DataSrafovani.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

// One line family of a pattern.
class tSrafovaniJednaCara {
public:
  // Angle of the lines in degrees.
  double UhelStupnu = 0;
  // A point on one of the lines.
  double OriginX = 0, OriginY = 0;
  // From one line to the next: DeltaX along the lines, DeltaY across them (never
  // negative once read).
  double DeltaX = 0, DeltaY = 0;

  // Scaled dashes in file order; empty for a solid line.
  const tSrafovaniCarky& Carky() const { return fCarky; }
  int32_t PocetCarek() const { return static_cast<int32_t>(fCarky.size()); }
  // Length of one repetition of the dashes.
  double DelkaCarek() const { return fDelkaCarek; }

  void Clear();
  void PridejCarku(double aCarka);

  // One PAT line "angle, x, y, dx, dy [, dash ...]"; lengths times aNasobit (0 counts
  // as 1). A bad number raises EConvertError.
  void NactiDefinici(const QString& aVstup, double aNasobit);
  // The PAT line of the family with its origin shifted by (aPosunX, aPosunY) and all
  // lengths times aNasobit (0 counts as 1).
  QString ZapisDefinici(double aNasobit, double aPosunX, double aPosunY) const;

private:
  tSrafovaniCarky fCarky;
  double fDelkaCarek = 0;
};

// An ordered set of line families, as the CAD exchange builds them from hatch data.
class tSrafovaniSeznamCar {
public:
  int32_t Count() const { return static_cast<int32_t>(fCary.size()); }
  tSrafovaniJednaCara* GetItem(int32_t aIndex) const { return fCary.at(static_cast<size_t>(aIndex)).get(); }
  void Add(std::unique_ptr<tSrafovaniJednaCara> aCara) { fCary.push_back(std::move(aCara)); }

  // One PAT line per family, all shifted so that the first family's origin is 0, 0;
  // nothing for an empty set.
  void ZapisDefinici(QStringList& aVystup, double aNasobit) const;

private:
  std::vector<std::unique_ptr<tSrafovaniJednaCara>> fCary;
};

// One pattern with its line families sorted by angle.
class tSrafovaniKompletni {
public:
  int32_t Count() const { return static_cast<int32_t>(fCary.size()); }
  tSrafovaniJednaCara* GetItem(int32_t aIndex) const { return fCary.at(static_cast<size_t>(aIndex)).get(); }

  // Upper case.
  const QString& Jmeno() const { return fJmeno; }
  const QString& Komentar() const { return fKomentar; }
  // The name as the hatch picker shows it: those of the shipped patterns in the
  // interface's language, any other as its file has it. Files keep the name as it is.
  QString JmenoProZobrazeni() const;
  // Index into the catalogue's category names, -1 none.
  int32_t IdKategorie() const { return fIdKategorie; }

  // The block of one pattern: the header "*NAME,description" and its family lines,
  // where ";" starts a comment. A block of fewer than two lines reads nothing. A bad
  // family line raises EConvertError.
  void NactiDefinici(const QStringList& aVstup, int32_t aIdKategorie, double aNasobit);
  void ZapisDefinici(QStringList& aVystup, double aNasobit) const;
  void SeradCaryPodleUhlu();

private:
  QString fJmeno;
  QString fKomentar;
  int32_t fIdKategorie = -1;
  std::vector<std::unique_ptr<tSrafovaniJednaCara>> fCary;
};
