// "Poznávání rostlin": learning plants from their photos with their names shown, or an
// exam with a choice of names per plant, a time limit and a score at the end.
#pragma once

#include "core/Typy.h"
#include "editors/ZkouseniRostlin.h"
#include "widgets/VzorBezPaneluOkForm.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDialog>
#include <memory>
#include <vector>

class QAction;
class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QRadioButton;
class QScreen;
class QScrollArea;
class QSlider;
class QSpinBox;
class QTabWidget;
class QTimer;
class QVBoxLayout;
class TfrFotografieRostlinyFrame;

// The large photo of the quiz: a scale of 5 to 200 %, zoomed by the wheel and the zoom
// actions, moved by dragging.
class tVelkeFoto : public QWidget {
public:
  explicit tVelkeFoto(QWidget* aParent = nullptr);
  void NastavObrazek(const QImage& aObrazek);
  void NastavMeritko(double aMeritko);
  // The whole picture in the view, never enlarged.
  void Prizpusob();
  void Posun(int aDx, int aDy);
  double Meritko() const { return fMeritko; }
  QPointF Poloha() const { return fPosun; }
  bool MaObrazek() const { return !fObrazek.isNull(); }
  std::function<void()> PriZmene;

protected:
  void paintEvent(QPaintEvent* aUdalost) override;
  void wheelEvent(QWheelEvent* aUdalost) override;
  void mousePressEvent(QMouseEvent* aUdalost) override;
  void mouseMoveEvent(QMouseEvent* aUdalost) override;
  void mouseReleaseEvent(QMouseEvent* aUdalost) override;
  void mouseDoubleClickEvent(QMouseEvent* aUdalost) override;
  void resizeEvent(QResizeEvent* aUdalost) override;

private:
  QImage fObrazek;
  double fMeritko = 1;
  QPointF fPosun;  // the picture's top-left corner in the view
  bool fTahne = false;
  QPoint fTahneZ;
};

class TZkouseniTaxonyForm : public TVzorBezPaneluOkForm {
  Q_DECLARE_TR_FUNCTIONS(TZkouseniTaxonyForm)
public:
  explicit TZkouseniTaxonyForm(QWidget* aParent = nullptr);
  void Nastav(const QString& aSeznamTaxonu);
  void aPridatZDatabankyExecute();
  void aOkExecute() override;

  QPlainTextEdit* eTaxony;
  QString vyb_Taxony;
};

class TZkouseniForm : public QDialog {
  Q_DECLARE_TR_FUNCTIONS(TZkouseniForm)
public:
  explicit TZkouseniForm(QWidget* aParent = nullptr);
  ~TZkouseniForm() override;

  void Nastav(bool aZkouseni);
  void aStartExecute();
  void aKonecZkouseniExecute();
  void Vyhodnot();
  void Presun(Integer aCil);
  // The offered name of row aRadek as the answer of the current plant.
  void Odpovez(int aRadek);
  void OdpocetCasu();

  Integer Faze = 0;
  std::vector<tZkousenaRostlina> VybraneRostliny;
  std::vector<std::vector<Integer>> Varianty;
  std::vector<Integer> OdpovediVybrane;
  Integer AktPolozka = 0;
  Integer PosledniVyhodnoceny = -1;
  QDateTime KonecZkouseni;
  QStringList VybraneTaxony;
  double Uspesnost = 0;

  QTabWidget* Pages;
  QWidget *pgNastaveni, *pgVyuka;
  QRadioButton *eRezimVyuka, *eRezimZkouseni, *eZobrazitVsechny, *eZobrazitOmezene;
  QCheckBox* eTyp[9];
  QCheckBox *eFotoTvl, *eFotoJehlicnany, *eOptimalizace, *eListnate, *eJehlicnate, *eOstatniRostliny;
  QCheckBox* eTrvalky[5];
  QCheckBox *eVyhodnotitOkamzite, *eZobrazitINarodniNazvy, *eJenZadaneTaxony;
  QSpinBox *eMaxFotografii, *ePocet, *eCas, *ePocetVariant;
  QSlider* eObtiznost;
  QWidget *pZkouseniSkupina, *pUceni, *pZkouseni, *pHodnoceniMinuleho, *pProhlizeniVysledku;
  QLabel *ePozice, *eZbyvajiciCas, *eVedecky, *eNarodni, *eLupa, *lObtiznost;
  QLabel *eMinulaZadani, *eMinulaOdpoved, *eMinulaIkona, *eVysledekZadani, *eVysledekOdpoved, *eVysledekIkona;
  QLabel *pHodnoceniProcenta, *eObtiznostVysl, *ePocetVysl, *eCasVysl;
  std::vector<QRadioButton*> fOdpovediRadio;
  std::vector<QLabel*> fOdpovediLabel;
  QAction *aStart, *aStorno, *aDalsiRostlina, *aPredchoziRostlina, *aKonecZkouseni, *aZadatTaxony;
  QAction *aZvetsit, *aZmensit, *aLupaAkorat, *aLupa100, *aDalsiFotka, *aPredchoziFotka;
  QAction *aPosunVlevo, *aPosunVpravo, *aPosunNahoru, *aPosunDolu;
  tVelkeFoto* imgVelkeFoto;
  TfrFotografieRostlinyFrame* frFotky;
  QTimer *tmNactiPolozku, *tmOdpocetCasu;

protected:
  void showEvent(QShowEvent* aUdalost) override;
  void closeEvent(QCloseEvent* aUdalost) override;
  void keyPressEvent(QKeyEvent* aUdalost) override;
  bool eventFilter(QObject* aObjekt, QEvent* aUdalost) override;

private:
  void VytvorNastaveni();
  void VytvorVyuku();
  void UpravOvladani();
  void VytvorOdpovedi();
  void ZobrazPolozku();
  void ZobrazFotku(tFotka* aFotka);
  void ZvetsiOkno();
  void ObrazovkaZmenena(QScreen* aObrazovka);
  tPodminkyZkouseni Podminky() const;
  QString NazevRostliny(Integer aRostlina) const;

  QVBoxLayout* fRadkyOdpovedi;
  bool AktJizOdpovezena = false;
  bool Programove = false;
  tFotka* MinulaFotka = nullptr;
  QSize fVelikostObrazovky;  // of the monitor the quiz was last on
};

// The quiz as the start panel and the Data menu open it: modal, in the given mode.
void UkazZkouseniRostlin(QWidget* aRodic, bool aZkouseni);
