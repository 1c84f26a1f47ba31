// Saving the project, its automatic copy, and closing with the question whether to save.
#include "project/Projekt.h"

#include "core/Format.h"
#include "core/Slozky.h"
#include "core/TvlIni.h"
#include "core/Zpravy.h"
#include "platform/Vyjimky.h"
#include "project/BezpecneUlozeni.h"
#include "project/ProjektSoubor.h"
#include "project/RozhraniHlavnihoOkna.h"
#include "project/RozhraniOkna.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <sys/stat.h>

namespace {
// The file exists and may not be written (the target's attribute for a link).
Boolean JenProCteni(const QString& aSoubor) {
  struct stat s;
  // A file that cannot be queried, such as one not yet created, counts as writable, so a new name
  // is accepted.
  if (::stat(QFile::encodeName(aSoubor).constData(), &s) != 0) return false;
  // One write bit of any class is enough: mode 0444 is read-only, 0644 is not.
  return (s.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

void OznamJenProCteni(const QString& aSoubor) {
  ZobrazZpravu(Format(QCoreApplication::translate("ProjektUlozeni", "Soubor \"%s\" je určen pouze ke čtení, není možné jej přepsat.\n\n"
                                     "Projekt prosím uložte do jiného souboru."),
                      {aSoubor}));
}

QString NahodnaPismena() {
  QString pismena;
  for (int i = 0; i < 8; ++i) pismena += QChar(u'A' + QRandomGenerator::global()->bounded(26));
  return pismena;
}
}  // namespace

// Asks for a name when told to or when none was given yet; a read-only target also leads to the
// dialog. The name and ZadalNazevSouboru change only once a writable choice is made, so cancelling
// leaves the project as it was.
void tProjekt::Uloz(Boolean aSaveAs) {
  Boolean vybrat = aSaveAs || !ZadalNazevSouboru;
  for (;;) {
    if (!vybrat) {
      if (!JenProCteni(NazevSouboru)) break;
      OznamJenProCteni(NazevSouboru);
      vybrat = true;
    }
    const QFileInfo f(NazevSouboru);
    const QString slozka = NazevSouboru.contains(u'/') ? f.path() : SlozkaProjektu;
    QString vybrany;
    if (!HlavniOkno().VyberSouborProUlozeni(slozka, f.fileName(), vybrany)) return;
    if (JenProCteni(vybrany)) {
      OznamJenProCteni(vybrany);
      continue;
    }
    NazevSouboru = vybrany;
    ZadalNazevSouboru = true;
    POJMENUJOKNA();
    break;
  }
  {
    tPresypaciHodiny hodiny;
    BezpecneUloz(NazevSouboru, true, VelikostBufferuUkladani, [this](TStream& s) { ZapisProjekt(*this, s); });
    // Reached only when the write did not throw. Closing relies on this: a project still marked as
    // changed after Uloz means the save was cancelled or failed.
    SetZmeneno(false);
  }
  fAutoSave.Cas = QDateTime::currentDateTime();
}

void tProjekt::AutoUloz(Integer aPoKolikaMinutach) {
  if (aPoKolikaMinutach <= 0) return;
  const QDateTime ted = QDateTime::currentDateTime();
  // The interval is compared in milliseconds, 5 minutes being 300000. Widening before the
  // multiplication keeps a large number of minutes from overflowing.
  if (fAutoSave.Cas.msecsTo(ted) <= static_cast<qint64>(aPoKolikaMinutach) * 60000) return;
  tPresypaciHodiny hodiny;
  // The name is chosen once and kept, so later automatic saves rewrite this project's own copy.
  // The project's name and its changed mark are left alone.
  if (fAutoSave.Soubor.isEmpty()) {
    const QString nazev = QFileInfo(NazevSouboru).completeBaseName() + QStringLiteral(".!prj");
    // Another project's copy is never taken over.
    do {
      fAutoSave.Soubor = SlozkaAutomatickehoUkladani + NahodnaPismena() + QStringLiteral(" - ") + nazev;
    } while (QFile::exists(fAutoSave.Soubor));
  }
  BezpecneUloz(fAutoSave.Soubor, false, NastaveniIni.BufferedWrite ? VelikostBufferuUkladani : 0,
               [this](TStream& s) { ZapisProjekt(*this, s); });
  fAutoSave.Cas = QDateTime::currentDateTime();
}

Boolean tProjekt::MOHUZAVRITOKNO() {
  // With another window left the project stays open, so there is nothing to ask.
  if (fOkna.size() >= 2) return true;
  switch (MamNejprveUlozit()) {
    case idStorno: return false;
    case idUlozit:
      // A cancelled dialog or a failed save keeps the window open.
      Uloz(false);
      return !fZmeneno;
    default:
      Zaviram_Neukladat = true;
      return true;
  }
}

void tProjekt::Zavri() {
  switch (MamNejprveUlozit()) {
    // Abort must not return: with no break here, control would run on into saving.
    case idStorno: Abort();
    case idUlozit:
      Uloz(false);
      if (fZmeneno) Abort();
      break;
    default: break;
  }
  // Both pointers are taken while the project still exists; afterwards they are only compared,
  // never followed.
  tProjekt* const ja = this;
  tProjekt* const stavovy = HlavniOkno().InfoPrj();
  for (iPomocneOknoProjektu* pomocne : {fPodklady, fPrehled}) {
    if (!pomocne) continue;
    pomocne->Zavri();
    QCoreApplication::processEvents();
  }
  // The project goes with its last window, so nothing of it is touched after the loop.
  const std::vector<iZobrazeniOkna*> okna = fOkna;
  // Freed windows leave fOkna, so the loop walks a copy, from the last window to the first.
  for (auto it = okna.rbegin(); it != okna.rend(); ++it) (*it)->Uvolni();
  if (stavovy == ja) HlavniOkno().ObnovStatus(nullptr, nullptr);
}
