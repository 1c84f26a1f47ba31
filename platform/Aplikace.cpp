#include "platform/Aplikace.h"

#include "platform/DialogovaSluzba.h"
#include "platform/DialogySouboru.h"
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

// Texts of Qt's file dialogs and key names that its Czech translation leaves in English.
class tDoplnekCeskehoPrekladuQt : public QTranslator {
public:
  bool isEmpty() const override { return false; }
  QString translate(const char* aKontext, const char* aText, const char*, int) const override {
    static const struct {
      const char *Kontext, *Text, *Cesky;
    } texty[] = {
        {"QAbstractFileIconProvider", "Folder", "Složka"},  // NOI18N: Czech of Qt's own texts
        {"QAbstractFileIconProvider", "File", "Soubor"},  // NOI18N
        {"QAbstractFileIconProvider", "Drive", "Jednotka"},  // NOI18N
        {"QShortcut", "Return", "Enter"},  // NOI18N
    };
    for (const auto& t : texty)
      if (qstrcmp(aKontext, t.Kontext) == 0 && qstrcmp(aText, t.Text) == 0) return QString::fromUtf8(t.Cesky);
    return {};
  }
};

}  // namespace

void NastavZapisDoHlaseni(tZapisDoHlaseni aZapis) { gZapisDoHlaseni = aZapis; }

void ZpracujNezachycenouVyjimku(std::exception_ptr aVyjimka) {
  QString text;
  try {
    std::rethrow_exception(aVyjimka);
  } catch (const EAbort&) {
    return;
  } catch (const std::exception& e) {
    text = TextVyjimky(e);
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

void NastavLokalJazyka(const QString& aJazyk) {
  if (aJazyk.isEmpty() || aJazyk == u"cs") {
    NastavCeskyLokal();
    return;
  }
  // English as the interface writes it: British.
  QLocale::setDefault(aJazyk == u"en" ? QLocale(QLocale::English, QLocale::UnitedKingdom) : QLocale(aJazyk));
}

void NactiPrekladyQt(const QString& aJazyk) {
  // Qt's own buttons and dialogs speak the program's language, whatever the system's.
  static QTranslator preklad;
  static tDoplnekCeskehoPrekladuQt doplnek;
  static QString jazyk;
  if (aJazyk == jazyk) return;
  QCoreApplication::removeTranslator(&preklad);
  QCoreApplication::removeTranslator(&doplnek);
  jazyk = aJazyk;
  if (preklad.load(QStringLiteral("qt_") + aJazyk, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(&preklad);
  if (aJazyk == u"cs") QCoreApplication::installTranslator(&doplnek);
}

TTvlApplication::TTvlApplication(int& argc, char** argv) : QApplication(argc, argv) {
  ZapniSledovaniVstupu();
  NastavStylProgramu();
  NastavCeskyLokal();
  NactiPrekladyQt(QStringLiteral("cs"));
  SledujPopiskyOken();
  HlidejDialogyNaObrazovce();
  ZobrazujDatumySouboruVJazyce();
}

bool TTvlApplication::notify(QObject* aPrijemce, QEvent* aUdalost) {
  try {
    return QApplication::notify(aPrijemce, aUdalost);
  } catch (...) {
    ZpracujNezachycenouVyjimku(std::current_exception());
    return false;
  }
}
