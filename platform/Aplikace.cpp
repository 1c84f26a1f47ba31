#include "platform/Aplikace.h"

#include "platform/DialogovaSluzba.h"
#include "platform/DialogyNaObrazovce.h"
#include "platform/PopiskyKlaves.h"
#include "platform/PreruseniVstupu.h"
#include "platform/StylProgramu.h"
#include "platform/Vyjimky.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <new>
#include <QCoreApplication>

namespace {

tZapisDoHlaseni gZapisDoHlaseni = nullptr;

}  // namespace

void NastavZapisDoHlaseni(tZapisDoHlaseni aZapis) { gZapisDoHlaseni = aZapis; }

void ZpracujNezachycenouVyjimku(std::exception_ptr aVyjimka) {
  QString text;
  try {
    std::rethrow_exception(aVyjimka);
  } catch (const EAbort&) {
    return;
  } catch (const Exception& e) {
    text = e.Message;
  } catch (const std::bad_alloc&) {
    text = QCoreApplication::translate("Aplikace", "Na dokončení operace není dost paměti.");
  } catch (const std::exception& e) {
    text = QString::fromUtf8(e.what());
  } catch (...) {
    text = QCoreApplication::translate("Aplikace", "Neznámá chyba.");
  }
  DialogovaSluzba().Zobraz({text, QApplication::applicationDisplayName(), {tTlacitko::OK}, tIkona::Chyba});
  if (!gZapisDoHlaseni) return;
  try {
    gZapisDoHlaseni(text);
  } catch (...) {
    // A log that cannot be written must not raise a second report.
  }
}

void NastavCeskyLokal() {
  // Numbers, dates and sorting in the program's own Czech forms, whatever the system's.
  QLocale::setDefault(QLocale(QLocale::Czech, QLocale::Czechia));
}

void NactiPrekladyQt(const QString& aJazyk) {
  // Qt's own buttons and dialogs speak the program's language, whatever the system's.
  static QTranslator preklad;
  static QString jazyk;
  if (aJazyk == jazyk) return;
  QCoreApplication::removeTranslator(&preklad);
  jazyk = aJazyk;
  if (preklad.load(QStringLiteral("qt_") + aJazyk, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(&preklad);
}

TTvlApplication::TTvlApplication(int& argc, char** argv) : QApplication(argc, argv) {
  ZapniSledovaniVstupu();
  NastavStylProgramu();
  NastavCeskyLokal();
  NactiPrekladyQt(QStringLiteral("cs"));
  SledujPopiskyOken();
  HlidejDialogyNaObrazovce();
}

bool TTvlApplication::notify(QObject* aPrijemce, QEvent* aUdalost) {
  try {
    return QApplication::notify(aPrijemce, aUdalost);
  } catch (...) {
    ZpracujNezachycenouVyjimku(std::current_exception());
    return false;
  }
}
