// What the clipboard offers, as it said when it last changed. The controls ask this and
// never the program that holds the clipboard: that program may be busy or hung, and
// asking it from the interface thread would stop the window until it answers. The holder
// itself is asked only when the user pastes, and then only for a bounded time.
#pragma once

#include <QObject>
#include <QStringList>

#include <memory>
#include <optional>

class QMimeData;
class QThreadPool;

// How long the holder of the clipboard may take to say what it offers.
constexpr int kCekaniNaSchrankuMs = 2000;

// The formats that the program holding the X clipboard offers, as MIME types, asked over
// a connection of its own (any thread); an empty list when nobody holds it. Without an
// answer within aCekaniMs: Neodpovedel; where the X server cannot be reached: NelzeZjistit.
struct tOdpovedSchranky {
  enum tStav { Odpovedel, Neodpovedel, NelzeZjistit } Stav;
  QStringList Formaty;
};
tOdpovedSchranky ZeptejSeDrziteleSchranky(int aCekaniMs);
// Who holds the X clipboard, as the X server says: Qt's own idea of it lags behind
// another program that has just taken the clipboard.
enum class tDrzitelSchranky { Nikdo, Program, Jiny };
tDrzitelSchranky DrzitelSchranky();

class tNabidkaSchranky : public QObject {
  Q_OBJECT
public:
  // The one of the application, made at the first call.
  static tNabidkaSchranky& Dej();
  ~tNabidkaSchranky() override;

  // The formats offered, each with empty data (hasText, hasImage and hasFormat answer as
  // the clipboard's own data would). Empty while Znama is false.
  const QMimeData& Nabidka() const { return *fNabidka; }
  // False while the holder has not said what it offers, or did not answer in time.
  bool Znama() const { return fZnama; }
  // For the enabling of a paste: whether the offer may hold what aHledat looks for; an
  // offer not known may hold anything, and the paste itself asks.
  template <class F>
  bool MuzeNabizet(F aHledat) const {
    return !fZnama || aHledat(*fNabidka);
  }
  // Asks the holder now, waiting at most aCekaniMs; false when it did not answer. The
  // clipboard's data may be read after true without waiting longer than Qt's own bound.
  bool Over(int aCekaniMs = kCekaniNaSchrankuMs);

signals:
  // The offer changed or became known.
  void Zmenena();

private:
  tNabidkaSchranky();
  void SchrankaSeZmenila();
  // Who holds the clipboard, as far as it matters: without X, Qt reads it without waiting
  // on anybody, as the program's own.
  tDrzitelSchranky Drzitel() const;
  void Nastav(const QStringList& aFormaty);
  void Prevezmi(uint64_t aCislo, const tOdpovedSchranky& aOdpoved);

  std::unique_ptr<QMimeData> fNabidka;
  bool fZnama = false;
  // Counts the changes: an answer to an older question is dropped.
  uint64_t fCislo = 0;
  std::unique_ptr<QThreadPool> fDotazy;
};
