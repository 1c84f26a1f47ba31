/*
 * Sets up, once per process, a screenless QApplication, a dialog service that answers without
 * waiting, and the factory of elements.
 */
#include "ProstrediFuzz.h"

#include "editors/TovarnaVsechPrvku.h"
#include "platform/DialogovaSluzba.h"

#include <QApplication>

#include <cstdlib>

namespace {

class tOdpovedAno : public iDialogovaSluzba {
public:
  tTlacitko Zobraz(const tZpravaDialogu& aZprava) override {
    for (tTlacitko t : aZprava.Tlacitka)
      if (t == tTlacitko::Ano) return t;
    return tTlacitko::OK;
  }
  void Pipni() override {}
};

}  // namespace

void PripravProstrediFuzz() {
  // Lives to the end of the process: Qt's own clean-up at exit must find it.
  static QApplication* aplikace = nullptr;
  static tOdpovedAno odpovedi;
  if (aplikace) return;
  // Must be set before the QApplication is constructed, which picks its platform then.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // QApplication keeps references to these arguments, so they must outlive this call.
  static int argc = 1;
  static char nazev[] = "fuzz";
  static char* argv[] = {nazev, nullptr};
  aplikace = new QApplication(argc, argv);
  NastavDialogovouSluzbu(&odpovedi);
  NastavTovarnuPrvku(&TovarnaVsechPrvku());
}
