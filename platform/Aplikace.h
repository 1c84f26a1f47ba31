// The application object: failures are exceptions, and Qt lets none pass through its
// event loop, so every event is delivered under a handler that reports what escaped.
#pragma once

#include <QApplication>
#include <concepts>
#include <exception>

// The Czech locale as the default of every locale-aware part of the program.
void NastavCeskyLokal();
// The locale of the interface's language ("en", "pt_BR"; empty or "cs" for Czech) in its
// place: numbers, dates and the names of file types in the language the user reads.
void NastavLokalJazyka(const QString& aJazyk);
// Installs Qt's own translations of the language ("cs", "pt_BR"; Debian's
// qt6-translations-l10n) in place of those installed before; without them Qt's own texts
// stay in its English. Czech gets the few texts of the file dialogs and key names Qt's
// Czech lacks ("Folder", "Return").
void NactiPrekladyQt(const QString& aJazyk);

class TTvlApplication : public QApplication {
public:
  TTvlApplication(int& argc, char** argv);
  bool notify(QObject* aPrijemce, QEvent* aUdalost) override;
};

// Drops the silent abort; shows anything else and appends it to the message log,
// ignoring any failure of the log itself.
void ZpracujNezachycenouVyjimku(std::exception_ptr aVyjimka);

// A slot that reports its own failures. Qt's GUI libraries are built without exception
// support: an exception unwinding through a click or an action skips the clean-up of the
// frames it passes, which leaks what they hold. Slots that fail often (a wrong number in a
// dialog's box, a command that stops) catch at their own edge.
template <class F>
auto SHlasenimChyb(F aSlot) {
  // Callable with just the arguments the slot takes, so that Qt finds how many to pass.
  return [aSlot = std::move(aSlot)](auto... aArgumenty) requires std::invocable<const F&, decltype(aArgumenty)...> {
    try {
      aSlot(aArgumenty...);
    } catch (...) {
      ZpracujNezachycenouVyjimku(std::current_exception());
    }
  };
}

// An event handler of our own that reports its failures at its edge, for the same reason:
// a key or a mouse event that fails does not unwind through Qt's delivery. An event whose
// handling failed counts as taken.
template <class F>
bool ObsluhaSHlasenimChyb(F aObsluha) {
  try {
    return aObsluha();
  } catch (...) {
    ZpracujNezachycenouVyjimku(std::current_exception());
    return true;
  }
}

// The message log lives with the program's folders; its owner hooks it in here.
using tZapisDoHlaseni = void (*)(const QString& aText);
void NastavZapisDoHlaseni(tZapisDoHlaseni aZapis);
