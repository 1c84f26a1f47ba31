// The program's main window: the frame that holds the view windows as MDI children, the
// start-up steps of its first showing, opening projects, closing them all when the
// program ends and the user files saved at exit.
//
// Other parts of the shell add to it without editing it: the actions register by their
// object names (PridejAkci), tool panels by theirs (PridejOvladac), the status bar and
// the layer box install themselves (NastavStav, eVrstvy). View windows register with
// PridejOkno when made and leave with OdeberOkno when destroyed.
#pragma once

#include "core/Typy.h"
#include "project/RozhraniHlavnihoOkna.h"

#include <QCoreApplication>
#include <QByteArray>
#include <QHash>
#include <QMainWindow>
#include <QString>
#include <QDate>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QComboBox;
class QMdiArea;
class QMdiSubWindow;
class iZobrazeniOkna;
class tOkno;
class tProjekt;
class tRecentFiles;
class tTovarnaOken;

// An autosave file found at start-up: its text (name, then " * (" and its time while the
// recovery dialog shows it) and whether it is marked. A marked file whose project was
// opened is deleted when the program ends.
struct tAutoLoadedPolozka {
  QString Text;
  Boolean Oznacen = false;
};
using tAutoLoaded = std::vector<tAutoLoadedPolozka>;

// The status bar and information panel as the main window drives them; their module
// builds them into the window and installs itself.
class iStavHlavnihoOkna {
public:
  virtual ~iStavHlavnihoOkna() = default;
  virtual void UkazZmeneno(Boolean aZmeneno) = 0;
  // The project and view whose state is shown; none clears the panels.
  virtual void ObnovStatus(tProjekt* aProjekt, tOkno* aOkno) = 0;
};

// The date this build was made (its last commit's, given at configure time), and where
// its updates are.
QDate DatumVerze();
inline const QString AdresaWebu = QStringLiteral("https://www.tarvolin.cz");

class TMainForm : public QMainWindow, public iHlavniOkno {
  Q_DECLARE_TR_FUNCTIONS(TMainForm)
public:
  // The window's creation steps; it installs itself as the document's main window.
  explicit TMainForm(QWidget* aParent = nullptr);
  ~TMainForm() override;

  // The main window of the process, nullptr before it is made and after it is gone.
  static TMainForm* Instance();

  // The start-up steps of the first showing. aArgumenty are the command-line
  // parameters without the program name. Runs once, from the first show event; tests
  // call it directly.
  void SpustPrvniZobrazeni(const QStringList& aArgumenty);

  // Once per new version of the program, before the event loop runs: the changes since
  // the version the user saw last, as the file TVL.VER in the data folder (or in the
  // projects folder, as the start-up INI says) remembers it. Failures are swallowed.
  void ZkusZobrazitNovinky();
  // At the end of the first showing: offers the diagnostics report when its time has
  // come (Diagnostika.dat) and an address to send it to is set.
  void ZkusOdeslatDiagnostiku();

  // The welcome screen with what it may offer; opens the project the user chose there.
  void UkazUvodniObrazovku(Boolean aSmiNovy, Boolean aSmiNedavne, Boolean aSmiUkazky);

  // Opens a project from the file, or from aNacistData when not empty (then aSoubor is
  // empty). aObnova: an autosave file is being recovered. Raises on failure.
  // aNazevDat names a project read from aNacistData (an example, whose names then read in
  // the interface's language); without it, it is a changed "Projekt N".
  void FileOpen0(const QString& aSoubor, Boolean aObnova, const QByteArray& aNacistData = {},
                 const QString& aNazevDat = {});
  // A project of that file (letter case aside) is open: tells so and, with aPrepnout,
  // brings its window forward.
  Boolean JeSouborJizOtevren(const QString& aSoubor, Boolean aPrepnout);
  // Closes the windows of projects nobody named or changed.
  void ZavriNepotrebneProjekty();
  // Every window of every project draws its web maps again (tiles have arrived).
  void PrekresliPodkladyWms();
  // A new empty project "Projekt n" with a plan window; failures are swallowed.
  void NovyProjekt();
  // Before rendering through OpenGL: offers to maximise a small window. Cancel aborts.
  void MelByMaximalizovat();
  // Opens the projects a second instance handed over (absolute names) and comes
  // forward. A failure is shown and skips the names after it.
  void OtevriPredaneSoubory(const QStringList& aSoubory);
  // Called once start-up has run to its end (the hand-over is accepted from then on).
  void NastavPoPlneInicializaci(std::function<void()> aAkce) { fPoPlneInicializaci = std::move(aAkce); }

  // Brings the actions and panels into agreement with the view (none: no view).
  void NastavOvladaciPrvky(tOkno* aOkno);

  // iHlavniOkno
  void UkazZmeneno(Boolean aZmeneno) override;
  void UpravMenu() override;
  void UkazVrstvy() override;
  void ObnovStatus(tProjekt* aProjekt, tOkno* aOkno) override;
  tProjekt* InfoPrj() const override { return fInfoPrj; }
  void UkazCas(const tProjekt& aProjekt) override;
  void UkazStari(const tProjekt& aProjekt) override;
  Boolean JeProjektVAktivnimOkne(const tProjekt& aProjekt) const;
  void UkazMesic(const tProjekt& aProjekt) override;
  tOkno* InfoOkno() const { return fInfoOkno; }
  Boolean VyberSouborProUlozeni(const QString& aSlozka, const QString& aNazev, QString& aVybrany) override;
  void PridejNaposledyOtevreny(const QString& aNazevSouboru) override;
  Integer VyberDruhProUpravu(const tSeznamKategoriiPrvku& aDruhy) override;
  tObjektTV* VyberRozvrzeniTisku(tProjekt& aProjekt) override;
  void OdstranZbytecneInterniDxfZCache() override;

  // The open projects belong to the main window; their windows only refer to them.
  // The last window of a project closed: the project goes.
  void ProjektBezOken(tProjekt* aProjekt);
  // Takes the project among the open ones.
  tProjekt& PridejProjekt(std::unique_ptr<tProjekt> aProjekt);
  // Closes the project's windows; the project goes with the last of them, or at once
  // when it has none.
  void ZrusProjekt(tProjekt* aProjekt);

  // View windows. A window registers when made and leaves from its own (most derived)
  // destructor; a window that is a QWidget becomes an MDI child.
  void PridejOkno(iZobrazeniOkna* aOkno);
  void OdeberOkno(iZobrazeniOkna* aOkno);
  // The active view window; nullptr when no view is open.
  iZobrazeniOkna* AktivniOkno() const { return fAktivniOkno; }
  void NastavAktivniOkno(iZobrazeniOkna* aOkno);
  // Brings the window forward in the frame.
  void AktivujOkno(iZobrazeniOkna* aOkno);
  QMdiArea* Oblast() const { return fOblast; }

  // Actions and controls by their object names; a later registration of the same name
  // replaces the earlier one. nullptr for a name nobody registered. A registered action
  // takes its picture by its name.
  void PridejAkci(QAction* aAkce);
  QAction* Akce(const QString& aJmeno) const;
  void PridejOvladac(QWidget* aOvladac);
  QWidget* Ovladac(const QString& aJmeno) const;
  void NastavStav(iStavHlavnihoOkna* aStav) { fStav = aStav; }

  // Window menu: tile vertically (Tile2), horizontally (Tile1), cascade (Cascade1),
  // arrange minimised windows (ArrangeIcons1). Registered as actions by those names.
  void DlazdiceSvisle();
  void DlazdiceVodorovne();
  void Kaskada();
  // Every child in normal state, each raised in turn at the bounds aMisto gives for its
  // place in aPoradi, the count and the frame's area.
  void RozmistiPodokna(int aPoradi, const std::function<QRect(int aMisto, int aPocet, const QRect& aOblast)>& aMisto);
  void UsporadatIkony();
  // They are offered while there are windows to arrange, minimised ones for the last.
  void ObnovAkceOken();

  // State of the window.
  Boolean InfoNew = false;
  tAutoLoaded AutoLoaded;
  // The program itself is refilling the layer box.
  Boolean VrstvaProgramove = false;
  SmallInt VrstvaPriRozbaleni = -1;
  // Start-up has run to its end; only then are names of a second instance opened.
  Boolean PlneInicializovano = false;
  // Every open view window, in creation order.
  std::vector<iZobrazeniOkna*> SeznamOken;
  // Numbers new projects; every opened project counts.
  Integer PocetNovychProjektu = 0;
  Boolean HlasilMaximalizaci = false;
  std::unique_ptr<tRecentFiles> RecentFiles;
  // The start-up asked for the welcome screen.
  Boolean ZobrazitUvodniObrazovku = false;
  // The working-layer box of the layer tool bar, refilled by NastavOvladaciPrvky.
  QComboBox* eVrstvy = nullptr;

protected:
  void showEvent(QShowEvent* aUdalost) override;
  void closeEvent(QCloseEvent* aUdalost) override;
  void keyPressEvent(QKeyEvent* aUdalost) override;

private:
  // Closes every project (each may ask to save); false when one refused.
  Boolean ZavriVsechnyProjekty();
  // The user files and the window placement written at exit.
  void UlozPriUkonceni();
  void NactiUmisteni();
  void UlozUmisteni();
  void NajdiAutomatickaUlozeni();
  void OtevriAutomatickaUlozeni();
  void OtevriZPrikazoveRadky(const QStringList& aArgumenty, Boolean& aUvodniObrazovka);
  void VytvorAkceOken();
  void UkazNastrojLevehoTlacitka(QAction* aNastroj);
  iZobrazeniOkna* OknoPodokna(QMdiSubWindow* aPodokno) const;
  QMdiSubWindow* PodoknoOkna(iZobrazeniOkna* aOkno) const;

  QMdiArea* fOblast = nullptr;
  iZobrazeniOkna* fAktivniOkno = nullptr;
  tProjekt* fInfoPrj = nullptr;
  tOkno* fInfoOkno = nullptr;
  iStavHlavnihoOkna* fStav = nullptr;
  QHash<QString, QAction*> fAkce;
  QHash<QString, QWidget*> fOvladace;
  std::function<void()> fPoPlneInicializaci;
  Boolean fZobrazeno = false;
  // The open projects; their windows only refer to them.
  std::vector<std::unique_ptr<tProjekt>> fProjekty;
  // Makes, stores and reads the projects' view windows; installed while the window lives.
  std::unique_ptr<tTovarnaOken> fTovarnaOken;
};
