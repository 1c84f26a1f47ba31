// The main window's actions: made from the rows of AkceTabulka.h, registered with the
// main window by their object names and bound to what they do. Almost every action sends
// its command number to the active view window; a few act in the main window itself.
#pragma once

#include "app/AkceTabulka.h"

#include <QCoreApplication>
#include <QObject>
#include <QString>
#include <functional>
#include <vector>

class QAction;
class QMimeData;
class TMainForm;

class tAkceHlavnihoOkna : public QObject {
  Q_DECLARE_TR_FUNCTIONS(tAkceHlavnihoOkna)
public:
  // Makes every action, the menus, tool bars and side panels of the main window.
  explicit tAkceHlavnihoOkna(TMainForm& aHlavni);

  // The actions of that main window; nullptr before they are made.
  static tAkceHlavnihoOkna* Okna(const TMainForm& aHlavni);

  // Enables the insertion actions whose element aLzeVytvorit can make, and the buttons
  // whose pop-up menu offers at least one of them; kept for ObnovDostupnostVkladani.
  void NastavDostupnostVkladani(const std::function<Boolean(SmallInt)>& aLzeVytvorit);
  // The same once more, with nothing enabled while there is no window to insert into.
  void ObnovDostupnostVkladani(Boolean aJeOkno);

  // Read when the text action runs: with Shift it makes a text for the selected plants.
  std::function<Boolean()> StisknutShift;

private:
  void VytvorAkci(const tRadekAkce& aRadek, const tSkupinaAkci& aSkupina);
  void Spust(QAction& aAkce, const tRadekAkce& aRadek, Boolean aZaskrtnuto);
  void Posli(Integer aCislo, Integer aParametr = 0);
  void UkazNabidku(QAction& aAkce, const tRadekAkce& aRadek);
  void Otevrit();
  void OtevriSoubor(const QString& aSoubor);
  void OtevriNedavny(const QAction& aPolozka);
  void Zavrit();
  void KopirovatSouradnice();
  void UlozitNastaveni();
  void OtevriPrirucku();
  // 0 the contents, 1 the index, 2 how to use the help.
  void OtevriNapovedu(Integer aStranka);
  void NastavTiskarnu();
  void PrepniPanelCislovani(Boolean aZobrazit);
  // F9, F8 or F4 pressed without modifiers.
  void KlavesaF(int aKlavesa);

  TMainForm& fHlavni;
  std::function<Boolean(SmallInt)> fLzeVytvorit;
  // The kinds fLzeVytvorit has allowed: a class this build has stays, and asking means
  // making an element (text elements look their fonts up) on every update of the menus.
  std::vector<SmallInt> fLzeVytvoritZnamo;
  // The folder the open dialog starts in; empty until its first use in the run.
  QString fSlozkaOtevreni;
};

// The command that pasting sends for what the clipboard holds: a picture (2054) before a
// text (2055) before the program's elements (1025).
Integer PrikazVlozeni(const QMimeData* aData);
