// A view window of a project: an MDI child of the main window that shows the plan, a
// print layout or a terrain at a scale, panned by two scroll bars. It is its own view
// state (tOkno) for the document, carries out the command numbers sent to it, paints
// its picture from the project in parts and hands mouse and keys to the input handler.
#pragma once

#include "app/PosilaniPrikazu.h"
#include "canvas/CastiObrazu.h"
#include "core/KrokyMeritek.h"
#include "core/Typy.h"
#include "project/PrekresleniOkno.h"
#include "project/RozhraniOkna.h"
#include "project/Tazeni.h"

#include <QCoreApplication>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

class QImage;
class QScrollBar;
class QTimer;
class QToolButton;
class tObjektTV;
class tObsluha;
class tPrikazyZobrazeni;
class tVstupZobrazeni;
class tMalovaniZobrazeni;
class TZobrazeniForm;

// Makes the interaction tool a left press on an empty place starts.
using tTridaObsluhy = std::function<std::unique_ptr<tObsluha>(TZobrazeniForm&)>;

// Lower and upper scale and the standard one of a window kind.
void DejMezeMeritek(tTypOkna aTyp, Double& mMin, Double& mMax, Double& mStd);
// The next step out (greater scale) or in (smaller scale) from aMeritko, before the
// limits: beyond the last step the scale is doubled or halved.
Double DalsiMeritkoVen(tTypOkna aTyp, Double aMeritko);
Double DalsiMeritkoDovnitr(tTypOkna aTyp, Double aMeritko);
// "M 1:100", "M 1:100.50": whole numbers without decimals.
QString TextMeritka(Double aMeritko);

class TZobrazeniForm : public QWidget, public tOkno, public iZobrazeniOkna, public iPrijemcePrikazu {
  Q_DECLARE_TR_FUNCTIONS(TZobrazeniForm)
public:
  // A window of aProjekt showing all its elements as a plan; it joins the project's and
  // the main window's lists. Print layout and terrain windows are set up afterwards.
  explicit TZobrazeniForm(tProjekt& aProjekt, QWidget* aParent = nullptr);
  ~TZobrazeniForm() override;

  // The view window most recently activated or deactivated.
  static TZobrazeniForm* PosledniAktivniOkno();

  // tOkno
  tProjekt* Projekt() const override { return fProjekt; }
  tVlastnenePrvky* Prvky() const override { return fPrvky; }
  tPlatno* Platno() const override { return fPlatno.get(); }
  tTypOkna TypOkna() const override { return Info.fTypOkna; }
  Integer Ident() const override { return Info.fIdent; }
  const tZobrazitCastiObrazu* ZobrazitCasti() const override { return &Info.fZobrazitCasti; }
  void VyvolejPrekresleni(tCastiObrazu aOdCasti) override;
  void ZobrazObsluhu(tPlatno& Kde) override;
  void PrepocitejPlatno(Boolean aPrekreslit) override;
  void Prekresli() override;

  // iZobrazeniOkna
  void VytvorJmenoOkna() override;
  void Uvolni() override;
  Cardinal CisloOkna() const override { return fCisloOkna; }
  const tInfoOknaObj* InfoOkna() const override { return &Info; }
  void ZobrazNaPopredi() override;

  // iPrijemcePrikazu
  void ZpracujPrikaz(Integer aCislo, Integer aParametr) override;
  Boolean ZnaPrikaz(Integer aCislo) const override;

  // What a drag needs of this window (Tazeni.Zdroj and Tazeni.Cil point there).
  iOknoTazeni& OknoTazeni();
  // The window a drag state belongs to, nullptr for none of these windows.
  static TZobrazeniForm* OknoTazeni(iOknoTazeni* aOkno);

  // Binding to content.
  void NastavProjekt(tProjekt& aProjekt, Cardinal aCislo);
  // The element list and parts of the description read from a file; true when the
  // layout or terrain it showed is gone (the window is then to be freed).
  Boolean xxINICIALIZACE();
  // The settings changed: colours, context and scale again, and a full redraw.
  void ZmenilaSeKonfigurace();
  // The light or dark colour scheme for windows of this kind; every view follows.
  void NastavBarevneSchema(Boolean aSvetle);

  // Scale.
  void NastavMeritko(Double x);
  void ZvetsiMeritko();
  void ZmensiMeritko();
  void VyberMeritko();
  void DejMezeMeritek(Double& mMin, Double& mMax, Double& mStd) const;
  // Centres the selection and zooms out until it fits.
  void UkazVybranePrvky();

  // Panning.
  void PosunPosuvniky(Integer dx, Integer dy, Integer delitel);
  void NastavPosuvnikyPodlePosunuti();
  // Moves the view by dx, dy project units; the 3D windows move their observer or centre.
  virtual void PosunZobrazeni(Double dx, Double dy);
  virtual void CentrClick();

  virtual void NastavBarvuPozadi();
  // The OpenGL information dialog; a view drawn without OpenGL has no facts to hand it,
  // so the dialog says where to ask.
  virtual void OpenGl_Info();
  // Brings the picture the paint box shows up to date; false when input cut it short.
  virtual Boolean Vykresli();
  // The picture as it is now; null before the first paint.
  virtual const QImage& Obraz() const;
  // The picture as the paint box shows it, with whatever a tool draws over it.
  virtual QImage ObrazNaObrazovce() const;
  // A window turned to by the user catches up with the changes it was not drawn after.
  virtual void ObnovPoAktivaci();
  void ZmenVelikostOkna();
  // Replaces the tool by a new one of aTrida, or of NovaObsluha when aTrida is empty.
  void NastavObsluhu(const tTridaObsluhy& aTrida);
  // Starts the tool's one-shot timer.
  void PripravCasovacObsluhy(Integer aCasMs);
  // The status bar: scale, modified flag, age, month, time and grid.
  void UKAZ_STAV();
  // The information panel texts of the active tool or terrain.
  void DejInformace(Boolean& NastavilHlavni1, Boolean& NastavilHlavni2, Boolean& NastavilKratke1,
                    Boolean& NastavilKratke2, QString& Hlavni1, QString& Hlavni2, QString& Kratke1,
                    QString& Kratke2);

  // Redraw bookkeeping: in step with the project's last operation.
  void SETSYNC();
  Boolean OUTOFSYNC() const;

  // Pixel of the paint box <-> project point.
  void PixelNaProjekt(Integer x, Integer y, Double& px, Double& py) const;
  void ProjektNaPixel(Double px, Double py, Integer& x, Integer& y) const;

  // The drawing surface, scroll bars and the centring button.
  QWidget* PaintBox = nullptr;
  QScrollBar* VertScroll = nullptr;
  QScrollBar* HorizScroll = nullptr;
  QToolButton* Centr = nullptr;

  // View state: the window's number within its project.
  Cardinal fCisloOkna = 0;
  // The scale denominator; -1 until set.
  Double Meritko = -1;
  tInfoOknaObj Info;

  // Window state.
  Boolean Zaviram = false;
  Qt::KeyboardModifiers LastSState;
  Integer LastMouseX = 0, LastMouseY = 0;
  Integer LastTroj = 0;
  Integer LastVertScroll = 0, LastHorizScroll = 0;
  Boolean PosuvnikyProgramove = false;
  Boolean PaintboxResized = false;
  // The lowest part the next paint draws.
  tCastiObrazu PrekreslitOdCasti = coPozadi;
  // A full redraw is pending.
  Boolean Dokreslit = true;
  Integer PosledniPrekresleniPri = -1;
  // Squared project distances: picking an element, picking a vertex, starting a drag.
  Double LimitVyberu = 0, LimitVyberuBodu = 0, LimitTazeni = 0;
  // The current tool or none; it routes the input only while active.
  std::unique_ptr<tObsluha> Obsluha;
  Boolean ObsluhaAktivni() const;
  tTridaObsluhy NovaObsluha;
  QTimer* CasovacObsluhy = nullptr;

  // The input and command handlers and the painter of the window.
  tVstupZobrazeni& Vstup() { return *fVstup; }
  tPrikazyZobrazeni& Prikazy() { return *fPrikazy; }
  tMalovaniZobrazeni& Malovani() { return *fMalovani; }

protected:
  bool eventFilter(QObject* aObjekt, QEvent* aUdalost) override;
  void resizeEvent(QResizeEvent* aUdalost) override;
  void closeEvent(QCloseEvent* aUdalost) override;
  void focusInEvent(QFocusEvent* aUdalost) override;
  void changeEvent(QEvent* aUdalost) override;
  void keyPressEvent(QKeyEvent* aUdalost) override;
  void keyReleaseEvent(QKeyEvent* aUdalost) override;

private:
  class tTazeniOkna;

  void FormActivate();
  void FormDeactivate();
  void UmistiOvladace();
  void HorizScrollChange(Integer aPozice);
  void VertScrollChange(Integer aPozice);
  // One scroll bar moved to aPozice: the step it makes, with the endless ends.
  Integer KrokPosuvniku(QScrollBar& aPosuvnik, Integer aPozice, Integer& aMinula);

  tProjekt* fProjekt = nullptr;
  tVlastnenePrvky* fPrvky = nullptr;
  std::unique_ptr<tPlatno> fPlatno;
  std::unique_ptr<tTazeniOkna> fTazeni;
  std::unique_ptr<tMalovaniZobrazeni> fMalovani;
  std::unique_ptr<tVstupZobrazeni> fVstup;
  std::unique_ptr<tPrikazyZobrazeni> fPrikazy;
};
