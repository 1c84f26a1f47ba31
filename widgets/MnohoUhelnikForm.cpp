/*
 * Turns the values typed on one of five tabs into a tPravidelnyTvar, which the caller reads from
 * Tvar after OK. The constructor fills in defaults and then lays the last confirmed values over
 * them; aOkExecute computes the shape of the visible tab and stores the inputs again. Those inputs
 * sit in one file-level record shared by the instances of the dialog, and text boxes are matched
 * to it by object name. The order of the tabs matters, since indexes stand for them in several
 * places.
 */
#include "widgets/MnohoUhelnikForm.h"

#include "core/CislaZEditu.h"
#include "core/Format.h"
#include "platform/KontextNapovedy.h"
#include "widgets/AkceFormulare.h"

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

// The growth rate of the golden spiral: ln φ divided by a quarter turn.
constexpr Double ZlatyKoeficient = 0.30634896253;

// Spirala starts at 1, the logarithmic spiral, in agreement with the golden coefficient the
// constructor fills in. Texty maps the object name of a text box to its text.
struct tZapamatovanyTvar {
  Boolean Potvrzeno = false;
  std::map<QString, QString> Texty;
  Integer Kruznice = 0, Typ = 0, Spirala = 1, Stranka = 0;
};
tZapamatovanyTvar Zapamatovany;

// The name is required: Zapamatuj stores texts under it and the constructor finds the box by it
// again.
QLineEdit* Edit(QWidget* aRodic, const char* aJmeno) {
  auto* e = new QLineEdit(aRodic);
  e->setObjectName(QString::fromLatin1(aJmeno));
  return e;
}

}  // namespace

void ZapomenPravidelnyTvar() { Zapamatovany = {}; }

TMnohoUhelnikForm::TMnohoUhelnikForm(QWidget* aParent) : TVzorBezPaneluOkForm(aParent) {
  setWindowTitle(tr("Pravidelný tvar prvku"));
  NastavKontextNapovedy(*this, 93);
  Pages = new QTabWidget(pHlavni);
  Pages->setObjectName(QStringLiteral("Pages"));
  // Tabs are appended, so the order of these calls gives the indexes 0 to 4. Pages->widget(), the
  // list of help contexts, the remembered Stranka and the choice of sides or arcs all depend on
  // it.
  auto stranka = [this](const char* aJmeno, const QString& aNazev) {
    auto* w = new QWidget(Pages);
    w->setObjectName(QString::fromLatin1(aJmeno));
    Pages->addTab(w, aNazev);
    return new QFormLayout(w);
  };
  QFormLayout* f = stranka("pgMnohouhelnik", tr("Mnohoúhelník"));
  pgMnohouhelnik = Pages->widget(0);
  eMnPocetVrcholu = Edit(pgMnohouhelnik, "eMnPocetVrcholu");
  eMnPolomer = Edit(pgMnohouhelnik, "eMnPolomer");
  eMnKruznice = new QComboBox(pgMnohouhelnik);
  eMnKruznice->setObjectName(QStringLiteral("eMnKruznice"));
  eMnKruznice->addItems({tr("opsané"), tr("vepsané")});
  f->addRow(tr("&Počet vrcholů:"), eMnPocetVrcholu);
  f->addRow(tr("Polo&měr:"), eMnPolomer);
  f->addRow(tr("Zadaný je poloměr kružnice:"), eMnKruznice);

  f = stranka("pgObdelnik", tr("Obdélník/čtverec"));
  pgObdelnik = Pages->widget(1);
  eObSirka = Edit(pgObdelnik, "eObSirka");
  eObDelka = Edit(pgObdelnik, "eObDelka");
  f->addRow(tr("&Šířka (vodorovně):"), eObSirka);
  f->addRow(tr("Délka (svisle):"), eObDelka);

  f = stranka("pgKruh", tr("Kruh/kružnice"));
  pgKruh = Pages->widget(2);
  eKrPocetVrcholu = Edit(pgKruh, "eKrPocetVrcholu");
  eKrPolomer = Edit(pgKruh, "eKrPolomer");
  f->addRow(tr("&Počet vrcholů:"), eKrPocetVrcholu);
  f->addRow(tr("Polo&měr:"), eKrPolomer);

  f = stranka("pgElipsa", tr("Elipsa"));
  pgElipsa = Pages->widget(3);
  eElPocetVrcholu = Edit(pgElipsa, "eElPocetVrcholu");
  eElPolomer1 = Edit(pgElipsa, "eElPolomer1");
  eElPolomer2 = Edit(pgElipsa, "eElPolomer2");
  f->addRow(tr("&Počet vrcholů:"), eElPocetVrcholu);
  f->addRow(tr("Délka hlavní (velké) poloosy:"), eElPolomer1);
  f->addRow(tr("Délka vedlejší (malé) poloosy:"), eElPolomer2);

  f = stranka("pgSpirala", tr("Spirála"));
  pgSpirala = Pages->widget(4);
  eSpiralaDruh = new QComboBox(pgSpirala);
  eSpiralaDruh->setObjectName(QStringLiteral("eSpiralaDruh"));
  eSpiralaDruh->addItems({tr("Archimédova"), tr("Logaritmická")});
  eSpiralaPocetVrcholu = Edit(pgSpirala, "eSpiralaPocetVrcholu");
  eSpiralaPocetVrcholu->setToolTip(tr("Počet vrcholů použitých pro jednu \"otočku\" spirály"));
  eSpiralaPolomer = Edit(pgSpirala, "eSpiralaPolomer");
  eSpiralaPolomer->setToolTip(tr("Maximální poloměr; po dosažení této vzdálenosti je spirála ukončena"));
  eSpiralaPrirustekPolomeru = Edit(pgSpirala, "eSpiralaPrirustekPolomeru");
  eSpiralaPrirustekPolomeru->setToolTip(tr("Vzdálenost sousedních čar (u Archimédovy spirály)"));
  eSpiralaVzdalenostOdPolu = Edit(pgSpirala, "eSpiralaVzdalenostOdPolu");
  eSpiralaVzdalenostOdPolu->setToolTip(tr("Vzdálenost počátku spirály od pomyslného středu"));
  eSpiralaKoeficientStoupani = Edit(pgSpirala, "eSpiralaKoeficientStoupani");
  eSpiralaKoeficientStoupani->setToolTip(tr("Koeficient, který určuje, jak rychle se spirála \"otevírá\""));
  aZlatyRez = VytvorAkci(this, "aZlatyRez", tr("Zlatý řez"),
                         tr("Použít koeficient, který vytvoří \"zlatou spirálu\" (logaritmickou spirálu dle "
                                        "pravidel zlatého řezu)"));
  // The custom policy replaces the usual edit menu of the box with a menu holding just the golden
  // section action.
  eSpiralaKoeficientStoupani->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(eSpiralaKoeficientStoupani, &QWidget::customContextMenuRequested, this, [this](const QPoint& aKde) {
    QMenu menu(this);
    menu.addAction(aZlatyRez);
    menu.exec(eSpiralaKoeficientStoupani->mapToGlobal(aKde));
  });
  connect(aZlatyRez, &QAction::triggered, this, [this] { aZlatyRezExecute(); });
  f->addRow(tr("Druh spirály:"), eSpiralaDruh);
  f->addRow(tr("Počet vrcholů:"), eSpiralaPocetVrcholu);
  f->addRow(tr("Poloměr:"), eSpiralaPolomer);
  f->addRow(tr("Přírůstek poloměru:"), eSpiralaPrirustekPolomeru);
  f->addRow(tr("Vzdálenost od pólu:"), eSpiralaVzdalenostOdPolu);
  f->addRow(tr("Koeficient stoupání:"), eSpiralaKoeficientStoupani);

  eTyp = new QButtonGroup(this);
  auto* typy = new QHBoxLayout;
  typy->addWidget(new QLabel(tr("Body vytvořit jako:"), pHlavni));
  const QString nazvyTypu[] = {tr("vrcholy (&rovné strany)"), tr("o&blouky")};
  // The ids 0 and 1 are what aOkExecute passes to the shape functions, so the order of the names
  // must not change.
  for (int i = 0; i < 2; ++i) {
    auto* r = new QRadioButton(nazvyTypu[i], pHlavni);
    r->setObjectName(QStringLiteral("eTyp%1").arg(i));
    eTyp->addButton(r, i);
    typy->addWidget(r);
  }
  eOtoceni = Edit(pHlavni, "eOtoceni");
  eOtoceni->setToolTip(tr("Ponechte prázdné, pokud si má prvek zachovat současné otočení"));
  auto* otoceni = new QFormLayout;
  otoceni->addRow(tr("Otočení prvku [°]:"), eOtoceni);
  auto* m = new QVBoxLayout(pHlavni);
  m->addWidget(Pages);
  m->addLayout(typy);
  m->addLayout(otoceni);

  connect(eSpiralaDruh, &QComboBox::currentIndexChanged, this, [this] { PovolSpiralu(); });
  // Tabs 0 and 1, polygon and rectangle, preselect straight sides; the round shapes preselect
  // arcs. The user can still change the choice afterwards.
  connect(Pages, &QTabWidget::currentChanged, this, [this](int aStranka) {
    eTyp->button(aStranka <= 1 ? 0 : 1)->setChecked(true);
  });

  // The design's defaults, then what was confirmed last.
  aZlatyRezExecute();
  eSpiralaVzdalenostOdPolu->setText(FloatToStr(0.2));
  eSpiralaPrirustekPolomeru->setText(FloatToStr(0.5));
  eKrPocetVrcholu->setText(QStringLiteral("36"));
  eElPocetVrcholu->setText(QStringLiteral("48"));
  eSpiralaPocetVrcholu->setText(QStringLiteral("72"));
  NastavKontextyStranek(*Pages, {372, 373, 374, 375, 376});
  // The tab is restored before the type because changing the tab checks a type of its own. With
  // tab 2 and type 0 remembered, the first line checks arcs and the next one returns to straight
  // sides. With tab 0 no change is signalled, and the next line is what checks a button at all.
  Pages->setCurrentIndex(Zapamatovany.Stranka);
  eTyp->button(Zapamatovany.Typ)->setChecked(true);
  eMnKruznice->setCurrentIndex(Zapamatovany.Kruznice);
  eSpiralaDruh->setCurrentIndex(Zapamatovany.Spirala);
  // Counts and spiral values with a default come back only when something was typed.
  for (const auto& [jmeno, text] : Zapamatovany.Texty)
    if (auto* e = findChild<QLineEdit*>(jmeno); e && (!text.isEmpty() || e->text().isEmpty())) e->setText(text);
}

void TMnohoUhelnikForm::showEvent(QShowEvent* aUdalost) {
  TVzorBezPaneluOkForm::showEvent(aUdalost);
  PovolSpiralu();
}

void TMnohoUhelnikForm::PovolSpiralu() {
  // The step of the radius belongs to the Archimedean spiral, the distance from the pole and the
  // coefficient to the logarithmic one. Disabled boxes keep their text, so switching back and
  // forth loses nothing.
  const Boolean log = eSpiralaDruh->currentIndex() == 1;
  eSpiralaPrirustekPolomeru->setEnabled(!log);
  eSpiralaVzdalenostOdPolu->setEnabled(log);
  eSpiralaKoeficientStoupani->setEnabled(log);
}

void TMnohoUhelnikForm::aZlatyRezExecute() {
  eSpiralaDruh->setCurrentIndex(1);
  eSpiralaKoeficientStoupani->setText(FloatToStr(ZlatyKoeficient));
  // Called directly too, because the combo box signals no change when the logarithmic spiral is
  // already selected.
  PovolSpiralu();
}

void TMnohoUhelnikForm::aOkExecute() {
  // An empty box gives -1, which lies outside the clamped range and so cannot be typed: -1 entered
  // by hand becomes 0, and 400 becomes 360.
  const Double otoceni =
      eOtoceni->text().trimmed().isEmpty() ? -1 : std::clamp(DesetinneCisloZEditu(eOtoceni), 0.0, 360.0);
  // checkedId() is -1 when no button is checked; that counts as straight sides.
  const Byte zp = static_cast<Byte>(std::max(eTyp->checkedId(), 0));
  tPravidelnyTvar t;
  QWidget* stranka = Pages->currentWidget();
  if (stranka == pgMnohouhelnik) {
    const Integer n = CeleCisloZPrvku(eMnPocetVrcholu);
    Double r = DesetinneCisloZEditu(eMnPolomer);
    // For the inscribed circle the typed radius reaches the middle of a side, while the shape
    // needs the distance to a vertex. With 6 vertices and 10 typed, r becomes 10 / cos 30° ≈
    // 11.55. The test of n avoids a division by zero.
    if (eMnKruznice->currentIndex() == 1 && n > 0) r /= std::cos(M_PI / n);
    t = TvarNaElipse(n, r, r, zp);
  } else if (stranka == pgObdelnik) {
    // The boxes hold whole sides and the function takes halves: 4 by 3 is passed as 2 and 1.5.
    t = TvarObdelnik(DesetinneCisloZEditu(eObSirka) / 2, DesetinneCisloZEditu(eObDelka) / 2, zp);
  } else if (stranka == pgKruh) {
    const Integer n = CeleCisloZPrvku(eKrPocetVrcholu);
    const Double r = DesetinneCisloZEditu(eKrPolomer);
    // The sides touch the circle of the given radius; the given radius is what is checked.
    t = TvarNaElipse(n, r, r, zp);
    // With 36 vertices and a radius of 10 the vertices move out to 10 / cos 5° ≈ 10.04. This
    // replaces the result of the call above.
    if (n > 0) t = TvarNaElipse(n, r / std::cos(M_PI / n), r / std::cos(M_PI / n), zp);
  } else if (stranka == pgElipsa) {
    const Integer n = CeleCisloZPrvku(eElPocetVrcholu);
    const Double a = DesetinneCisloZEditu(eElPolomer1), b = DesetinneCisloZEditu(eElPolomer2);
    // The first call works with the semi-axes as typed and the second replaces its result with
    // enlarged ones, as for the circle. With 48 vertices both grow by 1 / cos 3.75° ≈ 1.0021.
    t = TvarNaElipse(n, a, b, zp);
    t = TvarNaElipse(n, a / std::cos(M_PI / n), b / std::cos(M_PI / n), zp);
  } else {
    // The number of vertices is per turn of the spiral and is read as a decimal, unlike the
    // whole-number counts of the other tabs.
    const Double R = DesetinneCisloZEditu(eSpiralaPolomer), N = DesetinneCisloZEditu(eSpiralaPocetVrcholu);
    t = eSpiralaDruh->currentIndex() == 0
            ? TvarSpiralaArchimedova(R, N, DesetinneCisloZEditu(eSpiralaPrirustekPolomeru), zp)
            : TvarSpiralaLogaritmicka(R, N, DesetinneCisloZEditu(eSpiralaVzdalenostOdPolu),
                                      DesetinneCisloZEditu(eSpiralaKoeficientStoupani), zp);
  }
  // From here on the inputs have been converted and the shape is complete. An exception from any
  // step above leaves Tvar, the remembered values and the modal result as they were.
  t.Otoceni = otoceni;
  Tvar = std::move(t);
  Zapamatuj();
  NastavModalResult(mrOk);
}

void TMnohoUhelnikForm::Zapamatuj() {
  Zapamatovany.Potvrzeno = true;
  // The search goes through all tabs, so texts on tabs other than the confirmed one are remembered
  // as well. Boxes without a name have no key and are skipped.
  for (QLineEdit* e : findChildren<QLineEdit*>())
    if (!e->objectName().isEmpty()) Zapamatovany.Texty[e->objectName()] = e->text();
  Zapamatovany.Kruznice = eMnKruznice->currentIndex();
  Zapamatovany.Typ = std::max(eTyp->checkedId(), 0);
  Zapamatovany.Spirala = eSpiralaDruh->currentIndex();
  Zapamatovany.Stranka = Pages->currentIndex();
}
