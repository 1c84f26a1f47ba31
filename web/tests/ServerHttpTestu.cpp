/*
 * Serves HTTP on a thread of its own for tests, at a loopback port the system picks, and the
 * constructor returns only once that port is known. The target of a request is recorded under a
 * lock and then given to the caller's handler, which runs on the server thread, so a slow handler
 * holds up the other requests.
 */
#include "web/tests/ServerHttpTestu.h"

#include <QTcpServer>
#include <QTcpSocket>

tServerHttpTestu::tServerHttpTestu(tObsluha aObsluha) : fObsluha(std::move(aObsluha)) {
  start();
  std::unique_lock z(fStartZamek);
  fStart.wait(z, [this] { return fBezi; });
}

tServerHttpTestu::~tServerHttpTestu() {
  quit();
  wait();
}

QStringList tServerHttpTestu::Pozadavky() const {
  std::lock_guard z(fZamek);
  return fPozadavky;
}

void tServerHttpTestu::run() {
  QTcpServer server;
  server.listen(QHostAddress::LocalHost, 0);
  QObject::connect(&server, &QTcpServer::newConnection, &server, [&] {
    while (QTcpSocket* spojeni = server.nextPendingConnection()) {
      auto prijato = std::make_shared<QByteArray>();
      QObject::connect(spojeni, &QTcpSocket::disconnected, spojeni, &QObject::deleteLater);
      QObject::connect(spojeni, &QTcpSocket::readyRead, spojeni, [this, spojeni, prijato] {
        *prijato += spojeni->readAll();
        // A request may arrive in pieces; nothing is answered before the blank line ending its
        // headers.
        if (!prijato->contains("\r\n\r\n")) return;
        const QByteArray cil = prijato->left(prijato->indexOf("\r\n")).split(' ').value(1);
        {
          // Recorded before the handler runs, so a request still being answered already counts.
          std::lock_guard z(fZamek);
          fPozadavky << QString::fromLatin1(cil);
        }
        const tOdpoved o = fObsluha(cil);
        spojeni->write("HTTP/1.1 " + QByteArray::number(o.Stav) + " X\r\nContent-Length: " +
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
