// What the actions that act in the main window itself do: opening, closing, the recent
// files, the coordinates to the clipboard, saving the program settings, the help and the manual.
#include "app/AkceHlavnihoOkna.h"

#include "app/MainForm.h"
#include "app/NapovedaOkno.h"
#include "canvas/TiskarnaProgramu.h"
#include "core/Format.h"
#include "core/Konfigurace.h"
#include "core/Slozky.h"
#include "core/SystemoveSluzby.h"
#include "core/Zpravy.h"
#include "platform/ModalniBeh.h"
#include "project/PrekresleniOkno.h"
#include "project/Projekt.h"

#include <QAction>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPrintDialog>
#include <QPushButton>
#include <QUrl>
#include <iterator>

void tAkceHlavnihoOkna::Otevrit() {
  // The first opening of a run starts in the projects folder, later ones where the
  // last file was chosen.
  if (fSlozkaOtevreni.isEmpty()) fSlozkaOtevreni = SlozkaProjektu;
  QFileDialog dialog(&fHlavni, tr("Otevření výkresu"), fSlozkaOtevreni,
                     tr("Projekty Tarvolin (*.prj);;Záložní soubory (*.bak)"));
  dialog.setObjectName(QStringLiteral("OpenDialog"));
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  if (SpustModalne(dialog) != mrOk || dialog.selectedFiles().isEmpty()) return;
  const QString soubor = dialog.selectedFiles().constFirst();
  fSlozkaOtevreni = QFileInfo(soubor).absolutePath();
  OtevriSoubor(soubor);
}

void tAkceHlavnihoOkna::OtevriSoubor(const QString& aSoubor) {
  if (!fHlavni.JeSouborJizOtevren(aSoubor, true)) fHlavni.FileOpen0(aSoubor, false);
}

void tAkceHlavnihoOkna::OtevriNedavny(const QAction& aPolozka) {
  // The item reads "&1. " and the file name.
  const QString text = aPolozka.text();
  const qsizetype mezera = text.indexOf(QLatin1Char(' '));
  if (mezera < 0) return;
  OtevriSoubor(text.mid(mezera + 1));
}

void tAkceHlavnihoOkna::Zavrit() {
  iZobrazeniOkna* okno = fHlavni.AktivniOkno();
  tOkno* stav = okno ? DejStavOkna(okno) : nullptr;
  if (!stav || !stav->Projekt()) return;
  stav->Projekt()->Zavri();
  // Another project's window may be active now.
  fHlavni.UpravMenu();
}

void tAkceHlavnihoOkna::KopirovatSouradnice() {
  if (QWidget* souradnice = fHlavni.Ovladac(QStringLiteral("xSouradnice")))
    QGuiApplication::clipboard()->setText(souradnice->property("text").toString());
}

void tAkceHlavnihoOkna::UlozitNastaveni() {
  const QString slozka = SlozkaUlozeniKonfigurace();
  const QString soubor = QStringLiteral("Config.dat");
  if (OtazkaAnoNe(Format(tr("Chcete uložit nastavení programu (do souboru %s)?"), {slozka + soubor}) +
                  QStringLiteral("\r\r") +
                  tr("Jestliže nastavení uložíte, bude automaticky načteno při každém příštím "
                     "spuštění programu.")) == 1)
    Konfigurace().UlozDoSouboru(slozka, soubor);
}

void tAkceHlavnihoOkna::OtevriPrirucku() {
  const QString soubor = SlozkaProgramu + QStringLiteral("tvl.pdf");
  if (!QFileInfo::exists(soubor)) {
    ZobrazZpravu(Format(tr("Soubor %s nebyl nalezen."), {soubor}));
    return;
  }
  // The desktop's opener may start and find no viewer, reporting success all the same:
  // without a viewer known for PDF it is not trusted.
  if (SpousteniProgramu().MaProgramPro(soubor) && SpousteniProgramu().OtevriUrl(QUrl::fromLocalFile(soubor))) return;
  ZobrazZpravu(Format(tr("Soubor %s nelze otevřít: v systému není nastaven program, který by jej "
                         "zobrazil."),
                      {soubor}));
}

void tAkceHlavnihoOkna::OtevriNapovedu(Integer aStranka) {
  static const char* const stranky[] = {"obsah.html", "rejstrik.html", "jak-pouzivat.html"};
  if (aStranka < 0 || aStranka >= Integer(std::size(stranky))) return;
  ZobrazNapovedu(QLatin1String(stranky[aStranka]), &fHlavni);
}

void tAkceHlavnihoOkna::NastavTiskarnu() {
  // Qt's print dialog serves as the printer setup: accepting it keeps the choice in the
  // program's printer and prints nothing.
  QPrintDialog dialog(&TiskarnaProgramu(), &fHlavni);
  dialog.setWindowTitle(tr("Nastavení tiskárny"));
  dialog.setOptions(QAbstractPrintDialog::PrintToFile);
  if (auto* tlacitka = dialog.findChild<QDialogButtonBox*>())
    if (QPushButton* ok = tlacitka->button(QDialogButtonBox::Ok)) ok->setText(tr("OK"));
  SpustModalne(dialog);
}
