// The editor of the windows, doors, bands and other objects on the sides of a building,
// a gazebo or another building. It works on a copy of the element's list and writes the
// copy, sorted, back into the list it was given only on OK. Three previews show the
// element's plan with the chosen side, that side seen from outside with its objects,
// and the current object alone.
#pragma once

#include "constructions/ObjektyNaZdi.h"
#include "core/Typy.h"

#include <QDialog>
#include <map>

class QAction;
class QButtonGroup;
class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QToolButton;
class TfrMaterialUkazkaFrame;
class TfrNahledFrame;
class tObjektTV;
class tProjekt;

class TObjektNaZdiForm : public QDialog {
  Q_OBJECT
public:
  explicit TObjektNaZdiForm(QWidget* aParent = nullptr);
  ~TObjektNaZdiForm() override;

  tObjektTV* Prvek = nullptr;
  tProjekt* Projekt = nullptr;
  tObjektyNaZdi* ObjektyNaZdi = nullptr;
  tObjektyNaZdi PracObjektyNaZdi;
  tObjektNaZdi* AktObjekt = nullptr;
  // Only its eleven materials serve: the samples edit them.
  tObjektNaZdi Pom;
  Boolean Programove = false;
  Integer VybranyBod = 0;
  Boolean VybranyBodLze = false;
  tBodCary v1, v2;
  Double DelkaStrany = 0, VyskaStran = 0, SnizenaVystaStran = 0, MaxHloubka = 0;
  // Dragging in the side preview.
  Integer StranaStisklX = 0, StranaStisklY = 0;
  Double StranaStisklObjPuvodniX = 0, StranaStisklObjPuvodniY = 0, StranaStisklObjX = 0, StranaStisklObjY = 0;
  Boolean StranaTahne = false, StranaStisknuto = false;

  TfrNahledFrame* frNahledRodic;
  TfrNahledFrame* frNahledStrana;
  TfrNahledFrame* frNahledObjekt;
  QLineEdit* eVybranyBod;
  QListWidget* eObjekty;
  QLabel* eObjektyInfo;
  QCheckBox* eObjektyJenTato;
  QTabWidget* Pages;
  QLineEdit* eNazev;
  QLineEdit* eBod;
  QSpinBox* ePocetX;
  QSpinBox* ePocetY;
  QSpinBox* ePrickyPocetSvislych;
  QSpinBox* ePrickyPocetVodorovnych;
  QLineEdit* ePrickyPoziceSvislych;
  QLineEdit* ePrickyPoziceVodorovnych;
  QCheckBox* eVnitrekDleStavby[4];
  TfrMaterialUkazkaFrame* frVnitrekMaterial[4];
  QButtonGroup* ePudorysZnazornit;
  QButtonGroup* ePudorysSmerOteviraniDveri;
  QButtonGroup* ePudorysZpusobOteviraniDveri;
  std::vector<TfrMaterialUkazkaFrame*> Materialy;
  QPushButton* OK;
  QPushButton* Storno;
  std::map<QString, QAction*> Akce;

  // The number box of the name given (eSirka, eLevyDolniX, ...).
  QLineEdit* Cislo(const char* aJmeno) const;
  QAction* DejAkci(const char* aJmeno) const;

  void Nastav2(tProjekt* aProjekt, tObjektTV* aPrvek, tObjektyNaZdi* aObjekty, Double aVyskaStran,
               Double aSnizenaVyskaStran, Double aMaxHloubka);
  void ZobrazObjekt(tObjektNaZdi* aObjekt);
  // Bad text in a box raises the number error and leaves the later fields unwritten.
  void UlozDoObjektu(tObjektNaZdi* aObjekt);
  void PrevezmiZmeny();
  void NaplnSeznamObjektu();
  void UkonciUpravyObjektu();
  void VyberObjektZeSeznamu();
  void VyberStranu(Integer aStrana);
  void NactiBodyStrany();
  void AktualizujAkce();
  // The side under the pixel of the plan preview, -1 for none.
  Integer NajdiStranu(const QPoint& aBod) const;
  // One step of the box's up-down: up or down by its step.
  void KrokniHodnotu(QLineEdit* aBox, Boolean aNahoru);
  void OKClick();

  // Commands.
  void NovyObjekt(Integer aDruh);
  void NastavOkno(tObjektNaZdi& o);
  void NastavDvere(tObjektNaZdi& o);
  void NastavPruh(tObjektNaZdi& o);
  void ZmenNaPredvolbu(Integer aDruh);
  void Odstranit();
  void Kopirovat();
  void Vyjmout();
  void Vlozit();
  void ZArchivu();
  // Moving (aRoztahnout false) or stretching along the side (aOsa 0) or up (1), towards
  // the end (aKladne) or the start.
  void RoztahniNeboPosun(Integer aOsa, Boolean aKladne, Boolean aRoztahnout);
  void ZarovnatNaStred(Integer aOsa);
  tObjektNaZdi* NajdiObjektVBode(Double x, Double y) const;
  // The mouse in the side preview, in its pixels.
  void StranaStisk(Qt::MouseButton aTlacitko, const QPoint& aBod);
  void StranaPohyb(Qt::MouseButtons aTlacitka, const QPoint& aBod);
  void StranaUvolneni();

protected:
  void showEvent(QShowEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

private:
  struct tPoleCisla;
  std::vector<tPoleCisla> fCisla;
  QGridLayout* Stranka(const char* aJmeno, const QString& aTitulek);
  QLineEdit* PridejCislo(QGridLayout* l, int aRadek, int aSloupec, const char* aJmeno, const QString& aPopis,
                         Double tObjektNaZdi::*aPole, Boolean aNezaporne, Integer aKrok);
  QAction* PridejAkci(const char* aJmeno, const QString& aText, const QString& aTip,
                      void (TObjektNaZdiForm::*aObsluha)());
  void VytvorOvladace();
  void KresliRodice(tPlatno& p);
  void KresliStranu(tPlatno& p);
  void KresliObjekt(tPlatno& p);
  void NastavNahledStrany();
  // The selected line's object, nullptr without one.
  tObjektNaZdi* VybranyObjekt() const;
  void VyberPosledniRadek();
  void PripojNovy(std::unique_ptr<tObjektNaZdi> o, Integer aDruh);
  void OdeberObjekt(tObjektNaZdi* o);
};
