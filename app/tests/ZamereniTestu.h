// A surveyor's files of a knoll and the way a user imports them into a terrain model.
#pragma once

#include "platform/ModalniBeh.h"

#include <QByteArray>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QString>
#include <gtest/gtest.h>

#include <cmath>

// The PBD points and the PSP lines of aZaklad: aSloupcu x aRadku points 2 m apart from
// (x0, y0), numbered row by row from 1, at 300 m above sea level plus a knoll aVyska
// high round (cx, cy); the first two points joined by a line.
inline void ZapisZamereniKopce(const QString& aZaklad, int aSloupcu, int aRadku, double x0, double y0, double cx,
                               double cy, double aVyska) {
  QByteArray body;
  for (int j = 0; j < aRadku; ++j)
    for (int i = 0; i < aSloupcu; ++i) {
      const double x = x0 + i * 2.0, y = y0 + j * 2.0, r2 = (x - cx) * (x - cx) + (y - cy) * (y - cy);
      body += QByteArray::number(j * aSloupcu + i + 1) + ' ' + QByteArray::number(x) + ' ' + QByteArray::number(y) +
              ' ' + QByteArray::number(300 + aVyska * std::exp(-r2 / 60), 'f', 3) + "\r\n";
    }
  QFile pbd(aZaklad + QStringLiteral(".pbd")), psp(aZaklad + QStringLiteral(".psp"));
  ASSERT_TRUE(pbd.open(QIODevice::WriteOnly) && psp.open(QIODevice::WriteOnly));
  pbd.write(body);
  psp.write(".L\r\n1\r\n2\r\n");
}

// The point import wizard on aZaklad's files with its defaults, the zero set by hand
// at the file's origin.
inline void ProjdiImportZamereni(QDialog& d, const QString& aZaklad) {
  d.findChild<QLineEdit*>(QStringLiteral("eSoubor"))->setText(aZaklad + QStringLiteral(".pbd"));
  for (int krok = 0; krok < 3; ++krok) StiskniTlacitko(d, QStringLiteral("btnDalsi"));
  StiskniTlacitko(d, QStringLiteral("aPocatekNula"));
  StiskniTlacitko(d, QStringLiteral("btnDalsi"));
  StiskniTlacitko(d, QStringLiteral("btnDalsi"));
}

// The terrain manager's steps to a new model whose zero lies 300 m above sea level.
inline void NaplanujNovyModelTerenu() {
  NaplanujModalniKrok([](QDialog& d) { StiskniTlacitko(d, QStringLiteral("aPridat")); });
  NaplanujModalniKrok([](QDialog& d) {
    d.findChild<QLineEdit*>(QStringLiteral("eNadmorskaVyskaNuly"))->setText(QStringLiteral("300"));
    StiskniTlacitko(d, QStringLiteral("btnOk"));
  });
}
