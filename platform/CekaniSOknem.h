// Waiting for work that runs elsewhere (a worker process, a download on a thread of its
// own) without freezing the interface: an event loop runs meanwhile, keeping the user's
// clicks for afterwards at first; after a moment a window with the text and "Storno"
// shows and holds the other windows while it is there.
#pragma once

#include <QString>

#include <atomic>
#include <functional>

class tCekaniSOknem {
public:
  explicit tCekaniSOknem(QString aText) : fText(std::move(aText)) {}

  // Until Skonci; false when the user chose Storno first (PriStornu has then run).
  bool Cekej();
  // Ends the wait; on the interface thread.
  void Skonci();

  // Runs on Storno, before Cekej returns.
  std::function<void()> PriStornu;

private:
  QString fText;
  bool fHotovo = false;
  class QEventLoop* fSmycka = nullptr;
};

// Runs aPrace on a thread of its own and waits for it as above; what it raises is raised
// here. On Storno the thread is told through PriznakZruseniVlakna and waited for (work
// that watches the flag ends at once), and EAbort is raised.
void CekejNaVlakno(const QString& aText, const std::function<void()>& aPrace);

// The flag the work run by CekejNaVlakno on this thread should watch; nullptr on any
// other thread.
const std::atomic<bool>* PriznakZruseniVlakna();
