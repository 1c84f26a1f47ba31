/*
 * Accepts connections in an event loop on its own thread, gathers each request until it is
 * complete, records it, then sends the handler's answer and closes the connection. The constructor
 * blocks until the port is known, and the records are shared with the test's thread under fZamek.
 */
#include "testing/ServerHttpTestu.h"

#include <QTcpServer>
#include <QTcpSocket>

tServerHttpTestu::tServerHttpTestu(tObsluha aObsluha) : fObsluha(std::move(aObsluha)) {
  start();
  std::unique_lock z(fStartZamek);
  // The condition on fBezi covers a notification sent before the wait begins as well as spurious
  // wake-ups.
  fStart.wait(z, [this] { return fBezi; });
}

tServerHttpTestu::~tServerHttpTestu() {
  quit();
  // The thread must finish before the members it uses are destroyed.
  wait();
}

std::vector<tServerHttpTestu::tPrijato> tServerHttpTestu::Prijato() const {
  std::lock_guard z(fZamek);
  return fPrijato;
}

QStringList tServerHttpTestu::Pozadavky() const {
  std::lock_guard z(fZamek);
  return fPozadavky;
}

void tServerHttpTestu::run() {
  QTcpServer server;
  // Port 0 lets the system pick a free one, read back below.
  server.listen(QHostAddress::LocalHost, 0);
  QObject::connect(&server, &QTcpServer::newConnection, &server, [&] {
    while (QTcpSocket* spojeni = server.nextPendingConnection()) {
      // Shared by the successive readyRead calls of one connection, as a request may arrive in
      // pieces.
      auto prijato = std::make_shared<QByteArray>();
      QObject::connect(spojeni, &QTcpSocket::disconnected, spojeni, &QObject::deleteLater);
      QObject::connect(spojeni, &QTcpSocket::readyRead, spojeni, [this, spojeni, prijato] {
        *prijato += spojeni->readAll();
        const qsizetype konecHlavicek = prijato->indexOf("\r\n\r\n");
        if (konecHlavicek < 0) return;
        const qsizetype konecRadku = prijato->indexOf("\r\n");
        const QList<QByteArray> radek = prijato->left(konecRadku).split(' ');
        tPrijato p{radek.value(0), radek.value(1), prijato->mid(konecRadku + 2, konecHlavicek - konecRadku - 2), {}};
        qsizetype delka = 0;
        for (const QByteArray& h : p.Hlavicky.split('\n'))
          if (h.toLower().startsWith("content-length:")) delka = h.mid(15).trimmed().toLongLong();
        // The 4 is the blank line ending the headers. Without a Content-Length delka stays 0 and
        // the request is complete here.
        if (prijato->size() < konecHlavicek + 4 + delka) return;
        p.Telo = prijato->mid(konecHlavicek + 4, delka);
        const QByteArray cil = p.Cil;
        {
          // Recorded before answering, so a client holding the answer finds its request listed.
          // The lock ends before the handler runs, which may therefore call Pozadavky itself.
          std::lock_guard z(fZamek);
          fPozadavky << QString::fromLatin1(cil);
          fPrijato.push_back(std::move(p));
        }
        const tOdpoved o = fObsluha(cil);
        spojeni->write("HTTP/1.1 " + QByteArray::number(o.Stav) + (o.Stav == 200 ? " OK" : " X") + "\r\nContent-Length: " +
                       QByteArray::number(o.Telo.size()) + "\r\nConnection: close\r\n\r\n" + o.Telo);
        spojeni->disconnectFromHost();
      });
    }
  });
  {
    std::lock_guard z(fStartZamek);
    fPort = server.serverPort();
    fBezi = true;
  }
  fStart.notify_all();
  exec();
}
