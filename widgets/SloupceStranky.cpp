/*
 * Puts a row of top-aligned grids side by side on a page; each Dalsi() call adds one and returns
 * it for filling.
 */
#include "widgets/SloupceStranky.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QWidget>

tSloupceStranky::tSloupceStranky(QWidget* aStranka) : fStranka(aStranka), fSloupce(new QHBoxLayout(aStranka)) {}

QGridLayout* tSloupceStranky::Dalsi() {
  auto* sloupec = new QWidget(fStranka);
  auto* mrizka = new QGridLayout(sloupec);
  mrizka->setContentsMargins(0, 0, 0, 0);
  fSloupce->addWidget(sloupec, 0, Qt::AlignTop);
  return mrizka;
}
