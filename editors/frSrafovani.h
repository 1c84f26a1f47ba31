// The hatching frame of the property dialogs: a preview and the button that opens the
// hatching picker. It holds the first and the combined setting of the edited elements;
// a field counts as set only where the two agree, and only such fields are written.
#pragma once

#include "core/Typy.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <memory>

class QLabel;
class QPushButton;
class tSrafovaniVPudoryseObj;

class TfrSrafovaniFrame : public QGroupBox {
  Q_DECLARE_TR_FUNCTIONS(TfrSrafovaniFrame)
public:
  explicit TfrSrafovaniFrame(QWidget* aParent = nullptr);
  ~TfrSrafovaniFrame() override;

  // aData2 nullptr: the same as aData1. Nothing without aData1.
  void Nastav(const tSrafovaniVPudoryseObj* aData1, const tSrafovaniVPudoryseObj* aData2);
  // Every field in which the two settings agree, with the first one's value.
  void ZapisNastaveniDoPrvku(tSrafovaniVPudoryseObj* aCil) const;
  // Opens the picker; on OK both settings take what it holds.
  void aUpravitExecute();

  const tSrafovaniVPudoryseObj& PrvniNastaveni() const { return *fPrvniNastaveni; }
  const tSrafovaniVPudoryseObj& DruheNastaveni() const { return *fDruheNastaveni; }

  QLabel* eNahled;
  QPushButton* bUpravit;

protected:
  bool eventFilter(QObject* aObjekt, QEvent* aUdalost) override;

private:
  void PrekresliNahled();

  std::unique_ptr<tSrafovaniVPudoryseObj> fPrvniNastaveni;
  std::unique_ptr<tSrafovaniVPudoryseObj> fDruheNastaveni;
};
