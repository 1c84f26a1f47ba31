// The property dialogs of the constructions along a polyline: the plot boundary, the
// palisade, the plain fence, the low wall, the trellis and the fence on a base wall.
#pragma once

#include "editors/oKonstrukce.h"

// Incomplete types are enough to name the template arguments of the fCisla vectors below; code
// that touches members of these classes needs their full definitions.
class tHranice;
class tPalisada;
class tPlot;
class tZidka;
class tTrelaz;
class tPodezdenyPlot;

// Unlike the other five dialogs here, this one keeps no fCisla list. As in all of them, the widget
// pointers have no initialisers, so the constructor must assign each one before anything reads it.
class THraniceForm : public TKonstrukceForm {
  Q_OBJECT
public:
  explicit THraniceForm(QWidget* aParent = nullptr);
  void Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) override;

  QLineEdit* eJmeno;
  tBarva* eMonitor;
  tBarva* eTiskarna;
  TfrSrafovaniFrame* frSrafovani;

protected:
  void OKClick() override;
};

class TPalisadaForm : public TKonstrukceForm {
  Q_OBJECT
public:
  explicit TPalisadaForm(QWidget* aParent = nullptr);
  void Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) override;

  QCheckBox* eVyskyNadTerenem;
  tMaterial* mMaterial;
  TfrMaterialUkazkaFrame* Mat;

protected:
  void OKClick() override;

private:
  // The element class is a template argument, so a list made for one kind of construction cannot
  // hold the entries of another; hence each dialog that needs a list declares its own.
  std::vector<tCisloKonstrukce<tPalisada>> fCisla;
};

class TPlotForm : public TKonstrukceForm {
  Q_OBJECT
public:
  explicit TPlotForm(QWidget* aParent = nullptr);
  void Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) override;

  QButtonGroup* eMaterialPole;
  tBarva* eBarva;
  tBarva* eBarvaSloupku;

protected:
  void OKClick() override;

private:
  std::vector<tCisloKonstrukce<tPlot>> fCisla;
};

class TZidkaForm : public TKonstrukceForm {
  Q_OBJECT
public:
  explicit TZidkaForm(QWidget* aParent = nullptr);
  void Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) override;

  // The height and the base each have one field for the start and one for the end, so the two ends
  // of a wall can carry different values.
  QLineEdit *eVyskaNaZacatku, *eVyskaNaKonci, *eBase, *eBaseNaKonci, *eSklonL, *eSklonP;
  tMaterial *MaterialZidky, *MaterialVrsku;
  TfrMaterialUkazkaFrame *MatZidky, *MatVrsku;
  TfrSrafovaniFrame* frSrafovani;

  void aVyskaKopirovatExecute();
  void aBaseKopirovatExecute();

protected:
  void OKClick() override;

private:
  // Typed on tZidka, so the entries cannot be mixed with those of the fence or the trellis.
  std::vector<tCisloKonstrukce<tZidka>> fCisla;
};

class TTrelazForm : public TKonstrukceForm {
  Q_OBJECT
public:
  explicit TTrelazForm(QWidget* aParent = nullptr);
  void Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) override;

  tMaterial* Material;
  TfrMaterialUkazkaFrame* Mat;

protected:
  void OKClick() override;

private:
  std::vector<tCisloKonstrukce<tTrelaz>> fCisla;
};

// The infill, the base wall and the posts are set separately: wall and post each have their own
// material, top material and hatching frame, so a change to one set needs its counterpart checked.
class TPodezdenyPlotForm : public TKonstrukceForm {
  Q_OBJECT
public:
  explicit TPodezdenyPlotForm(QWidget* aParent = nullptr);
  void Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) override;

  QButtonGroup* eTypPole;
  tBarva* eBarvaPole;
  QCheckBox *eSikmo, *eRovnomerne, *eSloupkyAzKZemi;
  tMaterial *MaterialZdi, *VrsekZdi, *MaterialSloupku, *VrsekSloupku;
  TfrMaterialUkazkaFrame *MatZdi, *VrZdi, *MatSloupku, *VrSloupku;
  TfrSrafovaniFrame *frSrafovaniPodezdivka, *frSrafovaniSloupek;

protected:
  void OKClick() override;

private:
  std::vector<tCisloKonstrukce<tPodezdenyPlot>> fCisla;
};
