// What the property dialogs of the garden constructions share: a grid of labelled
// boxes, and number boxes described by a table (the field, its limits, whole numbers)
// that fill from the selection, read every entry before writing, and write a filled
// box limited to its range.
#pragma once

#include "editors/SmiseneHodnoty.h"
#include "editors/VecForm.h"
#include "widgets/SloupceStranky.h"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <functional>
#include <memory>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QGridLayout;
class QLineEdit;
class TfrMaterialUkazkaFrame;
class TfrSrafovaniFrame;
class tBarva;
class tMaterial;

class TKonstrukceForm : public TVecForm {
  Q_OBJECT
public:
  TKonstrukceForm(const QString& aTitulek, QWidget* aParent);
  ~TKonstrukceForm() override;

protected:
  QLineEdit* Edit(const char* aJmeno, const QString& aPopis, const QString& aTip = {});
  QCheckBox* Zaskrtavatko(const char* aJmeno, const QString& aText, const QString& aTip = {});
  // A material of the dialog's own, made here, shown by a sample whose button (with the
  // caption aPopis) opens the material chooser.
  TfrMaterialUkazkaFrame* PridejMaterial(const char* aJmeno, const QString& aPopis, tMaterial*& aMaterial);
  tBarva* PridejBarvu(const char* aJmeno, const QString& aPopis);
  TfrSrafovaniFrame* PridejSrafovani(const char* aJmeno, const QString& aNadpis = {});
  // The choices come translated by the dialog that gives them.
  QButtonGroup* PridejVolby(const char* aJmeno, const QString& aNadpis, const QStringList& aVolby);
  void PridejNadpis(const QString& aText);
  // What follows goes into a new column to the right, so that a dialog with many boxes
  // fits a laptop's screen without scrolling.
  void DalsiSloupec();

  // The grid of the current column.
  QGridLayout* fMrizka = nullptr;
  int fRadek = 0;
  std::vector<std::unique_ptr<tMaterial>> fMaterialy;

private:
  tSloupceStranky fSloupce;
};

// A number box of a field: aMin..aMax is where a filled value is stored.
template <class T>
struct tCisloKonstrukce {
  QLineEdit* e = nullptr;
  std::function<Double(const T&)> Dej;
  std::function<void(T&, Double)> Nastav;
  Double Min = -HUGE_VAL, Max = HUGE_VAL;
  Boolean Cele = false;
  Double Hodnota = 0;
};

template <class T, class C, class M>
tCisloKonstrukce<T> CisloPole(QLineEdit* e, M C::*aPole, Double aMin = -HUGE_VAL, Double aMax = HUGE_VAL) {
  tCisloKonstrukce<T> c;
  c.e = e;
  c.Dej = [aPole](const T& x) { return static_cast<Double>(x.*aPole); };
  c.Nastav = [aPole](T& x, Double v) { x.*aPole = static_cast<M>(v); };
  c.Min = aMin, c.Max = aMax;
  c.Cele = std::is_integral_v<M>;
  return c;
}

// The common values, whole numbers in plain decimal form.
template <class T>
void NastavCisla(const tSmiseneHodnoty<T>& h, const std::vector<tCisloKonstrukce<T>>& aCisla) {
  for (const auto& c : aCisla) {
    if (!c.Cele)
      h.Cislo(c.e, c.Dej);
    else
      c.e->setText(h.Prvni() && h.Shodne(c.Dej) ? QString::number(static_cast<qlonglong>(c.Dej(*h.Prvni()))) : QString());
  }
}

template <class T>
void ZapisCisla(T& x, const std::vector<tCisloKonstrukce<T>>& aCisla) {
  for (const auto& c : aCisla)
    if (JeZadano(c.e)) c.Nastav(x, std::clamp(c.Hodnota, c.Min, c.Max));
}

// An empty box gives 0; other text that is not a whole number is refused.
Integer CeleCisloKonstrukce(QLineEdit* e);
Double DesetinneCisloKonstrukce(QLineEdit* e);

// Every box first; a text that is no number stops before anything is written.
template <class T>
void CtiCisla(std::vector<tCisloKonstrukce<T>>& aCisla) {
  for (auto& c : aCisla) c.Hodnota = c.Cele ? CeleCisloKonstrukce(c.e) : DesetinneCisloKonstrukce(c.e);
}

// The dialog's material as the first element's, unset where the elements differ.
template <class T, class F>
void NastavMaterial(const tSmiseneHodnoty<T>& h, tMaterial& aMaterial, TfrMaterialUkazkaFrame* aRamec, F aPole);
void NastavMaterialRamce(tMaterial& aMaterial, TfrMaterialUkazkaFrame* aRamec);
void KombinujMaterial(tMaterial& aMaterial, const tMaterial& aDalsi, Boolean aPrvni);

template <class T, class F>
void NastavMaterial(const tSmiseneHodnoty<T>& h, tMaterial& aMaterial, TfrMaterialUkazkaFrame* aRamec, F aPole) {
  Boolean prvni = true;
  for (const T* p : h.Prvky) KombinujMaterial(aMaterial, aPole(*p), prvni), prvni = false;
  NastavMaterialRamce(aMaterial, aRamec);
}

// True when the dialog's material is set and so written; a material that differs over the
// selection stays unset until the user chooses one.
Boolean JeMaterialZadan(const tMaterial& aMaterial);
void PriradMaterial(tMaterial& aCil, const tMaterial& aZdroj);

// The hatching frame of the selection: the first element's and the combination of all.
class tSrafovaniVPudoryseObj;
void NastavSrafovaniRamce(TfrSrafovaniFrame* aRamec, const std::vector<const tSrafovaniVPudoryseObj*>& aSrafovani);

// Writes every edited element and tells them, also when writing failed part-way.
template <class T, class F>
void ZapisKonstrukce(TVecForm& f, F aZapis) {
  const tSmiseneHodnoty<T> h(f);
  try {
    for (T* p : h.Prvky) aZapis(*p);
  } catch (...) {
    f.Zmenil();
    throw;
  }
  f.Zmenil();
}

// The dialog of the construction of the type code, nullptr for another code.
std::unique_ptr<iEditorPrvku> VytvorEditorKonstrukce(Word aKod);
