// A DXF drawing of one line in the test's folder, and the user's part in attaching it as a
// background: what he does in the list of backgrounds (which adds one), the new
// background's dialog confirmed as it shows, the file chosen in the file dialog it opens.
#pragma once

#include "editors/oPripojeneDxf.h"
#include "platform/ModalniBeh.h"
#include "testing/TestSupport.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QPushButton>

#include <vector>

inline QString SouborDxfTestu() {
  const QString soubor = DocasnaSlozkaTestu() + QStringLiteral("plot.dxf");
  QFile f(soubor);
  if (f.open(QIODevice::WriteOnly))
    f.write("0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n0\n20\n0\n11\n5\n21\n5\n0\nENDSEC\n0\nEOF\n");
  return soubor;
}

inline std::vector<tModalniKrok> KrokyPripojeniDxf(tModalniKrok aVSeznamu, const QString& aSoubor) {
  return {std::move(aVSeznamu),
          [](QDialog& d) {
            QApplication::processEvents();
            dynamic_cast<ToPripojeneDXFForm&>(d).btnOk->click();
          },
          [aSoubor](QDialog& d) {
            static_cast<QFileDialog&>(d).selectFile(aSoubor);
            UkonciModalne(d, mrOk);
          }};
}
