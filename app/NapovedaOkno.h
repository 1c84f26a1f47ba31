// The program's help: its pages in a window of its own, the contents and the index beside
// the page, back and forward; the pages are those of the interface's language.
#pragma once

#include "app/ObsahNapovedy.h"

#include <QWidget>
#include <vector>

class QAction;
class QLineEdit;
class QTabWidget;
class QTextBrowser;
class QTreeWidget;
class QTreeWidgetItem;
class QUrl;

class TNapovedaForm : public QWidget {
  Q_OBJECT
public:
  // aSlozka: the folder of one language's pages, aJazyk its language for sorting.
  TNapovedaForm(const QString& aSlozka, const QString& aJazyk, QWidget* aParent = nullptr);

  // Shows the page, a file name of the folder with an optional "#place"; the contents
  // and the index page also turn the tabs to theirs.
  void Zobraz(const QString& aStranka);
  // The file name of the page shown.
  QString Stranka() const;
  const QString& Slozka() const { return fSlozka; }

  QTabWidget* Zalozky;
  QTreeWidget* eObsah;
  QLineEdit* eHledat;
  QTreeWidget* eRejstrik;
  QTextBrowser* eStranka;
  QAction* aZpet;
  QAction* aVpred;
  QAction* aDomu;

private:
  void NaplnObsah();
  void NaplnRejstrik();
  void Filtruj(const QString& aText);
  void OtevriPolozku(QTreeWidgetItem* aPolozka);
  void PoZmeneStranky(const QUrl& aStranka);

  QString fSlozka;
  std::vector<tStrankaNapovedy> fStranky;
  std::vector<tHesloRejstriku> fRejstrik;
};

// The folder of the help pages in the interface's language; Czech where that language
// has none.
QString SlozkaNapovedy();
// The topic page of a help context.
QString StrankaKontextu(int aKontext);
// Shows the page in the program's help window, brought forward or made; a modal dialog
// that aOdkud lies in stays usable beside it. A page that is not there is reported and
// nullptr returned.
TNapovedaForm* ZobrazNapovedu(const QString& aStranka, QWidget* aOdkud);
// The topic of the context; the contents for none (0, -1) or a topic without its page.
TNapovedaForm* ZobrazTemaNapovedy(int aKontext, QWidget* aOdkud);
// From now on F1 opens the topic of the focused window or page; in the help window, how
// to use the help.
void PripravNapovedu();
