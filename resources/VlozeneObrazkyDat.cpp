/*
 * Holds the table of built-in figures and turns it once into a searchable library. The first call
 * of KnihovnaVlozenychObrazku walks VestaveneObrazky in order, gives each row the next id,
 * translates its category and joins its file name to the picture folder. Later calls return the
 * same object, so the translator and SlozkaTextur must be set before the first one; a change after
 * it does not reach the finished items.
 */
#include "resources/VlozeneObrazkyDat.h"

#include "core/Slozky.h"

#include <QCoreApplication>

namespace VlozeneObrazkyDat {

void tVlozeneObrazky::PridejObrazek(Integer aID, const QString& aKategorie, const QString& aNazev,
                                    const QString& aSoubor, Int64 aDoporucenaVelikostM) {
  // Each item is allocated on its own, so pointers from DejItem and NajdiPodleID stay valid when
  // the vector grows. The id is not compared with those already in the list.
  fPolozky.push_back(std::make_unique<tVlozenyObrazek>(aID, aKategorie, aNazev, aSoubor, aDoporucenaVelikostM));
}

const tVlozenyObrazek* tVlozeneObrazky::NajdiPodleID(Integer aID) const {
  for (const auto& o : fPolozky)
    if (o->ID == aID) return o.get();
  return nullptr;
}

const std::vector<tVestavenyObrazek>& VestaveneObrazky() {
  // u"" joined to the marked literal makes it a UTF-16 literal that lupdate still finds.
  static const char16_t* const Sedici = u"" QT_TRANSLATE_NOOP("VlozeneObrazkyDat", "Lidé - sedící");
  static const char16_t* const Stojici = u"" QT_TRANSLATE_NOOP("VlozeneObrazkyDat", "Lidé - stojící");
  static const char16_t* const Zvirata = u"" QT_TRANSLATE_NOOP("VlozeneObrazkyDat", "Zvířata");
  // A row's position becomes its id, and elements keep only that id, so a row inserted in the
  // middle or moved would give existing elements another figure; new rows belong at the end.
  // AJ_001, for example, is row 36 and so has id 36, although its name sorts before ZA_001. A
  // height of 17000 means 1.7 m.
  static const std::vector<tVestavenyObrazek> obrazky = {
      {u"AA_001.png", Sedici, 14000},  {u"AA_002.png", Sedici, 14000},  {u"AA_003.png", Stojici, 17000},
      {u"AA_004.png", Stojici, 17000}, {u"AB_001.png", Sedici, 14000},  {u"AB_002.png", Sedici, 14000},
      {u"AC_001.png", Stojici, 17000}, {u"AC_002.png", Sedici, 14000},  {u"AC_003.png", Stojici, 17000},
      {u"AC_004.png", Stojici, 18000}, {u"AD_001.png", Stojici, 17000}, {u"AE_001.png", Stojici, 16000},
      {u"AF_001.png", Stojici, 16000}, {u"AF_002.png", Stojici, 15000}, {u"AG_001.png", Stojici, 17000},
      {u"AG_002.png", Stojici, 17000}, {u"AG_003.png", Sedici, 14000},  {u"AG_004.png", Sedici, 14000},
      {u"AH_001.png", Sedici, 14000},  {u"AH_002.png", Sedici, 14000},  {u"AH_003.png", Stojici, 17000},
      {u"AH_004.png", Stojici, 17000}, {u"AH_005.png", Sedici, 14000},  {u"AI_001.png", Stojici, 17000},
      {u"AI_002.png", Stojici, 17000}, {u"AI_003.png", Sedici, 14000},  {u"ZA_001.png", Zvirata, 7000},
      {u"ZA_002.png", Zvirata, 13000}, {u"ZB_001.png", Zvirata, 22000}, {u"ZC_001.png", Zvirata, 5500},
      {u"ZC_002.png", Zvirata, 6500},  {u"ZD_001.png", Zvirata, 2400},  {u"ZD_002.png", Zvirata, 4000},
      {u"ZD_003.png", Zvirata, 2400},  {u"ZE_001.png", Zvirata, 3500},  {u"AJ_001.png", Sedici, 5000},
      {u"AJ_002.png", Sedici, 5000},   {u"AJ_003.png", Stojici, 11000}, {u"AJ_004.png", Stojici, 17500},
      {u"AJ_005.png", Stojici, 15500}, {u"AJ_006.png", Stojici, 17000}, {u"AJ_007.png", Stojici, 17000},
      {u"AJ_008.png", Stojici, 12000}, {u"AJ_009.png", Stojici, 17000}, {u"AJ_010.png", Sedici, 8000},
      {u"AJ_011.png", Stojici, 8000},  {u"AJ_012.png", Stojici, 8000},  {u"AJ_013.png", Sedici, 4500},
      {u"AJ_014.png", Stojici, 15500}, {u"AJ_015.png", Stojici, 8000},  {u"AJ_016.png", Stojici, 8000},
      {u"AJ_017.png", Stojici, 6000},  {u"AJ_018.png", Sedici, 4000},  {u"AJ_019.png", Stojici, 6000},
      {u"AJ_020.png", Stojici, 18000},
  };
  return obrazky;
}

QString SlozkaVlozenychObrazku() { return SlozkaTextur + QStringLiteral("Obrazky/"); }

const tVlozeneObrazky& KnihovnaVlozenychObrazku() {
  static const tVlozeneObrazky knihovna = [] {
    tVlozeneObrazky k;
    const QString slozka = SlozkaVlozenychObrazku();
    Integer id = 0;
    for (const tVestavenyObrazek& o : VestaveneObrazky()) {
      // translate() takes its source text as UTF-8, and its context must match the one in
      // QT_TRANSLATE_NOOP. The named array keeps the bytes alive while constData() points to them.
      const QByteArray kategorie = QString::fromUtf16(o.Kategorie).toUtf8();
      k.PridejObrazek(++id, QCoreApplication::translate("VlozeneObrazkyDat", kategorie.constData()), QString(),
                      slozka + QString::fromUtf16(o.Soubor), o.VelikostM);
    }
    return k;
  }();
  return knihovna;
}

}  // namespace VlozeneObrazkyDat
