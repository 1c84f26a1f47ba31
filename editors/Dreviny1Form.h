// "Vlastnosti rostliny": one record of the plant databank with the user's own note
// about the plant. The dialog edits copies; OK writes a changed record into the databank
// and the note into the notes store, and the two moves step to the neighbouring plant.
// The pages of the record's fields, their painted boxes and the drawings live in
// Dreviny1FormStranky.cpp and Dreviny1FormKresby.cpp, the 3D drawings and their
// choosers in Dreviny1Form3D.cpp.
#pragma once

#include "databanks/Drevina.h"
#include "databanks/KresleniDrevin.h"
#include "widgets/VzorBezPaneluOkForm.h"

#include <array>
#include <memory>
#include <vector>

#include <QCoreApplication>

class TfrVlastniFotkaFrame;
class TNoveKresbyVyberForm;
class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QSlider;
class QTabWidget;
class tBarva;
class tGlCanvas;
class tKresliciPanel;
class tStrankaOkruhu;
class tStrankaPouziti;
class tStrankaStanoviste;
class tStrankaVlastnosti;

// The colours of a perennial's mix preview with their shares in percent: foliage, its
// lighter shade, then the flower colours in use.
struct tMixTrvalky {
  std::vector<TAlphaColor> Barvy;
  std::vector<Byte> Podily;
};
// aBarvy: the five flower swatches' palette indexes (0 none); aAktTrvBarva: the swatch
// changed last.
tMixTrvalky MixBarevTrvalky(Byte aOlisteni, const std::array<Byte, 5>& aBarvy, bool aKombinovat,
                            Integer aIntenzita, Byte aAktTrvBarva);

class TDreviny1Form : public TVzorBezPaneluOkForm {
  Q_DECLARE_TR_FUNCTIONS(TDreviny1Form)
public:
  explicit TDreviny1Form(QWidget* aParent = nullptr);
  ~TDreviny1Form() override;

  // ad is overwritten by a save; aPoradiVDatabance is where the save writes (the record
  // count appends); aPolozkaZkopirovanaZPoradi is the plant a new record was copied from.
  void Nastav(tDrevina& ad, Integer aPoradiVDatabance, Integer aPolozkaZkopirovanaZPoradi,
              bool aUpravujemeNovouRostlinu);
  void ZobrazDrevinu(const tDrevina& r);
  // The controls into r; a bad number raises its message with the focus on its edit.
  void PrevezmiZmeny(tDrevina& r);
  bool JsouZmeny();
  // Saves when anything changed and closes: OK when saved, Cancel otherwise.
  void ZavriAPosun(Integer s);
  void UlozZmeny();
  void NastavAkce();
  // The user's own 3D model of the record.
  QString DejSouborVlastnihoModelu() const;

  void aOkExecute() override;
  void aStornoExecute() override;
  void aVratitZmenyExecute();
  void aStaraKresbaVelkeOknoExecute();
  void aStaraKresbaOdstranitExecute();
  void aModel3DOdstranitExecute();
  // The tree model editor for the saved record, changes saved first when the user agrees.
  void aModel3DExecute();
  // The new drawing of a woody plant: its picture, its chooser and removal.
  void ObnovNovouKresbu();
  void aNovaKresbaVybratExecute();
  void aNovaKresbaOdstranitExecute();
  // A perennial's own drawing for 3D, chosen from the drawing folder.
  void aTrvalkyVybratVzhledExecute();
  void aTrvalkyOdstranitVzhledExecute();
  // Opens the crown editor for the adult (true) or the young crown.
  void UpravKorunu(bool aDospela);
  // Leaving a size edit: ages, height and width into w.
  void PrevezmiRozmery();
  void UpravRust();
  void UpravBarvy();
  void VyberStarouKresbu();

  tDrevina* d = nullptr;
  tDrevina w = PrazdnaDrevina();
  tDrevina kopie = PrazdnaDrevina();
  QString wPopis, KopiePopis;
  tVekyRustoveKrivky stari{};
  QWidget *LastPageDr = nullptr, *LastPageTr = nullptr;
  bool JeDrevina = true;
  bool fUpravujemeNovouRostlinu = false;
  Byte AktTrvBarva = 0;
  Integer PoradiVDatabance = 0;
  Integer PolozkaZkopirovanaZPoradi = -1;
  bool Nastavuje = false;
  bool fNastaveno = false;
  Integer PosunVDatabance = 0;
  std::unique_ptr<tGlCanvas> GlPlatnoDreviny;
  // The old drawing's preview failed (no OpenGL): its message was told once and the
  // preview stays blank.
  bool fBezOpenGl = false;
  Integer GlPlatnoDrevinySirka = 0, GlPlatnoDrevinyVyska = 0;
  std::unique_ptr<tGlCanvas> GlPlatnoTrvalky;
  std::unique_ptr<TNoveKresbyVyberForm> fNoveKresbyVyber;

  QLineEdit *dLat, *dCes, *dAutor;
  QTabWidget* Pages;
  QWidget *pgZakladni, *pgStanoviste, *pgTrvZakladni, *pgTrvVzhled, *pgPoznamky;
  TfrVlastniFotkaFrame* frVlastniFotka;
  std::unique_ptr<tStrankaVlastnosti> StrankaVlastnosti;
  std::unique_ptr<tStrankaPouziti> StrankaPouziti;
  std::unique_ptr<tStrankaOkruhu> StrankaOkruhu;
  QPlainTextEdit* ePopis;
  QAction *aPosunNahoru, *aPosunDolu, *aVratitZmeny, *aStaraKresbaVybrat, *aStaraKresbaVelkeOkno,
      *aStaraKresbaOdstranit, *aModel3D, *aModel3DOdstranit, *aNovaKresbaVybrat, *aNovaKresbaOdstranit, *aTrvalkyVybratVzhled,
      *aTrvalkyOdstranitVzhled;

  // pgZakladni
  QRadioButton *zJehlic, *zList, *zJina, *zStrom, *zKer, *zPop;
  std::vector<QRadioButton*> zSortiment;
  QCheckBox* zStalez;
  QLineEdit *zVyska, *zSirka, *zVek, *zMalyDo, *zKveteOd, *zPuvod;
  QComboBox *zRost, *zKvety, *zAtrList, *zAtrKvet, *zAtrPlod;
  tBarva* zKura;
  tKresliciPanel *pxKoruna0, *pxKoruna1, *pxRust, *pxList, *pxKvet, *pxPlod, *pxMesice, *pxTvar;
  QLabel* imgNovaKresba;
  // pgStanoviste
  QLineEdit *nNadmOd, *nNadmDo, *nTeplOd, *nTeplDo, *nMinTepl, *nSrazOd, *nSrazDo, *nPhOd, *nPhDo;
  QComboBox *nVegOd, *nVegDo;
  std::unique_ptr<tStrankaStanoviste> Stanoviste;
  // pgTrvZakladni
  QComboBox *eTrvTyp, *eTrvStalezel;
  QLineEdit *eTrvVyskaOd, *eTrvVyskaDo, *eTrvKsMOd, *eTrvKsMDo, *eTrvPuvod;
  tBarva* eTrvBarvaOlisteni;
  std::array<tBarva*, 5> eTrvBarva{};
  QCheckBox* eTrvKombinovatBarvy;
  QSlider* eTrvKvetyIntenzita;
  std::vector<QCheckBox*> eKvety;
  tKresliciPanel* pxVse;
  // pgTrvVzhled: foliage, then with stem and bud, flower and fruit.
  std::array<tKresliciPanel*, 4> pxTrvalka{};

protected:
  void showEvent(QShowEvent* aUdalost) override;
  bool eventFilter(QObject* aObjekt, QEvent* aUdalost) override;

public:
  // Every close ends here: the page is remembered and the record released.
  void done(int aVysledek) override;

private:
  QWidget* VytvorZakladni();
  QWidget* VytvorStanoviste();
  QWidget* VytvorTrvZakladni();
  QWidget* VytvorPoznamky();
  QWidget* VytvorTrvVzhled();
  // The actions of the drawings and the 3D look, and what clicking their boxes does.
  void PripojKresby3D();
  void KresliTrvalku(QPainter& aCanvas, Integer aSlozeneCasti);
  void PrekresliTrvalky();
  // The painted boxes and what clicking them or leaving a size edit does.
  void PripojKresby();
  void ZobrazZakladni(const tDrevina& r);
  void PrevezmiZakladni(tDrevina& r);
  void ZobrazStanoviste(const tNaroky& n);
  void PrevezmiStanoviste(tNaroky& n);
  void ZobrazTrvZakladni(const tDrevina& r);
  void PrevezmiTrvZakladni(tDrevina& r);
  void PrekresliObrazky();
  // The old drawing's box and the new drawing's picture after a change they show.
  void PrekresliKresbyDreviny();
  // The record as the controls show it, or w when they hold a bad number.
  tDrevina DejZobrazenou();
  void KresliStarouKresbu(QPainter& aCanvas);
  void KresliMix(QPainter& aCanvas);
};
