/*
 * Keeps the notes in a plain vector searched by a three-part key and moves them between memory and
 * a small binary file. WriteItem and DeleteItem raise the changed flag, Zapis lowers it once the
 * file is written, and Nacti sets it from the outcome of the load. Nacti and Zapis walk the same
 * byte layout, so a change to one needs the matching change in the other.
 */
#include "databanks/VlastniUdajeORostlinach.h"

#include "databanks/KresleniDrevin.h"

#include "core/VlastniData.h"
#include "core/Format.h"
#include "core/Proudy.h"
#include "core/Slozky.h"
#include "core/Soubory.h"
#include "core/Zpravy.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"

#include <QFileInfo>

#include <algorithm>
#include <cstring>
#include <QCoreApplication>

namespace {

const char PodpisVlastnichUdaju[4] = {'V', 'O', 'R', 0x1A};
constexpr Word VerzePoznamek = 625;
constexpr Byte PodverzePoznamek = 0;
constexpr int32_t NejvicePoznamek = 10000;

}  // namespace

std::unique_ptr<tVlastniUdajeORostlinach> VlastniUdajeORostlinach;

QString SouborPoznamekKRostlinam() { return DataKUlozeni(QStringLiteral("Poznamky.dat")); }

const tVlastniUdajORostline* tVlastniUdajeORostlinach::GetItem(Byte aSkupina, SmallInt aCislo,
                                                               SmallInt aZadal) const {
  // A linear scan in which all three parts must match. The store keeps ownership, so the pointer
  // dies when its note is replaced, deleted or reloaded.
  for (const auto& u : fList)
    if (u->Skupina == aSkupina && u->Cislo == aCislo && u->Zadal == aZadal) return u.get();
  return nullptr;
}

const tVlastniUdajORostline* tVlastniUdajeORostlinach::DejUdaj(const tDrevina& aDrevina) const {
  // The mask drops the top bit, so the id fits a non-negative SmallInt: 0x8005 and 0x0005 both
  // look up 5.
  return GetItem(static_cast<Byte>(DejZakladniTyp(aDrevina)), static_cast<SmallInt>(aDrevina.Cislo & 0x7FFF),
                 static_cast<SmallInt>(aDrevina.Zadal & 0x7FFF));
}

void tVlastniUdajeORostlinach::WriteItem(std::unique_ptr<tVlastniUdajORostline> aUdaj) {
  if (!aUdaj) return;
  // Removing the old note first makes this a replacement instead of a second entry that GetItem
  // would never reach.
  DeleteItem(aUdaj->Skupina, aUdaj->Cislo, aUdaj->Zadal);
  fList.push_back(std::move(aUdaj));
  fZmeneno = true;
}

void tVlastniUdajeORostlinach::DeleteItem(Byte aSkupina, SmallInt aCislo, SmallInt aZadal) {
  const auto it = std::find_if(fList.begin(), fList.end(), [&](const auto& u) {
    return u->Skupina == aSkupina && u->Cislo == aCislo && u->Zadal == aZadal;
  });
  // An unknown key leaves the changed flag as it was.
  if (it == fList.end()) return;
  fList.erase(it);
  fZmeneno = true;
}

void tVlastniUdajeORostlinach::Nacti(const QString& aSoubor) {
  fList.clear();
  fZmeneno = false;
  if (!QFileInfo::exists(aSoubor)) return;
  try {
    TMemoryStream s;
    s.LoadFromFile(aSoubor);
    char podpis[4];
    s.ReadBuffer(podpis, sizeof podpis);
    if (std::memcmp(podpis, PodpisVlastnichUdaju, sizeof podpis) != 0)
      throw EReadError(
          QCoreApplication::translate("VlastniUdajeORostlinach", "Soubor nemá záhlaví poznámek k rostlinám."));
    const Word verze = s.ReadValue<Word>();
    const Byte podverze = s.ReadValue<Byte>();
    s.NastavVerziSouboru(verze * 10 + podverze);
    for (int i = 0; i < 3; ++i) s.ReadValue<Byte>();
    // A count above the limit is cut to it, and a negative one makes the loop read nothing.
    const int32_t pocet = std::min(s.ReadValue<int32_t>(), NejvicePoznamek);
    for (int32_t i = 0; i < pocet; ++i) {
      auto u = std::make_unique<tVlastniUdajORostline>();
      u->Skupina = s.ReadValue<Byte>();
      u->Cislo = s.ReadValue<SmallInt>();
      u->Zadal = s.ReadValue<SmallInt>();
      u->Popis = NactiString(s);
      // Appended only once all its fields are read, so an error halfway through a note leaves just
      // the complete ones before it.
      fList.push_back(std::move(u));
    }
  } catch (const Exception& e) {
    ZobrazZpravu(
        Format(QCoreApplication::translate("VlastniUdajeORostlinach",
                                           "Soubor s vlastními poznámkami o rostlinách nemohl být otevřen (%s). "
                                           "Před ukončením programu bude automaticky vytvořen nový soubor."),
               {e.Message}));
    fZmeneno = true;
  }
}

void tVlastniUdajeORostlinach::Zapis(const QString& aSoubor) {
  ZalohujSoubor(aSoubor, false, false);
  TMemoryStream s;
  s.WriteBuffer(PodpisVlastnichUdaju, sizeof PodpisVlastnichUdaju);
  s.WriteValue<Word>(VerzePoznamek);
  s.WriteValue<Byte>(PodverzePoznamek);
  for (int i = 0; i < 3; ++i) s.WriteValue<Byte>(0);
  s.WriteValue<int32_t>(Count());
  for (const auto& u : fList) {
    s.WriteValue<Byte>(u->Skupina);
    s.WriteValue<SmallInt>(u->Cislo);
    s.WriteValue<SmallInt>(u->Zadal);
    ZapisString(s, u->Popis);
  }
  ZapisProudDoSouboru(aSoubor, s);
  // Reached only when the write did not throw; after a failure the notes still count as changed.
  fZmeneno = false;
}
