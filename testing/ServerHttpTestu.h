// A small HTTP server on the loopback for the tests that talk to web servers: it answers
// every GET and POST through a handler the test sets and records what was asked, a POST
// with its headers and body. It runs on a
// thread of its own, so code under test may wait for an answer on the test's thread.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QThread>

#include <functional>
#include <condition_variable>
#include <mutex>
#include <vector>

class tServerHttpTestu : public QThread {
public:
  struct tOdpoved {
    int Stav = 200;
    QByteArray Telo;
  };
  struct tPrijato {
    QByteArray Metoda;
    QByteArray Cil;
    // The header lines as sent, the request line excluded.
    QByteArray Hlavicky;
    QByteArray Telo;
  };
  // Called on the server's thread with the request target (path and query).
  using tObsluha = std::function<tOdpoved(const QByteArray& aCil)>;

  explicit tServerHttpTestu(tObsluha aObsluha);
  ~tServerHttpTestu() override;

  // "http://127.0.0.1:port"
  QString Adresa() const { return QStringLiteral("http://127.0.0.1:%1").arg(fPort); }
  QStringList Pozadavky() const;
  int PocetPozadavku() const { return static_cast<int>(Pozadavky().size()); }
  std::vector<tPrijato> Prijato() const;

protected:
  void run() override;

private:
  tObsluha fObsluha;
  mutable std::mutex fZamek;
  QStringList fPozadavky;
  std::vector<tPrijato> fPrijato;
  int fPort = 0;
  std::mutex fStartZamek;
  std::condition_variable fStart;
  bool fBezi = false;
};
