// The material picker: a colour with hatching, a built-in texture or one of the user's
// own textures, the texture adjustments, scale and rotation, and the recently used
// materials. The controls edit a working copy; PrevezmiData hands it to the caller.
// In own-textures mode the frame only manages the user's textures.
#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <vector>
#include <QCoreApplication>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSlider;
class QSpinBox;
class QTableWidget;
class QTreeWidget;
class tBarva;
class tMaterial;
class tMrizkaBarev;
class tTextura;

class TfrMaterialFrame;

// One of the eight hatch boxes of the colour panel.
class tRamecekSrafy : public QWidget {
public:
  tRamecekSrafy(int aStyl, TfrMaterialFrame* aRamec);
  const int Styl;

protected:
  void paintEvent(QPaintEvent* aUdalost) override;
  void mousePressEvent(QMouseEvent* aUdalost) override;
  void mouseDoubleClickEvent(QMouseEvent* aUdalost) override;

private:
  TfrMaterialFrame* fRamec;
};

class TfrMaterialFrame : public QWidget {
  Q_DECLARE_TR_FUNCTIONS(TfrMaterialFrame)
private:
  friend class tRamecekSrafy;

public:
  explicit TfrMaterialFrame(QWidget* aParent = nullptr);
  ~TfrMaterialFrame() override;

  // The caller's material; the frame edits a copy of it.
  void Nastav(tMaterial* aMaterial);
  // The controls into the working copy, and that into the caller's material unless its
  // kind was left unset.
  void PrevezmiData();
  void NastavRezim(bool aJenVlastniTextury) { JenVlastniTextury = aJenVlastniTextury; }
  // On both texture grids, the hatch boxes and the recently used grid.
  void NastavDblClick(std::function<void()> aDblClick) { fDblClick = std::move(aDblClick); }
  void UkazPanelyPodlePrepinacu();
  void UpravRozmery();
  // aCele: also the scale, rotation and adjustment controls.
  void ZobrazMaterial(bool aCele);

  tMaterial* Material = nullptr;
  std::unique_ptr<tMaterial> Prac;
  bool Programove = false;
  bool JenVlastniTextury = false;
  int32_t OkrajBunky = 3;
  QString VybranaTexturaUrl, VybranaTexturaVyrobce;

  QRadioButton *MatBarva, *MatTextInt, *MatTextExt;
  QSlider *eMeritko, *eNatoceni;
  QLabel* xMeritko;
  QLineEdit *eMeritkoHodnota, *eNatoceniHodnota;
  QWidget *pBarvy, *pTextInt, *pTextExt, *pUpravy;
  tRamecekSrafy* Sraf[8];
  tBarva *tBarva1, *tBarva2;
  QTreeWidget *eKategorieInt, *eKategorieExt;
  QTableWidget *GridTextInt, *GridTextExt;
  QLabel *eTextIntNazev, *eTextExtNazev;
  QCheckBox* cbUpravy;
  QSlider *eOdstin, *eSytost, *eJas;
  QSpinBox *udOdstin, *udSytost, *udJas;
  QLabel* eUkazka;
  tMrizkaBarev* grMinule;
  QAction *aPridat, *aUpravit, *aOdstranit;
  QAction *a50, *a100, *a150;
  QAction *aWebVyrobku, *aInformaceOVyrobci, *aZvetsitNahledy, *aZmensitNahledy;

  // The texture at a cell of a grid, nullptr for an empty cell.
  tTextura* TexturaVBunce(const QTableWidget* aGrid, int aRadek, int aSloupec) const;
  void ZobrazUkazku();
  void ObnovVlastniTextury();
  void VyberKategorii(QTreeWidget* aStrom, const QString& aNazev);
  void PridatExecute();
  void UpravitExecute();
  void OdstranitExecute();
  void InformaceOVyrobciExecute();

protected:
  void resizeEvent(QResizeEvent* aUdalost) override;

private:
  using tKategorie = std::vector<std::vector<int32_t>>;

  QWidget* VytvorHorniPanel();
  QWidget* VytvorPanelBarev();
  QWidget* VytvorPanelTextur(bool aVlastni);
  QWidget* VytvorPanelUprav();
  QWidget* VytvorNaposledyPouzite();
  void PropojUpravu(QSlider* aPosuvnik, QSpinBox* aEdit, std::function<void(int)> aNastav);

  void NaplnKategorie(int aUmisteni, QTreeWidget* aStrom, tKategorie& aSeznamy);
  const std::vector<int32_t>* VybranaKategorie(const QTreeWidget* aStrom) const;
  QTreeWidget* StromMrizky(const QTableWidget* aGrid) const;
  void RozvrhniMrizku(QTreeWidget* aStrom, QTableWidget* aGrid);
  bool VyberBunky(QTableWidget* aGrid, int aRadek, int aSloupec);
  void ZmenaKategorie(QTreeWidget* aStrom, QTableWidget* aGrid);
  void UkazTexturuVMrizce(QTreeWidget* aStrom, QTableWidget* aGrid, const std::function<bool(const tTextura&)>& aJeTa);
  void PopisTextury(const tTextura* aTextura, QLabel* aPopis);
  void ZobrazMeritko();
  void PrepocitejCheckBox();
  void ZmenaVelikostiNahledu(bool aZvetsit);
  // The texture under the own-textures grid's current cell, when it is a user texture.
  tTextura* VybranaVlastniTextura() const;
  void UlozVlastniTextury();

  tKategorie fKategorieInt, fKategorieExt;
  std::function<void()> fDblClick;
};
