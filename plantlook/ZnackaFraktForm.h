// "Úprava fraktální značky pro dřeviny": nine sliders and a check box set the parameters
// of a fractal symbol; the preview redraws at each change with the same random variant
// until the user asks for another one or a random design.
#pragma once

#include "plantlook/EditorZnackyForm.h"

#include <array>
#include <memory>

class QCheckBox;
class QSlider;
class QPushButton;
class tFraktalniZnacka;

class TZnackaFraktForm : public TEditorZnackyForm {
  Q_OBJECT
public:
  explicit TZnackaFraktForm(QWidget* aParent = nullptr);
  ~TZnackaFraktForm() override;

  // Edits a copy of the symbol; OK writes it back.
  void Nastav(tFraktalniZnacka* aZnacka);
  void aOkExecute() override;
  // "Navrhnou&t": every parameter at random within sensible ranges.
  void aNavrhnoutExecute();
  // "&Jiná varianta": the same parameters, another random drawing.
  void aJinaVariantaExecute();

  // Plochost, Ztenceni, Tloustka, Vetve, Urovne, Vidlice, Vidlice2, Nahoda, Rozvetveni.
  std::array<QSlider*, 9> eParametry{};
  QCheckBox* eOtaceni;
  QPushButton* btnNavrhnout;
  QPushButton* btnJinaVarianta;

  std::unique_ptr<tFraktalniZnacka> ZnackaPracovni;
  tFraktalniZnacka* ZnackaVysledek = nullptr;
  // The seed the preview draws its variant with.
  int32_t AktRand = 0;

protected:
  Boolean Zmeneno() override;

private:
  void NastavOvladace();
  void PrectiOvladace();
  void ZmenaParametru(size_t aIndex, int aPozice);
  void Kresli(tPlatno& Kde);

  std::array<int, 9> fPosledniPozice{};
};
