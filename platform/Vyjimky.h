// Exceptions of the program. Every failure is an exception carrying a user-facing
// message; the application's notify shows and logs them, except the silent abort.
#pragma once

#include <QString>
#include <exception>
#include <string>
#include <QCoreApplication>

class Exception : public std::exception {
public:
  explicit Exception(QString aMessage) : Message(std::move(aMessage)), Utf8(Message.toStdString()) {}
  const char* what() const noexcept override { return Utf8.c_str(); }

  QString Message;

private:
  std::string Utf8;
};

// Ends the current command without a further message; the message loop swallows it.
class EAbort : public Exception {
public:
  EAbort() : Exception(QCoreApplication::translate("Vyjimky", "Operace se nezdařila")) {}
};

class EStreamError : public Exception {
public:
  using Exception::Exception;
};
class EReadError : public EStreamError {
public:
  using EStreamError::EStreamError;
};
class EWriteError : public EStreamError {
public:
  using EStreamError::EStreamError;
};
class EFOpenError : public EStreamError {
public:
  using EStreamError::EStreamError;
};

// Raises the silent abort.
[[noreturn]] void Abort();

// The message of any exception for the user: a program's own as it is, a failed allocation
// in the user's language, a library's in the words it gives.
QString TextVyjimky(const std::exception& e);
