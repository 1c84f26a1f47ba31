// Texts of a form for the count of unfinished translations: its context is the class.
#include <QDialog>

class TVzorekForm : public QDialog {
  Q_OBJECT
public:
  void Popis(int aPocet) {
    setWindowTitle(tr("Vzorek"));
    setToolTip(tr("%n rostlin", nullptr, aPocet));
  }
};
