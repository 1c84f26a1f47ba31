/*
 * Edits the date, time, place and animation settings of the shadows and shows the resulting times
 * of the sun. Nastav fills the controls from the project; from then on each edit goes through
 * Zmena to Prepocitej, which reads the controls into Pom, computes the sun's times and refreshes
 * the labels and the strip. KresliNahled paints from those computed fields and also sets the Graf
 * bounds that NahledUvolnen uses to turn a click into a time. The project's shadow settings change
 * in Prevezmi, on OK or when the animation starts.
 */
#include "editors/StinyForm.h"

#include "core/Barvy.h"
#include "core/CislaZEditu.h"
#include "core/Datumy.h"
#include "core/PolohaSlunce.h"
#include "elements/Vykres.h"
#include "platform/KontextNapovedy.h"
#include "platform/Vyjimky.h"
#include "project/Projekt.h"
#include "widgets/OvladaciPrvky.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDateTime>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// The colours of the day's periods.
const QColor BarvaDne(255, 255, 0), BarvaObcanskeho(255, 255, 255), BarvaNautickeho(160, 160, 160),
    BarvaAstronomickeho(80, 80, 80), BarvaNoci(0, 0, 0);

// The strip of the day: paints through the dialog, clicks set the time.
class tNahledStinu : public QWidget {
public:
  explicit tNahledStinu(TStinyForm& aForm) : QWidget(&aForm), fForm(aForm) {
    // Qt does not clear the background of an opaque widget, so paintEvent has to cover the whole
    // area; filling the pixmap with the window colour does that.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setObjectName(QStringLiteral("Nahled"));
    setToolTip(QCoreApplication::translate("TStinyForm", "Kliknutím nastavte denní dobu pro zobrazení stínů"));
    setMinimumSize(360, 70);
  }

protected:
  void paintEvent(QPaintEvent*) override {
    QPixmap obraz(size());
    obraz.fill(palette().window().color());
    {
      // The inner block ends this painter before the pixmap is drawn to the widget; a pixmap
      // should not be used as a source while it is still being painted on.
      QPainter p(&obraz);
      p.setFont(font());
      fForm.KresliNahled(p, size());
    }
    QPainter(this).drawPixmap(0, 0, obraz);
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    fForm.NahledUvolnen(e->button(), Integer(e->position().x()), Integer(e->position().y()));
  }
  // Qt sends a double click as press, release, double click, release. The first release has
  // already set the time, this event just raises a flag, and the second release then closes the
  // dialog.
  void mouseDoubleClickEvent(QMouseEvent*) override { fForm.NahledDvojklik(); }

private:
  TStinyForm& fForm;
};

QSpinBox* Spinner(const char* aJmeno, int aOd, int aDo) {
  auto* s = new QSpinBox;
  s->setObjectName(QLatin1String(aJmeno));
  s->setRange(aOd, aDo);
  return s;
}

QButtonGroup* SkupinaVoleb(QWidget* aRodic, QGroupBox* aRamec, const char* aJmeno,
                           std::initializer_list<QString> aTexty) {
  auto* skupina = new QButtonGroup(aRodic);
  skupina->setObjectName(QLatin1String(aJmeno));
  auto* sloupec = new QVBoxLayout(aRamec);
  // Button ids count from 0 in the order of the texts. Nastav and Nacti use them directly as the
  // stored values, so reordering the texts changes the meaning of saved projects.
  int i = 0;
  for (const QString& t : aTexty) {
    auto* r = new QRadioButton(t);
    sloupec->addWidget(r);
    skupina->addButton(r, i++);
  }
  return skupina;
}

// "Stupně" and "minuty" of one coordinate side by side.
QWidget* DvojiceEditu(QLineEdit* aStupne, QLineEdit* aMinuty) {
  auto* w = new QWidget;
  auto* r = new QHBoxLayout(w);
  r->setContentsMargins(0, 0, 0, 0);
  r->addWidget(aStupne);
  r->addWidget(new QLabel(QStringLiteral("°")));
  r->addWidget(aMinuty);
  r->addWidget(new QLabel(QStringLiteral("'")));
  return w;
}

}  // namespace

QString TextCasuStinu(Double aHodiny) {
  // The condition is written in the negative so that NaN, which fails both comparisons, also gives
  // an empty text.
  if (!(aHodiny >= 0 && aHodiny <= 48)) return {};
  // As a time of day: milliseconds rounded, minutes cut.
  const int64_t ms = std::llround(aHodiny * 3600000);
  // Rounding to milliseconds first keeps a tiny error from losing a minute: 23.9999999 h becomes
  // 86400000 ms, 1440 minutes, and shows 00:00. Whole seconds are still cut, so 5.99 h shows
  // 05:59, and 25.5 h shows 01:30.
  const int64_t minuty = ms / 60000;
  return QStringLiteral("%1:%2").arg((minuty / 60) % 24, 2, 10, QLatin1Char('0')).arg(minuty % 60, 2, 10, QLatin1Char('0'));
}

TStinyForm::TStinyForm(QWidget* aParent) : TVzorBezPaneluOkForm(aParent) {
  setWindowTitle(tr("Nastavení stínů"));
  NastavKontextNapovedy(*this, 129);
  setObjectName(QStringLiteral("StinyForm"));
  auto* hlavni = new QGridLayout(pHlavni);

  auto* datum = new QGroupBox(tr("Datum a čas:"));
  auto* fDatum = new QFormLayout(datum);
  eDen = Spinner("eDen", 1, 31);
  eMesic = Spinner("eMesic", 1, 12);
  eHodiny = Spinner("eHodiny", 0, 23);
  eMinuty = Spinner("eMinuty", 0, 59);
  fDatum->addRow(tr("Den:"), eDen);
  fDatum->addRow(tr("Měsíc:"), eMesic);
  fDatum->addRow(tr("Hodiny:"), eHodiny);
  fDatum->addRow(tr("Minuty:"), eMinuty);
  hlavni->addWidget(datum, 0, 0);

  auto* poloha = new QGroupBox(tr("Zeměpisná poloha stanoviště:"));
  auto* fPoloha = new QFormLayout(poloha);
  const QString napovedaDelky = tr("Stupně. Kladná hodnota - východní délka, záporná hodnota - západní délka");
  eZDelkaSt = PojmenovanyEdit(QStringLiteral("eZDelkaSt"), napovedaDelky);
  eZDelkaMi = PojmenovanyEdit(QStringLiteral("eZDelkaMi"));
  eZSirkaSt = PojmenovanyEdit(QStringLiteral("eZSirkaSt"));
  eZSirkaMi = PojmenovanyEdit(QStringLiteral("eZSirkaMi"));
  fPoloha->addRow(tr("Zeměpisná délka:"), DvojiceEditu(eZDelkaSt, eZDelkaMi));
  fPoloha->addRow(tr("Zeměpisná šířka:"), DvojiceEditu(eZSirkaSt, eZSirkaMi));
  ePolohaJizVyplnena = new QLabel(tr("Poloha je již vyplněna v nastavení projektu."));
  ePolohaJizVyplnena->setObjectName(QStringLiteral("ePolohaJizVyplnena"));
  fPoloha->addRow(ePolohaJizVyplnena);
  hlavni->addWidget(poloha, 0, 1);

  auto* letni = new QGroupBox(tr("Nastavení le&tního času:"));
  eLetniCas = SkupinaVoleb(this, letni, "eLetniCas",
                           {tr("automaticky podle data"), tr("letní čas vypnut"), tr("letní čas zapnut")});
  hlavni->addWidget(letni, 1, 0);
  auto* system = new QGroupBox(tr("Časový &systém:"));
  eCasovySystem = SkupinaVoleb(this, system, "eCasovySystem",
                               {tr("místní pravý sluneční čas"), tr("místní střední čas"), tr("středoevropský čas")});
  hlavni->addWidget(system, 1, 1);

  auto* casy = new QGroupBox;
  auto* fCasy = new QFormLayout(casy);
  // The captions stand in the order of eCasy and of the table in Prepocitej; the three must be
  // changed together.
  const QString popisky[8] = {tr("Astronomický soumrak začíná v:"),
                              tr("Nautický soumrak začíná v:"),
                              tr("Občanský soumrak začíná v:"),
                              tr("Východ slunce:"),
                              tr("Západ slunce:"),
                              tr("Občanský soumrak končí v:"),
                              tr("Nautický soumrak končí v:"),
                              tr("Astronomický soumrak končí v:")};
  for (size_t i = 0; i < eCasy.size(); ++i) {
    eCasy[i] = new QLabel;
    eCasy[i]->setObjectName(QStringLiteral("eCas%1").arg(i));
    fCasy->addRow(popisky[i], eCasy[i]);
  }
  hlavni->addWidget(casy, 0, 2, 2, 1);

  Nahled = new tNahledStinu(*this);
  hlavni->addWidget(Nahled, 2, 0, 1, 3);
  auto* legenda = new QHBoxLayout;
  for (const auto& [barva, text] : {std::pair{BarvaDne, tr("den")},
                                    {BarvaObcanskeho, tr("občanský soumrak")},
                                    {BarvaNautickeho, tr("nautický soumrak")},
                                    {BarvaAstronomickeho, tr("astronomický soumrak")},
                                    {BarvaNoci, tr("noc")}}) {
    auto* ctverec = new QLabel;
    ctverec->setFixedSize(12, 12);
    ctverec->setStyleSheet(QStringLiteral("background:%1; border:1px solid gray").arg(barva.name()));
    legenda->addWidget(ctverec);
    legenda->addWidget(new QLabel(text));
  }
  legenda->addStretch();
  hlavni->addLayout(legenda, 3, 0, 1, 3);

  eAkt = PojmenovanyBox(QStringLiteral("eAkt"), tr("&Zobrazit stíny"));
  hlavni->addWidget(eAkt, 4, 0);
  auto* animace = new QGroupBox(tr("Animace stínů:"));
  auto* fAnimace = new QFormLayout(animace);
  eAnimaceKrok = PojmenovanyEdit(QStringLiteral("eAnimaceKrok"));
  eAnimaceCekani = PojmenovanyEdit(QStringLiteral("eAnimaceCekani"));
  fAnimace->addRow(tr("K&rokování animace [min]:"), eAnimaceKrok);
  fAnimace->addRow(tr("Č&ekání mezi snímky [s]:"), eAnimaceCekani);
  btnAnimace = new QPushButton(tr("Spustit &animaci stínů"));
  btnAnimace->setObjectName(QStringLiteral("btnAnimace"));
  fAnimace->addRow(btnAnimace);
  hlavni->addWidget(animace, 4, 1, 1, 2);
  connect(btnAnimace, &QPushButton::clicked, this, [this] { aAnimaceExecute(); });

  // The signals are connected last, when the controls that Zmena reads exist.
  for (QSpinBox* s : {eDen, eMesic, eHodiny, eMinuty}) connect(s, &QSpinBox::valueChanged, this, [this] { Zmena(); });
  for (QLineEdit* e : {eZDelkaSt, eZDelkaMi, eZSirkaSt, eZSirkaMi, eAnimaceKrok, eAnimaceCekani})
    connect(e, &QLineEdit::textChanged, this, [this] { Zmena(); });
  // idClicked reports clicks by the user and not setChecked, unlike valueChanged and textChanged
  // above, which also fire when the program sets a value.
  for (QButtonGroup* g : {eLetniCas, eCasovySystem}) connect(g, &QButtonGroup::idClicked, this, [this] { Zmena(); });
}

void TStinyForm::Nastav(tProjekt& aProjekt) {
  fProjekt = &aProjekt;
  // The animation stops as soon as the dialog is filled, so cancelling does not resume it.
  aProjekt.AnimaceStinuAktivni = false;
  Pom = aProjekt.Stiny;
  // While this is set, Zmena returns at once. Otherwise the first value set below would tick the
  // shadows on and read boxes that are not filled yet.
  Programove = true;
  // The byte is read as signed and limited to the three buttons: 255 becomes -1 and selects 0,
  // while 3 selects 2. Without the limit button() would return null for an unknown id.
  eCasovySystem->button(std::clamp<int>(static_cast<int8_t>(Pom.CasovySystem), 0, 2))->setChecked(true);
  eLetniCas->button(std::clamp<int>(static_cast<int8_t>(Pom.LetniCas), 0, 2))->setChecked(true);
  eHodiny->setValue(static_cast<SmallInt>(Pom.Cas.Hodiny));
  eMinuty->setValue(static_cast<SmallInt>(Pom.Cas.Minuty));
  const tVykres& v = *aProjekt.Vykres;
  auto ukaz = [](QLineEdit* aStupne, QLineEdit* aMinuty, Integer st, Integer mi) {
    ZobrazCeleCislo(aStupne, st);
    ZobrazCeleCislo(aMinuty, mi);
    // A box left empty gets 0, so that reading it back finds a number.
    if (aStupne->text().isEmpty()) aStupne->setText(QStringLiteral("0"));
    if (aMinuty->text().isEmpty()) aMinuty->setText(QStringLiteral("0"));
  };
  // A position set in the drawing takes precedence over the one stored with the shadows.
  if (v.JeGpsPoziceZadana()) {
    auto stupne = [](Double d) { return Integer(std::trunc(d)); };
    // Truncation towards zero leaves the sign on both parts: -14.5 splits into -14 degrees and -30
    // minutes, and -0.5 into 0 and -30. Prepocitej adds the two parts, so they must carry the same
    // sign.
    auto minuty = [](Double d) { return Integer(std::nearbyint((d - std::trunc(d)) * 60)); };
    ukaz(eZSirkaSt, eZSirkaMi, stupne(v.GpsPoziceSirka), minuty(v.GpsPoziceSirka));
    ukaz(eZDelkaSt, eZDelkaMi, stupne(v.GpsPoziceDelka), minuty(v.GpsPoziceDelka));
  } else {
    ukaz(eZSirkaSt, eZSirkaMi, static_cast<SmallInt>(Pom.ZSirka.Stupne), static_cast<SmallInt>(Pom.ZSirka.Minuty));
    ukaz(eZDelkaSt, eZDelkaMi, static_cast<SmallInt>(Pom.ZDelka.Stupne), static_cast<SmallInt>(Pom.ZDelka.Minuty));
  }
  eAnimaceKrok->setText(QString::number(static_cast<SmallInt>(Pom.AnimaceKrok)));
  eAnimaceCekani->setText(QString::number(static_cast<SmallInt>(Pom.AnimaceCekani)));
  // The date has no year of its own; 2000 is a leap year, so 29 February remains possible.
  int16_t den = static_cast<int16_t>(v.AktDen), mesic = static_cast<int16_t>(v.AktMesic), rok = 2000;
  OrizniDatum(den, mesic, rok);
  eDen->setValue(den);
  eMesic->setValue(mesic);
  eAkt->setChecked(Pom.Akt);
  const Boolean gps = v.JeGpsPoziceZadana();
  // The boxes show the drawing's position and are locked, because it is not written back to the
  // drawing from here.
  for (QLineEdit* e : {eZDelkaSt, eZDelkaMi, eZSirkaSt, eZSirkaMi}) e->setEnabled(!gps);
  ePolohaJizVyplnena->setVisible(gps);
  // Called directly because Zmena was held back while the controls were filled; the stored state
  // of eAkt is kept this way.
  Prepocitej();
  Programove = false;
}

void TStinyForm::showEvent(QShowEvent* aUdalost) {
  TVzorBezPaneluOkForm::showEvent(aUdalost);
  Prepocitej();
}

void TStinyForm::Zmena() {
  if (Programove) return;
  // Touching a setting switches the shadows on. The check box itself is not connected here, so the
  // user can still clear it, until the next edit ticks it again.
  eAkt->setChecked(true);
  Prepocitej();
}

void TStinyForm::Nacti(tStiny& aStiny, Word& aDen, Word& aMesic, Boolean aKanonicky) const {
  // checkedId is -1 when no button is chosen; this is stored as 0.
  aStiny.CasovySystem = static_cast<Byte>(std::max(0, eCasovySystem->checkedId()));
  aStiny.LetniCas = static_cast<Byte>(std::max(0, eLetniCas->checkedId()));
  aStiny.Cas.Hodiny = static_cast<Word>(eHodiny->value());
  aStiny.Cas.Minuty = static_cast<Word>(eMinuty->value());
  // Negative degrees survive in the unsigned field as two's complement: -14 is stored as 65522,
  // and readers must cast to SmallInt to get -14 back.
  aStiny.ZDelka.Stupne = static_cast<Word>(static_cast<SmallInt>(CeleCisloZEditu(eZDelkaSt, aKanonicky)));
  aStiny.ZDelka.Minuty = static_cast<Word>(static_cast<SmallInt>(CeleCisloZEditu(eZDelkaMi, aKanonicky)));
  aStiny.ZSirka.Stupne = static_cast<Word>(static_cast<SmallInt>(CeleCisloZEditu(eZSirkaSt, aKanonicky)));
  aStiny.ZSirka.Minuty = static_cast<Word>(static_cast<SmallInt>(CeleCisloZEditu(eZSirkaMi, aKanonicky)));
  // The limited value goes to the record in either mode, but the box is rewritten just in
  // canonical mode: a typed -500 is stored as -120 while the text stays until OK.
  auto vRozsahu = [aKanonicky](QLineEdit* aEdit, int aMin, int aMax) {
    const int v = std::clamp(CeleCisloZPrvku(aEdit), aMin, aMax);
    if (aKanonicky) aEdit->setText(QString::number(v));
    return v;
  };
  // The step may be negative, so it takes the same signed cast as the position; the waiting time
  // starts at 0 and needs none.
  aStiny.AnimaceKrok = static_cast<Word>(static_cast<SmallInt>(vRozsahu(eAnimaceKrok, -120, 120)));
  aStiny.AnimaceCekani = static_cast<Word>(vRozsahu(eAnimaceCekani, 0, 60));
  aStiny.Akt = eAkt->isChecked();
  int16_t den = static_cast<int16_t>(eDen->value()), mesic = static_cast<int16_t>(eMesic->value()), rok = 2000;
  OrizniDatum(den, mesic, rok);
  aDen = static_cast<Word>(den);
  aMesic = static_cast<Word>(mesic);
}

void TStinyForm::Prepocitej() {
  // Stays false until the whole calculation has succeeded, so the labels and the strip do not mix
  // new times with old ones.
  Spocitano = false;
  try {
    Word den = 1, mesic = 1;
    // Read while typing: what is being typed is not rewritten.
    Nacti(Pom, den, mesic, false);
    // The minutes bring their own sign: -14 and -30 give -14.5.
    const Double sirka = static_cast<SmallInt>(Pom.ZSirka.Stupne) + static_cast<SmallInt>(Pom.ZSirka.Minuty) / 60.0;
    const Double delka = static_cast<SmallInt>(Pom.ZDelka.Stupne) + static_cast<SmallInt>(Pom.ZDelka.Minuty) / 60.0;
    tSoumrakySlunce s;
    SpoctiSoumrakySlunce(sirka, den, mesic, s);
    // Index 0 is the sunrise, followed by civil, nautical and astronomical twilight. The flags on
    // the next line use the same order and tell whether the sun reaches that level on this day at
    // all.
    vv = s.Cas[0], oo = s.Cas[1], nn = s.Cas[2], aa = s.Cas[3];
    vych = s.Nastava[0], obc = s.Nastava[1], nau = s.Nastava[2], ast = s.Nastava[3];
    SpoctiPolohuSlunce(sirka, den, mesic, Pom.Cas.Hodiny * 60.0 + Pom.Cas.Minuty, ver, hor);
    // The clock shift is divided by 60 because kor, like the times it is added to, is in hours.
    kor = PosunSlunecnihoCasu(Pom.CasovySystem, delka, Pom.LetniCas, SmallInt(den), SmallInt(mesic)) / 60;
    Spocitano = true;
  } catch (const Exception&) {
    Spocitano = false;
  }
  // Morning and evening lie symmetrically around solar noon, so one value serves both. With
  // sunrise at 4.5 and a shift of 1.25 the clock shows 05:45, and sunset is 24 - 4.5 + 1.25 =
  // 20.75, shown as 20:45.
  const std::array<std::pair<Boolean, Double>, 8> casy = {{{ast, aa + kor},
                                                           {nau, nn + kor},
                                                           {obc, oo + kor},
                                                           {vych, vv + kor},
                                                           {vych, 24 - vv + kor},
                                                           {obc, 24 - oo + kor},
                                                           {nau, 24 - nn + kor},
                                                           {ast, 24 - aa + kor}}};
  for (size_t i = 0; i < casy.size(); ++i)
    eCasy[i]->setText(Spocitano && casy[i].first ? TextCasuStinu(casy[i].second) : QString());
  Nahled->update();
}

void TStinyForm::KresliNahled(QPainter& p, const QSize& aVelikost) {
  const QFontMetrics m(p.font());
  const int sirka00 = m.horizontalAdvance(QStringLiteral("00"));
  // The margin on both sides is the width of two digits, which leaves room for the centred labels
  // of hours 0 and 24.
  GrafX1 = sirka00;
  GrafX2 = aVelikost.width() - sirka00;
  GrafY1 = 1;
  GrafY2 = aVelikost.height() - m.height() - 6;
  p.setPen(QPen(Qt::blue, 3));
  p.drawRect(QRect(QPoint(GrafX1, GrafY1), QPoint(GrafX2, GrafY2)));
  // The bounds move inside the thick frame. From here on they are the area of the bands and, after
  // the paint, the area in which NahledUvolnen accepts clicks.
  GrafX1 += 2;
  GrafX2 -= 2;
  GrafXS = GrafX2 - GrafX1;
  p.setPen(QPen(Qt::blue, 1));
  for (int h = 0; h <= 24; ++h) {
    // Multiplying before the integer division keeps the ticks evenly spread: at a width of 100,
    // hour 23 falls on 95, whereas dividing first would give 92.
    const int x = GrafX1 + h * GrafXS / 24;
    p.drawLine(x, GrafY2, x, GrafY2 + 5);
    if (h % 2 == 0)
      p.drawText(QRect(x - sirka00, GrafY2 + 5, 2 * sirka00, m.height()), Qt::AlignHCenter, QString::number(h));
  }
  // The height shrinks after the ticks, because they have to start at the frame's lower edge.
  GrafY1 += 1;
  GrafY2 -= 1;
  // Without computed times the frame and scale remain, and the bounds are already set, so a click
  // still works.
  if (!Spocitano) return;
  // The base colour is the state around solar midnight, given by the deepest level the sun
  // crosses. If it crosses the civil level but not the nautical one, midnight stays in nautical
  // twilight. When no level is crossed, the sun stays in one zone all day and its computed height
  // ver decides.
  QColor zaklad;
  if (ast)
    zaklad = BarvaNoci;
  else if (nau)
    zaklad = BarvaAstronomickeho;
  else if (obc)
    zaklad = BarvaNautickeho;
  else if (vych)
    zaklad = BarvaObcanskeho;
  else if (ver > -0.014835298641973116)
    zaklad = BarvaDne;
  else if (ver < -0.31415926535943073)
    zaklad = BarvaNoci;
  else if (ver < -0.20943951023962046)
    zaklad = BarvaAstronomickeho;
  else if (ver < -0.10471975511981023)
    zaklad = BarvaNautickeho;
  else
    zaklad = BarvaObcanskeho;
  // Hours to pixels: in a strip 480 wide, 12.5 h lies 250 pixels from the left bound.
  auto x = [&](Double h) { return GrafX1 + Integer(std::nearbyint(GrafXS * h / 24)); };
  auto pas = [&](Integer x1, Integer x2, const QColor& c) {
    p.fillRect(QRect(QPoint(x1, GrafY1), QPoint(x2, GrafY2)), c);
  };
  pas(GrafX1, GrafX2, zaklad);
  // Painted from the widest band to the narrowest, each lighter one over the one before, so that
  // twilight remains visible at both ends of the day. Another order would cover the narrower
  // bands.
  for (const auto& [nastava, t, barva] : {std::tuple{ast, aa, BarvaAstronomickeho}, {nau, nn, BarvaNautickeho},
                                          {obc, oo, BarvaObcanskeho}, {vych, vv, BarvaDne}}) {
    if (!nastava) continue;
    const Integer od = x(t + kor);
    Integer doo = x(24 - t + kor);
    // The clock shift can push the end past midnight. With a start of 1, a shift of 1.5 and a
    // strip 480 wide, the band runs from 50 to 490; 490 becomes 10, which is less than 50, so it
    // is drawn as 0 to 10 and 50 to 480.
    if (doo > GrafX2) doo -= GrafXS;
    if (od > doo) {
      // The band runs over midnight: its two ends.
      pas(GrafX1, doo, barva);
      pas(od, GrafX2, barva);
    } else {
      pas(od, doo, barva);
    }
  }
  p.setPen(QPen(Qt::red, 1));
  // The red line marks solar noon on the clock: with a shift of 1 hour it stands at 13.
  const Integer poledne = x(12 + kor);
  p.drawLine(poledne, GrafY1, poledne, GrafY2 + 1);
  // The entered time by minutes of the day: 6:30 is 390 minutes, which at a width of 480 lies 130
  // pixels in.
  const Integer xc = GrafX1 + (Pom.Cas.Hodiny * 60 + Pom.Cas.Minuty) * GrafXS / 1440;
  const Integer n = Integer(std::nearbyint((GrafY2 - GrafY1) / 12.0));
  p.save();
  // Near midnight half of the marker would run over the frame, so it is clipped.
  p.setClipRect(QRect(QPoint(GrafX1, GrafY1), QPoint(GrafX2, GrafY2)));
  // Rows widen going upwards, which makes a triangle standing on its tip at the entered time.
  for (Integer k = 0; k < n; ++k) p.drawLine(xc - k + 1, GrafY2 - k, xc + k - 1, GrafY2 - k);
  p.restore();
  p.drawLine(xc, GrafY2, xc, GrafY2 - Integer(std::nearbyint((GrafY2 - GrafY1) / 5.0)));
}

void TStinyForm::NahledUvolnen(Qt::MouseButton aTlacitko, Integer X, Integer Y) {
  // Tested before the bounds, so the release that ends a double click closes the dialog wherever
  // it happens. The time comes from the first release.
  if (ZavritPoDvojkliku) {
    ZavritPoDvojkliku = false;
    aOkExecute();
    return;
  }
  // The last condition rejects clicks before the first paint, or in a strip too narrow to have a
  // width, and keeps the division below from dividing by zero.
  if (X < GrafX1 || X > GrafX2 || Y < GrafY1 || Y > GrafY2 || GrafX2 <= GrafX1) return;
  Double t = Double(X - GrafX1) * 24 / (GrafX2 - GrafX1);
  // To the nearest quarter: 13.1 * 4 = 52.4 rounds to 52, which is 13:00.
  if (aTlacitko == Qt::RightButton) t = std::nearbyint(t * 4) / 4;
  Integer hodiny = Integer(std::trunc(t));
  const Integer minuty = Integer(std::trunc((t - hodiny) * 60));
  // Has to follow the minutes: resetting 24 to 0 earlier would make them 1440. The right bound
  // thus means 0:00.
  if (hodiny >= 24) hodiny = 0;
  // Setting the spin boxes runs Zmena when the value changes, which also switches the shadows on
  // and repaints the strip.
  eHodiny->setValue(hodiny);
  eMinuty->setValue(minuty);
}

void TStinyForm::Prevezmi(Boolean aAnimace) {
  if (!fProjekt) return;
  // Starting from the project's record keeps fields that the dialog does not edit. Working on a
  // copy means that an exception in Nacti leaves the project unchanged.
  tStiny s = fProjekt->Stiny;
  Word den = 1, mesic = 1;
  Nacti(s, den, mesic, true);
  fProjekt->Stiny = s;
  fProjekt->Vykres->AktDen = den;
  fProjekt->Vykres->AktMesic = mesic;
  fProjekt->AnimaceStinuMinulyKrok = QDateTime::currentDateTime();
  if (aAnimace) fProjekt->AnimaceStinuAktivni = true;
}

void TStinyForm::aOkExecute() {
  // An edit box being typed in gives up its text first.
  btnOk->setFocus();
  // If a box cannot be read, the exception leaves this method before the modal result is set and
  // the dialog stays open.
  Prevezmi(false);
  NastavModalResult(mrOk);
}

void TStinyForm::aAnimaceExecute() {
  btnAnimace->setFocus();
  // Ticked before Prevezmi reads the controls, so the animation starts with the shadows stored as
  // on.
  eAkt->setChecked(true);
  Prevezmi(true);
  NastavModalResult(mrOk);
}
