// Plants and drawings added to the databank from the files installed with the program.
#include "databanks/Dreviny.h"

#include "core/Format.h"
#include "core/Hlaseni.h"
#include "core/Proudy.h"
#include "core/Slozky.h"
#include "core/Zpravy.h"
#include "platform/Proud.h"

#include <QFileInfo>
#include <QCoreApplication>

void tDreviny::NabidniDoplneniRostlin() {
  const QString soubor = SlozkaProgramu + QStringLiteral("Dreviny2.dat");
  if (!QFileInfo::exists(soubor)) return;
  const QString otazka = Format(
      QCoreApplication::translate("DrevinyDoplneni",
                                  "V souboru %s jsou uloženy další rostliny, které můžete nyní nechat doplnit do Vaší "
                                  "databanky. Má se doplnění provést (doporučeno)?"),
      {soubor});
  // Any answer other than 1 counts as a refusal and leaves the databank untouched.
  if (OtazkaAnoNe(otazka) != 1) return;
  Integer pridano = 0, existujicich = 0;
  PridejRostlinyZeSouboru(soubor, pridano, existujicich);
  ZobrazZpravu(
      Format(QCoreApplication::translate("DrevinyDoplneni",
                                         "Doplnění dokončeno.\rPočet přidaných rostlin: %d.\rPočet přeskočených, "
                                         "již existujících rostlin: %d"),
             {pridano, existujicich}));
}

void tDreviny::PridejRostlinyZeSouboru(const QString& aSoubor, Integer& aPridano, Integer& aExistujicich) {
  // Both counts are set before the first return, so the caller reads zeros, not stale values, when
  // the file is missing or rejected.
  aPridano = 0;
  aExistujicich = 0;
  if (!QFileInfo::exists(aSoubor)) return;
  TFileStream soubor(aSoubor, TFileStream::fmOpenRead);
  tSDrevin h{};
  const bool celaHlavicka = soubor.Read(&h, sizeof h) == sizeof h;
  // The signature is looked at only after a complete header was read. The record size must match
  // exactly, because the records below are read as raw bytes into tDrevina.
  if (!celaHlavicka || h.Podpis[0] != 'D' || h.Podpis[1] != '2' || h.Podpis[2] != 0x1A ||
      h.RecordSize != VelikostDreviny) {
    ZobrazZpravu(
        Format(QCoreApplication::translate("DrevinyDoplneni",
                                           "Soubor %s pro import nových rostlin do databanky je poškozený nebo v "
                                           "nekompatibilním formátu (např. jiná velikost položky)."),
               {aSoubor}));
    return;
  }
  // The header was read whole, so the count cannot be negative; an incomplete record at the end is
  // left out by the division.
  const qint64 pocet = (soubor.Size() - VelikostHlavickyDrevin) / VelikostDreviny;
  // Stopping at MaxDrevin keeps WStrom from raising eMnohoDrevin. Plants left unread at that point
  // appear in neither count.
  for (qint64 i = 0; i < pocet && PocetPolozekCelkem() < MaxDrevin; ++i) {
    tDrevina d;
    soubor.ReadBuffer(&d, VelikostDreviny);
    if (Najdi2(d.Zadal & 0x7FFF, d.Cislo & 0x7FFF) < 0) {
      // The index n appends. WStrom stamps today's date and the current user over those in the
      // file and writes at once, so plants added before a later failure remain.
      WStrom(PocetPolozekCelkem(), d);
      ++aPridano;
    } else {
      ++aExistujicich;
    }
  }
}

void tDreviny::DoplnKresbyZeSouboru(const QString& aSoubor) {
  if (!QFileInfo::exists(aSoubor)) return;
  TMemoryStream data;
  data.LoadFromFile(aSoubor);
  char podpis[4] = {};
  Word velikost = 0;
  // A file too short for a header leaves velikost 0 and fails the check below, which also protects
  // the later division from a zero divisor.
  if (data.Size() >= VelikostHlavickyDrevin) {
    data.ReadBuffer(podpis, 4);
    data.ReadValue<Word>();
    velikost = data.ReadValue<Word>();
  }
  if (velikost == 0 || std::memcmp(podpis, "DB3\x1A", 4) != 0) {
    throw Exception(
        Format(QCoreApplication::translate("DrevinyDoplneni",
                                           "Soubor %s pro doplnění nových kreseb do databanky rostlin je poškozený."),
               {aSoubor}));
  }
#pragma pack(push, 1)
  // Packing makes this 5 bytes, as in the file; with the usual alignment it would take 6.
  struct tKresba {
    Word Cislo;
    Word Zadal;
    Byte NovyLetni3D;
  };
#pragma pack(pop)
  const qint64 pocet = (data.Size() - VelikostHlavickyDrevin) / velikost;
  // Only 8 of the 10 header bytes were read above, so the position is set explicitly to the first
  // record.
  data.SetPosition(VelikostHlavickyDrevin);
  Integer doplneno = 0;
  for (qint64 i = 0; i < pocet; ++i) {
    tKresba k{};
    // A record shorter than the three fields leaves the rest 0; a longer one is skipped.
    NactiBlok(data, &k, sizeof k, velikost);
    for (Integer j = 0; j < PocetPolozekCelkem(); ++j) {
      const tDrevina& d = *fList[j];
      // Only a plant whose NovyLetni3D is still 0 is filled in, so a value already present is
      // never overwritten.
      if (d.Cislo == k.Cislo && d.Zadal == k.Zadal && d.Tva.NovyLetni3D == 0) {
        // The reference d points at the record that WStrom replaces and frees, so the change is
        // made in a copy and d is not used afterwards.
        tDrevina zmena = d;
        zmena.Tva.NovyLetni3D = k.NovyLetni3D;
        WStrom(j, zmena);
        ++doplneno;
        break;
      }
    }
  }
  ZapisDoHlaseni(Format(
      QCoreApplication::translate("DrevinyDoplneni", "Databanka rostlin byla doplněna o nové kresby (počet: %d)."),
      {doplneno}));
}
