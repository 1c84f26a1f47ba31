/*
 * Two property dialogs, for terrain points and for terrain segments, each able to edit several
 * elements at once. Nastav shows a value the elements share and leaves a control empty or unchosen
 * where they differ; OKClick writes back only what was filled in or chosen. The point dialog also
 * remembers the texts it displayed, so that an untouched number is not replaced by its rounded
 * form. Besides the points it edits options that belong to the window's terrain and are saved with
 * them.
 */
#include "editors/oBodTerenu.h"

#include "canvas/Platno.h"
#include "core/CislaZEditu.h"
#include "core/Format.h"
#include "core/Konfigurace.h"
#include "editors/SmiseneHodnoty.h"
#include "platform/KontextNapovedy.h"
#include "project/PrekresleniOkno.h"
#include "project/Projekt.h"
#include "project/VlastnenePrvky.h"
#include "terrain3d/BodTerenu.h"
#include "terrain3d/Teren.h"
#include "terrain3d/UseckaTerenu.h"

#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace {

QLineEdit* NovyEdit(QWidget* aRodic, const char* aJmeno) {
  auto* e = new QLineEdit(aRodic);
  e->setObjectName(QString::fromLatin1(aJmeno));
  return e;
}

template <class T>
T* Pojmenuj(T* aPrvek, const char* aJmeno) {
  aPrvek->setObjectName(QString::fromLatin1(aJmeno));
  return aPrvek;
}

// Twelve significant digits with thousands separators and the decimals of coordinates.
QString TextVysky(Double aVyska) {
  return FloatToStrF(aVyska, ffNumber, 12, Konfigurace().DesMistaSouradnic);
}

}  // namespace

TBodTerenuForm::TBodTerenuForm(QWidget* aParent) : TVecForm(tr("Bod terénu"), aParent) {
  NastavKontextNapovedy(*this, 4);
  auto* g1 = new QGroupBox(tr("Vlastnosti bodu terénu:"), pHlavni);
  eX = NovyEdit(g1, "eX");
  eY = NovyEdit(g1, "eY");
  eVyska = NovyEdit(g1, "eVyska");
  eAkt = Pojmenuj(new QPushButton(tr("V = %s"), g1), "eAkt");
  eAkt->setToolTip(tr("Dosadit výšku, která je nyní v daném bodě (vhodné při doplňování bodů)"));
  eCisloBodu = NovyEdit(g1, "eCisloBodu");
  ePomocny = Pojmenuj(new QCheckBox(tr("Jen &pomocný bod (nelze jej propojit, ale nepřekáží při "
                                       "vytváření trojúhelníkové sítě)"),
                                    g1),
                      "ePomocny");
  ePoznamka = NovyEdit(g1, "ePoznamka");
  auto* m1 = new QGridLayout(g1);
  int r = 0;
  for (const auto& [popisek, edit] :
       {std::pair{tr("Souřadnice &X:"), eX}, {tr("Souřadnice &Y:"), eY}, {tr("&Výška:"), eVyska}}) {
    m1->addWidget(new QLabel(popisek, g1), r, 0);
    m1->addWidget(edit, r++, 1);
  }
  // The loop has already moved r to 3, so r - 1 puts the button beside the height in row 2.
  m1->addWidget(eAkt, r - 1, 2);
  m1->addWidget(new QLabel(tr("Číslo bodu:"), g1), r, 0);
  m1->addWidget(eCisloBodu, r, 1);
  m1->addWidget(new QLabel(tr("(např. podle geodetického zaměření)"), g1), r++, 2);
  m1->addWidget(ePomocny, r++, 0, 1, 3);
  m1->addWidget(new QLabel(tr("Poznámka:"), g1), r, 0);
  m1->addWidget(ePoznamka, r++, 1, 1, 2);

  auto* g2 = new QGroupBox(tr("Volby ovlivňující zadávání bodů:"), pHlavni);
  ePtatNaVysku = Pojmenuj(new QCheckBox(tr("Při zadání &nového bodu se ptát na výšku"), g2), "ePtatNaVysku");
  auto* pozn = new QLabel(tr("Pokud volbu vypnete, budou mít nové body stejnou výšku jako tento bod."), g2);
  eAutoPropojit =
      Pojmenuj(new QCheckBox(tr("&Automaticky propojit nový bod k minulému bodu (vhodné pro zadávání vrstevnic)"), g2),
               "eAutoPropojit");
  eAutoPropojitHrana =
      Pojmenuj(new QRadioButton(tr("hrana - terénní zlom bude ve 3D více patrný"), g2), "eAutoPropojitHrana");
  eAutoPropojitVyhladit =
      Pojmenuj(new QRadioButton(tr("oblý terén - terénní zlom bude ve 3D zaoblený"), g2), "eAutoPropojitVyhladit");
  auto* skupina = new QButtonGroup(g2);
  skupina->addButton(eAutoPropojitHrana);
  skupina->addButton(eAutoPropojitVyhladit);
  auto* m2 = new QVBoxLayout(g2);
  for (QWidget* w : std::initializer_list<QWidget*>{ePtatNaVysku, pozn, eAutoPropojit, eAutoPropojitHrana,
                                                    eAutoPropojitVyhladit})
    m2->addWidget(w);
  auto* m = new QVBoxLayout(pHlavni);
  m->addWidget(g1);
  m->addWidget(g2);

  // Kept as the pattern of the height the button offers.
  oEAktCaption = eAkt->text();
  connect(eAkt, &QPushButton::clicked, this, [this] { eAktClick(); });
  connect(eAutoPropojit, &QCheckBox::clicked, this, [this] { NastavPovoleni(); });
}

// Gives null without a window, without its element list, or when the list's terrain is not a
// tTeren; Nastav and OKClick both work without one.
tTeren* TBodTerenuForm::TerenOkna() const {
  const tVlastnenePrvky* seznam = Okno ? Okno->Prvky() : nullptr;
  return seznam ? dynamic_cast<tTeren*>(seznam->Teren()) : nullptr;
}

void TBodTerenuForm::Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) {
  // The base call has to come first, as the elements are then read through the form itself.
  TVecForm::Nastav(av, aOkno, aNovy);
  const tSmiseneHodnoty<tBodTerenu> h(*this);
  if (!h.Prvni()) return;
  h.Cislo(eX, [](auto& b) { return b.X; }, QStringLiteral("%.6g"));
  h.Cislo(eY, [](auto& b) { return b.Y; }, QStringLiteral("%.6g"));
  h.Cislo(eVyska, [](auto& b) { return b.Z; }, QStringLiteral("%.6g"));
  // Six significant digits lose precision: 1234.5678 is shown as 1234.57. OKClick compares against
  // these texts, so an untouched box leaves the exact value in the point.
  fZobrazenoX = eX->text();
  fZobrazenoY = eY->text();
  fZobrazenoVyska = eVyska->text();
  const Boolean shodneCislo = h.Shodne([](auto& b) { return b.CisloBodu; });
  // Number 0 stands for no number and shows as an empty box, just like numbers that differ.
  eCisloBodu->setText(shodneCislo && h.Prvni()->CisloBodu != 0 ? QString::number(h.Prvni()->CisloBodu) : QString());
  h.Zaskrtni(ePomocny, [](auto& b) { return b.Pomocny; });
  h.Text(ePoznamka, [](auto& b) { return b.Poznamka; });

  // The height under the point is offered only for a new point, and only when the canvas has a
  // current terrain that reports no error there. Otherwise the button shows a question mark and
  // NastavPovoleni disables it.
  AktVyskaEx = false;
  const tPlatno* platno = Okno ? Okno->Platno() : nullptr;
  if (const auto* teren = platno ? dynamic_cast<const tTeren*>(platno->AktTeren) : nullptr; teren && aNovy) {
    Boolean chyba = true;
    const Double v = teren->ZjistiVysku(h.Prvni()->X, h.Prvni()->Y, nullptr, false, chyba);
    if (!chyba) {
      AktVyska = v;
      AktVyskaEx = true;
    }
  }
  eAkt->setText(AktVyskaEx ? QString(oEAktCaption).replace(QStringLiteral("%s"), TextVysky(AktVyska))
                           : tr("V = ?"));

  const tTeren* t = TerenOkna();
  // These options are stored in the terrain, not in the points, so without a terrain they are
  // disabled and unchecked.
  ePtatNaVysku->setEnabled(t);
  eAutoPropojit->setEnabled(t);
  ePtatNaVysku->setChecked(t && t->PtatNaVysku);
  eAutoPropojit->setChecked(t && t->AutoPropojit);
  // Without a window neither way of joining is chosen.
  eAutoPropojitHrana->setAutoExclusive(false);
  eAutoPropojitVyhladit->setAutoExclusive(false);
  eAutoPropojitHrana->setChecked(t && !t->AutoPropojitVyhladit);
  eAutoPropojitVyhladit->setChecked(t && t->AutoPropojitVyhladit);
  eAutoPropojitHrana->setAutoExclusive(true);
  eAutoPropojitVyhladit->setAutoExclusive(true);
  NastavPovoleni();
}

void TBodTerenuForm::showEvent(QShowEvent* aUdalost) {
  TVecForm::showEvent(aUdalost);
  NastavPovoleni();
  NastavFokusBezChyby(eVyska);
}

// Without a terrain eAutoPropojit is unchecked, which disables both ways of joining as well.
void TBodTerenuForm::NastavPovoleni() {
  eAkt->setEnabled(AktVyskaEx);
  eAutoPropojitHrana->setEnabled(eAutoPropojit->isChecked());
  eAutoPropojitVyhladit->setEnabled(eAutoPropojit->isChecked());
}

// Changes just the text, rounded to the displayed decimals. The points receive it in OKClick,
// provided it differs from the text shown at the start.
void TBodTerenuForm::eAktClick() {
  eVyska->setText(TextVysky(AktVyska));
  eVyska->selectAll();
  NastavFokusBezChyby(eVyska);
}

// Reads all numbers before the loop touches a point, so a number that fails to read leaves every
// point unchanged.
void TBodTerenuForm::OKClick() {
  const tSmiseneHodnoty<tBodTerenu> h(*this);
  const Boolean jeden = h.Prvky.size() == 1;
  tTeren* teren = TerenOkna();
  Boolean vyskaPrectena = false;
  Double vyska = 0;
  ZacinaMenit();
  // Runs on success and on failure alike, so ZacinaMenit is matched by Zmenil on both paths. The
  // terrain options are therefore kept even when a number could not be read.
  const auto zaver = [&] {
    Zmenil();
    if (teren) {
      teren->PtatNaVysku = ePtatNaVysku->isChecked();
      teren->AutoPropojit = eAutoPropojit->isChecked();
      teren->AutoPropojitVyhladit = eAutoPropojitVyhladit->isChecked();
      // Left alone when no height is known, for instance when several points with different
      // heights show an empty box.
      if (vyskaPrectena) teren->LastZ = vyska;
      if (teren->ZjistiMeze())
        if (tProjekt* p = Projekt()) p->PrekresliVsechny(false);
    }
  };
  try {
    const Integer cislo = CeleCisloZPrvku(eCisloBodu);
    // A box shown and left as it was keeps each point's own exact value.
    const auto zmeneno = [](const QLineEdit* e, const QString& aZobrazeno) {
      return JeZadano(e) && e->text() != aZobrazeno;
    };
    // The 0 is only a filler: the loop tests the same condition before writing, so it never
    // reaches a point.
    const Double x = zmeneno(eX, fZobrazenoX) ? DesetinneCisloZEditu(eX) : 0;
    const Double y = zmeneno(eY, fZobrazenoY) ? DesetinneCisloZEditu(eY) : 0;
    if (zmeneno(eVyska, fZobrazenoVyska)) {
      vyska = DesetinneCisloZEditu(eVyska);
      vyskaPrectena = true;
    } else if (JeZadano(eVyska) && h.Prvni()) {
      // An untouched height is taken from the first point with its full precision, not from the
      // rounded text. It serves only LastZ; the points keep their own Z.
      vyska = h.Prvni()->Z;
      vyskaPrectena = true;
    }
    for (tBodTerenu* b : h.Prvky) {
      // A number of 0 clears the number of a single point. With several points it changes nothing,
      // since points numbered 5 and 7 also show an empty box.
      if (cislo != 0 || jeden) b->CisloBodu = cislo;
      if (zmeneno(eX, fZobrazenoX)) b->X = x;
      if (zmeneno(eY, fZobrazenoY)) b->Y = y;
      if (zmeneno(eVyska, fZobrazenoVyska)) b->Z = vyska;
      PrevezmiZaskrtnuti(ePomocny, b->Pomocny);
      // The same rule for the note: emptying it works for a single point, while several points
      // keep their own notes.
      if (JeZadano(ePoznamka) || jeden) b->Poznamka = ePoznamka->text().trimmed();
    }
  } catch (...) {
    // The closing steps run before the exception goes on, and UkonciOK is then not reached.
    zaver();
    throw;
  }
  zaver();
  UkonciOK();
}

TUseckaTerenuForm::TUseckaTerenuForm(QWidget* aParent) : TVecForm(tr("Úsečka terénu"), aParent) {
  NastavKontextNapovedy(*this, 403);
  auto* g = new QGroupBox(tr("Úsečka tvoří:"), pHlavni);
  eVyhladitNe = Pojmenuj(new QRadioButton(tr("ostrý zlom terénu (hranu)"), g), "eVyhladitNe");
  eVyhladitAno = Pojmenuj(new QRadioButton(tr("oblý terén"), g), "eVyhladitAno");
  auto* l = new QVBoxLayout(g);
  l->addWidget(eVyhladitNe);
  l->addWidget(eVyhladitAno);
  auto* m = new QVBoxLayout(pHlavni);
  m->addWidget(g);
  // The filter casts the watched object to QRadioButton, so it must be installed on radio buttons
  // only.
  eVyhladitNe->installEventFilter(this);
  eVyhladitAno->installEventFilter(this);
}

void TUseckaTerenuForm::Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) {
  TVecForm::Nastav(av, aOkno, aNovy);
  const tSmiseneHodnoty<tUseckaTerenu> h(*this);
  // The test of Prvni comes first, so an empty selection gives false and the lines below do not
  // dereference null.
  const Boolean shodne = h.Prvni() && h.Shodne([](auto& u) { return u.Vyhladit; });
  // Qt refuses to uncheck the chosen button of an exclusive set. Exclusivity is lifted for the
  // moment so that segments of both kinds can leave neither button chosen.
  eVyhladitNe->setAutoExclusive(false);
  eVyhladitAno->setAutoExclusive(false);
  eVyhladitNe->setChecked(shodne && !h.Prvni()->Vyhladit);
  eVyhladitAno->setChecked(shodne && h.Prvni()->Vyhladit);
  eVyhladitNe->setAutoExclusive(true);
  eVyhladitAno->setAutoExclusive(true);
}

void TUseckaTerenuForm::OKClick() {
  const tSmiseneHodnoty<tUseckaTerenu> h(*this);
  ZacinaMenit();
  for (tUseckaTerenu* u : h.Prvky) {
    // With neither button chosen each segment keeps its own value.
    if (eVyhladitAno->isChecked())
      u->Vyhladit = true;
    else if (eVyhladitNe->isChecked())
      u->Vyhladit = false;
  }
  Zmenil();
  UkonciOK();
}

// A double click on a choice confirms it.
bool TUseckaTerenuForm::eventFilter(QObject* aObjekt, QEvent* aUdalost) {
  if (aUdalost->type() == QEvent::MouseButtonDblClick && OK->isEnabled()) {
    static_cast<QRadioButton*>(aObjekt)->setChecked(true);
    NastavFokusBezChyby(OK);
    OK->click();
    // The event ends here, so the radio button does not handle the double click as well.
    return true;
  }
  return TVecForm::eventFilter(aObjekt, aUdalost);
}
