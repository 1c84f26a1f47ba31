/*
 * Parses dashed line patterns from LIN text and keeps them in a catalogue with numeric codes. A
 * file's lines go to tDruhyCarSeznam::NactiDefinice, which pairs each header with its data line,
 * and each pair goes to tDruhyCar_Zaklad::NactiDefinici, which fills one line type. Codes are
 * given by name, so the line types have to be loaded first. The code map holds plain pointers to
 * objects that fSeznam owns, so a code must not outlive its line type.
 */
#include "resources/DruhyCar.h"

#include "core/Format.h"
#include "core/Slozky.h"
#include "core/Vyrazy.h"
#include "core/Zpravy.h"
#include "platform/Vyjimky.h"
#include "resources/Katalogy.h"

#include <QFileInfo>
#include <algorithm>
#include <cmath>

tDruhyCarSeznam DruhyCarSeznam;

Integer VynasobCarky(tDruhyCarCarky& aCarky, Double aFaktor) {
  for (Single& carka : aCarky) carka = static_cast<Single>(carka * aFaktor);
  return static_cast<Integer>(aCarky.size());
}

// For a pattern of length 2 and a width of 60, 24 needs 96 and 16 needs 64, so the answer is about
// 10.67, which needs about 43. A pattern of length 0 keeps 24.
Double FaktorUkazkyCarek(Single aDelkaCarek, Integer aSirkaUkazky) {
  Double faktor = 24;
  while (aDelkaCarek * faktor * 2 > aSirkaUkazky) faktor /= 1.5;
  return faktor;
}

// --- one line type ---

void tDruhyCar_Zaklad::PridejCarku(Single aCarka) {
  // fCarky and fDelkaCarek must change together, so add values through this method. Gaps are
  // negative, hence the absolute value: 1, -0.5 and 0 give a length of 1.5.
  fCarky.push_back(aCarka);
  fDelkaCarek += std::fabs(aCarka);
}

// With a factor of 2, "A,1,-0.5" gives the values 2 and -1 and a length of 3. "A,0,0" has no
// length, so a gap of 1 is added, which the factor does not scale.
void tDruhyCar_Zaklad::NactiDefinici(const QString& aVstupHlavicka, const QString& aVstupData,
                                     Double aNasobit) {
  const QStringList hlavicka = aVstupHlavicka.trimmed().split(u',');
  // Splitting an empty text still gives one empty part, so first() is valid even for an empty
  // header.
  fJmeno = hlavicka.first().trimmed();
  if (fJmeno.startsWith(u'*')) fJmeno.remove(0, 1);
  fKomentar = hlavicka.size() > 1 ? hlavicka.at(1).trimmed() : fJmeno;

  // The object may have been filled before; without this the new pattern would be appended to the
  // old one.
  fCarky.clear();
  fDelkaCarek = 0;
  if (aNasobit == 0) aNasobit = 1;

  // The message takes fJmeno, so the header has to be parsed before the data is checked.
  const auto chyba = [&] { return Exception(Format(tr("Chybná definice druhu čáry (%s)."), {fJmeno})); };
  const QStringList data = aVstupData.trimmed().split(u',');
  // The letter and at least two lengths are required: "A,1" raises, "A,1,-1" passes.
  if (data.size() < 3 || data.first().toUpper() != QStringLiteral("A")) throw chyba();
  for (qsizetype i = 1; i < data.size(); ++i)
    PridejCarku(static_cast<Single>(TextNaDoubleTolerantni(data.at(i).trimmed()) * aNasobit));
  // A pattern without a finite length cannot be laid along a line.
  if (!std::isfinite(fDelkaCarek)) throw chyba();
  // A pattern of dots only still needs a length to repeat over.
  if (!fCarky.empty() && fDelkaCarek == 0) PridejCarku(-1);
}

QString tDruhyCar_Zaklad::KomentarProZobrazeni() const {
  // The descriptions tvl01.lin gives its line types.
  static const char* const Zname[] = {
      QT_TRANSLATE_NOOP("DruhyCar", "Čárkovaná 1:1 __ __ __ __"),
      QT_TRANSLATE_NOOP("DruhyCar", "Čárkovaná 2:1 ____ ____ ____"),
      QT_TRANSLATE_NOOP("DruhyCar", "Čárkovaná 4:1 ________ ________"),
      QT_TRANSLATE_NOOP("DruhyCar", "Čárkovaná dlouhá a krátká ____ __ ____ __"),
      QT_TRANSLATE_NOOP("DruhyCar", "Čárkovaná dlouhá a dvě krátké ____ __ __ ____"),
      QT_TRANSLATE_NOOP("DruhyCar", "Přerušovaná 2:3 __   __   __   __"),
      QT_TRANSLATE_NOOP("DruhyCar", "Čerchovaná ____ . ____ . ____"),
      QT_TRANSLATE_NOOP("DruhyCar", "Čerchovaná poloviční __ . __ . __ . __"),
      QT_TRANSLATE_NOOP("DruhyCar", "Čerchovaná dvojnásobná ________  .  ________"),
      QT_TRANSLATE_NOOP("DruhyCar", "Dvakrát čerchovaná ____ . . ____ . . ____"),
      QT_TRANSLATE_NOOP("DruhyCar", "Dvakrát čerchovaná poloviční __ . . __ . . __"),
      QT_TRANSLATE_NOOP("DruhyCar", "Dvakrát čerchovaná dvojnásobná ________  .  .  ________"),
      QT_TRANSLATE_NOOP("DruhyCar", "Třikrát čerchovaná ____ . . . ____ . . . ____"),
      QT_TRANSLATE_NOOP("DruhyCar", "Třikrát čerchovaná poloviční __ . . . __ . . . __"),
      QT_TRANSLATE_NOOP("DruhyCar", "Třikrát čerchovaná dvojnásobná ________  .  .  .  ________"),
      QT_TRANSLATE_NOOP("DruhyCar", "Tečkovaná . . . . . . . . . . . .")};
  return PrelozZnamyText("DruhyCar", Zname, fKomentar);
}

// The result is for display only. A translated name is not the one the file gave, so do not pass
// it to NajdiPodleJmena or store it.
QString tDruhyCar_Zaklad::JmenoProZobrazeni() const {
  // The names tvl01.lin gives its line types.
  static const char* const Zname[] = {
      QT_TRANSLATE_NOOP("DruhyCar", "ČÁRKOVANÁ-1-1"),   QT_TRANSLATE_NOOP("DruhyCar", "ČÁRKOVANÁ-2-1"),
      QT_TRANSLATE_NOOP("DruhyCar", "ČÁRKOVANÁ-4-1"),   QT_TRANSLATE_NOOP("DruhyCar", "ČÁRKOVANÁ-DK"),
      QT_TRANSLATE_NOOP("DruhyCar", "ČÁRKOVANÁ-DKK"),   QT_TRANSLATE_NOOP("DruhyCar", "PŘERUŠOVANÁ-2-3"),
      QT_TRANSLATE_NOOP("DruhyCar", "ČERCHOVANÁ-1"),    QT_TRANSLATE_NOOP("DruhyCar", "ČERCHOVANÁ-1-P"),
      QT_TRANSLATE_NOOP("DruhyCar", "ČERCHOVANÁ-1-D"),  QT_TRANSLATE_NOOP("DruhyCar", "ČERCHOVANÁ-2"),
      QT_TRANSLATE_NOOP("DruhyCar", "ČERCHOVANÁ-2-P"),  QT_TRANSLATE_NOOP("DruhyCar", "ČERCHOVANÁ-2-D"),
      QT_TRANSLATE_NOOP("DruhyCar", "ČERCHOVANÁ-3"),    QT_TRANSLATE_NOOP("DruhyCar", "ČERCHOVANÁ-3-P"),
      QT_TRANSLATE_NOOP("DruhyCar", "ČERCHOVANÁ-3-D"),  QT_TRANSLATE_NOOP("DruhyCar", "TEČKOVANÁ")};
  return PrelozZnamyText("DruhyCar", Zname, fJmeno);
}


// --- the catalogue ---

void tDruhyCarSeznam::NactiDefiniceZeSouboru(const QString& aSoubor, const QString& aKategorie,
                                             Double aNasobit, Boolean aNastavitJakoVychoziKategorii) {
  const QString cesta = SlozkaTextur + QStringLiteral("Cary/") + aSoubor;
  NactiSouborKatalogu(
      cesta, tr("Při načítání čar ze souboru %0:s došlo k chybě: %1:s."),
      [&](const QStringList& aRadky) { NactiDefinice(&aRadky, aKategorie, aNasobit, aNastavitJakoVychoziKategorii); });
}

void tDruhyCarSeznam::NactiDefinice(const QStringList* aVstup, const QString& aKategorie, Double aNasobit,
                                    Boolean aNastavitJakoVychoziKategorii) {
  if (!aVstup) return;
  Integer idKategorie = DejIdKategorie(aKategorie);
  const QStringList& radky = *aVstup;
  const qsizetype pocet = radky.size();
  // The star counts only as the first character of the untrimmed line.
  auto jeHlavicka = [&](qsizetype i) { return radky.at(i).startsWith(u'*'); };

  try {
    qsizetype i = 0;
    while (i < pocet) {
      // Lines that belong to no header, such as introductory text, are passed over.
      if (!jeHlavicka(i)) {
        ++i;
        continue;
      }
      // Blank lines between a header and its data are skipped. The search stops at the next star,
      // so of "*A" followed directly by "*B", A is dropped without an error and B is read as
      // usual.
      const QString hlavicka = radky.at(i++).trimmed();
      QString data;
      while (i < pocet && data.isEmpty() && !jeHlavicka(i)) data = radky.at(i++).trimmed();
      if (data.isEmpty()) continue;

      auto druh = std::make_unique<tDruhyCar_Zaklad>();
      // The category is registered at the first header that has data, so a file without
      // definitions adds none. From then on the id is no longer -1 and the name is not added
      // again. An empty category name is not registered here.
      if (idKategorie == -1 && !aKategorie.isEmpty()) {
        fNazvyKategorii.append(aKategorie);
        idKategorie = static_cast<Integer>(fNazvyKategorii.size() - 1);
      }
      if (aNastavitJakoVychoziKategorii) fIdVychoziKategorie = idKategorie;
      druh->NactiDefinici(hlavicka, data, aNasobit);
      // The line type joins the list only after it was parsed, so a bad definition leaves no
      // half-filled entry.
      fSeznam.push_back(std::move(druh));
    }
  } catch (...) {
    Serad();
    throw;
  }
  Serad();
}

void tDruhyCarSeznam::Serad() {
  SeradKatalog(fSeznam);
}

Integer tDruhyCarSeznam::NajdiIndexPodleJmena(const QString& aJmeno) const {
  return NajdiVKatalogu(fSeznam, aJmeno);
}

// The catalogue keeps ownership of the line type, so the caller must not delete it.
tDruhyCar_Zaklad* tDruhyCarSeznam::NajdiPodleJmena(const QString& aJmeno) const {
  const Integer i = NajdiIndexPodleJmena(aJmeno);
  return i < 0 ? nullptr : GetItem(i);
}

void tDruhyCarSeznam::PriradCiselnyKod(Integer aCiselnyKod, const QString& aJmeno) {
  tDruhyCar_Zaklad* druh = NajdiPodleJmena(aJmeno);
  // The name is checked before the code: an unknown name returns quietly even when the code is
  // already taken.
  if (!druh) return;
  // emplace does not overwrite, so the earlier assignment survives the exception. One line type
  // may have several codes.
  if (!fCiselneKody.emplace(aCiselnyKod, druh).second)
    throw Exception(Format(tr("Číselný kód druhu čáry %d je již přidělen."), {aCiselnyKod}));
}

tDruhyCar_Zaklad* tDruhyCarSeznam::NajdiPodleCiselnehoKodu(Integer aCiselnyKod) const {
  const auto it = fCiselneKody.find(aCiselnyKod);
  return it == fCiselneKody.end() ? nullptr : it->second;
}

// The codes come in ascending order, which is the order of the map.
std::vector<Integer> tDruhyCarSeznam::DejCiselneKody() const {
  std::vector<Integer> kody;
  kody.reserve(fCiselneKody.size());
  for (const auto& [kod, druh] : fCiselneKody) kody.push_back(kod);
  return kody;
}

// Only the assignments go; the line types stay. Needed before the same codes are given again, as
// PriradCiselnyKod raises on a taken code.
void tDruhyCarSeznam::OdstranCiselneKody() { fCiselneKody.clear(); }

// Answers -1 for an unknown category, which DejKategorii turns into "?". Unlike the search by
// name, this comparison is case-sensitive.
Integer tDruhyCarSeznam::DejIdKategorie(const QString& aKategorie) const {
  return static_cast<Integer>(fNazvyKategorii.indexOf(aKategorie));
}

QString tDruhyCarSeznam::DejKategorii(Integer aIdKategorie) const {
  if (aIdKategorie < 0 || aIdKategorie >= DejPocetKategorii()) return QStringLiteral("?");
  return fNazvyKategorii.at(aIdKategorie);
}

// --- start-up content ---

void NactiZakladniDruhyCar(tDruhyCarSeznam& aSeznam) {
  // Has to precede the codes, because PriradCiselnyKod skips names that are not in the catalogue
  // yet. A second call on a catalogue that already has these codes raises, unless
  // OdstranCiselneKody runs in between.
  aSeznam.NactiDefiniceZeSouboru(QStringLiteral("tvl01.lin"), QCoreApplication::translate("DruhyCar", "Základní čáry"),
                                 1, false);
  static const struct {
    Integer Kod;
    const char16_t* Jmeno;
  } kody[] = {
      // The names tvl01.lin gives the line types; the codes are given by these names.
      {10, u"ČÁRKOVANÁ-1-1"},  {11, u"ČÁRKOVANÁ-2-1"},   {12, u"ČÁRKOVANÁ-4-1"},  {20, u"ČÁRKOVANÁ-DK"},    // NOI18N
      {21, u"ČÁRKOVANÁ-DKK"},  {30, u"PŘERUŠOVANÁ-2-3"}, {40, u"ČERCHOVANÁ-1"},   {41, u"ČERCHOVANÁ-1-P"},  // NOI18N
      {42, u"ČERCHOVANÁ-1-D"}, {43, u"ČERCHOVANÁ-2"},    {44, u"ČERCHOVANÁ-2-P"}, {45, u"ČERCHOVANÁ-2-D"},  // NOI18N
      {46, u"ČERCHOVANÁ-3"},   {47, u"ČERCHOVANÁ-3-P"},  {48, u"ČERCHOVANÁ-3-D"}, {60, u"TEČKOVANÁ"},       // NOI18N
  };
  for (const auto& k : kody) aSeznam.PriradCiselnyKod(k.Kod, QString::fromUtf16(k.Jmeno));
}
