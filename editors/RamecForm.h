// "Oblast pro tisk": the property dialogs of the plan's print-area frames, the rectangle
// (name, upper-left corner, size) and the free outline (name, position). Several frames
// are edited together; a value in which they differ shows empty and stays as each frame
// has it unless filled in.
#pragma once

#include "editors/VecForm.h"

#include <functional>
#include <vector>

class QGridLayout;
class QLineEdit;
class tPrvekPudorysu;

// What both frame dialogs share: the name and the position.
class TRamecZakladForm : public TVecForm {
  Q_OBJECT
public:
  void Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) override;

  QLineEdit *eNazev, *eX, *eY;

protected:
  // A number field of the frame: its edit and where it lives in a frame.
  struct tCislo {
    QLineEdit* Edit;
    std::function<Double&(tObjektTV&)> Pole;
  };

  TRamecZakladForm(const QString& aTitulek, const QString& aSkupinaPolohy, QWidget* aParent);
  void OKClick() override;
  virtual QString& Nazev(tObjektTV& aRamec) const = 0;
  QGridLayout* Mrizka() const { return fMrizka; }
  // Number fields in the order they are read; the position is last.
  std::vector<tCislo> fCisla;

private:
  QGridLayout* fMrizka;
};

class TRamecForm : public TRamecZakladForm {
  Q_OBJECT
public:
  explicit TRamecForm(QWidget* aParent = nullptr);

  QLineEdit *eVyska, *eSirka;

protected:
  QString& Nazev(tObjektTV& aRamec) const override;
};

class TRamecNepravidelnyForm : public TRamecZakladForm {
  Q_OBJECT
public:
  explicit TRamecNepravidelnyForm(QWidget* aParent = nullptr);

protected:
  QString& Nazev(tObjektTV& aRamec) const override;
};
