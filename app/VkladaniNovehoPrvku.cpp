/*
 * Turns a command number into a new element in a plan or print layout window.
 * ProvedVlozeniNovehoPrvku finds the number in the NovePrvky table, creates the element, prepares
 * the parameters some commands need and hands both to VlozNovyPrvekDoOkna, which adds the element
 * to a list and runs its dialog. LzeVlozitPrikazem answers from the same table whether a command
 * suits a window, without touching a project. The undo operation is confirmed only once the
 * element is to stay.
 */
#include "app/VkladaniNovehoPrvku.h"

#include "canvas/Platno.h"
#include "core/Zpravy.h"
#include "editors/ImportPdfForm.h"
#include "elements/EditorPrvku.h"
#include "elements/KodyPrvku.h"
#include "elements/ObjektTV.h"
#include "elements/PrvekPudorysu.h"
#include "elements/TovarnaPrvku.h"
#include "elements/VolnyText.h"
#include "project/Operace.h"
#include "project/PrekresleniOkno.h"
#include "project/Projekt.h"
#include "project/VlastnenePrvky.h"
#include "project/RozhraniHlavnihoOkna.h"
#include "platform/Vyjimky.h"
#include "project/Vyber.h"

#include <map>
#include <QCoreApplication>

namespace {

// Bit flags: okObe is 1 | 2, so a single & tells whether a command suits a window.
enum tOknaPrvku : Byte { okPudorys = 1, okRozvrzeni = 2, okObe = 3 };
// What a command hands to the element's dialog beyond the element itself; with ppZadne the dialog
// gets nullptr.
enum tParametryPrvku : Byte { ppZadne, ppZeSchranky, ppProRostliny, ppStrankaPdf };

struct tNovyPrvek {
  Integer Prikaz;
  Word Kod;
  tOknaPrvku Okna;
  tParametryPrvku Parametry;
};

// Commands of the range that insert something; every other number inserts nothing.
constexpr tNovyPrvek NovePrvky[] = {
    {2000, kpKos, okPudorys, ppZadne},
    {2001, kpRostlina, okPudorys, ppZadne},
    {2002, kpLampa, okPudorys, ppZadne},
    {2003, kpIngSite, okPudorys, ppZadne},
    {2004, kpZahon, okPudorys, ppZadne},
    {2005, kpRadovaVysadba, okPudorys, ppZadne},
    {2006, kpSkupina, okPudorys, ppZadne},
    {2007, kpLavicka, okPudorys, ppZadne},
    {2008, kpKolotoc, okPudorys, ppZadne},
    {2009, kpHoupacka, okPudorys, ppZadne},
    {2010, kpPiskoviste, okPudorys, ppZadne},
    {2011, kpProlezacka, okPudorys, ppZadne},
    {2012, kpHranice, okPudorys, ppZadne},
    {2013, kpPalisada, okPudorys, ppZadne},
    {2014, kpTrelaz, okPudorys, ppZadne},
    {2015, kpJinaStavba, okPudorys, ppZadne},
    {2016, kpPlot, okPudorys, ppZadne},
    {2017, kpZidka, okPudorys, ppZadne},
    {2018, kpBazen, okPudorys, ppZadne},
    {2019, kpKasna, okPudorys, ppZadne},
    {2020, kpRamec, okPudorys, ppZadne},
    {2021, kpVolnyText, okObe, ppZadne},
    {2022, kpSeverka, okObe, ppZadne},
    {2023, kpMeritko, okObe, ppZadne},
    {2024, kpStavba, okPudorys, ppZadne},
    {2025, kpPergola, okPudorys, ppZadne},
    {2026, kpAltan, okPudorys, ppZadne},
    {2027, kpCesta, okPudorys, ppZadne},
    {2028, kpZpevnenaPlocha, okPudorys, ppZadne},
    {2029, kpKrizovatka, okPudorys, ppZadne},
    {2030, kpOblastTiskuVTisku, okRozvrzeni, ppZadne},
    {2031, kpPopisovePole, okObe, ppZadne},
    {2032, kpPotok, okPudorys, ppZadne},
    {2033, kpJezirko, okPudorys, ppZadne},
    {2034, kpPodezdenyPlot, okPudorys, ppZadne},
    {2035, kpKamen, okPudorys, ppZadne},
    {2036, kpPohledPerspektiva, okPudorys, ppZadne},
    {2037, kpPohledAxonometrie, okPudorys, ppZadne},
    {2038, kpPohledVTisku, okRozvrzeni, ppZadne},
    {2039, kpMustek, okPudorys, ppZadne},
    {2040, kpSchody, okPudorys, ppZadne},
    {2041, kpMerickaPrimka, okPudorys, ppZadne},
    {2042, kpSusak, okPudorys, ppZadne},
    {2043, kpKotaVykresu, okPudorys, ppZadne},
    {2044, kpObrazekVProjektu, okObe, ppZadne},
    {2045, kpKvetina, okPudorys, ppZadne},
    {2046, kpSlunecnik, okPudorys, ppZadne},
    {2047, kpZavlahaPostrikovac, okPudorys, ppZadne},
    {2048, kpZavlahaPotrubi, okPudorys, ppZadne},
    {2049, kpZavlahaSpojka, okPudorys, ppZadne},
    {2050, kpPraporek, okPudorys, ppZadne},
    {2052, kpVlozenyObrazek3D, okPudorys, ppZadne},
    {2053, kpVlozenaLegenda, okObe, ppZadne},
    {2054, kpObrazekVProjektu, okObe, ppZeSchranky},
    {2055, kpVolnyText, okObe, ppZeSchranky},
    {2056, kpPrurezTerenem, okPudorys, ppZadne},
    {2057, kpPrurezTerenemVTisku, okRozvrzeni, ppZadne},
    {2058, kpVlozenyPrvekDxf_Saternus, okPudorys, ppZadne},
    {2059, kpVlozenyPodkladShp, okPudorys, ppZadne},
    {2060, kpKresleniUsecka, okObe, ppZadne},
    {2061, kpKresleniKruznice, okObe, ppZadne},
    {2062, kpKresleniKrivka, okObe, ppZadne},
    {2063, kpObrazekVProjektu, okObe, ppStrankaPdf},
    {2064, kpVlozenyPrvekDxf_Herold, okPudorys, ppZadne},
    {2065, kpKresleniKruhovyOblouk, okObe, ppZadne},
    {2066, kpVolnyText, okObe, ppProRostliny},
    {2067, kpRamecNepravidelny, okPudorys, ppZadne},
    {2068, kpObloukProRostliny, okPudorys, ppZadne},
    {2069, kpSrafovaniSvahu, okPudorys, ppZadne},
};

const tNovyPrvek* NajdiNovyPrvek(Integer aCislo, tTypOkna aTyp) {
  // A window type other than these two gives 0, which matches no flag, so nothing can be inserted
  // there. Command 2030 has okRozvrzeni (2): in the plan 2 & 1 is 0 and the result is nullptr, in
  // the layout 2 & 2 finds the row.
  const Byte okno = aTyp == toPudorys ? okPudorys : aTyp == toRozvrzeniTisku ? okRozvrzeni : 0;
  // Each number is in the table once, so the first match decides, even when the window does not
  // suit it.
  for (const tNovyPrvek& n : NovePrvky)
    if (n.Prikaz == aCislo) return (n.Okna & okno) ? &n : nullptr;
  return nullptr;
}

// Frees the parameters' picture when the element did not take it, whatever happens.
class tParametryPrikazu {
public:
  tParametryPrikazu() { Parametry.Init(); }
  ~tParametryPrikazu() { Parametry.Clear(); }
  // A copy would clear the same picture a second time.
  tParametryPrikazu(const tParametryPrikazu&) = delete;
  tParametryPrikazu& operator=(const tParametryPrikazu&) = delete;
  tDalsiParametryPrvku Parametry;
};

}  // namespace

Boolean LzeVlozitPrikazem(Integer aCislo, tTypOkna aTyp) {
  const tNovyPrvek* n = NajdiNovyPrvek(aCislo, aTyp);
  if (!n) return false;
  // Asked at every refresh of the actions; the classes do not change during a run, so
  // one sample element per code answers for them.
  static std::map<Word, std::unique_ptr<tObjektTV>> vzory;
  // The empty entry goes in before the factory is tried, so a class that raises leaves null behind
  // and is not tried again. Commands with one code share the sample: 2044, 2054 and 2063 all use
  // the one for kpObrazekVProjektu.
  const auto [it, novy] = vzory.try_emplace(n->Kod);
  if (novy) {
    try {
      it->second = VytvorPrvekDleKodu(static_cast<SmallInt>(n->Kod), nullptr);
    } catch (const Exception&) {
    }
  }
  // Only the sample is kept, not the answer, because the same element may be allowed in one type
  // of window and not in another.
  return it->second && it->second->JeVlozeniPovoleno(aTyp);
}

void ProvedVlozeniNovehoPrvku(tOkno& okno, Integer aCislo) {
  tProjekt& pr = *okno.Projekt();
  tParametryPrikazu p;
  // Checked before the number is looked up, so without a working layer the message comes even for
  // a number the table lacks.
  if (pr.PracovniVrstva < 0) {
    ZobrazZpravu(QCoreApplication::translate("VkladaniNovehoPrvku", "Nejprve vyberte pracovní vrstvu."));
    return;
  }
  const tNovyPrvek* n = NajdiNovyPrvek(aCislo, okno.TypOkna());
  if (!n) return;
  // The page is loaded before any element exists, so giving up here leaves nothing to take back in
  // the project.
  if (n->Parametry == ppStrankaPdf) {
    p.Parametry.TmpObject = NactiStrankuZPdf(p.Parametry.PuvodniSirkaMm, p.Parametry.PuvodniVyskaMm);
    if (!p.Parametry.TmpObject) return;
  }
  std::unique_ptr<tObjektTV> prvek = VytvorPrvekDleKodu(static_cast<SmallInt>(n->Kod), &pr);
  // A null element goes on, as VlozNovyPrvekDoOkna returns nullptr for it before it touches the
  // project.
  if (prvek && !prvek->JeVlozeniPovoleno(okno.TypOkna())) return;
  if (auto* text = dynamic_cast<tVolnyText*>(prvek.get()); text && n->Parametry == ppProRostliny) {
    // Made from the plants selected now, before the new text takes the selection.
    std::vector<tObjektTV*> vybrane;
    for (Integer i = 0; i < pr.Vyber->GetCount(); ++i) vybrane.push_back(pr.Vyber->GetItem(i));
    PripravTextProRostliny(*text, vybrane, &pr);
  }
  p.Parametry.VlozitZeSchranky = n->Parametry == ppZeSchranky;
  // Keeps VlozNovyPrvekDoOkna from shifting the text away from where PripravTextProRostliny left
  // it.
  p.Parametry.NenastavovatSouradnice = n->Parametry == ppProRostliny;
  VlozNovyPrvekDoOkna(okno, std::move(prvek), true, true, true, n->Parametry != ppZadne ? &p.Parametry : nullptr);
}

tObjektTV* VlozNovyPrvekDoOkna(tOkno& okno, std::unique_ptr<tObjektTV> Prvek, Boolean aEditovat, Boolean aVybrat,
                               Boolean aNovy, tDalsiParametryPrvku* aDalsiParametry) {
  if (!Prvek) return nullptr;
  tProjekt& pr = *okno.Projekt();
  // A window without a list of its own puts the element among all elements of the project.
  tVlastnenePrvky& seznam = okno.Prvky() ? *okno.Prvky() : static_cast<tVlastnenePrvky&>(*pr.VsechnyPrvky);
  // The shift comes before the undo operation begins, so it is part of the new element and not a
  // change of its own.
  if (dynamic_cast<tPrvekPudorysu*>(Prvek.get()) && okno.Platno() &&
      !(aDalsiParametry && aDalsiParametry->NenastavovatSouradnice))
    Prvek->Move(okno.Platno()->PosunX, okno.Platno()->PosunY);
  pr.Deselect(&okno);
  tOperace operace(pr, &okno);
  Boolean ok = false;
  // Ownership passes on here; from now on p is only a borrowed pointer. On refusal the function
  // leaves without confirming the operation.
  tObjektTV* p = pr.PridejPrvek(seznam, std::move(Prvek), true, ok);
  if (!ok) return nullptr;
  operace.Pridal(p);
  if (aNovy) p->Changed(chNovy, 0, 0);
  if (aVybrat)
    pr.Select(p, &okno, true);
  else
    okno.VyvolejPrekresleni(coPrvkyNevybrane);
  if (!aEditovat) {
    pr.SetZmeneno(true);
    operace.Potvrd();
    return p;
  }

  // A private selection of just the new element, so the dialog edits only it and cancelling
  // deletes only it, whatever is selected in the project; aVybrat may be false.
  tVyber jeden(&pr);
  jeden.Add(p, false);
  const std::unique_ptr<iEditorPrvku> editor = VytvorEditorPrvku(static_cast<SmallInt>(p->WhoAmI(nullptr, &pr)));
  // A kind without a dialog is kept as it is, since there is nothing to cancel.
  if (!editor) {
    pr.SetZmeneno(true);
    operace.Potvrd();
    okno.VyvolejPrekresleni(coPrvkyVybrane);
    return p;
  }
  TModalResult vysledek = mrNone;
  // When the dialog raises, the status is still refreshed before the exception goes on to the
  // caller.
  try {
    editor->Nastav(&jeden, &okno, true);
    editor->NastavDalsiParametryPrvku(aDalsiParametry);
    vysledek = editor->Zobraz();
  } catch (...) {
    HlavniOkno().ObnovStatus(&pr, &okno);
    throw;
  }
  // Only mrCancel takes the element out; any other result keeps it and confirms the operation.
  if (vysledek == mrCancel) {
    // The element never was, so neither is its undo step.
    pr.Delete(&okno, jeden);
    // The element has been deleted, so the caller must not get its address.
    p = nullptr;
  } else {
    pr.SetZmeneno(true);
    operace.Potvrd();
    okno.VyvolejPrekresleni(coPrvkyVybrane);
  }
  HlavniOkno().ObnovStatus(&pr, &okno);
  return p;
}
