// The elements of large garden plans for measuring and testing: plants of the databank
// at age 10, closed curves hatched with shipped patterns and free texts of one or two
// lines, a third each, d giving their size.
#pragma once

#include "databanks/Drevina.h"
#include "databanks/Dreviny.h"
#include "elements/Rostlina.h"
#include "elements/RostlinaObj.h"
#include "elements/SrafovaniVPudorysu.h"
#include "elements/VolnyText.h"
#include "testing/SmisenyPlan.h"

#include <QString>
#include <iterator>

// Patterns of the shipped catalogue that gardens are drawn with.
inline const char* const kSrafyZahradnihoPlanu[] = {"TRAVA",        "LISTI", "ZAHRADA",   "DLAZBA_30X30",
                                                    "DLAZBA_KOSTKY", "STERK", "KURA_MULC", "ORNA_PUDA"};

// The woody plant of the loaded databank (Dreviny) at or after index aOd, going round;
// -1 without one.
inline SmallInt DrevinaPlanu(Integer aOd) {
  const Integer pocet = Dreviny ? Dreviny->PocetPolozekCelkem() : 0;
  for (Integer k = 0; k < pocet; ++k) {
    const Integer index = (aOd + k) % pocet;
    const tDrevina* d = Dreviny->RStrom_P(index);
    if (d && d->JeDrevina()) return static_cast<SmallInt>(index);
  }
  return -1;
}

// A plant of the databank, every one of the same place the same, 10 years old.
inline tRostlina* RostlinaPlanu(iDokumentPrvku* aProjekt, int i) {
  auto* r = new tRostlina(aProjekt);
  r->r->Rost = DrevinaPlanu(static_cast<Integer>(i) * 37);
  r->r->Vek = 10;
  return r;
}

// The closed curve of KrivkaPlanu hatched with one of the patterns in turn.
inline tKresleniKrivka* SrafovanaPlochaPlanu(iDokumentPrvku* aProjekt, int i, double d) {
  tKresleniKrivka* krivka = KrivkaPlanu(aProjekt, d);
  krivka->Uzavrit = true;
  krivka->Srafovani->Typ = srVzor;
  krivka->Srafovani->NazevSrafy = QString::fromLatin1(kSrafyZahradnihoPlanu[i % std::size(kSrafyZahradnihoPlanu)]);
  krivka->Srafovani->UhelSrafDeg = 15.0 * (i % 4);
  return krivka;
}

// A label of a bed, of one line or of two in turn, its letters d / 2 high.
inline tVolnyText* TextPlanu(iDokumentPrvku* aProjekt, int i, double d) {
  auto* t = new tVolnyText(aProjekt);
  t->Text = QStringLiteral("Záhon %1").arg(i);
  if (i % 2) t->Text += QStringLiteral("\r\nTrvalky a traviny, %1 m²").arg(i % 97);
  t->Velikost = d / 2;
  t->MaxSirka = 8 * d;
  t->MaxVyska = 2 * d;
  return t;
}

// The element at place i of a garden plan: a plant, a hatched area or a text.
inline tPrvekPudorysu* PrvekZahradnihoPlanu(iDokumentPrvku* aProjekt, int i, double d) {
  if (i % 3 == 0) return RostlinaPlanu(aProjekt, i / 3);
  if (i % 3 == 1) return SrafovanaPlochaPlanu(aProjekt, i / 3, d);
  return TextPlanu(aProjekt, i / 3, d);
}
