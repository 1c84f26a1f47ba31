/*
 * Counts the other elements that carry an inventory code and lets the user decide whether to go on
 * in spite of them.
 */
#include "editors/DuplicitaInvKodu.h"

#include "core/Format.h"
#include "core/Zpravy.h"
#include "editors/VecForm.h"
#include "project/PrekresleniOkno.h"
#include "project/VlastnenePrvky.h"
#include "project/Vyber.h"
#include <QCoreApplication>

Integer PocetDalsichSInvKodem(const TVecForm& aForm, const QString& aKod) {
  if (aKod.isEmpty() || !aForm.Okno || !aForm.Okno->Prvky()) return 0;
  tVyber stejne(aForm.Projekt());
  aForm.Okno->Prvky()->DejPrvkySInventarizacnimKodem(aKod, &stejne);
  // The edited elements may carry the code already and are no duplicates of themselves, so they
  // leave the list before the count.
  if (aForm.v) stejne.RemoveItemsInList(aForm.v);
  return stejne.GetCount();
}

Boolean PokracovatSDuplicitnimInvKodem(Integer aPocet, const QString& aKod) {
  if (aPocet <= 0) return true;
  // The question is whether to correct the code, so the answer 0 (no) is the one that returns
  // true.
  return OtazkaAnoNe(
             Format(QCoreApplication::translate("DuplicitaInvKodu",
                                                "V projektu jsou další prvky (celkem %d), u kterých je zadaný "
                                                "inventarizační kód \"%s\". Chcete inventarizační kód opravit?"),
                    {aPocet, aKod})) == 0;
}
