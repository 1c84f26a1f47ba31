#include "platform/DialogovaSluzba.h"
#include "platform/OknoZpravy.h"

#include "platform/BezUzivatele.h"
#include "platform/DialogyNaObrazovce.h"
#include "platform/KontextNapovedy.h"

#include <QApplication>
#include <QGridLayout>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>

namespace {

// The widest a message box grows for its title, as wide as Qt lets a message's text run on
// a 1366 × 768 screen.
constexpr int NejsirsiZprava = 886;

struct tPar {
  tTlacitko Tlacitko;
  QMessageBox::StandardButton Qt;
};

constexpr tPar kTlacitka[] = {
    {tTlacitko::OK, QMessageBox::Ok},         {tTlacitko::Ano, QMessageBox::Yes},
    {tTlacitko::Ne, QMessageBox::No},         {tTlacitko::Storno, QMessageBox::Cancel},
    {tTlacitko::Opakovat, QMessageBox::Retry}, {tTlacitko::AnoVse, QMessageBox::YesToAll},
};

QMessageBox::Icon IkonaQt(tIkona aIkona) {
  switch (aIkona) {
    case tIkona::Otazka: return QMessageBox::Question;
    case tIkona::Informace: return QMessageBox::Information;
    case tIkona::Varovani: return QMessageBox::Warning;
    case tIkona::Chyba: return QMessageBox::Critical;
    case tIkona::Zadna: break;
  }
  return QMessageBox::NoIcon;
}

// The box belongs to the active window, else to the main window; with neither it is
// still modal for the whole application.
QWidget* Vlastnik() {
  if (QWidget* w = QApplication::activeModalWidget()) return w;
  if (QWidget* w = QApplication::activeWindow()) return w;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (qobject_cast<QMainWindow*>(w) && w->isVisible()) return w;
  return nullptr;
}

// The text as a box on screen shows it. Messages break lines with "\r" as well as "\n",
// which a label would show as blanks. A box wraps its text only between words and cuts a
// longer word (a web address, a path) at its edge: such a word may also break after "/",
// "?", "," and before "&", and where none comes for a long stretch, anywhere.
QString TextNaObrazovce(const QString& aText) {
  const QString text = QString(aText).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
  constexpr qsizetype DlouheSlovo = 40;
  const QChar mezera(0x200B);  // zero width space
  QString vysledek;
  vysledek.reserve(text.size() + text.size() / 8);
  qsizetype i = 0;
  while (i < text.size()) {
    if (text[i].isSpace()) {
      vysledek += text[i++];
      continue;
    }
    qsizetype konec = i;
    while (konec < text.size() && !text[konec].isSpace()) ++konec;
    const bool dlouhe = konec - i > DlouheSlovo;
    for (qsizetype odZlomu = 0; i < konec; ++i) {
      const QChar c = text[i];
      if (dlouhe && odZlomu > 0 && (c == u'&' || odZlomu >= DlouheSlovo)) {
        vysledek += mezera;
        odZlomu = 0;
      }
      vysledek += c;
      ++odZlomu;
      if (dlouhe && (c == u'/' || c == u'?' || c == u',')) {
        vysledek += mezera;
        odZlomu = 0;
      }
    }
  }
  return vysledek;
}

}  // namespace

std::unique_ptr<QMessageBox> OknoZpravy(const tZpravaDialogu& aZprava, QWidget* aVlastnik) {
  auto box = std::make_unique<QMessageBox>(IkonaQt(aZprava.Ikona), aZprava.Titulek, TextNaObrazovce(aZprava.Text),
                                           QMessageBox::NoButton, aVlastnik);
  box->setTextFormat(Qt::PlainText);
  box->setWindowModality(Qt::ApplicationModal);
  NastavKontextNapovedy(*box, aZprava.KontextNapovedy > 0 ? aZprava.KontextNapovedy : KontextNapovedyPro(aVlastnik));
  for (tTlacitko t : aZprava.Tlacitka)
    for (const tPar& p : kTlacitka)
      if (p.Tlacitko == t) box->addButton(p.Qt);
  // The box sizes itself to its text; a short text would leave the title bar too narrow
  // for the title, which the window manager then elides.
  if (auto* mrizka = qobject_cast<QGridLayout*>(box->layout()))
    mrizka->addItem(new QSpacerItem(std::min(SirkaTitulku(*box), NejsirsiZprava), 0, QSizePolicy::Minimum),
                    mrizka->rowCount(), 0, 1, mrizka->columnCount());
  return box;
}

namespace {

class tDialogyNaObrazovce : public iDialogovaSluzba {
public:
  tTlacitko Zobraz(const tZpravaDialogu& aZprava) override {
    if (BezUzivatele())
      UkonciBezUzivatele(aZprava.Titulek.isEmpty() ? aZprava.Text : aZprava.Titulek + QStringLiteral(": ") + aZprava.Text);
    const std::unique_ptr<QMessageBox> box = OknoZpravy(aZprava, Vlastnik());
    box->exec();
    QAbstractButton* stisknute = box->clickedButton();
    if (!stisknute) return tTlacitko::Zadne;
    QMessageBox::StandardButton qt = box->standardButton(stisknute);
    for (const tPar& p : kTlacitka)
      if (p.Qt == qt) return p.Tlacitko;
    return tTlacitko::Zadne;
  }
  void Pipni() override { QApplication::beep(); }
};

tDialogyNaObrazovce gNaObrazovce;
iDialogovaSluzba* gSluzba = nullptr;

}  // namespace

iDialogovaSluzba& DialogovaSluzba() { return gSluzba ? *gSluzba : gNaObrazovce; }

void NastavDialogovouSluzbu(iDialogovaSluzba* aSluzba) { gSluzba = aSluzba; }
