// Helpers of the annotation tests: the base record of a plan element as an older file
// holds it, a print layout that holds an element, and Czech number formatting.
#pragma once

#include "canvas/Platno.h"
#include "core/Format.h"
#include "elements/DokumentPrvku.h"
#include "elements/ObjektTV.h"
#include "platform/Proud.h"
#include "resources/CaraBgra.h"
#include "elements/tests/ZaznamovePlatno.h"

#include <QLocale>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

// The fields of tObjektTV and tPrvekPudorysu at the origin, as version aVerze wrote them.
inline void ZapisZakladVeVerzi(TMemoryStream& s, int32_t aVerze) {
  s.WriteValue<int32_t>(7);
  s.WriteValue<int16_t>(0);
  if (aVerze <= 6003) s.WriteValue<uint8_t>(0);
  for (int i = 0; i < 3; ++i) s.WriteValue<double>(0);
  s.WriteValue<uint8_t>(TloustkaDleKategorie);
  if (aVerze >= 5089)
    s.WriteValue<uint32_t>(BarvaDleKategorie);
  else
    s.WriteValue<uint8_t>(253);
  if (aVerze >= 6090) {
    s.WriteValue<int32_t>(TypCaryDleKategorie);
    s.WriteValue<float>(1);
  }
  if (aVerze >= 269) s.WriteValue<double>(0);
  if (aVerze >= 3611) s.WriteValue<double>(0);
  if (aVerze >= 6054) s.WriteValue<float>(1);
  s.NastavVerziSouboru(aVerze);
}

// The list of a print layout whose largest print area has the scale and turn given.
class tTestRozvrzeni : public iSeznamPrvku, public iRozvrzeniPrvku {
public:
  Double Meritko = 500;
  Double Otoceni = 0;
  void ZmenilCisloPrvku(Integer, tObjektTV*) override {}
  iDokumentPrvku* DokumentPrvku() const override { return nullptr; }
  iRozvrzeniPrvku* DejRozvrzeniPrvku() const override { return const_cast<tTestRozvrzeni*>(this); }
  Double DejMeritkoNejvetsiOblasti() const override { return Meritko; }
  Double DejUhelOtoceniProSeverkuRad() const override { return Otoceni; }
};

// Czech separators while it lives.
class tCeskeCislo {
public:
  tCeskeCislo() : fPuvodni(FormatSettings()) { FormatSettings() = TFormatSettings::ZLokalu(QLocale(QStringLiteral("cs_CZ"))); }
  ~tCeskeCislo() { FormatSettings() = fPuvodni; }
  tCeskeCislo(const tCeskeCislo&) = delete;
  tCeskeCislo& operator=(const tCeskeCislo&) = delete;

private:
  TFormatSettings fPuvodni;
};

// A drawing context, one unit to a pixel, whose canvas records what is drawn.
class tZaznamovyPohled : public testing::Test {
protected:
  tZaznamovyPohled() {
    auto c = std::make_unique<tZaznamovePlatno>(&Platno);
    Canvas = c.get();
    Platno.NastavUniCanvas(std::move(c));
    Platno.LimX1 = Platno.LimY1 = -1e6;
    Platno.LimX2 = Platno.LimY2 = 1e6;
  }
  tPlatno Platno;
  tZaznamovePlatno* Canvas;
};
