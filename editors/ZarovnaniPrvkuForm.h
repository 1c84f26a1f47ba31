// "Zarovnání prvku v rozvržení tisku": a side, a corner or the centre of the sheet and
// the distances from its edges. The last confirmed choice is offered again for the rest
// of the program's run.
#pragma once

#include "core/Typy.h"
#include "widgets/VzorBezPaneluOkForm.h"

class QAction;
class QLineEdit;

class TZarovnaniPrvkuForm : public TVzorBezPaneluOkForm {
  Q_OBJECT
public:
  explicit TZarovnaniPrvkuForm(QWidget* aParent = nullptr);
  void aOkExecute() override;

  QLineEdit *eVodorovne, *eSvisle;
  QAction *aDoleva, *aDolevaNahoru, *aNahoru, *aDopravaNahoru, *aDoprava, *aDopravaDolu, *aDolu, *aDolevaDolu;
  QAction *aNaStredVodorovne, *aNaStredSvisle, *aProvazat;

  Double vyb_Vodorovne = 0, vyb_Svisle = 0;
  Boolean vyb_Doleva = false, vyb_VodorovneNaStred = false, vyb_Doprava = false;
  Boolean vyb_Nahoru = false, vyb_SvisleNaStred = false, vyb_Dolu = false;

protected:
  void showEvent(QShowEvent* aUdalost) override;

private:
  void Smer(QAction* aAkce);
  void NaStred(QAction* aAkce);
  void ObnovOk();
};

// Forgets the remembered choice (a new run of the program).
void ZapomenZarovnaniPrvku();
