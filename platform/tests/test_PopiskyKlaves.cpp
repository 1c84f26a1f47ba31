#include "platform/PopiskyKlaves.h"

#include <QCheckBox>
#include <QDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <gtest/gtest.h>

// A dialog laid out the ways the program's dialogs are: shown, each label with an access
// key names the control it labels, and a label that labels nothing shows no ampersand.
TEST(PopiskyKlaves, LabelsWithAnAccessKeyNameTheirControlOthersLoseTheAmpersand) {
  QDialog d;
  auto* hlavni = new QVBoxLayout(&d);
  auto* mrizka = new QGridLayout;
  hlavni->addLayout(mrizka);
  auto* nahore = new QLabel(QStringLiteral("Na&hoře:"));
  auto* eNahore = new QLineEdit;
  auto* vlevo = new QLabel(QStringLiteral("V&levo:"));
  auto* eVlevo = new QLineEdit;
  mrizka->addWidget(nahore, 0, 0);
  mrizka->addWidget(eNahore, 0, 1);
  mrizka->addWidget(vlevo, 0, 2);
  mrizka->addWidget(eVlevo, 0, 3);
  // A label over its box, and one whose row holds only another label.
  auto* pod = new QLabel(QStringLiteral("&Spon"));
  auto* ePod = new QLineEdit;
  mrizka->addWidget(pod, 1, 0);
  mrizka->addWidget(ePod, 2, 0);
  auto* samotny = new QLabel(QStringLiteral("Př&esná hodnota"));
  mrizka->addWidget(samotny, 3, 2);
  mrizka->addWidget(new QLabel(QStringLiteral("1,5 m")), 3, 3);
  auto* formular = new QFormLayout;
  hlavni->addLayout(formular);
  auto* eSirka = new QLineEdit;
  formular->addRow(QStringLiteral("&Šířka cesty"), eSirka);
  // A box row: the label, a box in a holder widget.
  auto* rada = new QHBoxLayout;
  hlavni->addLayout(rada);
  auto* text = new QLabel(QStringLiteral("Te&xt"));
  auto* drzak = new QWidget;
  auto* eText = new QLineEdit(drzak);
  new QHBoxLayout(drzak);
  drzak->layout()->addWidget(eText);
  rada->addWidget(text);
  rada->addWidget(drzak);
  auto* konec = new QLabel(QStringLiteral("Rock && roll, &konec"));
  auto* beze = new QLabel(QStringLiteral("Tom & Jerry"));
  hlavni->addWidget(konec);
  hlavni->addWidget(beze);
  hlavni->addWidget(new QCheckBox(QStringLiteral("&Zapnuto")));

  SledujPopiskyOken();
  d.show();
  EXPECT_EQ(nahore->buddy(), eNahore);
  EXPECT_EQ(vlevo->buddy(), eVlevo);
  EXPECT_EQ(pod->buddy(), ePod);
  EXPECT_EQ(samotny->buddy(), nullptr);
  EXPECT_EQ(samotny->text(), QStringLiteral("Přesná hodnota"));
  EXPECT_EQ(static_cast<QLabel*>(formular->labelForField(eSirka))->buddy(), eSirka);
  EXPECT_EQ(text->buddy(), eText);
  EXPECT_EQ(konec->text(), QStringLiteral("Rock & roll, konec"));
  EXPECT_EQ(beze->text(), QStringLiteral("Tom & Jerry"));
  EXPECT_FALSE(MaKlavesuPristupu(beze->text()));
  EXPECT_TRUE(MaKlavesuPristupu(QStringLiteral("&1 m")));
}
