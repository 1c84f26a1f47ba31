// The layer manager's commands and their actions.
#include "widgets/SpravceVrstevForm.h"

#include "core/Format.h"
#include "core/Texty.h"
#include "core/Zpravy.h"
#include "project/Operace.h"
#include "project/Projekt.h"
#include "project/VlastnenePrvky.h"
#include "project/PrvkyVrstvy.h"
#include "project/RozhraniHlavnihoOkna.h"
#include "project/RozvrzeniVrstvy.h"
#include "project/Vyber.h"
#include "resources/Vrstvy.h"
#include "resources/VrstvySerazene.h"
#include "resources/VrstvyViditelnost.h"
#include "widgets/NastaveniVrstvyForm.h"
#include "widgets/SmazaniVrstvyForm.h"

#include <QAction>
#include <QTableWidget>
#include <vector>

namespace {
// Makes an action owned by aVlastnik. The name matters beyond look-up, as VytvorOvladaciPrvky()
// derives the button's name from it. An empty aKlavesa means no shortcut.
QAction* Akce(QObject* aVlastnik, const char* aJmeno, const QString& aText, const QString& aNapoveda,
              const QKeySequence& aKlavesa = {}, bool aZaskrtavaci = false) {
  auto* a = new QAction(aText, aVlastnik);
  a->setObjectName(QString::fromLatin1(aJmeno));
  a->setToolTip(aNapoveda);
  a->setShortcut(aKlavesa);
  a->setCheckable(aZaskrtavaci);
  return a;
}
}  // namespace

void TVrstvyForm::VytvorAkce() {
  aZobrazit = Akce(this, "aZobrazit", tr("&Zobrazit"), tr("Zapnout / vypnout zobrazení vrstvy"),
                   Qt::Key_Space, true);
  aZamknout = Akce(this, "aZamknout", tr("Za&mknout"), tr("Zamknout / odemknout vrstvu"),
                   Qt::CTRL | Qt::Key_Space, true);
  aUspat = Akce(this, "aUspat", tr("Uspat"), tr("Uspat / neuspat vrstvu"), {}, true);
  aPridat = Akce(this, "aPridat", tr("&Přidat..."), tr("Přidat novou vrstvu"), Qt::Key_Insert);
  aPridatKopii = Akce(this, "aPridatKopii", tr("Přidat kopii..."),
                      tr("Přidat kopii vrstvy a jejích prvků"), Qt::CTRL | Qt::Key_D);
  aUpravit = Akce(this, "aUpravit", tr("&Upravit..."), tr("Upravit vlastnosti vrstvy"),
                  Qt::CTRL | Qt::Key_Return);
  aOdstranit = Akce(this, "aOdstranit", tr("Odstran&it"), tr("Odstranit označenou vrstvu"),
                    Qt::Key_Delete);
  aNastavitPracovni = Akce(this, "aNastavitPracovni", tr("&Nastavit jako pracovní"),
                           tr("Nastavit označenou vrstvu jako pracovní"));
  aZadnaPracovni = Akce(this, "aZadnaPracovni", tr("Žá&dná pracovní vrstva"),
                        tr("Nastavit, že žádná vrstva není pracovní (pak není možné přidávat do projektu "
                                       "nové prvky)"));
  aZobrazeniPodleProjektu =
      Akce(this, "aZobrazeniPodleProjektu", tr("Zobrazení podle projektu"),
           tr("Povolit / zakázat zobrazení vrstev stejně, jako je nastaveno u celého projektu"));
  aZobrazeniPodleRozvrzeni =
      Akce(this, "aZobrazeniPodleRozvrzeni", tr("Zobrazení podle tisku..."),
           tr("Povolit / zakázat zobrazení vrstev stejně, jako je nastaveno u některého rozvržení tisku"));
  // Both arrays follow the order of BarvyZvyrazneniVrstev, because the loop below joins all three
  // by index.
  const char* jmena[] = {"aBarvaZadna", "aBarvaCervena", "aBarvaOranzova", "aBarvaZluta",
                         "aBarvaZelena", "aBarvaModra", "aBarvaFialova", "aBarvaSeda"};
  const QString barvy[] = {QString(), tr("červená"), tr("oranžová"), tr("žlutá"), tr("zelená"), tr("modrá"), tr("fialová"), tr("šedá")};
  for (size_t i = 0; i < aBarvy.size(); ++i) {
    const QString text = i == 0 ? tr("Zvýraznění - žádné")
                                : tr("Zvýraznění - %1").arg(barvy[i]);
    // The digit keys have consecutive codes, so the index picks the shortcut: i = 3 gives Ctrl+3
    // with the text "Zvýraznění - žlutá", and Ctrl+0 removes the mark.
    aBarvy[i] = Akce(this, jmena[i], text, i == 0 ? text : tr("%1 barva").arg(text),
                     QKeySequence(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_0 + i)), true);
    // The index is captured by value, since the loop variable is gone by the time the action is
    // triggered.
    connect(aBarvy[i], &QAction::triggered, this, [this, i] { NastavZvyrazneni(BarvyZvyrazneniVrstev[i]); });
  }
  aPosunoutNahoru = Akce(this, "aPosunoutNahoru", tr("Posunout nahoru"), tr("Posunout nahoru"),
                         Qt::CTRL | Qt::Key_Up);
  aPosunoutDolu = Akce(this, "aPosunoutDolu", tr("Posunout dolů"), tr("Posunout dolů"),
                       Qt::CTRL | Qt::Key_Down);
  aSeraditAbecedneAZ = Akce(this, "aSeraditAbecedneAZ", tr("Seřadit od A do Z"),
                            tr("Seřadit vzestupně podle názvu (od A do Z, uspané na konec)"));
  aSeraditAbecedneZA = Akce(this, "aSeraditAbecedneZA", tr("Seřadit od Z do A"),
                            tr("Seřadit sestupně podle názvu (od Z do A, uspané na konec)"));
  aSeraditUspaneNakonec = Akce(this, "aSeraditUspaneNakonec", tr("Uspané přesunout na konec"),
                               tr("Zařadit uspané vrstvy na konec seznamu"));
  aPoradiPrvkuPrvniDospod =
      Akce(this, "aPoradiPrvkuPrvniDospod", tr("Pořadí - první dospod"),
           tr("Pořadí kreslení prvků v půdorysu podle pořadí vrstev - prvky první vrstvy budou vespodu, "
                          "prvky poslední vrstvy navrchu"));
  aPoradiPrvkuPrvniNavrch =
      Akce(this, "aPoradiPrvkuPrvniNavrch", tr("Pořadí - první navrch"),
           tr("Pořadí kreslení prvků v půdorysu podle pořadí vrstev - prvky první vrstvy budou navrchu, "
                          "prvky poslední vrstvy vespodu"));
  aZobrazitVse = Akce(this, "aZobrazitVse", tr("Zobrazit všechny vrstvy"),
                      tr("Zobrazit všechny vrstvy (kromě uspaných)"));
  aSkrytVse = Akce(this, "aSkrytVse", tr("Skrýt všechny vrstvy"),
                   tr("Skrýt všechny vrstvy (kromě uspaných)"));
  aZamknoutVse = Akce(this, "aZamknoutVse", tr("Zamknout všechny vrstvy"),
                      tr("Zamknout všechny vrstvy (kromě uspaných)"));
  aOdemknoutVse = Akce(this, "aOdemknoutVse", tr("Odemknout všechny vrstvy"),
                       tr("Odemknout všechny vrstvy (kromě uspaných)"));
  aNajitPredchozi =
      Akce(this, "aNajitPredchozi", tr("Najít předchozí"), tr("Najít předchozí"));
  aNajitNasledujici =
      Akce(this, "aNajitNasledujici", tr("Najít následující"), tr("Najít následující"));

  // A checkable action flips its own check when triggered. The toggles ignore that, flip the
  // layer's flag and let Obnov() set the check from the layer again.
  connect(aZobrazit, &QAction::triggered, this, &TVrstvyForm::PrepniZobrazeni);
  connect(aZamknout, &QAction::triggered, this, &TVrstvyForm::PrepniZamceni);
  connect(aUspat, &QAction::triggered, this, &TVrstvyForm::PrepniUspani);
  connect(aPridat, &QAction::triggered, this, &TVrstvyForm::Pridat);
  connect(aPridatKopii, &QAction::triggered, this, &TVrstvyForm::PridatKopii);
  connect(aUpravit, &QAction::triggered, this, &TVrstvyForm::Upravit);
  connect(aOdstranit, &QAction::triggered, this, &TVrstvyForm::Odstranit);
  connect(aNastavitPracovni, &QAction::triggered, this, [this] {
    // Without the test a missing selection would pass -1, which means no working layer, and so
    // clear the current one.
    if (VybraneCislo() >= 0) NastavPracovni(static_cast<SmallInt>(VybraneCislo()));
  });
  connect(aZadnaPracovni, &QAction::triggered, this, [this] { NastavPracovni(-1); });
  connect(aZobrazeniPodleProjektu, &QAction::triggered, this, &TVrstvyForm::ZobrazeniPodleProjektu);
  connect(aZobrazeniPodleRozvrzeni, &QAction::triggered, this, &TVrstvyForm::ZobrazeniPodleRozvrzeni);
  // No test for the edges is needed here: from row 0 the target is -1, and Posun() moves nothing
  // when a position is outside the list.
  connect(aPosunoutNahoru, &QAction::triggered, this, [this] { Posun(Mrizka->currentRow(), Mrizka->currentRow() - 1); });
  connect(aPosunoutDolu, &QAction::triggered, this, [this] { Posun(Mrizka->currentRow(), Mrizka->currentRow() + 1); });
  connect(aSeraditAbecedneAZ, &QAction::triggered, this, [this] { SeraditAbecedne(false); });
  connect(aSeraditAbecedneZA, &QAction::triggered, this, [this] { SeraditAbecedne(true); });
  connect(aSeraditUspaneNakonec, &QAction::triggered, this, &TVrstvyForm::UspaneNaKonec);
  connect(aPoradiPrvkuPrvniDospod, &QAction::triggered, this, [this] { PoradiPrvku(false); });
  connect(aPoradiPrvkuPrvniNavrch, &QAction::triggered, this, [this] { PoradiPrvku(true); });
  connect(aZobrazitVse, &QAction::triggered, this, [this] { NastavVsem(true, true); });
  connect(aSkrytVse, &QAction::triggered, this, [this] { NastavVsem(true, false); });
  connect(aZamknoutVse, &QAction::triggered, this, [this] { NastavVsem(false, true); });
  connect(aOdemknoutVse, &QAction::triggered, this, [this] { NastavVsem(false, false); });
  connect(aNajitPredchozi, &QAction::triggered, this, [this] {
    // With no current row the backward search starts at the last one. The forward search needs no
    // such case, as -1 + 1 is already the first row.
    const int radek = Mrizka->currentRow();
    Hledej(radek < 0 ? Mrizka->rowCount() - 1 : radek - 1, -1);
  });
  connect(aNajitNasledujici, &QAction::triggered, this, [this] { Hledej(Mrizka->currentRow() + 1, 1); });
}

// Toggles either the edited copy of a visibility set or the layer's own flag, depending on the
// mode set by Nastav().
void TVrstvyForm::PrepniZobrazeni() {
  const Integer cislo = VybraneCislo();
  if (!SmiMenitZobrazeni || cislo < 0) return;
  if (TempViditelnostVrstev) {
    TempViditelnostVrstev->NastavViditelnost(cislo, !TempViditelnostVrstev->JeViditelna(cislo));
    // The copy is not part of the project, so the project is not marked as changed here.
    MaPrekreslit = true;
  } else {
    // Cannot be nullptr at this point: VybraneCislo() applies the same test to the row and has
    // just returned a valid number.
    tVrstvaObj* v = VybranaVrstva();
    v->Vis = !v->Vis;
    ZmenaVrstev();
  }
  Obnov();
}

void TVrstvyForm::PrepniZamceni() {
  // The pointer is used before Obnov() rebuilds the list it was found through.
  tVrstvaObj* v = VybranaVrstva();
  if (!SmiMenit || !v) return;
  v->Zamcena = !v->Zamcena;
  ZmenaVrstev();
  Obnov();
}

// Only the flag changes here; the layer keeps its place until UspaneNaKonec() or one of the sorts
// moves it.
void TVrstvyForm::PrepniUspani() {
  tVrstvaObj* v = VybranaVrstva();
  if (!SmiMenit || !v) return;
  v->Uspana = !v->Uspana;
  ZmenaVrstev();
  Obnov();
}

// aViditelnost chooses which flag is set, visibility or lock, and aHodnota is its new value for
// all layers that are not asleep.
void TVrstvyForm::NastavVsem(Boolean aViditelnost, Boolean aHodnota) {
  // The two flags have separate rights: while a visibility set is edited, showing and hiding is
  // allowed but locking is not.
  if (aViditelnost ? !SmiMenitZobrazeni : !SmiMenit) return;
  for (Integer i = 0; i < pr->Vrstvy->Count(); ++i) {
    tVrstvaObj* v = pr->Vrstvy->GetItem(i);
    // Sleeping layers keep both flags as they are, as the tooltips of these commands promise.
    if (v->Uspana) continue;
    if (!aViditelnost)
      v->Zamcena = aHodnota;
    else if (TempViditelnostVrstev)
      TempViditelnostVrstev->NastavViditelnost(i, aHodnota);
    else
      v->Vis = aHodnota;
  }
  // Locking never gets here with a copy present, because Nastav() turns SmiMenit off whenever it
  // makes one. The copy alone therefore decides whether the project was changed.
  if (TempViditelnostVrstev)
    MaPrekreslit = true;
  else
    ZmenaVrstev();
  Obnov();
}

// Empties the copy first, so that only the visible layers have to be added. Unlike NastavVsem(),
// it takes sleeping layers over as well.
void TVrstvyForm::ZobrazeniPodleProjektu() {
  if (!TempViditelnostVrstev) return;
  TempViditelnostVrstev->Clear();
  for (Integer i = 0; i < pr->Vrstvy->Count(); ++i)
    if (pr->Vrstvy->GetItem(i)->Vis) TempViditelnostVrstev->NastavViditelnost(i, true);
  MaPrekreslit = true;
  Obnov();
}

void TVrstvyForm::ZobrazeniPodleRozvrzeni() {
  if (!SmiMenitZobrazeni) return;
  // The main window lets the user pick the layout; without one the command ends and nothing
  // changes.
  iRozvrzeniVrstvy* rozvrzeni = DejRozvrzeniVrstvy(HlavniOkno().VyberRozvrzeniTisku(*pr));
  if (!rozvrzeni) return;
  // A layout that follows the project has no set of its own to copy from.
  if (!rozvrzeni->PouzivaVlastniVrstvy())
    ZobrazZpravuAPrerus(tr("Vybrané rozvržení tisku nemá nastaveno, které vrstvy jsou viditelné (používá "
                                       "nastavení platné pro celý projekt)."));
  const tViditelnostVrstev& podle = rozvrzeni->VlastniViditelnostVrstev();
  // Goes through every layer of the project, sleeping ones included, and writes to the copy or to
  // the layers themselves according to the mode.
  for (Integer i = 0; i < pr->Vrstvy->Count(); ++i) {
    if (TempViditelnostVrstev)
      TempViditelnostVrstev->NastavViditelnost(i, podle.JeViditelna(i));
    else
      pr->Vrstvy->GetItem(i)->Vis = podle.JeViditelna(i);
  }
  if (TempViditelnostVrstev)
    MaPrekreslit = true;
  else
    ZmenaVrstev();
  Obnov();
}

// A value of 255 takes the mark away; the others are palette indexes from BarvyZvyrazneniVrstev.
void TVrstvyForm::NastavZvyrazneni(Byte aBarva) {
  tVrstvaObj* v = VybranaVrstva();
  if (!SmiMenit || !v) return;
  v->BarevneOdliseni = aBarva;
  ZmenaVrstev();
  Obnov();
}

// Takes the layer's index counted from 0, or -1 for no working layer. Obnov() then recolours the
// rows and rewrites the label under the grid.
void TVrstvyForm::NastavPracovni(SmallInt aCisloVrstvy) {
  if (!SmiMenit) return;
  pr->PracovniVrstva = aCisloVrstvy;
  ZmenaVrstev();
  Obnov();
}

// Called by the move actions as well as by dragging in the grid. Both arguments are rows, not
// layer numbers, and aKam is the row where the layer ends up.
void TVrstvyForm::Posun(Integer aOdkud, Integer aKam) {
  const Integer pocet = SeznamVrstev->Count();
  if (SmiMenit && aOdkud >= 0 && aOdkud < pocet && aKam >= 0 && aKam < pocet && aOdkud != aKam) {
    std::vector<tVrstvaObj*> radky;
    for (Integer i = 0; i < pocet; ++i) radky.push_back(SeznamVrstev->GetItem(i)->Vrstva);
    // The move changes Poradi but not the layer's number, so Obnov() can find the layer by it and
    // select its new row.
    fNastavitVrstvu = static_cast<SmallInt>(SeznamVrstev->GetItem(aOdkud)->PuvodniCisloVrstvy);
    tVrstvaObj* presunuta = radky[static_cast<size_t>(aOdkud)];
    // The target counts in the list without the moved layer. Taking A from row 0 of A B C D to row
    // 2 leaves B C D and then gives B C A D; taking D from 3 to 1 gives A D B C.
    radky.erase(radky.begin() + aOdkud);
    radky.insert(radky.begin() + aKam, presunuta);
    // The row positions become the layers' order.
    for (Integer i = 0; i < pocet; ++i) radky[static_cast<size_t>(i)]->Poradi = i;
    ZmenaVrstev();
    Obnov();
  }
  // Done even when nothing moved, so that the keyboard goes on working in the grid.
  Mrizka->setFocus();
}

void TVrstvyForm::SeraditAbecedne(Boolean aSestupne) {
  if (!SmiMenit) return;
  // Only the answer 1 goes on; any other leaves the order alone. The user is asked because the
  // sort replaces an order that may have been arranged by hand.
  if (OtazkaAnoNe(tr("Opravdu chcete vrstvy seřadit abecedně podle názvu? Uspané vrstvy budou na konci "
                                 "seznamu.")) != 1)
    return;
  SeznamVrstev->SeradAbecedne(aSestupne);
  // Obnov() prepares the list anew from the project's layers, so the sorted order has to be
  // recorded in them first or it would be lost.
  SeznamVrstev->PoznamenejPoradi();
  ZmenaVrstev();
  Obnov();
}

void TVrstvyForm::UspaneNaKonec() {
  if (!SmiMenit) return;
  // The count serves twice: zero ends the command with a message, any other number appears in the
  // question.
  Integer uspanych = 0;
  for (Integer i = 0; i < pr->Vrstvy->Count(); ++i)
    if (pr->Vrstvy->GetItem(i)->Uspana) ++uspanych;
  if (uspanych == 0) {
    ZobrazZpravu(tr("Projekt neobsahuje žádnou uspanou vrstvu."));
    return;
  }
  if (OtazkaAnoNe(Format(tr("Opravdu chcete všechny uspané vrstvy (celkem %d) zařadit na konec seznamu?"),
                         {uspanych})) != 1)
    return;
  // Rearranges the displayed list only; as with the alphabetical sort, the next call has to store
  // the result before Obnov() runs.
  SeznamVrstev->DejUspaneNaKonec();
  SeznamVrstev->PoznamenejPoradi();
  ZmenaVrstev();
  Obnov();
}

// Reorders the elements for drawing and leaves the order of the layers alone. The grid shows
// nothing that this changes, so no Obnov() follows.
void TVrstvyForm::PoradiPrvku(Boolean aPrvniNavrch) {
  if (!SmiMenit) return;
  const QString otazka =
      aPrvniNavrch
          ? tr("Opravdu chcete změnit pořadí kreslení všech prvků v půdorysu? Prvky vrstvy, která je "
                           "první v seznamu, budou přesunuty navrch, prvky poslední vrstvy dospodu. Pořadí prvků v "
                           "rámci jedné vrstvy se nezmění.")
          : tr("Opravdu chcete změnit pořadí kreslení všech prvků v půdorysu? Prvky vrstvy, která je "
                           "první v seznamu, budou přesunuty dospodu, prvky poslední vrstvy navrch. Pořadí prvků v "
                           "rámci jedné vrstvy se nezmění.");
  if (OtazkaAnoNe(otazka) != 1) return;
  // Part of the step of the command that opened the dialog.
  if (tOperace* o = pr->VsechnyPrvky->OtevrenaOperace) o->MeniPoradi();
  // Comes after the open operation, if there is one, has been told that the order is about to
  // change.
  SeradPodleVrstev(*pr->VsechnyPrvky, *pr->Vrstvy, aPrvniNavrch);
  ZmenaVrstev();
}

void TVrstvyForm::Pridat() {
  if (!SmiMenit) return;
  // The -1 says that the new layer copies no other, so there are no elements to bring along.
  PridejNovou(std::make_unique<tVrstvaObj>(), -1);
}

void TVrstvyForm::PridatKopii() {
  const tVrstvaObj* zdroj = VybranaVrstva();
  if (!SmiMenit || !zdroj) return;
  auto kopie = std::make_unique<tVrstvaObj>();
  // Takes over the source's properties first; the unique name has to be set afterwards or Assign()
  // could overwrite it.
  kopie->Assign(zdroj);
  kopie->Nazev = pr->Vrstvy->VytvorJedinecnyNazev(zdroj->Nazev, tr(" - kopie"));
  // The source's number goes along because its elements are copied too, not just its properties.
  PridejNovou(std::move(kopie), VybraneCislo());
}

// Common end of adding and copying. The layer stays outside the project until OK, so on Cancel the
// unique_ptr deletes it and the project is untouched.
void TVrstvyForm::PridejNovou(std::unique_ptr<tVrstvaObj> aVrstva, Integer aKopieZ) {
  TVrstvaForm& dialog = DialogVrstvy();
  dialog.Nastav(aVrstva.get());
  if (dialog.ShowModal() != mrOk) return;
  // One more than the highest order in use puts the layer at the end of the list.
  aVrstva->Poradi = SeznamVrstev->NejvyssiPoradi() + 1;
  // The project becomes the owner here and returns the new layer's number, which makes Obnov()
  // select its row.
  fNastavitVrstvu = static_cast<SmallInt>(pr->PridejVrstvu(std::move(aVrstva), aKopieZ));
  ZmenaVrstev();
  Obnov();
  Mrizka->setFocus();
}

// Unlike PridejNovou(), this gives the dialog a layer that already belongs to the project, so its
// owner, number and place in the list stay the same.
void TVrstvyForm::Upravit() {
  tVrstvaObj* v = VybranaVrstva();
  if (!SmiMenit || !v) return;
  TVrstvaForm& dialog = DialogVrstvy();
  dialog.Nastav(v);
  if (dialog.ShowModal() != mrOk) return;
  ZmenaVrstev();
  Obnov();
}

// Removes the selected layer after one question, and after a second dialog if it still holds
// elements. Each way out before OdstranVrstvu() leaves the project's layers as they were.
void TVrstvyForm::Odstranit() {
  const Integer cislo = VybraneCislo();
  if (!SmiMenit || cislo < 0) return;
  // Index 0 is the layer shown as number 1, which has to stay. The project therefore keeps at
  // least one layer, and a removed one always has another to move its elements to.
  if (cislo == 0) {
    ZobrazZpravu(tr("Vrstva č. 1 nemůže být odstraněna."));
    return;
  }
  // Counted directly from the project's elements; the number goes into the question and also
  // decides whether the second dialog is needed.
  const Integer pocet = pr->VsechnyPrvky->PocetPrvkuVeVrstve(cislo);
  if (OtazkaAnoNe(Format(tr("Opravdu chcete odstranit vrstvu č. %d (%s)? Počet prvků v této vrstvě: "
                                        "%d\r\n\r\nTuto operaci nelze vzít zpět. Po odstranění vrstvy nebude navíc "
                                        "možné vzít zpět ani předchozí operace."),
                         {cislo + 1, pr->Vrstvy->NazevVrstvy(cislo), pocet})) != 1) {
    Obnov();
    return;
  }
  // The value -1 means that no layer takes the elements over and they are deleted with theirs.
  Integer nahraditCim = -1;
  if (pocet > 0) {
    TVrstvyAkcePriMazaniForm dotaz(this);
    dotaz.Nastav(pr, cislo);
    if (dotaz.ShowModal() != mrOk) return;
    // The target is numbered as before the removal. Removing index 2 and moving to the layer shown
    // as 5 passes 4, although that layer may move up afterwards.
    if (dotaz.Nahradit) nahraditCim = dotaz.NahraditCim;
  }
  // A true result means that the working layer was the one removed, which the user has to be told,
  // as new elements cannot be added without one.
  if (pr->OdstranVrstvu(cislo, nahraditCim))
    ZobrazZpravu(tr("Protože jste právě odstranili pracovní vrstvu, není nyní vybrána žádná pracovní "
                                "vrstva."));
  ZmenaVrstev();
  Obnov();
  Mrizka->setFocus();
}

// Walks from row aOd in steps of aKrok, 1 or -1, to the first name containing the text. It does
// not wrap around: from the last of 5 rows the next search starts at 5, the loop does not run and
// the selection stays. The same happens when nothing matches.
void TVrstvyForm::Hledej(Integer aOd, Integer aKrok) {
  if (HledanyNazevVrstvy.isEmpty()) return;
  // Its diacritics are already gone, and the names are stripped and lowered in the same way, so
  // "zed" finds "Zeď".
  const QString hledany = HledanyNazevVrstvy.toLower();
  for (Integer i = aOd; i >= 0 && i < SeznamVrstev->Count(); i += aKrok)
    if (OdstranDiakritiku(SeznamVrstev->GetItem(i)->Vrstva->Nazev).toLower().contains(hledany)) {
      // Changing the current cell also runs UpravAkce() through the grid's signal, so the actions
      // follow the found layer.
      Mrizka->setCurrentCell(i, std::max(Mrizka->currentColumn(), 0));
      return;
    }
}
