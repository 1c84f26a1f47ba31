/*
 * Turns the rows of the action tables into the main window's actions and carries out what the user
 * triggers. A triggered action comes with its row to Spust, which chooses by the row's kind: it
 * sends a command number to the active window, opens a dialog or a menu, or calls the main window.
 * Actions are found by object name throughout, so the names in the tables, the menus and the code
 * have to agree. Whether insertion actions are enabled is worked out separately and can be
 * refreshed at any time.
 */
#include "app/AkceHlavnihoOkna.h"

#include "app/AboutForm.h"
#include "app/AdresareFotekForm.h"
#include "app/ConfigForm.h"
#include "app/GpsPanel.h"
#include "app/MainForm.h"
#include "app/MenuHlavni.h"
#include "app/OdeslaniInformaciOPocitaciForm.h"
#include "app/PosilaniPrikazu.h"
#include "app/VkladaniAkce.h"
#include "core/KresleniBunek.h"
#include "core/Zpravy.h"
#include "editors/CenikyForm.h"
#include "editors/DbfDrevinyForm.h"
#include "editors/PrepinaciPanelForm.h"
#include "editors/ZkouseniForm.h"
#include "editors/SpecifikaceForm.h"
#include "platform/Aplikace.h"
#include "platform/NabidkaSchranky.h"
#include "plantlook/ModelStromuForm.h"
#include "plantlook/ModelStromuPripravaForm.h"
#include "plantlook/ZnackyForm.h"
#include "resources/Material.h"
#include "widgets/DbfZavlahyForm.h"
#include "widgets/MaterialVyberForm.h"
#include "widgets/NovinkyForm.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMimeData>
#include <QShortcut>
#include <QToolButton>
#include <algorithm>

namespace {

// A maintenance window of one of the program's lists, with the icon of its command.
template <class T>
void UkazOknoSeznamu(QWidget& aHlavni, QAction& aAkce) {
  // The window lives on the stack: ShowModal returns only after it is closed, and it is destroyed
  // right after that.
  T okno(&aHlavni);
  NastavIkonuFormulare(&okno, &aAkce);
  okno.ShowModal();
}

// Terrain input modes: off while the pressed tool is pressed again.
constexpr Integer VstupTerenuVypnout = 1700;
// Sent in place of the row's own number when the text command runs with Shift held.
constexpr Integer TextProRostliny = 2066;

// A caption or hint of the action tables, in the interface's language.
QString TextAkce(const char* aText) {
  // A row may leave a text out, as null or as "", and gets an empty string.
  return aText && *aText ? QCoreApplication::translate("AkceTabulka", aText) : QString();
}

// The button that shows the action where the user pressed it: a visible tool button of
// the action, else the button named after it.
QWidget* TlacitkoAkce(const QAction& aAkce, const TMainForm& aHlavni) {
  for (QObject* o : aAkce.associatedObjects())
    if (auto* b = qobject_cast<QToolButton*>(o); b && b->isVisible()) return b;
  // The leading "a" of the action's name gives way to "btn": "aVlozit" looks for "btnVlozit". The
  // result may be null, which UkazNabidku allows for.
  return aHlavni.Ovladac(QStringLiteral("btn") + aAkce.objectName().mid(1));
}

}  // namespace

tAkceHlavnihoOkna::tAkceHlavnihoOkna(TMainForm& aHlavni)
    : QObject(&aHlavni), StisknutShift(JeStisknutShift), fHlavni(aHlavni) {
  // Okna finds this object by exactly this name among the main window's direct children, so the
  // two texts must change together.
  setObjectName(QStringLiteral("AkceHlavnihoOkna"));
  // The loops run over references into the tables, not copies, because VytvorAkci keeps the
  // address of each row for later.
  for (const std::vector<tSkupinaAkci>* skupiny : {&SkupinyAkci(), &SkupinyVkladani()})
    for (const tSkupinaAkci& skupina : *skupiny)
      for (const tRadekAkce& radek : skupina.Radky) VytvorAkci(radek, skupina);
  // The entries for recent files are made by the loops above, so they can be looked up only now; a
  // name with no action is passed over.
  for (int i = 1; i <= 5; ++i)
    if (QAction* a = fHlavni.Akce(QStringLiteral("RecFile%1").arg(i)))
      connect(a, &QAction::triggered, this, [this, a] { OtevriNedavny(*a); });
  VytvorNabidkyAPanely(fHlavni);
  // Availability needs the actions to exist already. It starts as if a window were open.
  NastavDostupnostVkladani(LzeVytvoritPrvek);
  // The 3D keys work wherever the focus is in the main window, and only without Shift,
  // Ctrl or Alt: F9 switches into 3D or out of it, F8 sets the 3D view up, F4 the views.
  for (const int klavesa : {Qt::Key_F9, Qt::Key_F8, Qt::Key_F4}) {
    auto* zkratka = new QShortcut(QKeySequence(klavesa), &fHlavni);
    // The names come out as "KlavesaF9", "KlavesaF8" and "KlavesaF4".
    zkratka->setObjectName(QStringLiteral("Klavesa") + QKeySequence(klavesa).toString());
    connect(zkratka, &QShortcut::activated, this, SHlasenimChyb([this, klavesa] { KlavesaF(klavesa); }));
  }
}

void tAkceHlavnihoOkna::KlavesaF(int aKlavesa) {
  const auto viditelna = [this](const char* aJmeno) {
    const QAction* a = fHlavni.Akce(QLatin1String(aJmeno));
    return a && a->isVisible();
  };
  // For F9 the visible action tells which way to switch: 1042 goes out while a3DOn is shown, 1051
  // while a3DOff is, and nothing when neither is. F8 and F4 send their commands without such a
  // test.
  switch (aKlavesa) {
    case Qt::Key_F9:
      if (viditelna("a3DOn"))
        Posli(1042);
      else if (viditelna("a3DOff"))
        Posli(1051);
      break;
    case Qt::Key_F8: Posli(1095); break;
    case Qt::Key_F4: Posli(1096); break;
    default: break;
  }
}

tAkceHlavnihoOkna* tAkceHlavnihoOkna::Okna(const TMainForm& aHlavni) {
  return aHlavni.findChild<tAkceHlavnihoOkna*>(QStringLiteral("AkceHlavnihoOkna"), Qt::FindDirectChildrenOnly);
}

void tAkceHlavnihoOkna::VytvorAkci(const tRadekAkce& aRadek, const tSkupinaAkci& aSkupina) {
  auto* a = new QAction(&fHlavni);
  a->setObjectName(QLatin1String(aRadek.Jmeno));
  a->setText(TextAkce(aRadek.Titulek));
  // Without a hint of its own the action shows its caption, with the "&" of the keyboard mnemonic
  // taken out.
  const QString napoveda = aRadek.Napoveda ? TextAkce(aRadek.Napoveda) : a->text().remove(QLatin1Char('&'));
  a->setToolTip(napoveda);
  a->setStatusTip(napoveda);
  // One text can hold several shortcuts separated by semicolons, as in "Ctrl+C; Ctrl+Ins". The
  // portable form reads the same on all platforms.
  if (aRadek.Klavesy)
    a->setShortcuts(QKeySequence::listFromString(QLatin1String(aRadek.Klavesy), QKeySequence::PortableText));
  a->setCheckable(aRadek.Priznaky & pzZaskrtavaci);
  a->setChecked(aRadek.Priznaky & pzZaskrtnuta);
  // A row of the kind Zadna has nothing to run, so it is disabled here and left unconnected below.
  a->setEnabled(aRadek.Druh != tDruhAkce::Zadna && !(aRadek.Priznaky & pzVypnuta));
  a->setProperty("Seznam", static_cast<int>(aSkupina.Seznam));
  if (aSkupina.Kategorie) a->setProperty("Kategorie", QString::fromUtf8(aSkupina.Kategorie));
  // Keys work wherever the action is placed, also in a hidden panel.
  fHlavni.addAction(a);
  fHlavni.PridejAkci(a);
  // The row is captured by reference, so the tables must live, and their rows stay in place, as
  // long as the actions do.
  if (aRadek.Druh != tDruhAkce::Zadna)
    connect(a, &QAction::triggered, this,
            SHlasenimChyb([this, a, &aRadek](bool aZaskrtnuto) { Spust(*a, aRadek, aZaskrtnuto); }));
}

void tAkceHlavnihoOkna::NastavDostupnostVkladani(const std::function<Boolean(SmallInt)>& aLzeVytvorit) {
  fLzeVytvorit = aLzeVytvorit;
  // Answers remembered from the previous function say nothing about the new one.
  fLzeVytvoritZnamo.clear();
  ObnovDostupnostVkladani(true);
}

void tAkceHlavnihoOkna::ObnovDostupnostVkladani(Boolean aJeOkno) {
  // Only consent is remembered. A refused kind is asked about again at the next refresh, so it can
  // become available later.
  const auto lzeVytvorit = [this](SmallInt aKod) {
    if (std::find(fLzeVytvoritZnamo.begin(), fLzeVytvoritZnamo.end(), aKod) != fLzeVytvoritZnamo.end()) return true;
    if (!fLzeVytvorit(aKod)) return false;
    fLzeVytvoritZnamo.push_back(aKod);
    return true;
  };
  // Rows with code 0 make no element and are left alone here. Without a window aJeOkno ends the
  // test first, and fLzeVytvorit is not called at all.
  for (const tSkupinaAkci& skupina : SkupinyVkladani())
    for (const tRadekAkce& radek : skupina.Radky)
      if (radek.Kod != 0)
        if (QAction* a = fHlavni.Akce(QLatin1String(radek.Jmeno))) a->setEnabled(aJeOkno && lzeVytvorit(radek.Kod));
  // This second pass reads the enabled states the first one has just set, so the order matters. A
  // button whose menu has three items stays enabled while one of them is, and is disabled with the
  // last one.
  for (const tSkupinaAkci& skupina : SkupinyVkladani())
    for (const tRadekAkce& radek : skupina.Radky) {
      if (radek.Druh != tDruhAkce::Nabidka) continue;
      Boolean nejaka = false;
      for (const tPopisNabidky& nabidka : NabidkyVkladani()) {
        if (QLatin1String(nabidka.Jmeno) != QLatin1String(radek.Nabidka)) continue;
        for (const char* polozka : nabidka.Polozky)
          if (QAction* a = fHlavni.Akce(QLatin1String(polozka)); a && a->isEnabled()) nejaka = true;
      }
      if (QAction* a = fHlavni.Akce(QLatin1String(radek.Jmeno))) a->setEnabled(nejaka);
    }
}

void tAkceHlavnihoOkna::Posli(Integer aCislo, Integer aParametr) {
  // The active window is looked up at the moment of sending, so the command goes to whichever
  // window is in front then.
  PosliPrikazOknu(fHlavni.AktivniOkno(), aCislo, aParametr);
}

void tAkceHlavnihoOkna::Spust(QAction& aAkce, const tRadekAkce& aRadek, Boolean aZaskrtnuto) {
  // Qt has already turned a checkable action over. Most show a state of the view, which
  // sets the mark again after the command; until then they keep the mark they had.
  const Boolean bylo = aAkce.isCheckable() && !aZaskrtnuto;
  // The three kinds left out keep the new mark, because for them the action itself holds the
  // state. Setting the mark back does not trigger the action again.
  if (aAkce.isCheckable() && aRadek.Druh != tDruhAkce::PrepniAPosli && aRadek.Druh != tDruhAkce::PanelCislovani &&
      aRadek.Druh != tDruhAkce::PanelGps)
    aAkce.setChecked(bylo);
  switch (aRadek.Druh) {
    case tDruhAkce::Posli: Posli(aRadek.Cislo, aRadek.Parametr); break;
    // The choice follows the mark before the click: with Cislo 100, a marked action sends 100 and
    // an unmarked one 101.
    case tDruhAkce::PodleZaskrtnuti: Posli(bylo ? aRadek.Cislo : aRadek.Cislo + 1); break;
    // Here the mark after the click decides, and the other command lies below: with Cislo 100,
    // turning on sends 100 and turning off 99.
    case tDruhAkce::PrepniAPosli: Posli(aZaskrtnuto ? aRadek.Cislo : aRadek.Cislo - 1); break;
    case tDruhAkce::VstupTerenu: Posli(bylo ? VstupTerenuVypnout : aRadek.Cislo); break;
    case tDruhAkce::Nabidka: UkazNabidku(aAkce, aRadek); break;
    case tDruhAkce::VlozitZeSchranky:
      // The program holding the clipboard is asked only now, and not waited for past the bound.
      if (!tNabidkaSchranky::Dej().Over()) {
        // After the message no command is sent, so the clipboard's contents are not read.
        ZobrazZpravu(tr("Program, který drží obsah schránky, neodpovídá. Zkuste vložení později."));
        break;
      }
      Posli(PrikazVlozeni(QGuiApplication::clipboard()->mimeData()));
      break;
    case tDruhAkce::VlozitText: Posli(StisknutShift() ? TextProRostliny : aRadek.Cislo); break;
    case tDruhAkce::NovyProjekt: fHlavni.NovyProjekt(); break;
    case tDruhAkce::Otevrit: Otevrit(); break;
    case tDruhAkce::Zavrit: Zavrit(); break;
    case tDruhAkce::Konec: fHlavni.close(); break;
    case tDruhAkce::KopirovatSouradnice: KopirovatSouradnice(); break;
    case tDruhAkce::UlozitNastaveni: UlozitNastaveni(); break;
    case tDruhAkce::Prirucka: OtevriPrirucku(); break;
    case tDruhAkce::Novinky: {
      // This window does not block the main one, so it must outlive this function: it is made on
      // the heap and deletes itself when closed.
      auto* novinky = new TNovinkyForm(&fHlavni);
      novinky->setAttribute(Qt::WA_DeleteOnClose);
      novinky->Nastav(0);
      novinky->show();
      break;
    }
    case tDruhAkce::PanelCislovani: PrepniPanelCislovani(aZaskrtnuto); break;
    case tDruhAkce::ZavritPanelCislovani: PrepniPanelCislovani(false); break;
    case tDruhAkce::PanelGps:
      if (TGpsPanel* panel = TGpsPanel::Panel(fHlavni)) panel->aGpsPanelExecute(aZaskrtnuto);
      break;
    case tDruhAkce::ZavritPanelGps:
      if (TGpsPanel* panel = TGpsPanel::Panel(fHlavni)) panel->aGpsPanelZavritExecute();
      break;
    case tDruhAkce::VlastniTextury: {
      // A scratch material for the dialog to work on; it is declared first so that it outlives the
      // dialog, and the result is dropped.
      tMaterial material;
      material.SetBarva(7, 0, 0);
      TMaterialVyberForm dialog(&fHlavni);
      dialog.Nastav(&material);
      dialog.NastavRezim(true);
      dialog.ShowModal();
      break;
    }
    case tDruhAkce::DatabankaZavlahy: UkazOknoSeznamu<TDbfZavlahyForm>(fHlavni, aAkce); break;
    case tDruhAkce::DatabankaRostlin: DbfDrevinyForm().Prochazej(); break;
    case tDruhAkce::ModelStromu:
      UpravModelStromu(&fHlavni, nullptr, [] { return VyberRostlinu(nullptr, -1, true, false); });
      break;
    case tDruhAkce::ModelStromuPriprava: {
      TModelStromuPripravaForm dialog(&fHlavni);
      dialog.ShowModal();
      break;
    }
    case tDruhAkce::UzivatelskeZnacky: UkazOknoSeznamu<TZnackyForm>(fHlavni, aAkce); break;
    case tDruhAkce::CenikyRostlin: UkazOknoSeznamu<TDbfCenikyForm>(fHlavni, aAkce); break;
    case tDruhAkce::SpecifikaceRostlin: UkazOknoSeznamu<TDbfSpecifikaceForm>(fHlavni, aAkce); break;
    case tDruhAkce::Moznosti: {
      TConfigForm nastaveni(&fHlavni, &fHlavni);
      NastavIkonuFormulare(&nastaveni, &aAkce);
      nastaveni.ShowModal();
      break;
    }
    case tDruhAkce::Napoveda: OtevriNapovedu(aRadek.Parametr); break;
    case tDruhAkce::OProgramu: {
      // SpustModalne is given a local object, so the window is gone by the end of this case.
      TAboutForm okno(&fHlavni);
      SpustModalne(okno);
      break;
    }
    case tDruhAkce::NastaveniTiskarny: NastavTiskarnu(); break;
    case tDruhAkce::OdeslaniInformaci: {
      TOdeslaniInformaciOPocitaciForm dialog(&fHlavni);
      SpustModalne(dialog);
      break;
    }
    case tDruhAkce::OtevritUkazku: fHlavni.UkazUvodniObrazovku(false, false, true); break;
    case tDruhAkce::AtlasJehlicnanu: UpravAtlasJehlicnanu(fHlavni); break;
    // Parameter 1 means the atlas Lesvir, any other value the maple atlas.
    case tDruhAkce::AtlasHtml: UpravSlozkuAtlasu(fHlavni, aAkce, aRadek.Parametr == 1); break;
    case tDruhAkce::PoznavaniRostlin: UkazZkouseniRostlin(&fHlavni, true); break;
    case tDruhAkce::PrepinaciPanel: UkazPrepinaciPanel(&fHlavni); break;
    case tDruhAkce::Zadna: break;
  }
}

void tAkceHlavnihoOkna::UkazNabidku(QAction& aAkce, const tRadekAkce& aRadek) {
  auto* nabidka = qobject_cast<QMenu*>(fHlavni.Ovladac(QLatin1String(aRadek.Nabidka)));
  // A row naming a menu that is not there does nothing.
  if (!nabidka) return;
  QWidget* tlacitko = TlacitkoAkce(aAkce, fHlavni);
  // An action started without a button to hang the menu on opens it at the mouse pointer. The call
  // returns at once; the chosen item runs through its own action.
  nabidka->popup(tlacitko ? BodNabidkyTlacitka(*tlacitko, aRadek.Roh) : QCursor::pos());
}

void tAkceHlavnihoOkna::PrepniPanelCislovani(Boolean aZobrazit) {
  // The closing command also comes here, with false, so the mark of the panel's action is set
  // explicitly and does not rely on the click. UpravMenu comes after it, once the mark is right.
  if (QAction* a = fHlavni.Akce(QStringLiteral("aCislovaniRostlinPanel"))) a->setChecked(aZobrazit);
  fHlavni.UpravMenu();
}

Integer PrikazVlozeni(const QMimeData* aData) {
  // SVG is asked for by its own type, as hasImage does not stand for it. Data holding both a
  // picture and a text gives 2054, and null data falls through to 1025.
  if (aData && (aData->hasImage() || aData->hasFormat(QStringLiteral("image/svg+xml")))) return 2054;
  if (aData && aData->hasText()) return 2055;
  return 1025;
}
