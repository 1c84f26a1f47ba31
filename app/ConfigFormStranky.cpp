// The twelve pages of the program settings dialog.
#include "app/ConfigForm.h"

#include "core/Format.h"
#include "core/ObrazkyDat.h"
#include "core/SeznamPisem.h"
#include "core/TvlIni.h"
#include "core/Vyrazy.h"
#include "widgets/AkceFormulare.h"
#include "widgets/OvladaciPrvky.h"
#include "widgets/OdkazPopisek.h"
#include "widgets/frBarevneSchema.h"
#include "widgets/frKryti.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace {

// Fixing the range here makes QSpinBox clamp later values too: with 0 to 9, as for
// eDXF_VelikostBodu, setValue(12) shows 9. The box has no parent yet; it gets one when its page's
// layout is installed on a widget.
QSpinBox* CfgCislo(const char* aJmeno, int aOd, int aDo) {
  auto* s = new QSpinBox;
  s->setObjectName(QString::fromLatin1(aJmeno));
  s->setRange(aOd, aDo);
  return s;
}

// The items keep the order of aPolozky, so a current index is a position in that list. Reordering
// a caption list therefore changes the meaning of each index.
QComboBox* CfgSeznam(const char* aJmeno, const QStringList& aPolozky, bool aEditovatelny = false) {
  auto* c = new QComboBox;
  c->setObjectName(QString::fromLatin1(aJmeno));
  c->setEditable(aEditovatelny);
  // By default Qt appends a typed text to the list when Enter is pressed. With NoInsert the text
  // stays in the edit field and the offered choices remain as given.
  if (aEditovatelny) c->setInsertPolicy(QComboBox::NoInsert);
  c->addItems(aPolozky);
  return c;
}

// A radio group whose buttons have the ids 0, 1, ... in the order of aVolby.
QGroupBox* CfgVolby(QButtonGroup*& aSkupina, const char* aJmeno, const QString& aNadpis, const QStringList& aVolby) {
  // The new group is handed back through aSkupina, while the returned box owns both the group and
  // its buttons. No button is checked at first, so checkedId() gives -1 until one is selected.
  auto* box = new QGroupBox(aNadpis);
  aSkupina = new QButtonGroup(box);
  aSkupina->setObjectName(QString::fromLatin1(aJmeno));
  auto* sloupec = new QVBoxLayout(box);
  for (int i = 0; i < aVolby.size(); ++i) {
    auto* r = new QRadioButton(aVolby[i], box);
    // The id is passed explicitly because QButtonGroup would otherwise assign negative ids of its
    // own, starting at -2, and the position in aVolby could not be read back.
    aSkupina->addButton(r, i);
    sloupec->addWidget(r);
  }
  return box;
}

// Stacks the widgets from the top in the order given. The stretch at the end takes the spare
// height of a tall dialog, so the groups keep their natural size instead of spreading out.
QWidget* CfgSloupec(std::initializer_list<QWidget*> aPrvky) {
  auto* w = new QWidget;
  auto* sloupec = new QVBoxLayout(w);
  for (QWidget* p : aPrvky) sloupec->addWidget(p);
  sloupec->addStretch(1);
  return w;
}

// Check boxes by their names and captions, in one table per page.
struct tCfgBox {
  // A reference to the form's own pointer, not a copy: assigning through it in CfgBoxy stores the
  // new check box in the member, even though the table entry itself is const.
  QCheckBox*& Box;
  const char* Jmeno;
  // The untranslated source text. QT_TR_NOOP at the call only marks it for extraction; the
  // translation happens in CfgBoxy, under the context TConfigForm.
  const char* Text;
};

// Creates the boxes and fills the members named in the table, but places nothing in a layout. It
// has to run before a page lists these members in addRow or addWidget, since those take the
// pointer values of that moment.
void CfgBoxy(std::initializer_list<tCfgBox> aBoxy) {
  for (const tCfgBox& b : aBoxy)
    b.Box = PojmenovanyBox(QString::fromLatin1(b.Jmeno), QCoreApplication::translate("TConfigForm", b.Text));
}

// Word wrap lets a long note break into lines; without it the label would ask for the width of the
// whole sentence and stretch the page.
QLabel* CfgPoznamka(const QString& aText) {
  auto* l = new QLabel(aText);
  l->setWordWrap(true);
  return l;
}

// Shared by the three resolution lists of StrankaRuzne. The lists for printing and PDF are
// editable, so a value missing here can be typed there; the WMS list accepts only these entries.
const QStringList RozliseniTisku = {QStringLiteral("100"), QStringLiteral("150"), QStringLiteral("200"),
                                    QStringLiteral("250"), QStringLiteral("300"), QStringLiteral("400"),
                                    QStringLiteral("500"), QStringLiteral("600"), QStringLiteral("800")};

}  // namespace

// Like the other pages, this one creates its controls as members first and then lays them out on a
// fresh widget. The returned widget has no parent, so the caller takes it over, and the controls
// are destroyed together with it.
QWidget* TConfigForm::StrankaZobrazeni() {
  SirkaMonitoru = PojmenovanyEdit(QStringLiteral("SirkaMonitoru"));
  // The button ids of d2 and d3 agree as far as they go: 0 redraws on activation, 1 after each
  // finished operation. Only d2 has id 2, immediate redrawing, so that value has no button in the
  // 3D group.
  auto* d2box =
      CfgVolby(d2, "d2", tr("Překreslování oken s 2D:"),
               {tr("okna se překreslují až při jejich aktivaci"),
                tr("okna se začnou překreslovat po dokončení každé operace"), tr("okna se překreslují okamžitě")});
  auto* d3box = CfgVolby(
      d3, "d3", tr("Překreslování oken s 3D:"),
      {tr("okna se překreslují až při jejich aktivaci"), tr("okna se začnou překreslovat po dokončení každé operace")});
  frSrafyVybranychPrvkuKryti = new TfrKrytiFrame;
  frSrafyVybranychPrvkuKryti->setObjectName(QStringLiteral("frSrafyVybranychPrvkuKryti"));
  auto* srafy = SkupinaPrvku(tr("Šrafování vybraných prvků:"), {frSrafyVybranychPrvkuKryti});
  eVyhlazovani2D = PojmenovanyBox(QStringLiteral("eVyhlazovani2D"), tr("Vyhlazování čar ve 2D"));
  eNejmensiTloustkaCaryPx = PojmenovanyEdit(QStringLiteral("eNejmensiTloustkaCaryPx"));
  eDXF_VelikostBodu = CfgCislo("eDXF_VelikostBodu", 0, 9);

  auto* w = new QWidget;
  auto* f = new QFormLayout(w);
  // This form of addRow creates the label and makes the field its buddy, so the & in the caption
  // gives a keyboard shortcut that moves the focus to the edit.
  f->addRow(tr("Šířka obrazu na &monitoru (mm):"), SirkaMonitoru);
  f->addRow(d2box);
  f->addRow(d3box);
  f->addRow(srafy);
  f->addRow(eVyhlazovani2D);
  f->addRow(tr("Nejtenčí čára používaná pro zobrazení [px]:"), eNejmensiTloustkaCaryPx);
  f->addRow(tr("Podklady v DXF: velikost pro zobrazení bodů:"), eDXF_VelikostBodu);
  return w;
}

// Two colour schemes are edited side by side, and three lists then say which kind of work surface
// each window uses. A scheme is thus shared by the windows that select it and is not stored per
// window.
QWidget* TConfigForm::StrankaBarvy() {
  frBarevneSchema0 = new TfrBarevneSchemaFrame(tr("Barvy pro tmavou pracovní plochu:"));
  frBarevneSchema0->setObjectName(QStringLiteral("frBarevneSchema0"));
  // The argument separates the two defaults: false goes with the dark surface, true with the light
  // one.
  frBarevneSchema0->NastavVychoziSchema(false);
  frBarevneSchema1 = new TfrBarevneSchemaFrame(tr("Barvy pro světlou pracovní plochu:"));
  frBarevneSchema1->setObjectName(QStringLiteral("frBarevneSchema1"));
  frBarevneSchema1->NastavVychoziSchema(true);
  // The order matches the numbers of the frames above: index 0 is dark like frBarevneSchema0,
  // index 1 is light like frBarevneSchema1. Keep both in step when changing either.
  const QStringList plochy = {tr("tmavá pracovní plocha"), tr("světlá pracovní plocha")};
  eBarevneSchemaPudorys = CfgSeznam("eBarevneSchemaPudorys", plochy);
  eBarevneSchemaRozvrzeni = CfgSeznam("eBarevneSchemaRozvrzeni", plochy);
  eBarevneSchemaTeren = CfgSeznam("eBarevneSchemaTeren", plochy);

  auto* okna = new QGroupBox(tr("Pracovní plocha oken:"));
  auto* fo = new QFormLayout(okna);
  fo->addRow(tr("Půdorys:"), eBarevneSchemaPudorys);
  fo->addRow(tr("Rozvržení tisku:"), eBarevneSchemaRozvrzeni);
  fo->addRow(tr("Terénní modelace:"), eBarevneSchemaTeren);
  auto* w = new QWidget;
  auto* mrizka = new QGridLayout(w);
  mrizka->addWidget(frBarevneSchema0, 0, 0);
  mrizka->addWidget(frBarevneSchema1, 0, 1);
  // The group spans both columns below the two frames. The empty row 2 gets all the stretch, so
  // extra height collects at the bottom.
  mrizka->addWidget(okna, 1, 0, 1, 2);
  mrizka->setRowStretch(2, 1);
  return w;
}

// The font list is fetched once and reused for the four boxes. They are editable, so a font name
// absent from the list can still be entered and shown.
QWidget* TConfigForm::StrankaPisma() {
  const QStringList pisma = SeznamPisem();
  ePismoText = CfgSeznam("ePismoText", pisma, true);
  ePismoMeritko = CfgSeznam("ePismoMeritko", pisma, true);
  ePismoPopisovePole = CfgSeznam("ePismoPopisovePole", pisma, true);
  ePismoPrurezTerenem = CfgSeznam("ePismoPrurezTerenem", pisma, true);
  auto* skupina = new QGroupBox(tr("Standardní písma některých prvků:"));
  auto* f = new QFormLayout(skupina);
  f->addRow(tr("Text:"), ePismoText);
  f->addRow(tr("Měřítko:"), ePismoMeritko);
  f->addRow(tr("Popisové pole:"), ePismoPopisovePole);
  f->addRow(tr("Průřez terénem:"), ePismoPrurezTerenem);
  return CfgSloupec({skupina});
}

// Joins an edit holding pixels with a slider counting thousandths of a pixel, because QSlider
// knows whole numbers only: 2.5 px is position 2500. Each of the two updates the other through the
// handlers below. Both widgets are handed back through the references.
QWidget* TConfigForm::PosuvnikSEditem(QLineEdit*& aEdit, QSlider*& aPosuvnik, const char* aJmeno, int aMax) {
  aEdit = PojmenovanyEdit(QString::fromLatin1(aJmeno), tr("Hodnota se udává v pixelech při nastaveném zvětšení 100 %"));
  aEdit->setMaximumWidth(80);
  aPosuvnik = new QSlider(Qt::Horizontal);
  // The slider's name replaces the first letter of aJmeno with "tb": eVzdalenostProVyberBoduPx
  // gives tbVzdalenostProVyberBoduPx. The name passed in must therefore start with a one-letter
  // prefix.
  aPosuvnik->setObjectName(QStringLiteral("tb") + QString::fromLatin1(aJmeno).mid(1));
  // The lowest position is 1000, that is 1 px, and aMax is in thousandths too. A page step of 1000
  // moves the value by one whole pixel.
  aPosuvnik->setRange(1000, aMax);
  aPosuvnik->setPageStep(1000);
  QLineEdit* edit = aEdit;
  QSlider* posuvnik = aPosuvnik;
  connect(edit, &QLineEdit::textChanged, this, [this, edit, posuvnik] {
    // Programove breaks the circle between the two handlers. Without it, setValue below would fire
    // valueChanged, which would rewrite the text while the user is still typing in it.
    if (Programove) return;
    double hodnota = 0;
    // A text that is not a number, such as an emptied field, leaves the slider where it was.
    if (!TryZadaneCislo(edit->text().trimmed(), hodnota)) return;
    Programove = true;
    // Rounding and clamping are done in double, before the cast, so a huge number cannot overflow
    // int. A typed 0.4 becomes 400 and is raised to the minimum of 1000; the edit itself keeps
    // 0.4, as the slider does not write back here.
    posuvnik->setValue(static_cast<int>(std::clamp(std::nearbyint(hodnota * 1000), double(posuvnik->minimum()),
                                                   double(posuvnik->maximum()))));
    Programove = false;
  });
  connect(posuvnik, &QSlider::valueChanged, this, [this, edit, posuvnik](int aPozice) {
    // Set ahead of the guard, so the tooltip also follows when the slider was moved by typing in
    // the edit.
    posuvnik->setToolTip(FloatToStr(aPozice / 1000.0));
    if (Programove) return;
    // The guard works in the other direction as well: setText fires textChanged, whose handler
    // would otherwise parse the text just written and set the slider again.
    Programove = true;
    edit->setText(FloatToStr(aPozice / 1000.0));
    Programove = false;
  });
  return RadekPrvku({aEdit, aPosuvnik});
}

QWidget* TConfigForm::StrankaUpravy() {
  eTazeniLimit = CfgCislo("eTazeniLimit", 0, 50);
  // The last argument is the slider's maximum in thousandths: 250000 allows 250 px for picking an
  // element, while picking a point and the symbol size end at 30 px.
  QWidget* prvky = PosuvnikSEditem(eVzdalenostProVyberPrvkuPx, tbVzdalenostProVyberPrvkuPx,
                                   "eVzdalenostProVyberPrvkuPx", 250000);
  QWidget* body =
      PosuvnikSEditem(eVzdalenostProVyberBoduPx, tbVzdalenostProVyberBoduPx, "eVzdalenostProVyberBoduPx", 30000);
  QWidget* symboly =
      PosuvnikSEditem(eZakladniVelikostSymboluPx, tbZakladniVelikostSymboluPx, "eZakladniVelikostSymboluPx", 30000);
  CfgBoxy({{eKoleckoMeritko, "eKoleckoMeritko",
            QT_TR_NOOP("Otáčení kolečka myši použít pro změnu měřítka (jinak posouvá výkres)")},
           {eKoleckoStiskVzdyPosouva, "eKoleckoStiskVzdyPosouva",
            QT_TR_NOOP("Prostřední tlačítko myši vždy posouvá výkres (jinak jen pokud nejsou vybrané prvky)")},
           {eOrtoZohlednitOtoceniRastru, "eOrtoZohlednitOtoceniRastru",
            QT_TR_NOOP("Při kreslení vodorovných/svislých čar pomocí klávesy Shift zohlednit otočení rastru")},
           {ePudorysOtaceniKot, "ePudorysOtaceniKot",
            QT_TR_NOOP("U vynesených kót rostlin při úpravách zobrazovat bod pro naklápění kóty")}});
  // Ids 1 and 2 mean the same in both groups, changing the scale and panning. Id 0 differs,
  // measuring in the plan but rotating in 3D, and id 3, the rectangular selection, exists only in
  // the plan.
  auto* leve =
      CfgVolby(eLevePudorys, "eLevePudorys", tr("Levé tlačítko v půdoryse:"),
               {tr("měření vzdáleností"), tr("změna měřítka"), tr("posun výkresu"), tr("obdélníkový výběr prvků")});
  auto* leve3d = CfgVolby(eLeve3D, "eLeve3D", tr("Levé tlačítko ve 3D:"),
                          {tr("otáčení pohledu"), tr("změna měřítka"), tr("posun výkresu")});

  auto* w = new QWidget;
  auto* f = new QFormLayout(w);
  f->addRow(tr("O kolik se musí &pohnout myší pro zahájení přesunu [px]:"), eTazeniLimit);
  f->addRow(tr("V jaké vzdálenosti je možné označit prvek [px]:"), prvky);
  f->addRow(tr("V jaké vzdálenosti je možné označit bod prvku [px]:"), body);
  f->addRow(tr("Velikost bodů při úpravě prvků [px]:"), symboly);
  // The braced list copies the pointers, so this loop must stay behind the CfgBoxy call that sets
  // them. Its order is the order of the rows.
  for (QCheckBox* b : {eKoleckoMeritko, eKoleckoStiskVzdyPosouva, eOrtoZohlednitOtoceniRastru, ePudorysOtaceniKot})
    f->addRow(b);
  f->addRow(RadekPrvku({leve, leve3d}));
  return w;
}

// The four counts start at 1, so no kind of guide line can be set to zero on this page. The
// snapping distance is in pixels and has its own wider range, up to 100.
QWidget* TConfigForm::StrankaVodiciCary() {
  eVodiciCaryMaxKruznic = CfgCislo("eVodiciCaryMaxKruznic", 1, 10);
  eVodiciCaryMaxSvislychPrimek = CfgCislo("eVodiciCaryMaxSvislychPrimek", 1, 10);
  eVodiciCaryMaxVodorovnychPrimek = CfgCislo("eVodiciCaryMaxVodorovnychPrimek", 1, 10);
  eVodiciCaryMaxSikmychPrimek = CfgCislo("eVodiciCaryMaxSikmychPrimek", 1, 10);
  eVodiciCaryVzdalenostPrichyceniPx = CfgCislo("eVodiciCaryVzdalenostPrichyceniPx", 1, 100);
  auto* skupina = new QGroupBox(tr("Nastavení vodicích čar:"));
  auto* f = new QFormLayout(skupina);
  f->addRow(tr("Počet kružnic pro zadání délky:"), eVodiciCaryMaxKruznic);
  // Vertical lines measure a horizontal distance, horizontal ones a vertical distance.
  f->addRow(tr("Počet přímek pro zadání vodorovné vzdálenosti:"), eVodiciCaryMaxSvislychPrimek);
  f->addRow(tr("Počet přímek pro zadání svislé vzdálenosti:"), eVodiciCaryMaxVodorovnychPrimek);
  f->addRow(tr("Počet přímek pro zadání úhlu:"), eVodiciCaryMaxSikmychPrimek);
  f->addRow(tr("Vzdálenost, ve které funguje přichycení k vodicím čarám [px]:"), eVodiciCaryVzdalenostPrichyceniPx);
  // A row with a single widget spans both columns, which gives the wrapped note the full width of
  // the group.
  f->addRow(
      CfgPoznamka(tr("Potřebujete-li jen občas větší množství vodicích čar, podržte při jejich "
                     "vytváření stisknutý Shift.")));
  return CfgSloupec({skupina});
}

QWidget* TConfigForm::StrankaRuzne() {
  eTiskRozliseni = CfgSeznam("eTiskRozliseni", RozliseniTisku, true);
  eTiskRozliseniZmensovat = PojmenovanyBox(QStringLiteral("eTiskRozliseniZmensovat"),
                                           tr("Rozlišení pro tisk půdorysu zmenšit podle rozlišení tiskárny"));
  ePdfRozliseni = CfgSeznam("ePdfRozliseni", RozliseniTisku, true);
  eTiskWmsRozliseni = CfgSeznam("eTiskWmsRozliseni", RozliseniTisku);
  // Zero is allowed and shows whole numbers; the upper limit is eight decimal places.
  eDesMistaSouradnic = CfgCislo("eDesMistaSouradnic", 0, 8);
  eAutoSave = PojmenovanyBox(QStringLiteral("eAutoSave"), tr("Povolit &automatické ukládání projektů"));
  // In minutes, so the largest interval of 600 is ten hours.
  eAutoSaveDelay = CfgCislo("eAutoSaveDelay", 0, 600);
  eAutoSaveDelay->setToolTip(
      tr("Interval automatického ukládání projektů (v minutách). Standardní hodnota je 5 minut."));
  // Unchecking automatic saving greys out the interval but keeps its number, which is there again
  // when the box is checked.
  connect(eAutoSave, &QCheckBox::toggled, eAutoSaveDelay, &QWidget::setEnabled);
  CfgBoxy({{eAutoSaveCfg, "eAutoSaveCfg", QT_TR_NOOP("Automaticky ukládat nastavení programu při každé jeho změně")},
           {eBublinkovaNapoveda, "eBublinkovaNapoveda", QT_TR_NOOP("Zobrazovat bublinkovou nápovědu")},
           {eZalozkyProPrepinaniOken, "eZalozkyProPrepinaniOken",
            QT_TR_NOOP("Zobrazovat záložky pro přepínání mezi otevřenými okny")},
           {eZapnoutNahledPohledu, "eZapnoutNahledPohledu",
            QT_TR_NOOP("V okně pro práci s pohledy automaticky zapnout náhled")},
           {eDatabankaStdSFotkami, "eDatabankaStdSFotkami",
            QT_TR_NOOP("V databance rostlin standardně zobrazovat i fotografie")},
           {eDatabankaStdSPoznamkami, "eDatabankaStdSPoznamkami",
            QT_TR_NOOP("V databance rostlin standardně zobrazovat i vlastní poznámky")}});
  // Created with no items, so the current index is -1 until entries are added.
  eStdCenik = CfgSeznam("eStdCenik", {});

  auto* w = new QWidget;
  auto* f = new QFormLayout(w);
  f->addRow(tr("Standardní rozlišení pro tisk půdorysu [dpi]:"), eTiskRozliseni);
  f->addRow(eTiskRozliseniZmensovat);
  f->addRow(tr("Standardní rozlišení pro export půdorysu do PDF [dpi]:"), ePdfRozliseni);
  f->addRow(tr("Rozlišení WMS podkladů při tisku [dpi]:"), eTiskWmsRozliseni);
  f->addRow(tr("Počet desetinných míst pro zobrazení souřadnic na výkrese:"), eDesMistaSouradnic);
  f->addRow(eAutoSave);
  f->addRow(tr("&Interval automatického ukládání (min):"), eAutoSaveDelay);
  // The rows follow this list, not the table above; a box added to CfgBoxy must be added here too,
  // or it is created without ever appearing on the page.
  for (QCheckBox* b : {eAutoSaveCfg, eBublinkovaNapoveda, eZalozkyProPrepinaniOken, eZapnoutNahledPohledu,
                       eDatabankaStdSFotkami, eDatabankaStdSPoznamkami})
    f->addRow(b);
  f->addRow(tr("Standardní ceník:"), eStdCenik);
  return w;
}

// Builds four folder blocks in a loop, each with a caption, an edit with a lock icon and a link
// label. The folder for inventory photos follows separately, because it is only a name inside the
// project's folder and has neither lock nor link.
QWidget* TConfigForm::StrankaUmisteni() {
  eSlozka_Projekty = PojmenovanyEdit(QStringLiteral("eSlozka_Projekty"));
  eSlozka_AutoSave = PojmenovanyEdit(QStringLiteral("eSlozka_AutoSave"),
                                     tr("Změna složky se projeví až při příštím spuštění programu"));
  eSlozka_Textury = PojmenovanyEdit(QStringLiteral("eSlozka_Textury"));
  eSlozka_Data = PojmenovanyEdit(QStringLiteral("eSlozka_Data"));
  eProjekty_SlozkaFotografieKPrvku = PojmenovanyEdit(QStringLiteral("eProjekty_SlozkaFotografieKPrvku"));
  // These arrays run in parallel with imgZamky and lSlozky: index 0 is projects, 1 automatic
  // saving, 2 textures, 3 data. A new folder needs an entry at the same position in each of them,
  // and room in the two member arrays.
  const std::array<QLineEdit*, 4> boxy = {eSlozka_Projekty, eSlozka_AutoSave, eSlozka_Textury, eSlozka_Data};
  const std::array<QString, 4> popisky = {
      tr("Složka s &projekty:"), tr("Složka pro automatické &ukládání:"),
      tr("Složka s &texturami a kreslenými tvary dřevin:"),
      tr("Složka s &datovými soubory (databanka dřevin, uživatelské značky, ceníky atd.):")};
  // A folder counts as fixed when NastaveniIni holds a non-empty path for it. An empty path leaves
  // the field editable and the lock hidden.
  const std::array<bool, 4> pevne = {!NastaveniIni.DirProjects.isEmpty(), !NastaveniIni.DirAutoSave.isEmpty(),
                                     !NastaveniIni.DirTextures.isEmpty(), !NastaveniIni.DirData.isEmpty()};
  auto* w = new QWidget;
  auto* sloupec = new QVBoxLayout(w);
  for (size_t i = 0; i < boxy.size(); ++i) {
    auto* popisek = new QLabel(popisky[i]);
    // A box layout does not link captions to fields as QFormLayout does, so the buddy is set by
    // hand; without it the & shortcuts in the captions would not work.
    popisek->setBuddy(boxy[i]);
    imgZamky[i] = new QLabel;
    imgZamky[i]->setObjectName(QStringLiteral("imgZamek%1").arg(i));
    imgZamky[i]->setPixmap(IkonaMotivu(QStringLiteral("object-locked")).pixmap(16, 16));
    imgZamky[i]->setToolTip(tr("Hodnotu nelze změnit, protože ji administrátor nastavil v konfiguračním souboru."));
    imgZamky[i]->setVisible(pevne[i]);
    // Read-only instead of disabled, so the user can still select and copy a path that cannot be
    // changed.
    boxy[i]->setReadOnly(pevne[i]);
    lSlozky[i] = new tOdkazPopisek;
    lSlozky[i]->setObjectName(QStringLiteral("lSlozka%1").arg(i));
    sloupec->addWidget(popisek);
    sloupec->addWidget(RadekPrvku({boxy[i], imgZamky[i]}));
    sloupec->addWidget(lSlozky[i]);
    boxy[i]->setMinimumWidth(360);
  }
  auto* fotky = new QLabel(tr("Název složky pro fotografie pořízené k inventarizaci:"));
  fotky->setBuddy(eProjekty_SlozkaFotografieKPrvku);
  sloupec->addWidget(fotky);
  sloupec->addWidget(eProjekty_SlozkaFotografieKPrvku);
  sloupec->addWidget(CfgPoznamka(tr("Složka se vždy vytváří ve složce, ve které je uložen projekt.")));
  sloupec->addStretch(1);
  return w;
}

// The three CD-ROM collections each get a check box and a button in one row. The Tarvolin photos
// have just the check box, with no action for setting a folder.
QWidget* TConfigForm::StrankaPropojeni() {
  CfgBoxy({{ePropojeni_FotkyTvl, "ePropojeni_FotkyTvl", QT_TR_NOOP("Povolit propojení na fotografie Tarvolin")},
           {ePovolitJehlicnany, "ePovolitJehlicnany", QT_TR_NOOP("Povolit propojení na CD-ROM Atlas jehličnanů")},
           {ePovolitAtlasJavoru, "ePovolitAtlasJavoru", QT_TR_NOOP("Povolit propojení na CD-ROM Atlas javorů")},
           {ePovolitLesvir, "ePovolitLesvir", QT_TR_NOOP("Povolit propojení na CD-ROM Lesvir")}});
  const QString nastavit = tr("Nastavit propojení...");
  // The three actions share one caption, so the object name is what tells them apart. They belong
  // to the form, while their buttons are created for the page widget.
  aPropojeniJehlicnany = VytvorAkci(this, "aPropojeniJehlicnany", nastavit);
  aPropojeniAtlasJavoru = VytvorAkci(this, "aPropojeniAtlasJavoru", nastavit);
  aPropojeniLesvir = VytvorAkci(this, "aPropojeniLesvir", nastavit);
  auto* w = new QWidget;
  auto* sloupec = new QVBoxLayout(w);
  sloupec->addWidget(CfgPoznamka(
      tr("Máte-li nainstalovanou některou ze sbírek fotografií rostlin, můžete ji propojit s databankou rostlin: "
         "povolte propojení a nastavte složku, ve které je sbírka uložena.")));
  sloupec->addWidget(ePropojeni_FotkyTvl);
  sloupec->addWidget(RadekPrvku({ePovolitJehlicnany, TlacitkoAkce(aPropojeniJehlicnany, w)}));
  sloupec->addWidget(RadekPrvku({ePovolitAtlasJavoru, TlacitkoAkce(aPropojeniAtlasJavoru, w)}));
  sloupec->addWidget(RadekPrvku({ePovolitLesvir, TlacitkoAkce(aPropojeniLesvir, w)}));
  sloupec->addStretch(1);
  return w;
}

QWidget* TConfigForm::StrankaOpenGL() {
  CfgBoxy({{eOpenGL_ScreenSw, "eOpenGL_ScreenSw", QT_TR_NOOP("Pro zobrazení 3D na monitoru použít softwarové OpenGL")},
           {eOpenGL_ScreenSingleBuf, "eOpenGL_ScreenSingleBuf",
            QT_TR_NOOP("Pro zobrazení 3D na monitoru nepoužívat zdvojenou vyrovnávací paměť")},
           {eOpenGL_Bitmap, "eOpenGL_Bitmap", QT_TR_NOOP("Pro tisk a export 3D použít softwarové Open&GL")},
           {eOpenGL_SmiPBuffer, "eOpenGL_SmiPBuffer",
            QT_TR_NOOP("Pokud je funkce dostupná, použít PBuffer pro tisk/export 3D pomocí OpenGL")},
           {eOpenGL_WrongPixelTransferSw, "eOpenGL_WrongPixelTransferSw",
            QT_TR_NOOP("U softwarové implementace OpenGL emulovat funkci glPixelTransfer")},
           {eOpenGL_WrongPixelTransferHw, "eOpenGL_WrongPixelTransferHw",
            QT_TR_NOOP("U hardwarové implementace OpenGL emulovat funkci glPixelTransfer")}});
  QStringList velikosti;
  // Doubling gives seven sizes: 64, 128, 256, 512, 1024, 2048 and 4096. Index n thus stands for 64
  // shifted left by n, and both places marked %1 receive the same number.
  for (int s = 64; s <= 4096; s *= 2) velikosti << tr("%1 x %1 bodů").arg(s);
  eTexturyMaxSize = CfgSeznam("eTexturyMaxSize", velikosti);
  // Takes four entries from position 2, which are 256, 512, 1024 and 2048. The same index
  // therefore means different sizes in the two lists: index 1 is 128 for textures but 512 for new
  // drawings.
  eNoveKresbySize = CfgSeznam("eNoveKresbySize", velikosti.mid(2, 4));
  eTexturyCacheSize = CfgCislo("eTexturyCacheSize", 1, 500);
  eOpenGL_TexturyCacheCount = CfgCislo("eOpenGL_TexturyCacheCount", 5, 500);
  eOpenGL_Velikost3D =
      CfgSeznam("eOpenGL_Velikost3D", {tr("automaticky (dle grafické karty)"), tr("vždy použít velký rozsah")});
  eOpenGL_Mipmap = PojmenovanyBox(QStringLiteral("eOpenGL_Mipmap"),
                                  tr("Používat \"jemné\" textury při pohledu z dálky (tzv. mipmapy)"));
  // The index carries the choice: 0 decides by the card's maker, 1 prepares the mipmaps in
  // software, 2 on the card. New choices belong at the end so that the existing indexes keep their
  // meaning.
  eOpenGL_HwPripravaNpotMipmap =
      CfgSeznam("eOpenGL_HwPripravaNpotMipmap",
                {tr("určit automaticky (podle výrobce grafické karty)"), tr("softwarově (spolehlivé, pomalejší)"),
                 tr("pomocí grafické karty (rychlejší, některé grafické karty ale nepodporují správně)")});
  auto* w = new QWidget;
  auto* f = new QFormLayout(w);
  for (QCheckBox* b : {eOpenGL_ScreenSw, eOpenGL_ScreenSingleBuf, eOpenGL_Bitmap, eOpenGL_SmiPBuffer,
                       eOpenGL_WrongPixelTransferSw, eOpenGL_WrongPixelTransferHw})
    f->addRow(b);
  f->addRow(tr("Načítat textury pro 3D maximálně ve velikosti:"), eTexturyMaxSize);
  f->addRow(tr("Nové kresby rostlin načítat ve velikosti:"), eNoveKresbySize);
  f->addRow(tr("Vyrovnávací paměť pro upravené textury [MB]:"), eTexturyCacheSize);
  f->addRow(tr("Počet textur ukládaných do videopaměti:"), eOpenGL_TexturyCacheCount);
  f->addRow(tr("Nastavený rozsah 3D zobrazení:"), eOpenGL_Velikost3D);
  f->addRow(eOpenGL_Mipmap);
  f->addRow(tr("Příprava NPOT mipmap:"), eOpenGL_HwPripravaNpotMipmap);
  return w;
}

// Two separate pixel limits decide when a tree model gives way to a simpler picture, one for flat
// images and one for shaded display. Nothing here ties one to the other, so either may be the
// larger.
QWidget* TConfigForm::Stranka3D() {
  eSkryvatMys3D = PojmenovanyBox(QStringLiteral("eSkryvatMys3D"), tr("Během přípravy 3D zobrazení skrýt myš"));
  eSnimkyMistoModeluOdVelikosti = CfgCislo("eSnimkyMistoModeluOdVelikosti", 0, 1000);
  eStinovaneMistoModeluOdVelikosti = CfgCislo("eStinovaneMistoModeluOdVelikosti", 0, 1000);
  auto* w = new QWidget;
  auto* f = new QFormLayout(w);
  f->addRow(eSkryvatMys3D);
  // The long captions are wrapped notes on rows of their own, with the field below. As ordinary
  // labels they would widen the label column for the whole page.
  f->addRow(CfgPoznamka(tr("Místo 3D modelů stromů použít ploché snímky, pokud je velikost menší než [px]:")));
  f->addRow(eSnimkyMistoModeluOdVelikosti);
  f->addRow(CfgPoznamka(tr("Místo 3D modelů stromů použít stínované zobrazení, pokud je velikost menší než [px]:")));
  f->addRow(eStinovaneMistoModeluOdVelikosti);
  return w;
}

// Both lists put Czech at index 0 and Slovak at index 1, yet they are independent: plant names can
// be Czech while reports are in Slovak.
QWidget* TConfigForm::StrankaJazyky() {
  eJazykDatabanka = CfgSeznam("eJazykDatabanka", {tr("české názvosloví"), tr("slovenské názvosloví")});
  eJazykSestavy = CfgSeznam("eJazykSestavy", {tr("čeština"), tr("slovenština")});
  auto* w = new QWidget;
  auto* f = new QFormLayout(w);
  f->addRow(tr("Názvosloví v databance rostlin:"), eJazykDatabanka);
  f->addRow(tr("Jazyk na sestavách:"), eJazykSestavy);
  return w;
}

QWidget* TConfigForm::StrankaWeb() {
  eHttpProxyServer = PojmenovanyEdit(QStringLiteral("eHttpProxyServer"));
  // The port is a text field like the server name, so it can stay empty when no proxy is used; a
  // spin box would always show some number.
  eHttpProxyPort = PojmenovanyEdit(QStringLiteral("eHttpProxyPort"));
  eHttpProxyUser = PojmenovanyEdit(QStringLiteral("eHttpProxyUser"));
  eHttpProxyPassword = PojmenovanyEdit(QStringLiteral("eHttpProxyPassword"));
  // Only the display is masked; text() still returns the password as typed.
  eHttpProxyPassword->setEchoMode(QLineEdit::Password);
  // Every typed character shows as "*", whatever the style's own mask.
  eHttpProxyPassword->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));
  auto* proxy = new QGroupBox(tr("Proxy server pro přístup k webovým stránkám:"));
  auto* fp = new QFormLayout(proxy);
  fp->addRow(CfgPoznamka(tr("Pokud nepoužíváte proxy, nevyplňujte...")));
  fp->addRow(tr("Proxy server:"), eHttpProxyServer);
  fp->addRow(tr("Port:"), eHttpProxyPort);
  fp->addRow(tr("Jméno:"), eHttpProxyUser);
  fp->addRow(tr("Heslo:"), eHttpProxyPassword);

  eHttpCacheVelikostMB = PojmenovanyEdit(QStringLiteral("eHttpCacheVelikostMB"));
  eHttpCacheMaxStariDni = PojmenovanyEdit(QStringLiteral("eHttpCacheMaxStariDni"));
  eHttpCacheIntervalUkliduHodiny = PojmenovanyEdit(QStringLiteral("eHttpCacheIntervalUkliduHodiny"));
  eHttpCacheUklidPriPraciNaBaterii = PojmenovanyBox(QStringLiteral("eHttpCacheUklidPriPraciNaBaterii"),
                                                    tr("Uklízet dočasné soubory při práci na baterii?"));
  // The action can be triggered while the page holds unconfirmed edits, which is why its hint asks
  // for OK first: changed limits have to be confirmed before the cleanup is started.
  aHttpUklid = VytvorAkci(this, "aHttpUklid", tr("Spustit úklid dočasných souborů"),
                          tr("Spustit úklid dočasných souborů nyní. Změněné nastavení nejprve potvrďte "
                             "tlačítkem OK."));
  // The lambda drops the checked flag that triggered passes. With the form as context object, the
  // connection ends when the form is destroyed, so the captured pointer is not used afterwards.
  connect(aHttpUklid, &QAction::triggered, this, [this] { aHttpUklidExecute(); });
  auto* cache = new QGroupBox(tr("Dočasné soubory (cache):"));
  auto* fc = new QFormLayout(cache);
  fc->addRow(tr("Velikost [MB]:"), eHttpCacheVelikostMB);
  fc->addRow(tr("Maximální doba uložení [dny]:"), eHttpCacheMaxStariDni);
  fc->addRow(tr("Jak často provádět \"úklid\" [hod.]:"), eHttpCacheIntervalUkliduHodiny);
  fc->addRow(eHttpCacheUklidPriPraciNaBaterii);
  fc->addRow(TlacitkoAkce(aHttpUklid, cache));
  return CfgSloupec({proxy, cache});
}
