// Message boxes, questions, the busy cursor and small keyboard helpers of the dialogs.
#pragma once

#include <QChar>
#include <QString>
#include <cstdint>

#include "platform/Kurzor.h"

class QWidget;

// Message with the OK button only, no icon, caption "Upozornění".
void ZobrazZpravu(const QString& aText);
// A report that something succeeded: the OK button only, the information icon, caption
// "Informace".
void ZobrazInformaci(const QString& aText);
// ZobrazZpravu, then ends the current command with the silent abort.
[[noreturn]] void ZobrazZpravuAPrerus(const QString& aText);
// Yes 1, No 0, Cancel or any other way of closing it −1.
int32_t OtazkaAnoNe(const QString& aText);
// Yes 1, No 0, Yes to All 2, anything else −1.
int32_t OtazkaAnoNeAnoVse(const QString& aText);
// Retry 1, anything else −1.
int32_t OtazkaOpakovat(const QString& aText);
void Pipni();

// The busy cursor nests through its callers: keep what ZobrazPresypaciHodiny answers
// and give it back to NastavKurzorObrazovky when done.
TKurzor ZobrazPresypaciHodiny();
void NastavKurzorObrazovky(TKurzor aKurzor);
void ZrusPresypaciHodiny();
// The busy cursor for the life of a scope, also when it ends by an exception.
class tPresypaciHodiny {
public:
  tPresypaciHodiny() : fPuvodni(ZobrazPresypaciHodiny()) {}
  ~tPresypaciHodiny() { NastavKurzorObrazovky(fPuvodni); }
  tPresypaciHodiny(const tPresypaciHodiny&) = delete;
  tPresypaciHodiny& operator=(const tPresypaciHodiny&) = delete;

private:
  TKurzor fPuvodni;
};

// Enter moves the focus to the next control of the form and clears the key.
bool PrevedEnterNaTab(QWidget* aFormular, QChar& aKlavesa);
// Esc is cleared and answered true.
bool ZachytEsc(QChar& aKlavesa);
bool JeStisknutShift();
