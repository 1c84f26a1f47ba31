// The patterns we write must be readable by other CAD software: an independent PAT
// reader (ezdxf) compiles every shipped pattern after our writer has written it, and a
// DXF hatch takes each definition.
#include "core/Slozky.h"
#include "resources/SrafovaniSeznam.h"
#include "testing/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

const char* const kSkript = R"(
import sys, ezdxf, ezdxf.tools.pattern as pattern
vzory = pattern.parse(open(sys.argv[1], encoding='utf-8').read())
doc = ezdxf.new()
msp = doc.modelspace()
for jmeno, definice in vzory.items():
    h = msp.add_hatch()
    h.set_pattern_fill(jmeno, definition=definice)
    h.paths.add_polyline_path([(0, 0), (10, 0), (10, 10)])
    print(jmeno, len(definice))
doc.saveas(sys.argv[2])
)";

TEST(SrafovaniEzdxf, ZapsaneVzoryCteCiziCteckaPat) {
  const QString puvodni = SlozkaTextur;
  SlozkaTextur = QDir::cleanPath(SlozkaTestovacichDat() + "../../../data") + u'/';
  tSrafovaniSeznam s;
  NactiZakladniSrafovani(s);
  SlozkaTextur = puvodni;
  ASSERT_GT(s.Count(), 0);

  QStringList text;
  QStringList cekane;
  for (int32_t i = 0; i < s.Count(); ++i) {
    s.GetItem(i)->ZapisDefinici(text, 1);
    cekane << QStringLiteral("%1 %2").arg(s.GetItem(i)->Jmeno()).arg(s.GetItem(i)->Count());
  }
  const QString slozka = DocasnaSlozkaTestu();
  QFile pat(slozka + "vse.pat");
  ASSERT_TRUE(pat.open(QIODevice::WriteOnly));
  pat.write(text.join("\n").toUtf8() + "\n");
  pat.close();

  QProcess python;
  // Debian's own interpreter, which has the packaged ezdxf.
  python.start("/usr/bin/python3", {"-c", kSkript, pat.fileName(), slozka + "srafy.dxf"});
  ASSERT_TRUE(python.waitForFinished(60000));
  ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
  QStringList precteno = QString::fromUtf8(python.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
  precteno.sort();
  cekane.sort();
  EXPECT_EQ(precteno, cekane);
  EXPECT_TRUE(QFileInfo(slozka + "srafy.dxf").size() > 0);
}

}  // namespace
