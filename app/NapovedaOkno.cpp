/*
 * Shows the help pages in one shared window with a contents tree, a searchable index and a text
 * browser. ZobrazTemaNapovedy turns a context number into a page name and ZobrazNapovedu makes or
 * reuses the window and passes the name to Zobraz. Tree items carry the file name of their page
 * under RoleStranky, and OtevriPolozku hands it to Zobraz as well. A change of page, whether it
 * comes from a tree, a link or the back button, returns through sourceChanged to PoZmeneStranky,
 * which brings the title and the contents tree into line. The folder and the lists are fixed when
 * the window is made, so another language needs a new window.
 */
#include "app/NapovedaOkno.h"

#include "app/MainForm.h"
#include "core/Format.h"
#include "core/ObrazkyDat.h"
#include "core/Slozky.h"
#include "core/Zpravy.h"
#include "platform/KontextNapovedy.h"
#include "platform/ZvolenyJazyk.h"
#include "widgets/SirkaPolozek.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolBar>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>

namespace {

constexpr char StrankaObsahu[] = "obsah.html";
constexpr char StrankaRejstriku[] = "rejstrik.html";
constexpr int RoleStranky = Qt::UserRole;

// The contents page and the index page show the lists made from the pages where they
// carry their marks, so the lists name every page there is.
class tProhlizecNapovedy : public QTextBrowser {
public:
  tProhlizecNapovedy(const QString& aObsah, const QString& aRejstrik, QWidget* aRodic)
      : QTextBrowser(aRodic), fObsah(aObsah), fRejstrik(aRejstrik) {}

  // Steps in for the two list pages alone: it reads the file and puts the ready HTML list in place
  // of the mark. Other resources, such as images and ordinary pages, take the browser's usual way.
  QVariant loadResource(int aTyp, const QUrl& aAdresa) override {
    const QString soubor = aAdresa.fileName();
    const bool obsah = soubor == QLatin1String(StrankaObsahu), rejstrik = soubor == QLatin1String(StrankaRejstriku);
    if (aTyp != QTextDocument::HtmlResource || !aAdresa.isLocalFile() || (!obsah && !rejstrik))
      return QTextBrowser::loadResource(aTyp, aAdresa);
    QFile f(aAdresa.toLocalFile());
    if (!f.open(QIODevice::ReadOnly)) return {};
    // Decoded here as UTF-8 and returned as a string, the page leaves the browser no bytes whose
    // encoding it would have to find out.
    return QString::fromUtf8(f.readAll())
        .replace(QLatin1String(obsah ? ZnackaObsahu : ZnackaRejstriku), obsah ? fObsah : fRejstrik);
  }

private:
  QString fObsah, fRejstrik;
};

// Made without a parent; the tab or the layout that takes the tree in becomes its owner.
QTreeWidget* Strom(const char* aJmeno) {
  auto* strom = new QTreeWidget;
  strom->setObjectName(QLatin1String(aJmeno));
  strom->setHeaderHidden(true);
  strom->setRootIsDecorated(true);
  return strom;
}

// An empty aStranka marks a heading with no page of its own, which OtevriPolozku folds and
// unfolds. The item belongs to nobody until the caller adds it to a tree.
QTreeWidgetItem* Polozka(const QString& aText, const QString& aStranka) {
  auto* p = new QTreeWidgetItem(QStringList{aText});
  p->setData(0, RoleStranky, aStranka);
  p->setToolTip(0, aText);
  return p;
}

}  // namespace

// fRejstrik is built from fStranky and refers to its pages by pointer, so fStranky has to stay
// declared before it in the class.
TNapovedaForm::TNapovedaForm(const QString& aSlozka, const QString& aJazyk, QWidget* aParent)
    : QWidget(aParent, Qt::Window), fSlozka(aSlozka), fStranky(NactiStrankyNapovedy(aSlozka, aJazyk)),
      fRejstrik(RejstrikNapovedy(fStranky, aJazyk)) {
  setObjectName(QStringLiteral("NapovedaOkno"));
  setWindowTitle(tr("Nápověda"));
  // The help never keeps the program running once its main window is closed.
  setAttribute(Qt::WA_QuitOnClose, false);

  eStranka = new tProhlizecNapovedy(HtmlObsahu(fStranky), HtmlRejstriku(fRejstrik), this);
  eStranka->setObjectName(QStringLiteral("eStranka"));
  eStranka->setOpenExternalLinks(true);
  // The pages' common style sheet lies beside the language folders; the text browser does
  // not follow the pages' links to it.
  QFile styl(QDir(aSlozka).filePath(QStringLiteral("../napoveda.css")));
  // The document applies its default style sheet to HTML loaded afterwards, so this has to happen
  // before the first page is shown.
  if (styl.open(QIODevice::ReadOnly)) eStranka->document()->setDefaultStyleSheet(QString::fromUtf8(styl.readAll()));

  auto* lista = new QToolBar(this);
  lista->setObjectName(QStringLiteral("NastrojeNapovedy"));
  lista->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  const auto akce = [&](const char* aJmeno, const QString& aText, const char* aIkona, QKeySequence aKlavesa) {
    QAction* a = lista->addAction(IkonaMotivu(QLatin1String(aIkona)), aText);
    a->setObjectName(QLatin1String(aJmeno));
    a->setShortcut(aKlavesa);
    a->setShortcutContext(Qt::WindowShortcut);
    return a;
  };
  aZpet = akce("aZpet", tr("Zpět"), "go-previous", QKeySequence::Back);
  aVpred = akce("aVpred", tr("Vpřed"), "go-next", QKeySequence::Forward);
  aDomu = akce("aDomu", tr("Obsah"), "go-home", QKeySequence(Qt::ALT | Qt::Key_Home));
  // Both start disabled because a new browser has no history; its availability signals switch them
  // from then on.
  aZpet->setEnabled(false);
  aVpred->setEnabled(false);
  connect(aZpet, &QAction::triggered, eStranka, &QTextBrowser::backward);
  connect(aVpred, &QAction::triggered, eStranka, &QTextBrowser::forward);
  // Goes through Zobraz rather than the browser's own home(), so that the contents tab comes
  // forward too.
  connect(aDomu, &QAction::triggered, this, [this] { Zobraz(QLatin1String(StrankaObsahu)); });
  connect(eStranka, &QTextBrowser::backwardAvailable, aZpet, &QAction::setEnabled);
  connect(eStranka, &QTextBrowser::forwardAvailable, aVpred, &QAction::setEnabled);
  // The browser names the new page with the signal, its source() follows only after.
  connect(eStranka, &QTextBrowser::sourceChanged, this, [this](const QUrl& aStranka) { PoZmeneStranky(aStranka); });

  eObsah = Strom("eObsah");
  NaplnObsah();
  // Activation covers the keyboard, clicking the mouse. Where one gesture sends both for an item
  // with a page, the second finds that page already shown and does nothing.
  connect(eObsah, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* p) { OtevriPolozku(p); });
  connect(eObsah, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* p) { OtevriPolozku(p); });

  eHledat = new QLineEdit;
  eHledat->setObjectName(QStringLiteral("eHledat"));
  eHledat->setPlaceholderText(tr("Hledané slovo"));
  eHledat->setClearButtonEnabled(true);
  eRejstrik = Strom("eRejstrik");
  NaplnRejstrik();
  connect(eHledat, &QLineEdit::textChanged, this, [this](const QString& t) { Filtruj(t); });
  // Enter in the box opens the first word that is left.
  connect(eHledat, &QLineEdit::returnPressed, this, [this] {
    // Words hidden by Filtruj are skipped. A word with several pages has none of its own, so its
    // first child is opened instead.
    for (int i = 0; i < eRejstrik->topLevelItemCount(); ++i)
      if (QTreeWidgetItem* p = eRejstrik->topLevelItem(i); !p->isHidden()) {
        eRejstrik->setCurrentItem(p);
        OtevriPolozku(p->childCount() ? p->child(0) : p);
        return;
      }
  });
  connect(eRejstrik, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* p) { OtevriPolozku(p); });
  connect(eRejstrik, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* p) { OtevriPolozku(p); });
  auto* rejstrik = new QWidget;
  auto* sloupec = new QVBoxLayout(rejstrik);
  sloupec->setContentsMargins(0, 0, 0, 0);
  sloupec->addWidget(eHledat);
  sloupec->addWidget(eRejstrik);

  Zalozky = new QTabWidget;
  Zalozky->setObjectName(QStringLiteral("Zalozky"));
  Zalozky->addTab(eObsah, tr("&Obsah"));
  Zalozky->addTab(rejstrik, tr("&Rejstřík"));
  auto* rozdeleni = new QSplitter(Qt::Horizontal);
  rozdeleni->addWidget(Zalozky);
  rozdeleni->addWidget(eStranka);
  // The page has the stretch, so a resized window gives its extra width to the page and the tabs
  // keep theirs.
  rozdeleni->setStretchFactor(1, 1);
  // The contents and the index, within the tabs' frame, as wide as their longest entries;
  // the page has the rest.
  const int ramecek = 2 * Zalozky->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 8;
  // At least 340 pixels: with a frame width of 1, ramecek is 10, so entries 400 wide give 410 to
  // the left and 570 to the page.
  const int vlevo = std::max({340, SirkaCelychPolozek(*eObsah) + ramecek, SirkaCelychPolozek(*eRejstrik) + ramecek});
  rozdeleni->setSizes({vlevo, 980 - vlevo});

  auto* okno = new QVBoxLayout(this);
  okno->setContentsMargins(0, 0, 0, 0);
  okno->setSpacing(0);
  okno->addWidget(lista);
  okno->addWidget(rozdeleni, 1);
  resize(1000, 660);
}

// Starts a heading when the section's name differs from the last one, so the pages of a section
// have to follow one another. A page without a section goes to the top level and does not end the
// section: the next page of the same name still joins the earlier heading.
void TNapovedaForm::NaplnObsah() {
  QTreeWidgetItem* oddil = nullptr;
  for (const tStrankaNapovedy& s : fStranky) {
    if (s.Oddil.isEmpty()) {
      eObsah->addTopLevelItem(Polozka(s.Titulek, s.Soubor));
      continue;
    }
    if (!oddil || oddil->text(0) != s.Oddil) {
      oddil = Polozka(s.Oddil, {});
      QFont tucne = oddil->font(0);
      tucne.setBold(true);
      oddil->setFont(0, tucne);
      eObsah->addTopLevelItem(oddil);
    }
    oddil->addChild(Polozka(s.Titulek, s.Soubor));
  }
}

void TNapovedaForm::NaplnRejstrik() {
  for (const tHesloRejstriku& h : fRejstrik) {
    // A word of one page opens it; a word of several lists them under it.
    QTreeWidgetItem* heslo = Polozka(h.Heslo, h.Stranky.size() == 1 ? h.Stranky.front()->Soubor : QString());
    for (const tStrankaNapovedy* s : h.Stranky)
      if (h.Stranky.size() > 1) heslo->addChild(Polozka(s->Titulek, s->Soubor));
    eRejstrik->addTopLevelItem(heslo);
  }
  // Unfolded from the start, so that the pages under a word are visible without a click.
  eRejstrik->expandAll();
}

// Matches the words alone, not the page titles below them; children vanish with their hidden word.
// An empty text is contained in any word, so clearing the box brings them all back.
void TNapovedaForm::Filtruj(const QString& aText) {
  const QString hledane = aText.trimmed();
  for (int i = 0; i < eRejstrik->topLevelItemCount(); ++i) {
    QTreeWidgetItem* p = eRejstrik->topLevelItem(i);
    p->setHidden(!p->text(0).contains(hledane, Qt::CaseInsensitive));
  }
}

void TNapovedaForm::OtevriPolozku(QTreeWidgetItem* aPolozka) {
  if (!aPolozka) return;
  const QString stranka = aPolozka->data(0, RoleStranky).toString();
  if (stranka.isEmpty()) {
    aPolozka->setExpanded(!aPolozka->isExpanded());
    return;
  }
  // Loading the page already shown would only reset the reader's place in it.
  if (stranka != Stranka()) Zobraz(stranka);
}

void TNapovedaForm::Zobraz(const QString& aStranka) {
  // Without a "#" the index is -1 and left() returns the whole name. "k121.html#misto" is split
  // into the file and the fragment, since fromLocalFile would take the "#" as part of the file
  // name.
  const qsizetype mrizka = aStranka.indexOf(u'#');
  QUrl adresa = QUrl::fromLocalFile(QDir(fSlozka).filePath(aStranka.left(mrizka)));
  if (mrizka >= 0) adresa.setFragment(aStranka.mid(mrizka + 1));
  // Emits sourceChanged before it returns, so PoZmeneStranky has run by the time the tabs are
  // turned below.
  eStranka->setSource(adresa);
  // The contents page and the index page turn the tabs beside them to their own.
  if (aStranka == QLatin1String(StrankaObsahu)) Zalozky->setCurrentIndex(0);
  if (aStranka == QLatin1String(StrankaRejstriku)) {
    Zalozky->setCurrentIndex(1);
    eHledat->setFocus();
  }
}

QString TNapovedaForm::Stranka() const { return eStranka->source().fileName(); }

void TNapovedaForm::PoZmeneStranky(const QUrl& aStranka) {
  const QString titulek = eStranka->documentTitle();
  setWindowTitle(titulek.isEmpty() ? tr("Nápověda") : tr("Nápověda") + QStringLiteral(" – ") + titulek);
  // The contents follow the page, without opening it again.
  const QString stranka = aStranka.fileName();
  const QSignalBlocker ticho(eObsah);
  // The first item with this page wins; its section is unfolded before scrolling, as a row in a
  // folded branch cannot be scrolled to.
  for (QTreeWidgetItemIterator i(eObsah); *i; ++i)
    if ((*i)->data(0, RoleStranky).toString() == stranka) {
      if ((*i)->parent()) (*i)->parent()->setExpanded(true);
      eObsah->setCurrentItem(*i);
      eObsah->scrollToItem(*i);
      return;
    }
  // A page that the contents do not list leaves no row selected, instead of the previous page's.
  eObsah->clearSelection();
}

QString SlozkaNapovedy() {
  const QString jazyk = JazykRozhrani();
  const QString slozka = SlozkaProgramu + QStringLiteral("Napoveda/");
  // The closing slash belongs to the result: callers append the file name directly.
  return slozka + (!jazyk.isEmpty() && QFileInfo(slozka + jazyk).isDir() ? jazyk : QStringLiteral("cs")) + u'/';
}

QString StrankaKontextu(int aKontext) { return QStringLiteral("k%1.html").arg(aKontext); }

TNapovedaForm* ZobrazNapovedu(const QString& aStranka, QWidget* aOdkud) {
  // Turns null by itself when the window is closed or goes down with the main form, so the next
  // call makes a new one.
  static QPointer<TNapovedaForm> okno;
  const QString slozka = SlozkaNapovedy();
  const QString soubor = slozka + aStranka.left(aStranka.indexOf(u'#'));
  // Checked before the window is touched: a missing page leaves an open help as it was and does
  // not make a new one.
  if (!QFileInfo::exists(soubor)) {
    ZobrazZpravu(Format(QCoreApplication::translate("NapovedaOkno", "Soubor %s nebyl nalezen."), {soubor}));
    return nullptr;
  }
  // The folder differs after a change of language; the trees and lists of the old window cannot be
  // refilled, so it is replaced.
  if (okno && okno->Slozka() != slozka) delete okno;
  if (!okno) {
    okno = new TNapovedaForm(slozka, JazykRozhrani().isEmpty() ? QStringLiteral("cs") : JazykRozhrani(),
                             TMainForm::Instance());
    okno->setAttribute(Qt::WA_DeleteOnClose);
  }
  okno->Zobraz(aStranka);
  // Has to precede the step below: windowHandle() is null until the native window exists, and
  // show() creates it.
  okno->show();
  // A modal dialog blocks every window but those it owns: the help becomes its.
  QWidget* modalni = QApplication::activeModalWidget();
  if (aOdkud && aOdkud->window() == modalni && modalni->windowHandle())
    okno->windowHandle()->setTransientParent(modalni->windowHandle());
  okno->raise();
  okno->activateWindow();
  return okno;
}

TNapovedaForm* ZobrazTemaNapovedy(int aKontext, QWidget* aOdkud) {
  // Context 121 looks for "k121.html". Testing the file here leads to the contents instead of the
  // message about a missing file.
  const bool tema = aKontext > 0 && QFileInfo::exists(SlozkaNapovedy() + StrankaKontextu(aKontext));
  return ZobrazNapovedu(tema ? StrankaKontextu(aKontext) : QString::fromLatin1(StrankaObsahu), aOdkud);
}

void PripravNapovedu() {
  NastavZobrazeniNapovedy([](int aKontext, QWidget* aOdkud) {
    // F1 in the help itself explains the help.
    if (aOdkud && qobject_cast<TNapovedaForm*>(aOdkud->window()))
      ZobrazNapovedu(QStringLiteral("jak-pouzivat.html"), aOdkud);
    else
      ZobrazTemaNapovedy(aKontext, aOdkud);
  });
}
