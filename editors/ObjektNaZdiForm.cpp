/*
 * Runs the dialog that edits the objects placed on the sides of a plan element. Nastav2 copies the
 * caller's objects into PracObjektyNaZdi, and the editing works on that copy until OKClick copies
 * it back. AktObjekt points at the object being edited: ZobrazObjekt loads it into the controls,
 * and PrevezmiZmeny stores the controls back through UlozDoObjektu, refills the list and repaints
 * the previews. Materials pass through the scratch object Pom, whose materials the sample frames
 * edit. Programove is raised while code fills the controls, so that their signals are not taken
 * for user edits. An edit has to be closed with UkonciUpravyObjektu before another side or object
 * is chosen.
 */
#include "editors/ObjektNaZdiForm.h"

#include "canvas/BodoveBuffery.h"
#include "canvas/Platno.h"
#include "canvas/UniCanvas.h"
#include "constructions/JinaStavba.h"
#include "core/CislaZEditu.h"
#include "core/Format.h"
#include "core/Vyrazy.h"
#include "core/Vzdalenosti.h"
#include "editors/SmiseneHodnoty.h"
#include "editors/frNahled.h"
#include "elements/ObjektTV.h"
#include "platform/KontextNapovedy.h"
#include "platform/ModalniBeh.h"
#include "resources/Material.h"
#include "widgets/MaterialVyberForm.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <cmath>

// A number box: its field, whether a negative value is stored as 0, and the step of one
// click of its up-down in thousandths of a metre.
struct TObjektNaZdiForm::tPoleCisla {
  QLineEdit* Box;
  // A pointer to member, so one loop over fCisla can load or store the number fields of whichever
  // object is given.
  Double tObjektNaZdi::*Pole;
  Boolean Nezaporne;
  Integer Krok;
};

namespace {

// Ten significant digits hide binary noise: 0.30000000000000004 is shown as 0.3.
QString TextCisla(Double d) { return FloatToStrF(d, ffGeneral, 10, 0); }

// VytvorVolby hands the button group back through its last argument. The frame goes into the grid
// across two columns, while the caller gets the group, which is what reports the checked id.
QButtonGroup* Volby(QGridLayout* l, int aRadek, const char* aJmeno, const QString& aNadpis, const QStringList& aVolby,
                    QWidget* aRodic) {
  QButtonGroup* s = nullptr;
  QGroupBox* g = VytvorVolby(aRodic, aNadpis, aVolby, aJmeno, false, s);
  g->setObjectName(QString::fromLatin1(aJmeno));
  l->addWidget(g, aRadek, 0, 1, 2);
  return s;
}

// The order left, right, top, bottom is shared by index with frVnitrekMaterial, eVnitrekDleStavby
// and the array dle in ZobrazObjekt. These unaccented forms become part of object names, so they
// are not translated.
const char* const JmenaStran[4] = {"Vlevo", "Vpravo", "Nahore", "Dole"};
// QT_TRANSLATE_NOOP merely marks the texts for the translation tools; the translation itself
// happens in tr() where the captions are used.
const char* const PopisyStran[4] = {
    QT_TRANSLATE_NOOP("TObjektNaZdiForm", "Vlevo"), QT_TRANSLATE_NOOP("TObjektNaZdiForm", "Vpravo"),
    QT_TRANSLATE_NOOP("TObjektNaZdiForm", "Nahoře"), QT_TRANSLATE_NOOP("TObjektNaZdiForm", "Dole")};

}  // namespace

// VytvorOvladace has to come first, because it creates Pages, Materialy and the preview frames
// that the following lines use.
TObjektNaZdiForm::TObjektNaZdiForm(QWidget* aParent) : QDialog(aParent) {
  setWindowTitle(tr("Objekty spojené s prvkem (okna, dveře apod.)"));
  resize(899, 528);
  VytvorOvladace();
  NastavKontextNapovedy(*this, 422);
  NastavKontextyStranek(*Pages, {423, 424, 425, 426, 427});
  // The samples edit the scratch object's materials.
  const std::vector<tMaterial*> m = Pom.Materialy();
  // Samples and materials are paired by position alone, so the calls of material() in
  // VytvorOvladace must keep the order of Pom.Materialy(): 0 is the filling, 1 to 4 the frame, 5
  // to 8 the recess, 9 and 10 the outer edge and the inner bars.
  for (size_t i = 0; i < Materialy.size(); ++i) Materialy[i]->Nastav(m[i]);
  frNahledRodic->PozadiBgra = 0xFFFFFFFFu;
  frNahledStrana->NASTAV_MRIZKA(true);
}

// Defined here because destroying fCisla needs the complete tPoleCisla, which exists in this
// source and not in the class declaration.
TObjektNaZdiForm::~TObjektNaZdiForm() = default;

// Pages are appended, so the order of calls sets the order of the tabs. The constructor passes
// five help contexts, one for each page, and a new or moved page needs that list changed with it.
QGridLayout* TObjektNaZdiForm::Stranka(const char* aJmeno, const QString& aTitulek) {
  auto* w = new QWidget(Pages);
  w->setObjectName(QString::fromLatin1(aJmeno));
  auto* l = new QGridLayout(w);
  Pages->addTab(w, aTitulek);
  return l;
}

// Builds one number row (label, box, up and down button) and registers the box in fCisla. That
// registration is what makes ZobrazObjekt load it, UlozDoObjektu store it and the wheel step it;
// the order of the calls is the order of storing.
QLineEdit* TObjektNaZdiForm::PridejCislo(QGridLayout* l, int aRadek, int aSloupec, const char* aJmeno,
                                         const QString& aPopis, Double tObjektNaZdi::*aPole, Boolean aNezaporne,
                                         Integer aKrok) {
  auto* e = new QLineEdit(this);
  e->setObjectName(QString::fromLatin1(aJmeno));
  auto* nahoru = new QToolButton(this);
  auto* dolu = new QToolButton(this);
  nahoru->setArrowType(Qt::UpArrow), dolu->setArrowType(Qt::DownArrow);
  // aJmeno + 1 skips the first letter of the box's name, so "eSirka" gives "uSirkaNahoru" and
  // "uSirkaDolu".
  nahoru->setObjectName(QStringLiteral("u%1Nahoru").arg(QString::fromLatin1(aJmeno + 1)));
  dolu->setObjectName(QStringLiteral("u%1Dolu").arg(QString::fromLatin1(aJmeno + 1)));
  connect(nahoru, &QToolButton::clicked, this, [this, e] { if (!Programove) KrokniHodnotu(e, true); });
  connect(dolu, &QToolButton::clicked, this, [this, e] { if (!Programove) KrokniHodnotu(e, false); });
  auto* radek = new QHBoxLayout;
  radek->addWidget(e, 1);
  radek->addWidget(nahoru);
  radek->addWidget(dolu);
  l->addWidget(new QLabel(aPopis, this), aRadek, aSloupec);
  l->addLayout(radek, aRadek, aSloupec + 1);
  // The filter leads to eventFilter, which stores the edit when the box loses focus and turns the
  // wheel into steps.
  e->installEventFilter(this);
  fCisla.push_back({e, aPole, aNezaporne, aKrok});
  return e;
}

// aObsluha may be null; the action is then registered without a handler and the caller connects
// its own, as the lambda akce in VytvorOvladace does.
QAction* TObjektNaZdiForm::PridejAkci(const char* aJmeno, const QString& aText, const QString& aTip,
                                      void (TObjektNaZdiForm::*aObsluha)()) {
  auto* a = new QAction(aText, this);
  a->setObjectName(QString::fromLatin1(aJmeno));
  a->setToolTip(aTip);
  if (aObsluha) connect(a, &QAction::triggered, this, aObsluha);
  Akce[a->objectName()] = a;
  return a;
}

// at() throws for a name that is not registered, so an action must be created before a button or
// menu asks for it.
QAction* TObjektNaZdiForm::DejAkci(const char* aJmeno) const { return Akce.at(QString::fromLatin1(aJmeno)); }

// Returns null when no number box has the name; boxes such as eNazev are not in fCisla and so are
// not found.
QLineEdit* TObjektNaZdiForm::Cislo(const char* aJmeno) const {
  for (const tPoleCisla& c : fCisla)
    if (c.Box->objectName() == QLatin1String(aJmeno)) return c.Box;
  return nullptr;
}

// Actions come first because the buttons and the context menu below look them up by name. The
// previews, the list and the property pages follow, and the row with OK and Storno closes the
// layout.
void TObjektNaZdiForm::VytvorOvladace() {
  using F = TObjektNaZdiForm;
  // PridejAkci accepts a member function without arguments. These actions need arguments, so they
  // pass null there and connect a lambda instead.
  const auto akce = [this](const char* j, const QString& t, const QString& tip, auto aObsluha) {
    QAction* a = PridejAkci(j, t, tip, nullptr);
    connect(a, &QAction::triggered, this, aObsluha);
    return a;
  };
  akce("aNoveOkno", tr("Okno"), tr("Přidat nové okno"), [this] { NovyObjekt(0); });
  akce("aNoveDvere", tr("Dveře"), tr("Přidat nové dveře"), [this] { NovyObjekt(1); });
  akce("aNovyPruh", tr("Pruh"), tr("Přidat nový pruh na fasádě (dlaždičky apod.)"), [this] { NovyObjekt(2); });
  akce("aOkno", tr("Okno"), tr("Nastavit parametry objektu pro okno"), [this] { ZmenNaPredvolbu(0); });
  akce("aDvere", tr("Dveře"), tr("Nastavit parametry objektu pro dveře"), [this] { ZmenNaPredvolbu(1); });
  akce("aPruh", tr("Pruh"), tr("Nastavit parametry objektu pro pruh na fasádě (dlaždičky apod.)"),
       [this] { ZmenNaPredvolbu(2); });
  PridejAkci("aOdstranitObj", tr("Odstranit"), tr("Odstranit označený objekt"), &F::Odstranit);
  PridejAkci("aVyjmout", tr("Vyjmout"), tr("Vyjmout do schránky"), &F::Vyjmout);
  PridejAkci("aKopirovat", tr("Kopírovat"), tr("Kopírovat do schránky"), &F::Kopirovat);
  PridejAkci("aVlozit", tr("Vložit"), tr("Vložit ze schránky"), &F::Vlozit);
  QAction* aZArchivu = PridejAkci("aZArchivu", tr("Z archivu..."),
                                  tr("Vložit okno, dveře či pruh z archivu připravených objektů"), &F::ZArchivu);
  // A tool button drops the trailing "..." from the caption it derives.
  aZArchivu->setIconText(aZArchivu->text());
  // Osa is 0 for horizontal and 1 for vertical, Kladne means right or up, and Roztahnout stretches
  // the object where false moves it. So 0, false, true stretches to the left.
  const struct {
    const char* Jmeno;
    QString Text;
    QString Tip;
    Integer Osa;
    Boolean Kladne, Roztahnout;
  } posuny[] = {
      {"aUpravitRozmerDoprava", tr("Roztáhnout doprava"),
       tr("Roztáhnout doprava k dalšímu objektu nebo ke kraji strany"), 0, true, true},
      {"aUpravitRozmerDoleva", tr("Roztáhnout doleva"), tr("Roztáhnout doleva k dalšímu objektu nebo ke kraji strany"),
       0, false, true},
      {"aUpravitRozmerNahoru", tr("Roztáhnout nahoru"), tr("Roztáhnout nahoru k dalšímu objektu nebo ke kraji strany"),
       1, true, true},
      {"aUpravitRozmerDolu", tr("Roztáhnout dolů"), tr("Roztáhnout dolů k dalšímu objektu nebo ke kraji strany"), 1,
       false, true},
      {"aZarovnatDoprava", tr("Zarovnat doprava"), tr("Posunout doprava k dalšímu objektu nebo ke kraji strany"), 0,
       true, false},
      {"aZarovnatDoleva", tr("Zarovnat doleva"), tr("Posunout doleva k dalšímu objektu nebo ke kraji strany"), 0, false,
       false},
      {"aZarovnatNahoru", tr("Zarovnat nahoru"), tr("Posunout nahoru k dalšímu objektu nebo ke kraji strany"), 1, true,
       false},
      {"aZarovnatDolu", tr("Zarovnat dolu"), tr("Posunout dolů k dalšímu objektu nebo ke kraji strany"), 1, false,
       false},
  };
  // The entry p is captured by value, because posuny is gone when this method returns while the
  // actions live on.
  for (const auto& p : posuny)
    akce(p.Jmeno, p.Text, p.Tip, [this, p] { RoztahniNeboPosun(p.Osa, p.Kladne, p.Roztahnout); });
  akce("aZarovnatVodorovneStred", tr("Zarovnat vodorovně na střed"),
       tr("Posunout vodorovně na střed vzhledem ke krajům strany"), [this] { ZarovnatNaStred(0); });
  akce("aZarovnatSvisleStred", tr("Zarovnat svisle na střed"), tr("Posunout svisle na střed vzhledem ke krajům strany"),
       [this] { ZarovnatNaStred(1); });
  // The current object is stored before the side changes. A step back from side 0 asks for -1,
  // which VyberStranu turns into the last side.
  akce("aPredchoziStrana", "<", tr("Přejít na předchozí stranu prvku"), [this] {
    UkonciUpravyObjektu();
    VyberStranu(VybranyBod - 1);
  });
  akce("aDalsiStrana", ">", tr("Přejít na následující stranu prvku"), [this] {
    UkonciUpravyObjektu();
    VyberStranu(VybranyBod + 1);
  });
  // With a default action the button takes its caption, tooltip and enabled state from the action,
  // so AktualizujAkce need not deal with the buttons themselves.
  const auto tlacitko = [this](const char* aAkce) {
    auto* b = new QToolButton(this);
    b->setDefaultAction(DejAkci(aAkce));
    return b;
  };

  auto* hlavni = new QVBoxLayout(this);
  auto* svisle = new QSplitter(Qt::Vertical, this);
  hlavni->addWidget(svisle, 1);
  auto* horni = new QSplitter(Qt::Horizontal, svisle);
  auto* gRodic = new QGroupBox(tr("Rodičovský prvek (půdorys):"), horni);
  auto* lRodic = new QVBoxLayout(gRodic);
  frNahledRodic = new TfrNahledFrame(gRodic);
  frNahledRodic->setObjectName(QStringLiteral("frNahledRodic"));
  lRodic->addWidget(frNahledRodic, 1);
  auto* radekStrany = new QHBoxLayout;
  radekStrany->addWidget(new QLabel(tr("Změna strany:"), gRodic));
  eVybranyBod = new QLineEdit(gRodic);
  eVybranyBod->setObjectName(QStringLiteral("eVybranyBod"));
  eVybranyBod->setReadOnly(true);
  eVybranyBod->setToolTip(tr("Číslo strany, s níž právě pracujete"));
  radekStrany->addWidget(eVybranyBod);
  radekStrany->addWidget(tlacitko("aPredchoziStrana"));
  radekStrany->addWidget(tlacitko("aDalsiStrana"));
  lRodic->addLayout(radekStrany);
  auto* gStrana = new QGroupBox(tr("Náhled vybrané strany:"), horni);
  frNahledStrana = new TfrNahledFrame(gStrana);
  frNahledStrana->setObjectName(QStringLiteral("frNahledStrana"));
  (new QVBoxLayout(gStrana))->addWidget(frNahledStrana);
  auto* gObjekt = new QGroupBox(tr("Náhled aktuálního objektu:"), horni);
  frNahledObjekt = new TfrNahledFrame(gObjekt);
  frNahledObjekt->setObjectName(QStringLiteral("frNahledObjekt"));
  (new QVBoxLayout(gObjekt))->addWidget(frNahledObjekt);
  // The frames draw through these callbacks, which read the current state of the form. After a
  // change of data a repaint of the frame's PaintBox is therefore enough.
  frNahledRodic->Kresli = [this](tPlatno& p) { KresliRodice(p); };
  frNahledStrana->Kresli = [this](tPlatno& p) { KresliStranu(p); };
  frNahledObjekt->Kresli = [this](tPlatno& p) { KresliObjekt(p); };
  frNahledRodic->PriPohybu = [this](QMouseEvent* e) {
    frNahledRodic->PaintBox->setCursor(NajdiStranu(e->pos()) >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
  };
  // A click away from the sides gives -1 and must leave the edit open, so the test comes before
  // UkonciUpravyObjektu.
  frNahledRodic->PriStisku = [this](QMouseEvent* e) {
    const Integer s = NajdiStranu(e->pos());
    if (s < 0) return;
    UkonciUpravyObjektu();
    VyberStranu(s);
  };
  frNahledStrana->PriStisku = [this](QMouseEvent* e) { StranaStisk(e->button(), e->pos()); };
  frNahledStrana->PriPohybu = [this](QMouseEvent* e) { StranaPohyb(e->buttons(), e->pos()); };
  frNahledStrana->PriUvolneni = [this](QMouseEvent*) { StranaUvolneni(); };

  auto* dolni = new QSplitter(Qt::Horizontal, svisle);
  auto* gSeznam = new QGroupBox(tr("Seznam vytvořených objektů:"), dolni);
  auto* lSeznam = new QVBoxLayout(gSeznam);
  eObjekty = new QListWidget(gSeznam);
  eObjekty->setObjectName(QStringLiteral("eObjekty"));
  eObjekty->setContextMenuPolicy(Qt::ActionsContextMenu);
  // An empty name stands for a separator.
  for (const char* a : {"aNoveOkno", "aNoveDvere", "aNovyPruh", "", "aVyjmout", "aKopirovat", "aVlozit", "aOdstranitObj",
                        "", "aZArchivu"}) {
    if (*a) {
      eObjekty->addAction(DejAkci(a));
      continue;
    }
    auto* oddelovac = new QAction(eObjekty);
    oddelovac->setSeparator(true);
    eObjekty->addAction(oddelovac);
  }
  lSeznam->addWidget(eObjekty, 1);
  eObjektyInfo = new QLabel(gSeznam);
  eObjektyInfo->setObjectName(QStringLiteral("eObjektyInfo"));
  lSeznam->addWidget(eObjektyInfo);
  eObjektyJenTato = new QCheckBox(tr("Jen tato strana"), gSeznam);
  eObjektyJenTato->setObjectName(QStringLiteral("eObjektyJenTato"));
  eObjektyJenTato->setChecked(true);
  eObjektyJenTato->setToolTip(tr("Zapněte, pokud se mají v seznamu zobrazovat jen objekty umístěné na vybrané straně"));
  lSeznam->addWidget(eObjektyJenTato);
  auto* tlacitkaSeznamu = new QGridLayout;
  int i = 0;
  // Four buttons to a row: aVyjmout, the fifth with i = 4, lands in row 1, column 0.
  for (const char* a : {"aNoveOkno", "aNoveDvere", "aNovyPruh", "aZArchivu", "aVyjmout", "aKopirovat", "aVlozit",
                        "aOdstranitObj"})
    tlacitkaSeznamu->addWidget(tlacitko(a), i / 4, i % 4), ++i;
  lSeznam->addLayout(tlacitkaSeznamu);
  // UkonciUpravyObjektu refills the list, which destroys the clicked item, so the handler does not
  // take the item from the signal. The refill keeps the row number, and VyberObjektZeSeznamu reads
  // the clicked object from there.
  connect(eObjekty, &QListWidget::itemClicked, this, [this] {
    if (Programove) return;
    UkonciUpravyObjektu();
    VyberObjektZeSeznamu();
    // Happens when the list shows all sides. VyberStranu sorts the objects, refills the list and
    // clears the selection, so the object is remembered by its address, looked up in the new rows
    // and selected again.
    if (AktObjekt && AktObjekt->Bod != VybranyBod) {
      tObjektNaZdi* o = AktObjekt;
      VyberStranu(o->Bod);
      for (int r = 0; r < eObjekty->count(); ++r)
        if (eObjekty->item(r)->data(Qt::UserRole).value<void*>() == o) eObjekty->setCurrentRow(r);
      VyberObjektZeSeznamu();
    }
    AktualizujAkce();
  });
  // Another filter can put a different object on the kept row, so the edit is stored first and
  // AktObjekt is then taken from the list again.
  connect(eObjektyJenTato, &QCheckBox::clicked, this, [this] {
    UkonciUpravyObjektu();
    NaplnSeznamObjektu();
    VyberObjektZeSeznamu();
    AktualizujAkce();
  });

  auto* gVlastnosti = new QGroupBox(tr("Vlastnosti vybraného objektu:"), dolni);
  Pages = new QTabWidget(gVlastnosti);
  Pages->setObjectName(QStringLiteral("Pages"));
  (new QVBoxLayout(gVlastnosti))->addWidget(Pages);
  const auto material = [this](QGridLayout* l, int r, int s, const char* aJmeno, const QString& aText) {
    auto* f = new TfrMaterialUkazkaFrame(this);
    f->setObjectName(QString::fromLatin1(aJmeno));
    f->btnMaterial->setText(aText);
    l->addWidget(f, r, s);
    // The position here decides which material of Pom the sample edits, see the constructor.
    Materialy.push_back(f);
    return f;
  };

  QGridLayout* z = Stranka("pgZakladni", tr("Základní vlastnosti"));
  PridejCislo(z, 0, 0, "eSirka", tr("Šířka:"), &tObjektNaZdi::Sirka, true, 100);
  PridejCislo(z, 1, 0, "eVyska", tr("Výška:"), &tObjektNaZdi::Vyska, true, 100);
  // Offsets and steps keep a negative value, unlike the width and height above, which are stored
  // as 0.
  PridejCislo(z, 2, 0, "eLevyDolniX", tr("Odsazení zleva:"), &tObjektNaZdi::LevyDolniX, false, 100);
  PridejCislo(z, 3, 0, "eLevyDolniY", tr("Odsazení zdola:"), &tObjektNaZdi::LevyDolniY, false, 100);
  z->addWidget(new QLabel(tr("Název objektu:"), this), 4, 0);
  eNazev = new QLineEdit(this);
  eNazev->setObjectName(QStringLiteral("eNazev"));
  eNazev->installEventFilter(this);
  z->addWidget(eNazev, 4, 1);
  PridejCislo(z, 0, 2, "eKrokX", tr("Krok vodorovně:"), &tObjektNaZdi::KrokX, false, 100);
  PridejCislo(z, 1, 2, "eKrokY", tr("Krok svisle:"), &tObjektNaZdi::KrokY, false, 100);
  const auto pocet = [this](QGridLayout* l, int r, int s, const char* aJmeno, const QString& aPopis, int aMin,
                            int aMax) {
    auto* b = new QSpinBox(this);
    b->setObjectName(QString::fromLatin1(aJmeno));
    b->setRange(aMin, aMax);
    l->addWidget(new QLabel(aPopis, this), r, s);
    l->addWidget(b, r, s + 1);
    // Connected after setRange, since raising the minimum to 1 moves the initial 0 and emits
    // valueChanged while later controls do not exist yet. Programove is tested because setValue
    // emits the signal too.
    connect(b, &QSpinBox::valueChanged, this, [this] { if (!Programove) PrevezmiZmeny(); });
    return b;
  };
  ePocetX = pocet(z, 2, 2, "ePocetX", tr("Počet vodorovně:"), 1, 100);
  ePocetY = pocet(z, 3, 2, "ePocetY", tr("Počet svisle:"), 1, 100);
  z->addWidget(new QLabel(tr("Strana číslo:"), this), 4, 2);
  eBod = new QLineEdit(this);
  eBod->setObjectName(QStringLiteral("eBod"));
  eBod->setReadOnly(true);
  z->addWidget(eBod, 4, 3);
  material(z, 5, 0, "frVyplnMaterial", tr("Výplň"));
  auto* predvolby = new QHBoxLayout;
  predvolby->addWidget(new QLabel(tr("Změnit aktuální objekt na:"), this));
  for (const char* a : {"aOkno", "aDvere", "aPruh"}) predvolby->addWidget(tlacitko(a));
  z->addLayout(predvolby, 6, 0, 1, 4);
  auto* zarovnani = new QGridLayout;
  i = 0;
  for (const char* a : {"aZarovnatDoleva", "aZarovnatDoprava", "aZarovnatNahoru", "aZarovnatDolu", "aZarovnatVodorovneStred",
                        "aZarovnatSvisleStred", "aUpravitRozmerDoleva", "aUpravitRozmerDoprava", "aUpravitRozmerNahoru",
                        "aUpravitRozmerDolu"})
    zarovnani->addWidget(tlacitko(a), i / 4, i % 4), ++i;
  z->addLayout(zarovnani, 7, 0, 1, 4);

  QGridLayout* r = Stranka("pgRam", tr("Rám"));
  r->addWidget(new QLabel(tr("Případný rám není zahrnut v šířce a výšce objektu - rozměry objektu se o něj "
                             "zvětší."),
                          this),
               0, 0, 1, 4);
  PridejCislo(r, 1, 0, "eRamSirkaVlevo", tr("Šířka rámu vlevo:"), &tObjektNaZdi::RamSirkaVlevo, true, 10);
  PridejCislo(r, 2, 0, "eRamSirkaNahore", tr("Šířka rámu nahoře:"), &tObjektNaZdi::RamSirkaNahore, true, 10);
  PridejCislo(r, 3, 0, "eRamSirkaVpravo", tr("Šířka rámu vpravo:"), &tObjektNaZdi::RamSirkaVpravo, true, 10);
  PridejCislo(r, 4, 0, "eRamSirkaDole", tr("Šířka rámu dole:"), &tObjektNaZdi::RamSirkaDole, true, 10);
  PridejCislo(r, 5, 0, "eRamTloustka", tr("Tloušťka rámu:"), &tObjektNaZdi::RamTloustka, true, 10);
  // The temporary string lives until the call ends, and material copies the name into a QString,
  // so c_str() is not kept.
  for (int k = 0; k < 4; ++k)
    material(r, 1 + k, 2, (std::string("frRamMaterial") + JmenaStran[k]).c_str(), tr(PopisyStran[k]));

  QGridLayout* v = Stranka("pgZapusteni", tr("Zapuštění"));
  PridejCislo(v, 0, 0, "eVnitrekHloubka", tr("Zapuštění objektu:"), &tObjektNaZdi::VnitrekHloubka, false, 10);
  for (int k = 0; k < 4; ++k) {
    frVnitrekMaterial[k] =
        material(v, 1 + k, 0, (std::string("frVnitrekMaterial") + JmenaStran[k]).c_str(), tr(PopisyStran[k]));
    const QString texty[4] = {tr("Vlevo materiál dle prvku"), tr("Vpravo materiál dle prvku"),
                              tr("Nahoře materiál dle prvku"), tr("Dole materiál dle prvku")};
    auto* c = new QCheckBox(texty[k], this);
    c->setObjectName(QStringLiteral("eVnitrekDleStavby%1").arg(QString::fromLatin1(JmenaStran[k])));
    c->setToolTip(
        tr("Zapněte, pokud se má automaticky použít materiál, který je nastavený u rodičovského prvku pro stěny"));
    v->addWidget(c, 1 + k, 1);
    // toggled also fires when ZobrazObjekt changes the check, so the sample follows the loaded
    // object. The check itself is stored by the next UlozDoObjektu.
    connect(c, &QCheckBox::toggled, this, [this, k](bool b) { frVnitrekMaterial[k]->setEnabled(!b); });
    eVnitrekDleStavby[k] = c;
  }

  QGridLayout* p = Stranka("pgPricky", tr("Příčky a okraje výplně"));
  PridejCislo(p, 0, 0, "ePrickyTloustkaVlevo", tr("Šířka okraje vlevo:"), &tObjektNaZdi::PrickyTloustkaVlevo, true, 10);
  PridejCislo(p, 1, 0, "ePrickyTloustkaVpravo", tr("Šířka okraje vpravo:"), &tObjektNaZdi::PrickyTloustkaVpravo, true,
              10);
  PridejCislo(p, 2, 0, "ePrickyTloustkaNahore", tr("Šířka okraje nahoře:"), &tObjektNaZdi::PrickyTloustkaNahore, true,
              10);
  PridejCislo(p, 3, 0, "ePrickyTloustkaDole", tr("Šířka okraje dole:"), &tObjektNaZdi::PrickyTloustkaDole, true, 10);
  PridejCislo(p, 0, 2, "ePrickyTloustkaSvisle", tr("Šířka svislých příček:"), &tObjektNaZdi::PrickyTloustkaSvisle, true,
              10);
  PridejCislo(p, 1, 2, "ePrickyTloustkaVodorovne", tr("Šířka vodorovných příček:"),
              &tObjektNaZdi::PrickyTloustkaVodorovne, true, 10);
  ePrickyPocetSvislych = pocet(p, 2, 2, "ePrickyPocetSvislych", tr("Počet svislých příček:"), 0, 20);
  ePrickyPocetVodorovnych = pocet(p, 3, 2, "ePrickyPocetVodorovnych", tr("Počet vodorovných příček:"), 0, 20);
  // The positions are free text outside fCisla: the filter stores them when focus leaves, but the
  // wheel does not step them, and parsing is left to the object's SetPrickyPozice methods.
  const auto pozice = [this](QGridLayout* l, int aRadek, const char* aJmeno, const QString& aPopis,
                             const QString& aSmer) {
    auto* e = new QLineEdit(this);
    e->setObjectName(QString::fromLatin1(aJmeno));
    e->setToolTip(tr("Zadejte pozice %1 příček (pokud je nezadáte, příčky budou rozmístěny rovnoměrně). "
                     "Pozice se zadávají v procentech, např. \"33,3; 66,7\". Desetinný oddělovač a oddělovač "
                     "jednotlivých hodnot je závislý na nastavení vašeho počítače.")
                      .arg(aSmer));
    e->installEventFilter(this);
    l->addWidget(new QLabel(aPopis, this), aRadek, 0);
    l->addWidget(e, aRadek, 1, 1, 3);
    return e;
  };
  ePrickyPoziceSvislych = pozice(p, 4, "ePrickyPoziceSvislych", tr("Pozice svislých příček:"), tr("svislých"));
  ePrickyPoziceVodorovnych =
      pozice(p, 5, "ePrickyPoziceVodorovnych", tr("Pozice vodorovných příček:"), tr("vodorovných"));
  material(p, 6, 0, "frPrickyMaterialVnejsi", tr("Vnější okraj"));
  material(p, 6, 2, "frPrickyMaterialVnitrni", tr("Vnitřní příčky"));

  QGridLayout* u = Stranka("pgPudorys", tr("Půdorys"));
  // UlozDoObjektu casts the checked id straight to the enum, and ZobrazObjekt passes the enum
  // value as the id. The order of the options in these three groups must therefore stay that of
  // the enums.
  ePudorysZnazornit = Volby(
      u, 0, "ePudorysZnazornit", tr("Zobrazení v půdorysu:"),
      {tr("automaticky (podle výšky)"),
       tr("zobrazovat"), tr("nezobrazovat")},
      this);
  ePudorysSmerOteviraniDveri =
      Volby(u, 1, "ePudorysSmerOteviraniDveri", tr("Dveře - směr otevírání:"),
            {tr("dovnitř"), tr("ven")}, this);
  ePudorysZpusobOteviraniDveri = Volby(
      u, 2, "ePudorysZpusobOteviraniDveri", tr("Dveře - způsob otevírání:"),
      {tr("žádné"), tr("otočné, levé dveře"),
       tr("otočné, pravé dveře"),
       tr("posuvné doleva"),
       tr("posuvné doprava")},
      this);
  for (QButtonGroup* g : {ePudorysZnazornit, ePudorysSmerOteviraniDveri, ePudorysZpusobOteviraniDveri})
    connect(g, &QButtonGroup::idClicked, this, [this] { if (!Programove) PrevezmiZmeny(); });
  // Set once Materialy is complete, so the loop reaches the samples of all the pages.
  for (TfrMaterialUkazkaFrame* f : Materialy) f->PoZmene = [this] { if (!Programove) PrevezmiZmeny(); };

  auto* dole = new QHBoxLayout;
  dole->addStretch();
  OK = new QPushButton(tr("OK"), this);
  OK->setObjectName(QStringLiteral("OK"));
  OK->setDefault(true);
  Storno = new QPushButton(tr("Storno"), this);
  Storno->setObjectName(QStringLiteral("Storno"));
  dole->addWidget(OK);
  dole->addWidget(Storno);
  hlavni->addLayout(dole);
  connect(OK, &QPushButton::clicked, this, [this] { OKClick(); });
  // The edits live in the working copy, so leaving without copying it back is all that cancelling
  // takes.
  connect(Storno, &QPushButton::clicked, this, [this] { UkonciModalne(*this, mrCancel); });
}

// Prepares the dialog for one element and must be called before it is shown. The pointers are
// kept, not the data behind them, so project, element and object list have to outlive the editing;
// aObjekty is written by OKClick.
void TObjektNaZdiForm::Nastav2(tProjekt* aProjekt, tObjektTV* aPrvek, tObjektyNaZdi* aObjekty, Double aVyskaStran,
                               Double aSnizenaVyskaStran, Double aMaxHloubka) {
  Projekt = aProjekt, Prvek = aPrvek, ObjektyNaZdi = aObjekty;
  VyskaStran = aVyskaStran, SnizenaVystaStran = aSnizenaVyskaStran, MaxHloubka = aMaxHloubka;
  PracObjektyNaZdi.KopirujOd(*aObjekty);
  // The pointer may still lead into the list that KopirujOd has just replaced. It must be null
  // before ZobrazObjekt, which ends by storing the controls into AktObjekt.
  AktObjekt = nullptr;
  frNahledRodic->NASTAV_PRVEK(aProjekt, aPrvek, 1);
  frNahledStrana->NASTAV_ROZMERY(aProjekt, 0, 0, 0, 0, 1);
  frNahledObjekt->NASTAV_ROZMERY(aProjekt, 0, 0, 0, 0, 1);
  ZobrazObjekt(nullptr);
  VyberStranu(0);
}

void TObjektNaZdiForm::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  Pages->setCurrentIndex(0);
}

// Loads an object into the controls, or empties and disables them for null. The argument must
// equal AktObjekt: the closing PrevezmiZmeny writes the controls into AktObjekt, so with any other
// pair one object would be overwritten with the values of another or with blanks.
void TObjektNaZdiForm::ZobrazObjekt(tObjektNaZdi* o) {
  {
    // The inner block ends the signal blocking before the refresh below, which has to work with
    // live controls.
    const QSignalBlocker b1(ePocetX), b2(ePocetY), b3(ePrickyPocetSvislych), b4(ePrickyPocetVodorovnych);
    Programove = true;
    for (const tPoleCisla& c : fCisla) c.Box->setText(o ? TextCisla(o->*c.Pole) : QString());
    eNazev->setText(o ? o->Nazev : QString());
    // Sides are numbered from 0 inside and from 1 on screen, so Bod 0 reads 1.
    eBod->setText(o ? QString::number(o->Bod + 1) : QString());
    ePocetX->setValue(o ? o->PocetX : 1);
    ePocetY->setValue(o ? o->PocetY : 1);
    ePrickyPocetSvislych->setValue(o ? o->PrickyPocetSvislych : 0);
    ePrickyPocetVodorovnych->setValue(o ? o->PrickyPocetVodorovnych : 0);
    ePrickyPoziceSvislych->setText(o ? o->PrickyPoziceSvisleText() : QString());
    ePrickyPoziceVodorovnych->setText(o ? o->PrickyPoziceVodorovneText() : QString());
    // The test of o guards the member access and gives four unchecked boxes without an object.
    const Boolean dle[4] = {o && o->VnitrekDleStavbyVlevo, o && o->VnitrekDleStavbyVpravo, o && o->VnitrekDleStavbyNahore,
                            o && o->VnitrekDleStavbyDole};
    for (int k = 0; k < 4; ++k) eVnitrekDleStavby[k]->setChecked(dle[k]);
    // The values are copied into the existing materials of Pom. The samples were bound to exactly
    // these in the constructor, so they must not be replaced by other instances.
    const std::vector<tMaterial*> cil = Pom.Materialy();
    for (size_t k = 0; k < cil.size(); ++k) {
      if (o)
        *cil[k] = *o->Materialy()[k];
      else
        cil[k]->SetBarva(15, 0, 0);
    }
    // Without an object -1 stands for no option, the same value that checkedId gives for an empty
    // group.
    VyberVolbu(ePudorysZnazornit, o ? o->PudorysZnazornit : -1);
    VyberVolbu(ePudorysSmerOteviraniDveri, o ? o->PudorysSmerOteviraniDveri : -1);
    VyberVolbu(ePudorysZpusobOteviraniDveri, o ? o->PudorysZpusobOteviraniDveri : -1);
    Pages->setEnabled(o != nullptr);
    // The flag is cleared, not restored, so this method must not be called from code that needs
    // Programove to stay raised afterwards.
    Programove = false;
  }
  // The samples' materials were changed behind their backs, so they need an explicit repaint.
  for (TfrMaterialUkazkaFrame* f : Materialy) f->Prekresli();
  if (o) frNahledObjekt->NASTAV_ROZMERY(Projekt, 0, 0, o->SirkaObjektuCelkem(), o->VyskaObjektuCelkem(), 0.2);
  AktualizujAkce();
  PrevezmiZmeny();
}

// Copies the controls into the object; null is ignored. Bod has no editable control and is left
// alone.
void TObjektNaZdiForm::UlozDoObjektu(tObjektNaZdi* o) {
  if (!o) return;
  o->Nazev = eNazev->text().trimmed();
  // In the order of the boxes: a bad one stops here and leaves the rest unwritten.
  for (const tPoleCisla& c : fCisla) {
    const Double d = DesetinneCisloZEdituSUpravou(c.Box, false);
    // A box with -0.5 gives 0 for the width, but stays -0.5 for the left offset, whose Nezaporne
    // is false.
    o->*c.Pole = c.Nezaporne && d < 0 ? 0 : d;
  }
  o->PocetX = ePocetX->value(), o->PocetY = ePocetY->value();
  o->VnitrekDleStavbyVlevo = eVnitrekDleStavby[0]->isChecked();
  o->VnitrekDleStavbyVpravo = eVnitrekDleStavby[1]->isChecked();
  o->VnitrekDleStavbyNahore = eVnitrekDleStavby[2]->isChecked();
  o->VnitrekDleStavbyDole = eVnitrekDleStavby[3]->isChecked();
  o->PrickyPocetSvislych = ePrickyPocetSvislych->value();
  o->PrickyPocetVodorovnych = ePrickyPocetVodorovnych->value();
  o->SetPrickyPoziceSvisleText(ePrickyPoziceSvislych->text());
  o->SetPrickyPoziceVodorovneText(ePrickyPoziceVodorovnych->text());
  const std::vector<tMaterial*> cil = o->Materialy();
  // The cast picks the const overload of Materialy; a vector of plain pointers would not convert
  // to a vector of const ones.
  const std::vector<const tMaterial*> zdroj = static_cast<const tObjektNaZdi&>(Pom).Materialy();
  // Contents are copied, not pointers, so the object keeps its own materials apart from Pom.
  for (size_t k = 0; k < cil.size(); ++k) *cil[k] = *zdroj[k];
  // checkedId is -1 when nothing is checked, and the object then keeps its old value; the same
  // holds for the two groups below.
  if (ePudorysZnazornit->checkedId() >= 0)
    o->PudorysZnazornit = static_cast<tZobrazeniOtvoruVPudorysu>(ePudorysZnazornit->checkedId());
  if (ePudorysSmerOteviraniDveri->checkedId() >= 0)
    o->PudorysSmerOteviraniDveri = static_cast<tSmerOteviraniDveri>(ePudorysSmerOteviraniDveri->checkedId());
  if (ePudorysZpusobOteviraniDveri->checkedId() >= 0)
    o->PudorysZpusobOteviraniDveri = static_cast<tZpusobOteviraniDveri>(ePudorysZpusobOteviraniDveri->checkedId());
}

// The common end of the editing signals. The list is refilled because the name may have changed,
// and the object preview is resized because width, height or frame may have. Without a current
// object it just repaints.
void TObjektNaZdiForm::PrevezmiZmeny() {
  if (AktObjekt) {
    UlozDoObjektu(AktObjekt);
    NaplnSeznamObjektu();
    frNahledObjekt->NASTAV_ROZMERY(Projekt, 0, 0, AktObjekt->SirkaObjektuCelkem(), AktObjekt->VyskaObjektuCelkem(), 0.2);
  }
  frNahledObjekt->PaintBox->update();
  frNahledStrana->PaintBox->update();
}

// Rebuilds the list from the working copy and keeps the selected row by number, not by object.
// Callers that reorder the objects must therefore select again themselves.
void TObjektNaZdiForm::NaplnSeznamObjektu() {
  // The old flag is put back at the end, so the method can also run inside a section that has
  // already raised it.
  const Boolean byl = Programove;
  Programove = true;
  const int radek = eObjekty->currentRow();
  const QSignalBlocker blokace(eObjekty);
  eObjekty->clear();
  for (const auto& o : PracObjektyNaZdi.Objekty) {
    if (eObjektyJenTato->isChecked() && o->Bod != VybranyBod) continue;
    auto* p = new QListWidgetItem(QStringLiteral("%1: %2").arg(o->Bod + 1).arg(o->Nazev), eObjekty);
    // The item holds a bare address owned by PracObjektyNaZdi, so the list must be refilled before
    // anyone reads it after objects are removed.
    p->setData(Qt::UserRole, QVariant::fromValue(static_cast<void*>(o.get())));
  }
  // If row 2 was selected and only two rows remain, 2 < 2 fails and nothing is selected.
  eObjekty->setCurrentRow(radek < eObjekty->count() ? radek : -1);
  // Shown objects out of all: two on this side of five in total read 2/5.
  eObjektyInfo->setText(Format(QStringLiteral("%d/%d"), {eObjekty->count(), PracObjektyNaZdi.Count()}));
  Programove = byl;
}

// The current item need not be selected, so both are tested; null means no object is chosen.
tObjektNaZdi* TObjektNaZdiForm::VybranyObjekt() const {
  const QListWidgetItem* p = eObjekty->currentItem();
  return p && p->isSelected() ? static_cast<tObjektNaZdi*>(p->data(Qt::UserRole).value<void*>()) : nullptr;
}

// Closes the edit: stores the object, lets go of it and empties the controls. If a bad number
// stops UlozDoObjektu, AktObjekt stays set and the caller does not go on to its next step.
void TObjektNaZdiForm::UkonciUpravyObjektu() {
  if (AktObjekt) {
    UlozDoObjektu(AktObjekt);
    // Must precede ZobrazObjekt(nullptr), whose closing PrevezmiZmeny would otherwise store the
    // emptied controls into the object.
    AktObjekt = nullptr;
  }
  ZobrazObjekt(nullptr);
  NaplnSeznamObjektu();
}

// AktObjekt is set first because ZobrazObjekt stores into it at its end. With nothing selected
// both get null and the pages are disabled.
void TObjektNaZdiForm::VyberObjektZeSeznamu() {
  AktObjekt = VybranyObjekt();
  ZobrazObjekt(AktObjekt);
}

// Loads the two ends of the chosen side into v1 and v2. Prvek must be set; with no points the
// method returns before the modulo could divide by zero.
void TObjektNaZdiForm::NactiBodyStrany() {
  const Integer n = Prvek->DejPocetBodu(0);
  if (n < 1) return;
  // The modulo closes the outline: with four points, side 3 runs from point 3 to point 0.
  for (const auto& [bod, i] : {std::pair{&v1, VybranyBod % n}, std::pair{&v2, (VybranyBod + 1) % n}}) {
    *bod = Prvek->DejBodCary(0, i);
    const tBod a = Prvek->DejAbsBodCary(0, i);
    // Just the plan coordinates are replaced by the absolute ones; the rest of the vertex, such as
    // zp tested in VyberStranu, stays as DejBodCary gave it.
    bod->v.xx = a.xx, bod->v.yy = a.yy;
  }
}

// Switches the side and wraps at both ends: with four sides, -1 gives 3 and 4 gives 0. With fewer
// than two points the old side stays. AktObjekt is not touched, so callers close the edit first or
// choose the object again afterwards.
void TObjektNaZdiForm::VyberStranu(Integer aStrana) {
  PracObjektyNaZdi.Serad();
  const Integer n = Prvek && Prvek->DejPocetCar() > 0 ? Prvek->DejPocetBodu(0) : 0;
  if (aStrana < 0) aStrana = n - 1;
  if (aStrana >= n) aStrana = 0;
  if (n > 1) {
    VybranyBod = aStrana;
    NactiBodyStrany();
    // The side counts as usable when zp is 0 at both ends. Otherwise its number gets a coloured
    // background and KresliRodice draws it dashed.
    VybranyBodLze = v1.v.zp == 0 && v2.v.zp == 0;
    // The length is measured in the plan: ends 3 apart in x and 4 in y give 5.
    DelkaStrany = std::hypot(v2.v.xx - v1.v.xx, v2.v.yy - v1.v.yy);
    NastavNahledStrany();
    frNahledRodic->PaintBox->update();
    frNahledStrana->PaintBox->update();
  }
  eVybranyBod->setText(QString::number(VybranyBod + 1));
  eVybranyBod->setStyleSheet(VybranyBodLze ? QString() : QStringLiteral("background-color: rgb(255, 192, 192)"));
  AktualizujAkce();
  NaplnSeznamObjektu();
  // Sorting may have moved the rows, so the row number kept by NaplnSeznamObjektu could mark
  // another object.
  eObjekty->setCurrentRow(-1);
}

void TObjektNaZdiForm::NastavNahledStrany() {
  // The view runs along the side from 0 to its length and upwards from below the ground. The depth
  // is limited to 3, so a MaxHloubka of 5 starts the view at -3 and one of 1.2 at -1.2.
  frNahledStrana->NASTAV_ROZMERY(Projekt, 0, -std::min(MaxHloubka, 3.0), DelkaStrany, VyskaStran, 0.5);
}

// Finds the side of the element nearest to a point in the parent preview, or -1 when none is
// within reach. The outline is taken as closed, so the last point connects to the first.
Integer TObjektNaZdiForm::NajdiStranu(const QPoint& aBod) const {
  const Integer n = Prvek ? Prvek->DejPocetBodu(0) : 0;
  if (n < 2) return -1;
  Double x = 0, y = 0;
  const tPlatno& p = frNahledRodic->Platno;
  p.TransPrjXy(aBod.x(), aBod.y(), x, y);
  // Into the element's own coordinates.
  x -= Prvek->GetX(), y -= Prvek->GetY();
  // DejBodCary gives unrotated points, so the mouse point is turned back by the element's angle.
  // At 90 degrees, a point at (0, 1) from the origin becomes (1, 0).
  const Double c = std::cos(-Prvek->GetU()), s = std::sin(-Prvek->GetU());
  const Double lx = x * c - y * s, ly = x * s + y * c;
  Integer nej = -1;
  // The reach starts at 6 converted by TransPrj, so it follows the zoom of the preview, and then
  // shrinks to the best distance found.
  Double min = p.TransPrj(6);
  for (Integer i = 0; i < n; ++i) {
    const tVrchol a = Prvek->DejBodCary(0, i).v, b = Prvek->DejBodCary(0, (i + 1) % n).v;
    const Double d = std::abs(VzdalenostBoduOdUsecky(a.xx, a.yy, b.xx, b.yy, lx, ly, 0));
    // The first hit may lie exactly at the limit; later ones must be strictly nearer. At a corner
    // shared by sides 0 and 1 both distances are equal and side 0 wins.
    if (d <= min && (nej < 0 || d < min)) nej = i, min = d;
  }
  return nej;
}

// Moves the number in the box by one step and stores it at once. A box missing from fCisla would
// have step 0 and merely be rounded.
void TObjektNaZdiForm::KrokniHodnotu(QLineEdit* aBox, Boolean aNahoru) {
  Integer krok = 0;
  for (const tPoleCisla& c : fCisla)
    if (c.Box == aBox) krok = c.Krok;
  const Double d = TextNaCisloBezChyby(aBox->text());
  // Steps are in thousandths, values are rounded to ten-thousandths: 1.25 with step 100 gives
  // 12500/10000 + 1000/10000 = 1.35. The rounding in the next line removes what the addition
  // leaves in the last binary digits.
  const Double v = std::nearbyint(d * 10000) / 10000 + (aNahoru ? 1 : -1) * std::nearbyint(krok * 10.0) / 10000;
  aBox->setText(TextCisla(std::nearbyint(v * 10000) / 10000));
  aBox->selectAll();
  NastavFokusBezChyby(aBox);
  PrevezmiZmeny();
}

// Serves the text boxes that installed the filter. Losing focus stores the edit, but the event
// still goes on so that the box can finish its own handling.
bool TObjektNaZdiForm::eventFilter(QObject* o, QEvent* e) {
  auto* box = qobject_cast<QLineEdit*>(o);
  if (box && e->type() == QEvent::FocusOut && !Programove) {
    PrevezmiZmeny();
  } else if (box && e->type() == QEvent::Wheel) {
    const int delta = static_cast<QWheelEvent*>(e)->angleDelta().y();
    // The name and the bar positions are filtered too but have no step, so their wheel events pass
    // on.
    const bool sKrokem = std::any_of(fCisla.begin(), fCisla.end(), [box](const tPoleCisla& c) { return c.Box == box; });
    if (delta != 0 && sKrokem) {
      // One notch of a common wheel is 120, so a delta of 240 makes two steps.
      for (int k = 0; k < std::abs(delta) / 120; ++k) KrokniHodnotu(box, delta > 0);
      // Consumed here, otherwise the same wheel turn could go on to wheelEvent and be offered to
      // the previews.
      return true;
    }
  }
  return QDialog::eventFilter(o, e);
}

// The previews are asked in turn with the global position, and the first one that takes the wheel
// ends the search.
void TObjektNaZdiForm::wheelEvent(QWheelEvent* e) {
  const QPoint bod = e->globalPosition().toPoint();
  for (TfrNahledFrame* f : {frNahledRodic, frNahledObjekt, frNahledStrana})
    if (f->FrameMouseWheel(e->angleDelta().y(), bod)) return e->accept();
  QDialog::wheelEvent(e);
}

void TObjektNaZdiForm::OKClick() {
  // Taking the focus from the box being edited makes eventFilter store it before the edit is
  // closed.
  OK->setFocus();
  // Closing comes before the copy to the caller: a bad number stops here, with the caller's
  // objects untouched and the dialog still open.
  UkonciUpravyObjektu();
  VyberObjektZeSeznamu();
  PracObjektyNaZdi.Serad();
  ObjektyNaZdi->KopirujOd(PracObjektyNaZdi);
  UkonciModalne(*this, mrOk);
}

// ---- the previews

void TObjektNaZdiForm::KresliRodice(tPlatno& p) {
  if (!Prvek) return;
  // The element is drawn without its selection marks; the flag belongs to the project's element,
  // so it is put back right after the drawing.
  const Boolean sel = Prvek->Sel;
  Prvek->Sel = false;
  Prvek->Zobraz(p, Prvek->GetX(), Prvek->GetY(), 0);
  Prvek->Sel = sel;
  if (VybranyBod < 0 || Prvek->DejPocetBodu(0) < 2) return;
  tUniCanvas& c = *p.UniCanvas;
  c.Brush.SetStyle(bsClear);
  c.XXPen.SetColor(0x0000FF);
  c.XXPen.SetWidth(c.XXPen.Width() * 1.618f);
  c.XXPen.SetStyle(VybranyBodLze ? psSolid : psDash);
  // The ends are read again in absolute coordinates, the ones in which the element was just drawn.
  NactiBodyStrany();
  c.Line(v1.v.xx, v1.v.yy, v2.v.xx, v2.v.yy);
  // The pen is shared with whatever is drawn next, so the dashed style must not stay set.
  c.XXPen.SetStyle(psSolid);
}

// Draws the side seen from the front: x runs along it from 0 to DelkaStrany, y is the height with
// the ground at 0 and depth negative. Later parts cover earlier ones, so the grid comes first and
// the objects last.
void TObjektNaZdiForm::KresliStranu(tPlatno& p) {
  tUniCanvas& c = *p.UniCanvas;
  c.Brush.SetStyle(bsClear);
  if (frNahledStrana->MrizkaZapnuta()) {
    c.XXPen.SetColor(0xE0E0E0);
    // The grid reaches past the side: a length of 7.3 gives xe = 7 + 1.5 = 8.5, so the vertical
    // lines run from -1 to 8.
    const Double xe = std::nearbyint(DelkaStrany) + 1.5, yb = -(std::nearbyint(MaxHloubka) + 1.5),
                 yt = std::nearbyint(VyskaStran) + 1.5;
    for (Double x = -1; x <= xe; x += 1) c.Line(x, yb, x, yt);
    // trunc brings the start to a whole number, so a line falls on the ground: yb = -2.5 starts at
    // -2.
    for (Double y = std::trunc(yb); y <= yt; y += 1) c.Line(-1.5, y, xe, y);
  }
  c.XXPen.SetColor(0x000000);
  const auto* jina = dynamic_cast<const tJinaStavba*>(Prvek);
  const std::vector<TVector3d> body = jina ? jina->DejPopisStrany(VybranyBod, 0, 0, true) : std::vector<TVector3d>();
  // Without a described outline the side is a plain rectangle, left open at the bottom, where the
  // ground line follows.
  if (body.size() < 3) {
    c.Line(0, 0, 0, VyskaStran);
    c.Line(0, VyskaStran, DelkaStrany, VyskaStran);
    c.Line(DelkaStrany, VyskaStran, DelkaStrany, 0);
  } else {
    // Along the side from its first point, as the plan's coordinates run.
    const tBod p0{body[0].x, -body[0].z}, p1{body[1].x, -body[1].z};
    // body[1] is the start of the side and body[0] its end, so the differences run from start to
    // end.
    const Double dx = p0.xx - p1.xx, dy = p0.yy - p1.yy;
    std::vector<tDoublePoint> cara{{0, 0}};
    for (size_t k = 2; k < body.size(); ++k) {
      const Double x = body[k].x, y = -body[k].z;
      // The position along the side is a proportion on the longer axis, which keeps the divisor
      // away from zero; a side without length gives 0. With start (0, 0), end (3, 4) and length 5,
      // a point at y = 2 gives 2 * 5 / 4 = 2.5.
      const Double u = dx == 0 && dy == 0       ? 0
                       : std::abs(dx) > std::abs(dy) ? (x - p1.xx) * DelkaStrany / dx
                                                     : (y - p1.yy) * DelkaStrany / dy;
      cara.push_back({u, body[k].y});
    }
    cara.push_back({DelkaStrany, 0});
    c.PolyLine(cara.data(), static_cast<Integer>(cara.size()));
  }
  c.XXPen.SetColor(0x808080);
  c.XXPen.SetStyle(psDash);
  c.Line(0, -MaxHloubka, 0, 0);
  c.Line(DelkaStrany, -MaxHloubka, DelkaStrany, 0);
  c.XXPen.SetStyle(psSolid);
  c.XXPen.SetColor(0x008000);
  c.Line(-1, 0, DelkaStrany + 1, 0);
  // Zero means that there is no reduced height to show.
  if (SnizenaVystaStran != 0) {
    c.XXPen.SetColor(0xFF0000);
    c.Line(-0.5, SnizenaVystaStran, DelkaStrany + 0.5, SnizenaVystaStran);
  }
  for (const auto& o : PracObjektyNaZdi.Objekty) {
    if (o->Bod != VybranyBod) continue;
    c.XXPen.SetColor(o.get() == AktObjekt ? 0x0000FF : 0x808080);
    // Drawn at its own offset from the lower left corner of the side, in the order of the list, so
    // a later object covers an earlier one where they overlap.
    o->ZobrazNahled(p, o->LevyDolniX, o->LevyDolniY, true);
  }
}

void TObjektNaZdiForm::KresliObjekt(tPlatno& p) {
  if (!AktObjekt) return;
  p.UniCanvas->Brush.SetStyle(bsClear);
  p.UniCanvas->XXPen.SetColor(0x000000);
  // Drawn at the origin, not at its offset on the side, because ZobrazObjekt and PrevezmiZmeny fit
  // this preview to the object's total size.
  AktObjekt->ZobrazNahled(p, 0, 0, false);
}
