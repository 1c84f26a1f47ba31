// The what's-new window at start-up, once per version of the program.
#include "app/MainForm.h"

#include "core/VlastniData.h"
#include "core/Slozky.h"
#include "core/TvlIni.h"
#include "platform/ModalniBeh.h"
#include "widgets/NovinkyForm.h"

#include <QFile>
#include <QTextStream>

namespace {

// Version × 100 + minor of this program.
constexpr Integer VerzeProgramu = 625;

QString SouborVerze() {
  const QString nazev = QStringLiteral("TVL.VER");
  return NastaveniIni.VersionInfoInProjectDir ? SlozkaProjektu + nazev : DataKUlozeni(nazev);
}

Integer PosledniVidenaVerze() {
  QFile soubor(SouborVerze());
  if (!soubor.open(QIODevice::ReadOnly | QIODevice::Text)) return 0;
  QTextStream text(&soubor);
  Integer verze = 0;
  text >> verze;
  return text.status() == QTextStream::Ok ? verze : 0;
}

}  // namespace

void TMainForm::ZkusZobrazitNovinky() {
  try {
    const Integer videl = PosledniVidenaVerze();
    if (videl >= VerzeProgramu) return;
    try {
      TNovinkyForm novinky(this);
      novinky.Nastav(videl);
      SpustModalne(novinky);
    } catch (...) {
      // The news are a courtesy: a window that cannot show them costs the start nothing.
    }
    QFile soubor(SouborVerze());
    if (soubor.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
      soubor.write(QByteArray::number(VerzeProgramu) + '\n');
  } catch (...) {
    // Without a written version file the news come again at the next start.
  }
}
