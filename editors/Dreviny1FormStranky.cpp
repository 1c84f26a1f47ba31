// The field pages of the plant record editor that only it has: the basic properties and
// site requirements of a woody plant and the basic properties of a perennial.
#include "editors/Dreviny1Form.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QVBoxLayout>

#include "core/CislaZEditu.h"
#include "core/Format.h"
#include "editors/HodnotyDrevinyVEditech.h"
#include "editors/StrankyDrevin.h"
#include "widgets/AkceFormulare.h"
#include "widgets/BarevnyVzorek.h"
#include "widgets/MrizkaBarev.h"
#include "widgets/OvladaciPrvky.h"

namespace {

// Gives the button both its object name and its visible text; exclusivity is added later by
// SkupinaVoleb, which puts the buttons of one choice into a common group.
QRadioButton* VolbaEditoru(const char* aJmeno, const QString& aText) {
  return Pojmenovany<QRadioButton>(aJmeno, aText);
}

QLineEdit* EditEditoru(const char* aJmeno) { return PojmenovanyEdit(QString::fromLatin1(aJmeno)); }

// Radio buttons of one choice, exclusive among themselves only.
QWidget* SkupinaVoleb(const QString& aNadpis, std::initializer_list<QRadioButton*> aVolby) {
  auto* g = new QGroupBox(aNadpis);
  auto* l = new QHBoxLayout(g);
  // The group gets the box as its parent, so it is deleted together with it and nobody has to keep
  // the pointer.
  auto* skupina = new QButtonGroup(g);
  for (QRadioButton* v : aVolby) {
    skupina->addButton(v);
    l->addWidget(v);
  }
  // The stretch takes up the spare width, which keeps the buttons together at the left edge.
  l->addStretch(1);
  return g;
}

// Puts two fields into one row, each behind its own label. A free function has no tr(), so the
// translation context of the form is named explicitly.
QWidget* OdDo(QWidget* aOd, QWidget* aDo) {
  return RadekPrvku({new QLabel(QCoreApplication::translate("TDreviny1Form", "od")), aOd,
                     new QLabel(QCoreApplication::translate("TDreviny1Form", "do")), aDo});
}

// The panel starts without a parent and gets one from the layout that later takes it. Only its
// name, tooltip and size are fixed here; what it paints is not decided at this point.
tKresliciPanel* PanelEditoru(const char* aJmeno, const QString& aNapoveda, int aSirka, int aVyska) {
  auto* p = new tKresliciPanel(nullptr);
  p->setObjectName(QString::fromLatin1(aJmeno));
  p->setToolTip(aNapoveda);
  p->setFixedSize(aSirka, aVyska);
  return p;
}

// The minimum size keeps a swatch with an empty caption, such as zKura, large enough to see and
// click.
tBarva* SwatchEditoru(const char* aJmeno, const QString& aCaption) {
  auto* b = new tBarva;
  b->setObjectName(QString::fromLatin1(aJmeno));
  b->NastavCaption(aCaption);
  b->setMinimumSize(70, 22);
  return b;
}

// Zero is written out as 0 instead of leaving the field blank, so a number can be read back from
// an untouched field.
void ZobrazCeleEditoru(QLineEdit* aEdit, SmallInt aHodnota) { aEdit->setText(IntToStr(aHodnota)); }

}  // namespace

// Creates the widgets first and arranges them afterwards. They have no parent until the layouts
// are attached to the page, which then owns them; the members are plain pointers into that page.
// ZobrazZakladni and PrevezmiZakladni use them without checking, so this has to run before either.
QWidget* TDreviny1Form::VytvorZakladni() {
  auto* s = new QWidget;
  s->setObjectName(QStringLiteral("pgZakladni"));
  zJehlic = VolbaEditoru("zJehlic", tr("&Jehličnan"));
  zList = VolbaEditoru("zList", tr("&Listnáč"));
  zJina = VolbaEditoru("zJina", tr("Jiná rostlina"));
  zJina->setToolTip(tr("Tuto volbu použijte, pokud do databanky dřevin provizorně přidáváte např. trvalky"));
  zStalez = PojmenovanyBox(QStringLiteral("zStalez"), tr("S&tálezelená r."));
  // The third state lets the box show a value that is neither yes nor no; NastavTriStav and
  // DejTriStav translate between it and the stored number.
  zStalez->setTristate(true);
  zStrom = VolbaEditoru("zStrom", tr("Strom"));
  zKer = VolbaEditoru("zKer", tr("Keř"));
  zPop = VolbaEditoru("zPop", tr("Popínavá"));
  zVyska = EditEditoru("zVyska");
  zSirka = EditEditoru("zSirka");
  zVek = EditEditoru("zVek");
  zMalyDo = EditEditoru("zMalyDo");
  zKveteOd = EditEditoru("zKveteOd");
  zPuvod = EditEditoru("zPuvod");
  // The order matters: PrevezmiZakladni stores the button at index i as 1 << i, so the three stand
  // for 1, 2 and 4.
  zSortiment = {VolbaEditoru("zSortiment0", tr("základní")), VolbaEditoru("zSortiment1", tr("běžný")),
                VolbaEditoru("zSortiment2", tr("vzácný"))};
  zRost = SeznamHodnot("zRost", PolozkyDreviny::Rostlina());
  zKvety = SeznamHodnot("zKvety", PolozkyDreviny::VuneKvetu());
  zAtrList = SeznamHodnot("zAtrList", PolozkyDreviny::Atraktivita());
  zAtrKvet = SeznamHodnot("zAtrKvet", PolozkyDreviny::Atraktivita());
  zAtrPlod = SeznamHodnot("zAtrPlod", PolozkyDreviny::Atraktivita());
  zKura = SwatchEditoru("zKura", {});
  pxKoruna0 = PanelEditoru("pxKoruna0", tr("Tvar koruny v mládí"), 70, 90);
  pxKoruna1 = PanelEditoru("pxKoruna1", tr("Tvar koruny v dospělosti"), 70, 90);
  pxRust = PanelEditoru("pxRust", tr("Růstová křivka"), 150, 90);
  pxTvar = PanelEditoru("pxTvar", tr("Stará kresba"), 110, 110);
  imgNovaKresba = new QLabel;
  imgNovaKresba->setObjectName(QStringLiteral("imgNovaKresba"));
  imgNovaKresba->setToolTip(tr("Nová kresba"));
  imgNovaKresba->setFixedSize(110, 110);
  // 12 * 18 makes 216 pixels, 18 for each month. The four strips share this width so that the
  // months stay in line when they are stacked in one column of the form.
  pxMesice = PanelEditoru("pxMesice", {}, 12 * 18, 16);
  pxList = PanelEditoru("pxList", {}, 12 * 18, 16);
  pxKvet = PanelEditoru("pxKvet", {}, 12 * 18, 16);
  pxPlod = PanelEditoru("pxPlod", {}, 12 * 18, 16);

  auto* f = new QFormLayout;
  f->addRow(tr("Výška [m]:"), zVyska);
  f->addRow(tr("Šířka [m]:"), zSirka);
  f->addRow(tr("Věk [r]:"), zVek);
  f->addRow(tr("Do:"), zMalyDo);
  f->addRow(tr("Kvete od roku:"), zKveteOd);
  f->addRow(tr("Původ:"), zPuvod);
  f->addRow(tr("Rostlina:"), zRost);
  f->addRow(tr("Kůra:"), zKura);
  f->addRow(tr("Květy:"), zKvety);
  f->addRow(tr("Atraktivita:"), RadekPrvku({zAtrList, zAtrKvet, zAtrPlod}));
  auto* barvy = new QFormLayout;
  barvy->addRow(QString(), pxMesice);
  barvy->addRow(tr("Olistění:"), pxList);
  barvy->addRow(tr("Květy:"), pxKvet);
  barvy->addRow(tr("Plody:"), pxPlod);
  auto* g = new QGridLayout(s);
  // Each choice gets a box and a button group of its own, otherwise checking a growth form would
  // clear the plant type.
  g->addWidget(SkupinaVoleb(QString(), {zJehlic, zList, zJina}), 0, 0);
  g->addWidget(zStalez, 0, 1);
  g->addWidget(SkupinaVoleb(QString(), {zStrom, zKer, zPop}), 1, 0);
  g->addWidget(SkupinaVoleb(tr("Sortiment:"), {zSortiment[0], zSortiment[1], zSortiment[2]}), 1, 1);
  g->addLayout(f, 2, 0);
  // The buttons are tied to the two 3D model actions, so those actions must exist before this page
  // is built.
  g->addWidget(SloupecPrvku({RadekPrvku({pxKoruna0, pxKoruna1, pxRust}), RadekPrvku({pxTvar, imgNovaKresba}),
                             RadekPrvku({TlacitkoAkce(aModel3D, s), TlacitkoAkce(aModel3DOdstranit, s)})}),
               2, 1);
  g->addLayout(barvy, 3, 0, 1, 2);
  // Row 4 holds nothing and only absorbs spare height, so the rows above keep their natural size.
  g->setRowStretch(4, 1);
  return s;
}

// Builds only the fields particular to this editor, mostly as from-to pairs, and lets
// tStrankaStanoviste assemble the page around them. Stanoviste has to stay alive afterwards,
// because ZobrazStanoviste and PrevezmiStanoviste pass the remaining values through it.
QWidget* TDreviny1Form::VytvorStanoviste() {
  nNadmOd = EditEditoru("nNadmOd");
  nNadmDo = EditEditoru("nNadmDo");
  nTeplOd = EditEditoru("nTeplOd");
  nTeplDo = EditEditoru("nTeplDo");
  nMinTepl = EditEditoru("nMinTepl");
  nSrazOd = EditEditoru("nSrazOd");
  nSrazDo = EditEditoru("nSrazDo");
  nVegOd = SeznamHodnot("nVegOd", PolozkyDreviny::VegetacniStupen());
  nVegDo = SeznamHodnot("nVegDo", PolozkyDreviny::VegetacniStupen());
  nPhOd = EditEditoru("nPhOd");
  nPhDo = EditEditoru("nPhDo");
  Stanoviste = std::make_unique<tStrankaStanoviste>();
  auto* klima = new QWidget;
  auto* f = new QFormLayout(klima);
  f->addRow(tr("Nadmořská výška:"), OdDo(nNadmOd, nNadmDo));
  f->addRow(tr("Prům. roční teplota:"), OdDo(nTeplOd, nTeplDo));
  f->addRow(tr("Minimální teplota:"), nMinTepl);
  f->addRow(tr("Prům. roční srážky:"), OdDo(nSrazOd, nSrazDo));
  return Stanoviste->Sestav(klima, OdDo(nVegOd, nVegDo), OdDo(nPhOd, nPhDo));
}

// Creates the perennial's fields, connects those that affect the preview and lays everything out.
// The preview panel pxVse has to exist before the connections are made, since it serves as their
// context object.
QWidget* TDreviny1Form::VytvorTrvZakladni() {
  auto* s = new QWidget;
  s->setObjectName(QStringLiteral("pgTrvZakladni"));
  eTrvTyp = SeznamHodnot("eTrvTyp", PolozkyDreviny::TypTrvalky());
  eTrvStalezel = SeznamHodnot("eTrvStalezel", PolozkyDreviny::OlisteniTrvalky());
  eTrvVyskaOd = EditEditoru("eTrvVyskaOd");
  eTrvVyskaDo = EditEditoru("eTrvVyskaDo");
  eTrvKsMOd = EditEditoru("eTrvKsMOd");
  eTrvKsMDo = EditEditoru("eTrvKsMDo");
  eTrvPuvod = EditEditoru("eTrvPuvod");
  eTrvBarvaOlisteni = SwatchEditoru("eTrvBarvaOlisteni", tr("Barva olistění"));
  for (size_t i = 0; i < eTrvBarva.size(); ++i) {
    // The names run eTrvBarva0, eTrvBarva1 and so on. The byte array is a named variable so that
    // its buffer is still valid while SwatchEditoru copies it into a QString.
    const QByteArray jmeno = "eTrvBarva" + QByteArray::number(static_cast<int>(i));
    eTrvBarva[i] = SwatchEditoru(jmeno.constData(), tr("Barva %1").arg(i + 1));
    // The flag is false for the first flower swatch and true for the others.
    eTrvBarva[i]->SmiBezBarvy = i > 0;
  }
  eTrvKombinovatBarvy =
      PojmenovanyBox(QStringLiteral("eTrvKombinovatBarvy"), tr("Barvy kombinovat dohromady"),
                     tr("Pokud volbu necháte vypnutou, budete před zadáním rostliny do projektu dotázáni, jakou barvu "
                        "chcete použít"));
  eTrvKvetyIntenzita = new QSlider(Qt::Horizontal);
  eTrvKvetyIntenzita->setObjectName(QStringLiteral("eTrvKvetyIntenzita"));
  // The limits also guarantee that the value fits the int8_t into which PrevezmiTrvZakladni casts
  // it.
  eTrvKvetyIntenzita->setRange(-40, 60);
  eTrvKvetyIntenzita->setPageStep(10);
  eTrvKvetyIntenzita->setTickInterval(10);
  eTrvKvetyIntenzita->setTickPosition(QSlider::TicksBelow);
  eKvety = RadaBoxu("eKvety", PolozkyDreviny::Mesice());
  // The number is padded to two digits, so the boxes are named eKvety01 to eKvety12, counted from
  // 1 while the index m counts from 0.
  for (size_t m = 0; m < eKvety.size(); ++m)
    eKvety[m]->setObjectName(QStringLiteral("eKvety%1").arg(m + 1, 2, 10, QLatin1Char('0')));
  pxVse = PanelEditoru("pxVse", {}, 120, 60);

  // The swatch changed last decides the single flower colour of the preview.
  const auto zmena = [this](Byte aTag) {
    // AktTrvBarva holds an index into eTrvBarva and must be set before the repaint is requested,
    // so that the preview is drawn with the new choice.
    AktTrvBarva = aTag;
    pxVse->update();
  };
  // A change of the foliage colour passes 0 as well, which returns the preview to the first flower
  // colour.
  eTrvBarvaOlisteni->OnChange = [zmena] { zmena(0); };
  // The index is captured by value, because the callbacks run long after the loop has ended.
  for (size_t i = 0; i < eTrvBarva.size(); ++i) eTrvBarva[i]->OnChange = [zmena, i] { zmena(static_cast<Byte>(i)); };
  // With pxVse as the context object, Qt drops the connection when the panel is destroyed, so the
  // lambda cannot reach a deleted panel.
  connect(eTrvKombinovatBarvy, &QCheckBox::toggled, pxVse, [this] { pxVse->update(); });
  connect(eTrvKvetyIntenzita, &QSlider::valueChanged, pxVse, [this] { pxVse->update(); });

  auto* f = new QFormLayout;
  f->addRow(tr("Typ rostliny:"), eTrvTyp);
  f->addRow(tr("Olistění:"), RadekPrvku({eTrvStalezel, eTrvBarvaOlisteni}));
  f->addRow(tr("Výška od:"), RadekPrvku({eTrvVyskaOd, new QLabel(tr("do:")), eTrvVyskaDo}));
  f->addRow(tr("Počet ks/m2 od:"), RadekPrvku({eTrvKsMOd, new QLabel(tr("do:")), eTrvKsMDo}));
  f->addRow(tr("Původ:"), eTrvPuvod);
  auto* kvety = new QGroupBox(tr("Květy:"));
  auto* fk = new QFormLayout(kvety);
  fk->addRow(tr("Barvy květů:"), RadekPrvku({eTrvBarva[0], eTrvBarva[1], eTrvBarva[2], eTrvBarva[3], eTrvBarva[4]}));
  fk->addRow(QString(), eTrvKombinovatBarvy);
  fk->addRow(tr("Intenzita barev (použita pro 3D zobrazení):"),
             RadekPrvku({new QLabel(tr("nízká")), eTrvKvetyIntenzita, new QLabel(tr("vysoká"))}));
  fk->addRow(tr("Náhled:"), pxVse);
  auto* mesice = new QGroupBox(tr("Kvete v měsících:"));
  auto* lm = new QGridLayout(mesice);
  // Fills two columns of six from top to bottom: m = 7, the eighth month, lands in row 1 of column
  // 1.
  for (int m = 0; m < 12; ++m) lm->addWidget(eKvety[static_cast<size_t>(m)], m % 6, m / 6);
  auto* g = new QGridLayout(s);
  g->addLayout(f, 0, 0);
  g->addWidget(mesice, 0, 1);
  g->addWidget(kvety, 1, 0, 1, 2);
  g->setRowStretch(2, 1);
  return s;
}

// Fills the page from a record; PrevezmiZakladni is the way back, and the two must agree on every
// code. Checking one radio button clears the others of its group, so nothing has to be reset
// first.
void TDreviny1Form::ZobrazZakladni(const tDrevina& r) {
  // Typ 1 checks zList, 2 checks zJina and any other number zJehlic. Vzrust works alike with 0, 1
  // and the rest, so one button is checked whatever the record holds.
  const tCharakt& c = r.Cha;
  (c.Typ == 1 ? zList : c.Typ == 2 ? zJina : zJehlic)->setChecked(true);
  NastavTriStav(zStalez, c.Stalezel);
  (c.Vzrust == 0 ? zStrom : c.Vzrust == 1 ? zKer : zPop)->setChecked(true);
  ZobrazMetry(zVyska, c.Vyska, false);
  ZobrazMetry(zSirka, c.Sirka, false);
  ZobrazCeleEditoru(zVek, c.Vek);
  ZobrazCeleEditoru(zMalyDo, c.KorunaZlom);
  ZobrazCeleEditoru(zKveteOd, c.KvetyOd);
  // The origin is read through the record and not from Cha, because the perennial page shows the
  // same text.
  zPuvod->setText(r.DejPuvod());
  // Turns the stored bit back into an index: 2 gives button 1, 4 gives button 2, and anything
  // else, 1 and 0 included, gives button 0.
  zSortiment[c.Sortiment == 2 ? 1 : c.Sortiment == 4 ? 2 : 0]->setChecked(true);
  ZobrazSeznam(zRost, c.Puvod2);
  zKura->NastavBarva(c.Kura);
  ZobrazSeznam(zKvety, c.KvetyVune);
  ZobrazSeznam(zAtrList, c.aListy);
  ZobrazSeznam(zAtrKvet, c.aKvety);
  ZobrazSeznam(zAtrPlod, c.aPlody);
  PrekresliObrazky();
}

// Collects the record from two sources: the controls of this page and, for values that have no
// editable field here, the working copy w. Fields of r that are not mentioned keep what they held.
void TDreviny1Form::PrevezmiZakladni(tDrevina& r) {
  tCharakt& c = r.Cha;
  c.Typ = zList->isChecked() ? 1 : zJehlic->isChecked() ? 0 : 2;
  c.Stalezel = DejTriStav(zStalez);
  c.Vzrust = zStrom->isChecked() ? 0 : zKer->isChecked() ? 1 : 2;
  c.Vyska = PrevezmiMetry(zVyska, false, 0);
  c.Sirka = PrevezmiMetry(zSirka, false, 0);
  c.Vek = PrevezmiCeleCislo(zVek, false);
  c.KorunaZlom = PrevezmiCeleCislo(zMalyDo, false);
  c.KvetyOd = PrevezmiCeleCislo(zKveteOd, false);
  r.NastavPuvod(zPuvod->text());
  // Stays 0 if no button is checked. Otherwise the index becomes a bit, so the third button, i =
  // 2, stores 1 << 2 = 4.
  c.Sortiment = 0;
  for (size_t i = 0; i < zSortiment.size(); ++i)
    if (zSortiment[i]->isChecked()) c.Sortiment = static_cast<Byte>(1 << i);
  c.Puvod2 = DejSeznam(zRost);
  c.KvetyVune = DejSeznam(zKvety);
  c.aListy = DejSeznam(zAtrList);
  c.aKvety = DejSeznam(zAtrKvet);
  c.aPlody = DejSeznam(zAtrPlod);
  // What the sub-dialogs edit lives in the working copy.
  c.Koruna = w.Cha.Koruna;
  c.Koruna0 = w.Cha.Koruna0;
  c.Svetlost = w.Cha.Svetlost;
  c.Plnost = w.Cha.Plnost;
  // Arrays cannot be assigned, so they are copied byte by byte, with the length taken from the
  // destination member.
  std::memcpy(c.kListy, w.Cha.kListy, sizeof c.kListy);
  std::memcpy(c.kKvety, w.Cha.kKvety, sizeof c.kKvety);
  std::memcpy(c.kPlody, w.Cha.kPlody, sizeof c.kPlody);
  // The bark colour comes from w and not from the swatch, so whatever changes zKura has to update
  // w.Cha.Kura too.
  c.Kura = w.Cha.Kura;
  std::memcpy(c.Rust, w.Cha.Rust, sizeof c.Rust);
  r.Tva.NovyLetni3D = w.Tva.NovyLetni3D;
  r.Tva.Letni3D = w.Tva.Letni3D;
}

// Shows the climate, vegetation and pH ranges itself and leaves the rest of the requirements to
// the shared page object, which receives the same structure.
void TDreviny1Form::ZobrazStanoviste(const tNaroky& n) {
  ZobrazCeleCislo(nNadmOd, n.NadmOd);
  ZobrazCeleCislo(nNadmDo, n.NadmDo);
  ZobrazSetiny(nTeplOd, n.RocniTOd);
  ZobrazSetiny(nTeplDo, n.RocniTDo);
  ZobrazSetiny(nMinTepl, n.MinT);
  ZobrazCeleCislo(nSrazOd, n.RocniSOd);
  ZobrazCeleCislo(nSrazDo, n.RocniSDo);
  ZobrazSeznam(nVegOd, n.VegStOd);
  ZobrazSeznam(nVegDo, n.VegStDo);
  ZobrazSetiny(nPhOd, n.PhOd);
  ZobrazSetiny(nPhDo, n.PhDo);
  Stanoviste->Zobraz(n);
}

// Mirrors ZobrazStanoviste field by field. Each display helper has its reading counterpart, so
// changing the format of one field means changing both methods.
void TDreviny1Form::PrevezmiStanoviste(tNaroky& n) {
  n.NadmOd = PrevezmiCeleCisloNeboNulu(nNadmOd);
  n.NadmDo = PrevezmiCeleCisloNeboNulu(nNadmDo);
  n.RocniTOd = PrevezmiSetiny(nTeplOd);
  n.RocniTDo = PrevezmiSetiny(nTeplDo);
  n.MinT = PrevezmiSetiny(nMinTepl);
  n.RocniSOd = PrevezmiCeleCisloNeboNulu(nSrazOd);
  n.RocniSDo = PrevezmiCeleCisloNeboNulu(nSrazDo);
  n.VegStOd = DejSeznam(nVegOd);
  n.VegStDo = DejSeznam(nVegDo);
  n.PhOd = PrevezmiSetiny(nPhOd);
  n.PhDo = PrevezmiSetiny(nPhDo);
  Stanoviste->Prevezmi(n);
}

// Loads the perennial's own characteristics from TrvCha; only the origin comes from the record
// itself.
void TDreviny1Form::ZobrazTrvZakladni(const tDrevina& r) {
  const tCharaktTrvalky& c = r.TrvCha;
  ZobrazSeznam(eTrvTyp, c.Typ);
  ZobrazSeznam(eTrvStalezel, c.Stalezel);
  ZobrazMetry(eTrvVyskaOd, c.VyskaOd, false);
  ZobrazMetry(eTrvVyskaDo, c.VyskaDo, false);
  ZobrazCeleEditoru(eTrvKsMOd, c.KsMOd);
  ZobrazCeleEditoru(eTrvKsMDo, c.KsMDo);
  eTrvPuvod->setText(r.DejPuvod());
  eTrvBarvaOlisteni->NastavBarva(c.BarvaOlisteni);
  for (size_t i = 0; i < eTrvBarva.size(); ++i) eTrvBarva[i]->NastavBarva(c.KvetyBarvy[i]);
  eTrvKombinovatBarvy->setChecked(c.KvetyKombinovatBarvy != 0);
  // QSlider limits the value to its range, so a stored number outside -40 to 60 is shown, and
  // later read back, as the nearer limit.
  eTrvKvetyIntenzita->setValue(c.KvetyIntenzita);
  for (size_t m = 0; m < 12; ++m) eKvety[m]->setChecked(c.KvetyMesice[m] != 0);
  // Every newly shown record starts its preview from the first flower colour, regardless of which
  // swatch was changed last in the previous one.
  AktTrvBarva = 0;
}

// Reads the page back into TrvCha and the origin into the record. The origin is the field shared
// with PrevezmiZakladni, so if both ran on one record, the later call would decide it.
void TDreviny1Form::PrevezmiTrvZakladni(tDrevina& r) {
  tCharaktTrvalky& c = r.TrvCha;
  c.Typ = DejSeznam(eTrvTyp);
  c.Stalezel = DejSeznam(eTrvStalezel);
  c.VyskaOd = PrevezmiMetry(eTrvVyskaOd, true, 0);
  c.VyskaDo = PrevezmiMetry(eTrvVyskaDo, true, 0);
  c.KsMOd = PrevezmiCeleCislo(eTrvKsMOd, true);
  c.KsMDo = PrevezmiCeleCislo(eTrvKsMDo, true);
  // Spaces around the origin are cut off, so an entry of blanks alone is stored as empty text.
  r.NastavPuvod(eTrvPuvod->text().trimmed());
  c.BarvaOlisteni = eTrvBarvaOlisteni->Barva();
  for (size_t i = 0; i < eTrvBarva.size(); ++i) c.KvetyBarvy[i] = eTrvBarva[i]->Barva();
  c.KvetyKombinovatBarvy = eTrvKombinovatBarvy->isChecked() ? 1 : 0;
  c.KvetyIntenzita = static_cast<int8_t>(eTrvKvetyIntenzita->value());
  // Months are stored as 0 or 1 from index 0, so eKvety[0], the box named eKvety01, belongs to
  // KvetyMesice[0].
  for (size_t m = 0; m < 12; ++m) c.KvetyMesice[m] = eKvety[m]->isChecked() ? 1 : 0;
}
