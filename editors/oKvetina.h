// The property dialog of solitary flowers (type code 43): the perennial taxon, height
// and width, one leaf and one flower colour (with the databank's colours to pick from),
// the mulched circle, and what every perennial planting shares (TTrvalkaForm).
#pragma once

#include "editors/oTrvalka.h"

class tBarva;
class tKvetina;

class TKvetinaForm : public TTrvalkaForm {
  Q_OBJECT
public:
  explicit TKvetinaForm(QWidget* aParent = nullptr);
  ~TKvetinaForm() override;

  void Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) override;
  void ZobrazTaxon() override;
  // A databank swatch that shows a colour gives it to the element's swatch.
  void eListy0Click();
  void eKvetyClick(size_t k);

  QLineEdit* ePrumerRostliny;
  QCheckBox* eKotaVzdyDovnitr;
  // The databank's leaf colour and five flower colours: a click takes one over.
  tBarva* eListy0;
  std::array<tBarva*, 5> eKvety{};
  tBarva* eBarvaListu;
  tBarva* eBarvaKvetu;

protected:
  bool eventFilter(QObject* aObjekt, QEvent* aUdalost) override;
  void OKClick() override;
  TAlphaColor DejHlavniBarvuKvetu() const override;
  void PouzijNavrh(const tNavrhTrvalky& aNavrh) override;
  // A new flower needs a taxon: without one the dialog is cancelled.
  Boolean ZrusitBezTaxonu() const override { return true; }

private:
  tKvetina* Kvetina(Integer aIndex) const;
};

// The width as typed, within 0 ... 5 m.
Double OmezPrumerKvetiny(Double aHodnota);
