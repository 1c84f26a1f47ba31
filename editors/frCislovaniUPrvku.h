// An element's own format of its plant-number label: on or off, the pattern ("*" for
// the number), colours, font, size and the four styles, with mixed values over several
// elements.
#pragma once

#include "core/Typy.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;
class tBarva;
class tCislovaniRostlinUPrvku;

class TfrCislovaniUPrvkuFrame : public QGroupBox {
  Q_DECLARE_TR_FUNCTIONS(TfrCislovaniUPrvkuFrame)
public:
  explicit TfrCislovaniUPrvkuFrame(QWidget* aParent = nullptr);
  ~TfrCislovaniUPrvkuFrame() override;

  // The installed fonts, once.
  void Init();
  // aData2 nullptr: the same as aData1. Nothing without aData1.
  void Nastav(const tCislovaniRostlinUPrvku* aData1, const tCislovaniRostlinUPrvku* aData2, Boolean aVicePrvku);
  // Reads the controls; a bad font size raises the number message with the focus in its
  // box. The dialog calls it before it writes any element.
  void PrevezmiNastaveni();
  // What PrevezmiNastaveni read, field by field where the user set it.
  void ZapisNastaveniDoPrvku(tCislovaniRostlinUPrvku* aCil) const;

  QCheckBox* eZapnuto;
  QLineEdit* eOznaceni;
  tBarva* eBarvaPisma;
  tBarva* eBarvaCary;
  QLineEdit* eVelikostPisma;
  QComboBox* ePismo;
  QComboBox* eTucne;
  QComboBox* eKurziva;
  QComboBox* ePodtrzene;
  QComboBox* eSkrtnute;

protected:
  bool eventFilter(QObject* aObjekt, QEvent* aUdalost) override;

private:
  Boolean fVicePrvku = false;
  std::unique_ptr<tCislovaniRostlinUPrvku> fPrvniNastaveni;
  std::unique_ptr<tCislovaniRostlinUPrvku> fDruheNastaveni;
  std::unique_ptr<tCislovaniRostlinUPrvku> fPrecteno;
};
