// The WGS84 position of an element: latitude and longitude as typed or pasted, and the
// position shown on the two web maps. The plant dialog fills and reads the edits.
#pragma once

#include <QWidget>

class QLineEdit;
class QPushButton;

class TfrGpsFrame : public QWidget {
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
