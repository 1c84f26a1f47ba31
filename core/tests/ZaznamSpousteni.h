// The launcher of the tests: records what the program would open or start instead of
// starting anything, and answers with Uspech.
#pragma once

#include "core/SystemoveSluzby.h"

#include <QStringList>
#include <QUrl>

class tZaznamSpousteni : public iSpousteniProgramu {
public:
  bool OtevriUrl(const QUrl& aUrl) override {
    Otevrene << aUrl.toString();
    return Uspech;
  }
  // "program|folder|parameters...".
  bool Spust(const QString& aProgram, const QStringList& aParametry, const QString& aSlozka) override {
    Spustene << (QStringList{aProgram, aSlozka} + aParametry).join(u'|');
    return Uspech;
  }
  bool MaProgramPro(const QString&) override { return MaProgram; }
  QStringList Otevrene, Spustene;
  bool Uspech = true;
  // Whether the desktop has a program for the files opened.
  bool MaProgram = true;
};

// Puts the recorder in place for its lifetime.
class tZaznamSpousteniVeHre : public tZaznamSpousteni {
public:
  tZaznamSpousteniVeHre() { NastavSpousteniProgramu(this); }
  ~tZaznamSpousteniVeHre() override { NastavSpousteniProgramu(nullptr); }
  tZaznamSpousteniVeHre(const tZaznamSpousteniVeHre&) = delete;
  tZaznamSpousteniVeHre& operator=(const tZaznamSpousteniVeHre&) = delete;
};
