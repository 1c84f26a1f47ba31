/*
 * Turns a project into a stream and back: ZapisProjekt writes the header and then the sections one
 * after another, and NactiProjekt checks the header and hands the body to NactiTelo. The sections
 * carry no common index here, so the reader has to take them in the writer's order and uses the
 * version from the header to decide which ones the file holds. NactiTelo reads up to the plan's
 * elements, and NactiZbytekTela reads the rest; a failure in the elements or after them can be
 * accepted by the user, leaving a partly loaded project. Plant references are converted through
 * tPrevodProjektu once its table has been read, and view windows go through the installed factory.
 */
#include "project/ProjektSoubor.h"

#include "canvas/ParAxonometrie.h"
#include "canvas/ParPerspektiva.h"
#include "core/Format.h"
#include "core/Proudy.h"
#include "core/VerzeSouboru.h"
#include "core/Zpravy.h"
#include "databanks/CislovaniRostlin.h"
#include "databanks/Dreviny.h"
#include "databanks/DrevinyMale.h"
#include "databanks/PrevodDrevin.h"
#include "elements/CislaRostlin.h"
#include "elements/ParametryPohleduCary.h"
#include "elements/Prichytavani.h"
#include "elements/Vykres.h"
#include "platform/Proud.h"
#include "platform/Vyjimky.h"
#include "elements/LegendaRostlin.h"
#include "project/BezpecneUlozeni.h"
#include "project/NastaveniProjektu.h"
#include "elements/PopiskyZavlahy.h"
#include "project/PripojeneDxf.h"
#include "project/PripojeneWms.h"
#include "project/Projekt.h"
#include "project/ProjektSouborCizi.h"
#include "project/ProjektSouborKroky.h"
#include "project/VlastnenePrvky.h"
#include "project/RozhraniOkna.h"
#include "project/Spendliky.h"
#include "resources/Material.h"
#include "resources/Textury.h"
#include "resources/VlastniTextury.h"
#include "resources/Vrstvy.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <optional>
#include <vector>
#include <QCoreApplication>

namespace {

// The bytes are compared with memcmp over sizeof Podpis, so there is no terminating zero. The
// older format has 0x1A already in the third byte, where this one has J.
constexpr char Podpis[4] = {'P', 'R', 'J', 0x1A};

// Null until a factory is installed. It is needed only when a project or a file really holds
// windows, so saving and reading without windows work with none.
tTovarnaOkenProjektu* TovarnaOken = nullptr;

// Reads a flag as a byte and compares it with zero, so a stored 2 or 255 also gives a proper true.
Boolean NactiB(TStream& s) { return s.ReadValue<Byte>() != 0; }

// The seven default materials, in their order in the file.
std::array<tMaterial*, 7> Materialy(tProjekt& p) {
  // Writing and reading both walk this array, so its order is part of the file format. The
  // pointers stay owned by the project.
  return {p.Cesta_Material.get(),        p.Zidka_MaterialZidky.get(),       p.Zidka_MaterialVrsku.get(),
          p.Podezdeny_MaterialZdi.get(), p.Podezdeny_VrsekZdi.get(),        p.Podezdeny_MaterialSloupku.get(),
          p.Podezdeny_VrsekSloupku.get()};
}

// The user textures the elements and the default materials draw with travel in the file:
// the program's definitions of them, then those the project brought; each section ends
// with 0. Another machine opening the file finds every texture it needs.
void ZapisVlastniTextury(tProjekt& p, TStream& s, tVlastniTexturyPouziteVProjektu& pouzite) {
  // Both sections are written even when one has nothing to store, because the reader calls GetUsed
  // exactly twice.
  DefiniceVlastnichTextur().PutUsed(s, pouzite);
  p.VlastniTextury->PutUsed(s, pouzite);
}

// Definitions the program has itself are dropped; the others stay with the project and
// join the texture catalogue while it is open.
void NactiVlastniTextury(tProjekt& p, TStream& s, int32_t aVerze) {
  // A fresh set replaces the one held so far, so definitions from an earlier state of the project
  // don't mix with those in the file.
  p.VlastniTextury = std::make_unique<tDefiniceVlastnichTextur>(true);
  for (int oddil = 0; oddil < 2; ++oddil) p.VlastniTextury->GetUsed(s, aVerze, &DefiniceVlastnichTextur());
  p.VlastniTextury->DoplnDoTextur(Textury());
}

// The structure goes out as raw memory, so its size and field layout are the file format. Adding,
// removing or reordering a field of tStiny changes what older files mean.
void ZapisStiny(TStream& s, const tStiny& aStiny) { s.WriteBuffer(&aStiny, sizeof aStiny); }

void NactiStiny(TStream& s, tStiny& aStiny) {
  // The bytes are read aside first, so the flag can be corrected before they become a tStiny, and
  // a read that throws leaves aStiny as it was.
  std::array<Byte, sizeof(tStiny)> b;
  s.ReadBuffer(b.data(), b.size());
  // The flag may hold any byte in a damaged file; a bool must be 0 or 1.
  Byte& akt = b[offsetof(tStiny, Akt)];
  // A stored 7, for example, becomes 1.
  akt = akt != 0;
  std::memcpy(&aStiny, b.data(), b.size());
}

// The plant conversion table. Without a databank no element can refer to a plant, so
// the table is empty then; a stored one is passed over.
class tPrevodProjektu {
public:
  // The databank is looked up once, here. Whether fPrevod is filled then decides in Put and Get
  // between a real table and an empty one.
  explicit tPrevodProjektu(tProjekt& aProjekt) {
    if (Dreviny) fPrevod.emplace(*Dreviny, aProjekt.DrevinyMale.get());
  }

  // Null means that there is no databank and the conversion steps are to be left out.
  tPrevodDrevin* Prevod() { return fPrevod ? &*fPrevod : nullptr; }

  void Put(TStream& s) const {
    if (fPrevod) {
      fPrevod->Put(s);
    } else {
      // The same mark and a zero count keep the section in its place, so a reader finds the next
      // section whether or not it has a databank.
      s.WriteValue<Word>(ZnackaPrevoduDrevin);
      s.WriteValue<Integer>(0);
    }
  }

  void Get(TStream& s) {
    if (fPrevod) {
      fPrevod->Get(s);
      return;
    }
    // The mark shows that the stream still stands at the table. Without this test a shifted stream
    // would give a meaningless count and seek.
    if (s.ReadValue<Word>() != ZnackaPrevoduDrevin)
      throw EReadError(QCoreApplication::translate("ProjektSoubor", "Výkres obsahuje chybnou tabulku pro vyhledání rostlin v databance."));
    const Integer n = s.ReadValue<Integer>();
    // The size of one stored item depends on the file version: 8 bytes, and from 3394 on also
    // VelikostDreviny. It is 64-bit so that the product with n in the seek can't overflow.
    const int64_t polozka = 8 + (s.VerzeSouboru() >= 3394 ? VelikostDreviny : 0);
    s.OverZbyvajici(n, polozka);
    s.Seek(n * polozka, TSeekOrigin::soCurrent);
  }

private:
  std::optional<tPrevodDrevin> fPrevod;
};

void ZapisOkna(tProjekt& p, TStream& s) {
  const auto& okna = p.Okna();
  // Checked before the count is written, since the loop below uses the factory without testing it.
  if (!okna.empty() && !TovarnaOken)
    throw Exception(QCoreApplication::translate("ProjektSoubor", "Okna projektu nelze uložit bez hlavního okna programu."));
  s.WriteValue<Integer>(static_cast<Integer>(okna.size()));
  for (iZobrazeniOkna* o : okna) {
    s.WriteValue<Word>(TovarnaOken->KodOkna(*o));
    TovarnaOken->ZapisOkno(*o, s);
  }
}

void NactiOkna(tProjekt& p, TStream& s) {
  // A window leaves the list as it goes.
  for (iZobrazeniOkna* o : std::vector<iZobrazeniOkna*>(p.Okna())) o->Uvolni();
  // Each window record begins with a two-byte code, hence the 2 given to the check of the count.
  const Integer n = s.ReadValue<Integer>();
  s.OverZbyvajici(n, 2);
  for (Integer i = 0; i < n; ++i) {
    const Word kod = s.ReadValue<Word>();
    // Tested inside the loop, so a file with no windows can be read without a factory.
    if (!TovarnaOken) throw Exception(QCoreApplication::translate("ProjektSoubor", "Okna projektu nelze načíst bez hlavního okna programu."));
    TovarnaOken->NactiOkno(kod, p, s);
  }
}

// Rows 12 to 43; aPrevod is filled by row 31.
void NactiZbytekTela(tProjekt& p, TStream& s, Word v, tPrevodProjektu& aPrevod) {
  // Two version numbers are in use: v is the word from the header, V the stream's number, set from
  // v and the subversion. Each limit belongs to the one it is written with, so they must not be
  // swapped.
  const int32_t V = s.VerzeSouboru();
  if (v > 221) p.Rozvrzeni->Get(s);
  if (v > 223) p.Teren->Get(s);
  NactiOkna(p, s);
  if (v > 220) {
    p.CislaVlastni->Get(s);
    p.Cisla->Get(s);
    p.Cislovani->Get(s);
    // Label sizes were stored ten times larger, and before that not at all.
    for (tCislovaniRostlinUpresneni0* c : {&p.Cislovani->CislovaniStavajici, &p.Cislovani->CislovaniNove}) {
      // Three cases: below 253 the size is set to 0.25; from 253 to 275 the stored value is
      // divided, so 2.5 becomes 0.25; from 276 on it is taken as read.
      if (v < 253)
        c->VelikostPisma = 0.25;
      else if (v < 276)
        c->VelikostPisma /= 10;
    }
  }
  if (V > 4820) p.InventarizaceNastaveni->Get(s);
  if (v > 251) NactiStiny(s, p.Stiny);
  // Applies to values from the file and to those the project already had. A step under 5,
  // including zero and negative ones, becomes 30, and a wait under 1 becomes 2.
  if (p.Stiny.AnimaceKrok < 5) p.Stiny.AnimaceKrok = 30;
  if (p.Stiny.AnimaceCekani < 1) p.Stiny.AnimaceCekani = 2;
  if (V > 4610) p.VodiciCary->Get(s);
  if (V > 4809) p.Prichytavani->Get(s);
  if (v > 224) p.Legenda->Get(s);
  if (V > 3580) p.PodkladyRozpoctu->Get(s);
  if (V > 5097) p.PrehledKveteni->Get(s);
  if (V > 5100) p.SeznamPrvku->Get(s);
  if (V > 3304) {
    // A project may have no such object, yet the section must still be consumed, or everything
    // after it would be read from the wrong place. The WMS section below works the same way.
    if (p.PripojeneDXF)
      p.PripojeneDXF->Get(s);
    else
      ProjektSouborCizi::NactiPripojeneDxf(s);
  }
  if (V > 4503) {
    if (p.PripojeneWms)
      p.PripojeneWms->Get(s);
    else
      ProjektSouborCizi::NactiPripojeneWms(s);
  }
  if (V > 4880) p.PripojeneGisZobrazit = NactiB(s);
  if (V > 4004) p.Spendliky->Get(s);
  if (V > 4107) p.OznaceniZavlah->Get(s);
  if (V > 4570) p.MinulyMulcovaciMaterial = NactiString(s);
  if (v > 236) aPrevod.Get(s);
  // The flag came with the drawing, read earlier in NactiTelo, and ZapisProjekt uses the same flag
  // to decide whether to write the section.
  if (V > 4033 && p.Vykres->VlastniTexturyUlozit) NactiVlastniTextury(p, s, V);
  // Must follow both the elements and the legend as well as the table: the new indexes are found
  // first, then both holders of plant references are converted with them.
  if (tPrevodDrevin* prevod = aPrevod.Prevod()) {
    prevod->NajdiNoveIndexy();
    p.VsechnyPrvky->PrevedRostliny(*prevod);
    p.Legenda->PrevedRostliny(*prevod);
  }
  if (V > 254) {
    p.CaryObj->Nuluj();
    p.CaryObj->Get(s, 0, -1);
  }
  if (v > 276) p.LastAxonDataObj->Get(s, false);
  if (V > 3304) p.LastPerspDataObj->Get(s, false);
  if (V > 5023) p.LastPerspektiva = NactiB(s);
  if (V > 4704) {
    p.LastPohledID = s.ReadValue<Integer>();
    p.LastTerenVrstevnice = NactiB(s);
    p.LastTerenVyhladit = NactiB(s);
    p.LastTerenMinUhel = s.ReadValue<Double>();
  }
  if (V > 6180) {
    p.MinuleSrafovaniPodleBarvyKvetuKryti = s.ReadValue<Single>();
    p.MinuleSrafovaniPodleBarvyKvetuPomerBile = s.ReadValue<Single>();
  }
  if (V > 3394) p.PouzityRozsireneFunkce = NactiB(s);
}

// Yes keeps what was read; no and cancel let the error go on.
Boolean ChceCastecnyProjekt(const QString& aOtazka, const Exception& e) {
  return OtazkaAnoNe(Format(aOtazka, {e.Message})) == 1;
}

// Errors before the elements pass straight on. From the elements onwards they are put to the user,
// and a yes keeps what has been read so far.
void NactiTelo(tProjekt& p, TStream& s, Boolean aObnova, Word v) {
  tPrevodProjektu prevod(p);
  const int32_t V = s.VerzeSouboru();
  if (V > 303) p.NazevSouboruPuvodni = NactiString(s);
  // A restored copy takes back the name stored inside it, but counts as not yet named by the user
  // and as changed, so its content is still treated as unsaved.
  if (aObnova) {
    p.NazevSouboru = p.NazevSouboruPuvodni;
    p.ZadalNazevSouboru = false;
    p.SetZmeneno(true);
  }
  if (V > 6052) p.Slozky->Get(s);
  if (V > 6175) p.SlozkaFotografieKPrvku = NactiString(s);
  p.Rastr->Get(s);
  p.Vykres->Get(s);
  p.SadHodnotyObj->Get(s);
  p.MinuleOkno = s.ReadValue<Integer>();
  p.Vrstvy->Get(s);
  if (v > 265) p.PracovniVrstva = s.ReadValue<SmallInt>();
  if (v > 314)
    for (tMaterial* m : Materialy(p)) m->Get(s);

  p.VsechnyPrvky->Vyprazdni();
  Boolean jenPrvky = false;
  try {
    p.VsechnyPrvky->Get(s);
  } catch (const EAbort&) {
    // The abort is caught ahead of the general handler so that it passes on without a question.
    throw;
  } catch (const Exception& e) {
    if (!ChceCastecnyProjekt(QCoreApplication::translate("ProjektSoubor", "Při načítání prvků došlo k chybě (%s). Chcete výkres otevřít, "
                                            "přestože některé další údaje (rozvržení tisku, modelace terénu "
                                            "apod.) nebudou načteny?"),
                             e))
      throw;
    // After a failure among the elements the stream position can't be relied on, so the remaining
    // sections are not attempted.
    jenPrvky = true;
  }
  // Done in both cases, so a project kept with its elements only has no layouts left from before.
  p.Rozvrzeni->Vyprazdni();
  if (!jenPrvky) {
    try {
      NactiZbytekTela(p, s, v, prevod);
    } catch (const EAbort&) {
      throw;
    } catch (const Exception& e) {
      if (!ChceCastecnyProjekt(QCoreApplication::translate("ProjektSoubor", "Při načítání projektu došlo k chybě (%s). Chcete výkres otevřít, "
                                              "přestože některé další údaje (rozvržení tisku, modelace terénu "
                                              "apod.) nebudou načteny?"),
                               e))
        throw;
    }
  }
  // Runs after a partial load too, when the plant conversion may not have taken place.
  p.VsechnyPrvky->OdstranNeplatneRostliny();
}

}  // namespace

void NastavTovarnuOkenProjektu(tTovarnaOkenProjektu* aTovarna) { TovarnaOken = aTovarna; }

tTovarnaOkenProjektu* TovarnaOkenProjektu() { return TovarnaOken; }

void ZapisProjekt(tProjekt& p, TStream& s) {
  // The plant numbers and the marks of plants in protection zones are computed: the file
  // holds them as the plan gives them now, which is what reading the file computes again.
  p.PrepocitejCislaRostlin();
  // Both computations come before the first byte is written, since the sections below store their
  // results.
  p.ZkontrolujVsechnyPrvky();
  s.WriteBuffer(Podpis, sizeof Podpis);
  s.WriteValue<Word>(VerzeProjektu);
  s.WriteValue<Byte>(PodverzeProjektu);
  // Fills the header up to the ten bytes the reader takes: 4 of signature, 2 of version, 1 of
  // subversion and these 3.
  const Byte nuly[3] = {0, 0, 0};
  s.WriteBuffer(nuly, sizeof nuly);

  ZapisString(s, p.NazevSouboru);
  p.Slozky->Put(s);
  ZapisString(s, p.SlozkaFotografieKPrvku);
  p.Rastr->Put(s);
  p.Vykres->Put(s);
  p.SadHodnotyObj->Put(s);
  s.WriteValue<Integer>(p.MinuleOkno);
  p.Vrstvy->Put(s);
  s.WriteValue<SmallInt>(p.PracovniVrstva);
  // Writing the default materials and the plan's elements notes every user texture they
  // draw with, however deep the material lies.
  tVlastniTexturyPouziteVProjektu pouzite;
  {
    // The collector lives only for this block, while pouzite outlives it because the texture
    // section is written much later.
    tSberPouzitychTextur sber(pouzite);
    for (tMaterial* m : Materialy(p)) m->Put(s);
    p.VsechnyPrvky->Put(s, true);
  }
  p.Rozvrzeni->Put(s, true);
  p.Teren->Put(s, true);
  ZapisOkna(p, s);
  p.CislaVlastni->Put(s);
  p.Cisla->Put(s);
  p.Cislovani->Put(s);
  p.InventarizaceNastaveni->Put(s);
  ZapisStiny(s, p.Stiny);
  p.VodiciCary->Put(s);
  p.Prichytavani->Put(s);
  p.Legenda->Put(s);
  p.PodkladyRozpoctu->Put(s);
  p.PrehledKveteni->Put(s);
  p.SeznamPrvku->Put(s);
  if (p.PripojeneDXF)
    p.PripojeneDXF->Put(s);
  else
    ProjektSouborCizi::ZapisPripojeneDxf(s);
  if (p.PripojeneWms)
    p.PripojeneWms->Put(s);
  else
    ProjektSouborCizi::ZapisPripojeneWms(s);
  s.WriteValue<Boolean>(p.PripojeneGisZobrazit);
  p.Spendliky->Put(s);
  p.OznaceniZavlah->Put(s);
  ZapisString(s, p.MinulyMulcovaciMaterial);
  {
    // The table is built from the plants that the elements and the legend use at this moment, and
    // has to be filled before Put.
    tPrevodProjektu prevod(p);
    if (tPrevodDrevin* t = prevod.Prevod()) {
      p.VsechnyPrvky->DejRostlinyKPrevodu(*t);
      p.Legenda->DejRostlinyKPrevodu(*t);
    }
    prevod.Put(s);
  }
  if (p.Vykres->VlastniTexturyUlozit) ZapisVlastniTextury(p, s, pouzite);
  p.CaryObj->Put(s);
  p.LastAxonDataObj->Put(s);
  p.LastPerspDataObj->Put(s);
  s.WriteValue<Boolean>(p.LastPerspektiva);
  s.WriteValue<Integer>(p.LastPohledID);
  s.WriteValue<Boolean>(p.LastTerenVrstevnice);
  s.WriteValue<Boolean>(p.LastTerenVyhladit);
  s.WriteValue<Double>(p.LastTerenMinUhel);
  s.WriteValue<Single>(p.MinuleSrafovaniPodleBarvyKvetuKryti);
  s.WriteValue<Single>(p.MinuleSrafovaniPodleBarvyKvetuPomerBile);
  p.AktVerze = VerzeProjektu;
  s.WriteValue<Boolean>(p.PouzityRozsireneFunkce);
}

void NactiProjekt(tProjekt& p, TStream& s, Boolean aObnova) {
  std::array<uint8_t, 10> hlavicka{};
  // A file shorter than the header reads as zeros where it ends.
  s.Read(hlavicka.data(), hlavicka.size());
  // However reading ends, the auto-save interval starts anew.
  struct tKonecCteni {
    tProjekt& p;
    // A destructor does this so that it also happens when an exception leaves the function.
    ~tKonecCteni() { p.fAutoSave.Cas = QDateTime::currentDateTime(); }
  } konec{p};

  const Boolean staryFormat = hlavicka[0] == 'P' && hlavicka[1] == 'R' && hlavicka[2] == 0x1A;
  if (!staryFormat && std::memcmp(hlavicka.data(), Podpis, sizeof Podpis) != 0)
    ZobrazZpravuAPrerus(QCoreApplication::translate("ProjektSoubor", "Soubor neobsahuje výkres Tarvolin."));

  if (staryFormat) {
    ImportStareVerze(p, s);
  } else {
    // The version is stored low byte first: bytes 0x71 and 0x02 give 113 + 2 * 256 = 625, shown in
    // messages as 6.25.
    const Word v = static_cast<Word>(hlavicka[4] | (hlavicka[5] << 8));
    const Byte sub = hlavicka[6];
    // Must precede the body, because the sections read there ask the stream for its version.
    NastavVerziSouboru(s, v, sub);
    if (s.VerzeSouboru() > AktualniVerzeSouboru)
      ZobrazZpravuAPrerus(Format(QCoreApplication::translate("ProjektSoubor", "Projekt, který se pokoušíte otevřít, byl vytvořen novější verzí "
                                                "programu (%d.%.2d.%.1d), než jakou používáte Vy (%d.%.2d.%.1d).") +
                                     QCoreApplication::translate("ProjektSoubor", "\n\nProjekt bohužel není možné otevřít."),
                                 {Integer(v / 100), Integer(v % 100), Integer(sub), Integer(VerzeProjektu / 100),
                                  Integer(VerzeProjektu % 100), Integer(PodverzeProjektu)}));
    p.AktVerze = v;
    p.AktVerzeSub = sub;
    NactiTelo(p, s, aObnova, v);
  }
  // Reached for both formats, and also after a partial load the user accepted.
  KrokyPoNacteniProjektu(p);
}

void NactiProjektZeSouboru(tProjekt& p, const QString& aSoubor, Boolean aObnova) {
  OdstranOpusteneDocasneSoubory(aSoubor);
  try {
    TFileStream soubor(aSoubor, TFileStream::fmOpenRead);
    TCteniPoBlocich cteni(soubor);
    NactiProjekt(p, cteni, aObnova);
  } catch (const EAbort&) {
    throw;
  } catch (const Exception& e) {
    // The new exception carries only text, so callers can't tell the original type; an abort is
    // rethrown unchanged above and keeps its own.
    throw Exception(Format(QStringLiteral("%s\n\n%s"), {aSoubor, e.Message}));
  }
}
