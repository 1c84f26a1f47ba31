// The WGS84 position of an element: latitude and longitude as typed or pasted, and the
// position shown on the two web maps. The plant dialog fills and reads the edits.
#pragma once

#include <QCoreApplication>
#include <QWidget>

class QLineEdit;
class QPushButton;

// A latitude and longitude pair from the clipboard's text into the edits that are not
// read-only; a text that is no pair shows why and changes nothing.
void VlozGpsSouradniceZeSchranky(QLineEdit* aSirka, QLineEdit* aDelka);
// The paste button and the two web-map buttons work on the latitude and longitude edits;
// each map button opens its map at the parsed position.
using tOtevreniMapy = void (*)(double aSirka, double aDelka);
void PripojTlacitkaGps(QLineEdit* aSirka, QLineEdit* aDelka, QPushButton* aVlozit, QPushButton* aMapy,
                       tOtevreniMapy aOtevriMapy, QPushButton* aGoogle, tOtevreniMapy aOtevriGoogle);

class TfrGpsFrame : public QWidget {
  Q_DECLARE_TR_FUNCTIONS(TfrGpsFrame)
public:
  explicit TfrGpsFrame(QWidget* aParent = nullptr);

  // A pair pasted from the clipboard into the edits that are not read-only; a text
  // that is no pair shows why and changes nothing.
  void aGpsVlozitExecute();

  QLineEdit* eGpsSirka;
  QLineEdit* eGpsDelka;
  QPushButton* aGpsVlozit;
  QPushButton* aGpsUkazatMapy;
  QPushButton* aGpsUkazatGoogle;
};
