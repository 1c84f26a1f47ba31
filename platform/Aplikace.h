// The application object: failures are exceptions, and Qt lets none pass through its
// event loop, so every event is delivered under a handler that reports what escaped.
#pragma once

#include <QApplication>
#include <exception>

// Installs Qt's Czech translations once (Debian's qt6-translations-l10n); without them
// Qt's own texts stay as they are.
void NactiCeskePrekladyQt();

class TTvlApplication : public QApplication {
public:
  TTvlApplication(int& argc, char** argv);
  bool notify(QObject* aPrijemce, QEvent* aUdalost) override;
};

// Drops the silent abort; shows anything else and appends it to the message log,
// ignoring any failure of the log itself.
void ZpracujNezachycenouVyjimku(std::exception_ptr aVyjimka);

// The message log lives with the program's folders; its owner hooks it in here.
using tZapisDoHlaseni = void (*)(const QString& aText);
void NastavZapisDoHlaseni(tZapisDoHlaseni aZapis);
