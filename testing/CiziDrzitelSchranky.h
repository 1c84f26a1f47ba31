// Another program that takes the X clipboard, on a connection of its own: one that lists
// the targets it was given when asked, or one that never answers (busy or hung).
#pragma once

#include <QStringList>

#include <atomic>
#include <cstdint>
#include <thread>

struct xcb_connection_t;

class tCiziDrzitelSchranky {
public:
  // Takes the clipboard of the test's display; with aOdpovida false nobody ever reads
  // the questions sent to it.
  tCiziDrzitelSchranky(const QStringList& aCile, bool aOdpovida);
  // Gives the clipboard up.
  ~tCiziDrzitelSchranky();
  tCiziDrzitelSchranky(const tCiziDrzitelSchranky&) = delete;
  tCiziDrzitelSchranky& operator=(const tCiziDrzitelSchranky&) = delete;

  // Whether it holds the clipboard (there is an X display to take it on).
  bool Drzi() const { return fDrzi; }

private:
  void Odpovidej();

  xcb_connection_t* fSpojeni = nullptr;
  uint32_t fOkno = 0;
  QStringList fCile;
  bool fDrzi = false;
  std::atomic<bool> fKonec{false};
  std::thread fVlakno;
};
