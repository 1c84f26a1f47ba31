/*
 * Edits one or several print areas at once in a single dialog. Nastav fills the controls from the
 * areas, blanking or half-ticking each value in which they differ, and OKClick writes back just
 * what is filled in. In between, ObnovViditelnost shows the inputs that suit the chosen way of
 * scaling, and eRamecChange recomputes the read-only results from the selected frame. Nastav has
 * to run before Zobraz, which looks at the list of frames it collects. Layer visibility is edited
 * in a copy, so the area itself changes on OK.
 */
#include "editors/OblastTiskuForm.h"

#include "core/CislaZEditu.h"
#include "core/Format.h"
#include "core/Vyrazy.h"
#include "core/Zpravy.h"
#include "platform/KontextNapovedy.h"
#include "platform/Vyjimky.h"
#include "printing/OblastTiskuVTisku.h"
#include "printing/Ramec.h"
#include "printing/RozvrzeniTisku.h"
#include "canvas/Platno.h"
#include "project/PrekresleniOkno.h"
#include "project/Projekt.h"
#include "project/Prvky.h"
#include "project/VlastnenePrvky.h"
#include "resources/VrstvyViditelnost.h"
#include "widgets/AkceFormulare.h"
#include "widgets/BarevnyVzorek.h"
#include "widgets/SpravceVrstevForm.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// A group of options in the grid at aRadek, over two of its four columns from aSloupec.
QButtonGroup* Volby(QWidget* aRodic, QGridLayout* aMrizka, Integer aRadek, Integer aSloupec, const QString& aNadpis,
                    std::initializer_list<QString> aVolby) {
  // The buttons get the ids 0, 1, 2 in the order of the texts. Nastav compares these ids with the
  // stored values and OKClick casts them back, so reordering the texts changes what gets saved.
  // With no button checked, checkedId() gives -1, which the form reads as "the areas differ".
  auto* g = new QGroupBox(aNadpis, aRodic);
  auto* l = new QVBoxLayout(g);
  auto* skupina = new QButtonGroup(aRodic);
  Integer i = 0;
  for (const QString& v : aVolby) {
    auto* r = new QRadioButton(v, g);
    skupina->addButton(r, i++);
    l->addWidget(r);
  }
  aMrizka->addWidget(g, aRadek, aSloupec, 1, 2);
  return skupina;
}

// Checks the button of the value, or none when the areas differ.
void VyberVolbu(QButtonGroup* aSkupina, Integer aHodnota, Boolean aShodne) {
  // An exclusive group does not let its checked button be unchecked, so a choice left from before
  // would stay when the areas differ. Exclusivity is therefore lifted while the buttons are set.
  aSkupina->setExclusive(false);
  for (QAbstractButton* b : aSkupina->buttons()) b->setChecked(aShodne && aSkupina->id(b) == aHodnota);
  aSkupina->setExclusive(true);
}

// The third state is offered just for several areas, where it stands for "leave each area as it
// is". OKClick skips a partially checked box.
void NastavZaskrtnuti(QCheckBox* aBox, Boolean aHodnota, Boolean aShodne, Boolean aViceOblasti) {
  aBox->setTristate(aViceOblasti);
  aBox->setCheckState(!aShodne ? Qt::PartiallyChecked : aHodnota ? Qt::Checked : Qt::Unchecked);
}

}  // namespace

// Creates the inputs, places them in a grid of four columns with r as the running row, and
// connects the signals last. A line that uses r without ++ shares its row with the next widget, so
// moving a line also means checking where the row advances.
TOblastTiskuForm::TOblastTiskuForm(QWidget* aParent)
    : TVecForm(tr("Umístění oblasti pro tisk"), aParent), TempViditelneVrstvy(std::make_unique<tViditelnostVrstev>()) {
  NastavKontextNapovedy(*this, 100);
  auto edit = [this](const char* aJmeno, Boolean aJenCist = false) {
    auto* e = new QLineEdit(pHlavni);
    e->setObjectName(QString::fromLatin1(aJmeno));
    e->setReadOnly(aJenCist);
    return e;
  };
  auto zaskrtavatko = [this](const char* aJmeno, const QString& aText) {
    auto* c = new QCheckBox(aText, pHlavni);
    c->setObjectName(QString::fromLatin1(aJmeno));
    return c;
  };
  eRamec = new QComboBox(pHlavni);
  eRamec->setObjectName(QStringLiteral("eRamec"));
  eRamec->setToolTip(tr("Oblasti tisku je třeba nejprve definovat v půdoryse"));
  eSirka = edit("eSirka", true);
  eSirka->setToolTip(tr("Šířka je převzata z půdorysu"));
  eVyska = edit("eVyska", true);
  eVyska->setToolTip(tr("Výška je převzata z půdorysu"));
  eMeritko = edit("eMeritko");
  eMeritko->setToolTip(tr("Zadané měřítko"));
  eSirkaMm = edit("eSirkaMm");
  eSirkaMm->setToolTip(tr("Zadaná šířka; šířku je možné upravit i roztažením v rozvržení tisku"));
  eVyskaMm = edit("eVyskaMm");
  eVyskaMm->setToolTip(tr("Zadaná výška; výšku je možné upravit i roztažením v rozvržení tisku"));
  eX = edit("eX");
  eY = edit("eY");
  eVysledneMeritko = edit("eVysledneMeritko", true);
  eVysledneMeritko->setToolTip(tr("Měřítko, které se použije v závislosti na dalším nastavení"));
  eVyslednaSirkaMm = edit("eVyslednaSirkaMm", true);
  eVyslednaSirkaMm->setToolTip(tr("Šířka, která se použije v závislosti na dalším nastavení"));
  eVyslednaVyskaMm = edit("eVyslednaVyskaMm", true);
  eVyslednaVyskaMm->setToolTip(tr("Výška, která se použije v závislosti na dalším nastavení"));
  eRamecek = zaskrtavatko("eRamecek", tr("Tisknout &rámeček okolo"));
  eRastr = zaskrtavatko("eRastr", tr("Tisknout r&astr"));
  eTisknoutWms = zaskrtavatko("eTisknoutWms", tr("Tisknout &WMS podklady"));
  eTisknoutDxf = zaskrtavatko("eTisknoutDxf", tr("Tisknout DXF podklady"));
  eTisknoutCislovaniRostlin = zaskrtavatko("eTisknoutCislovaniRostlin", tr("Tisknout číslování rostlin"));
  eSrafovaniIndividualniHodnota = zaskrtavatko("eSrafovaniIndividualniHodnota", tr("Tisknout šrafování"));
  eBarvaRamecku = new tBarva(pHlavni);
  eBarvaRamecku->setObjectName(QStringLiteral("eBarvaRamecku"));
  eBarvaRamecku->NastavCaption(tr("&Barva rámečku"));
  eBarvaRamecku->PrepniDoBgra();
  ePozadiBarva = new tBarva(pHlavni);
  ePozadiBarva->setObjectName(QStringLiteral("ePozadiBarva"));
  ePozadiBarva->NastavCaption(tr("Barva pozadí"));
  ePozadiBarva->PrepniDoBgra();
  // The background may be left without a colour. The border needs no such choice, because
  // unticking eRamecek stores the colour 0.
  ePozadiBarva->SmiBezBarvy = true;
  aVrstvy = VytvorAkci(this, "aVrstvy", tr("Viditelnost vrstev..."), tr("Nastavit viditelnost vrstev"));

  auto* m = new QGridLayout(pHlavni);
  Integer r = 0;
  m->addWidget(new QLabel(tr("Oblast pro &tisk:"), pHlavni), r, 0);
  m->addWidget(eRamec, r++, 1, 1, 3);
  m->addWidget(new QLabel(tr("Šířka [m]:"), pHlavni), r, 0);
  m->addWidget(eSirka, r, 1);
  m->addWidget(new QLabel(tr("Výška [m]:"), pHlavni), r, 2);
  m->addWidget(eVyska, r++, 3);
  // The groups of options go in pairs side by side, so that the dialog fits a laptop's screen.
  eObsah = Volby(pHlavni, m, r, 0, tr("Zdroj dat pro tisk:"), {tr("půdorys"), tr("terénní modelace")});
  eTypMeritka = Volby(pHlavni, m, r++, 2, tr("Měřítko a velikost:"),
                      {tr("zadat měřítko, velikost se automaticky přizpůsobí"),
                       tr("zadat velikost, měřítko se automaticky přizpůsobí a zaokrouhlí"),
                       tr("zadat velikost, měřítko se automaticky přizpůsobí (bez zaokrouhlení)")});
  lMeritko = new QLabel(tr("&Měřítko 1 : xxx"), pHlavni);
  lMeritko->setBuddy(eMeritko);
  // Each input shares its place with the result shown when it is not in use.
  m->addWidget(lMeritko, r, 0);
  // The input and eVysledneMeritko lie in the same grid cell. ObnovViditelnost has to keep at most
  // one of them visible, or they would overlap.
  m->addWidget(eMeritko, r, 1);
  lVysledneMeritko = new QLabel(tr("Měřítko:"), pHlavni);
  m->addWidget(lVysledneMeritko, r, 0);
  m->addWidget(eVysledneMeritko, r++, 1);
  auto* rychla = new QHBoxLayout;
  for (Integer n : {50, 100, 150, 200, 250, 500, 1000, 1500, 2000, 2500}) {
    QAction* a = VytvorAkci(this, QStringLiteral("aMeritko%1").arg(n).toLatin1().constData(),
                            QStringLiteral("1:%1").arg(n), tr("Použít měřítko 1 : %1").arg(n));
    // Setting the text from code does not emit textEdited, so the results are refreshed by a
    // direct call. The new text is selected so that typing replaces it.
    connect(a, &QAction::triggered, this, [this, n] {
      eMeritko->setText(QString::number(n));
      eMeritko->selectAll();
      eMeritko->setFocus();
      eRamecChange();
    });
    aMeritka.push_back(a);
    auto* b = new QToolButton(pHlavni);
    b->setDefaultAction(a);
    rychla->addWidget(b);
  }
  m->addLayout(rychla, r++, 0, 1, 4);
  lSirkaMm = new QLabel(tr("Šířka [mm]:"), pHlavni);
  m->addWidget(lSirkaMm, r, 0);
  m->addWidget(eSirkaMm, r, 1);
  m->addWidget(eVyslednaSirkaMm, r++, 1);
  lVyskaMm = new QLabel(tr("Výška [mm]:"), pHlavni);
  m->addWidget(lVyskaMm, r, 0);
  m->addWidget(eVyskaMm, r, 1);
  m->addWidget(eVyslednaVyskaMm, r++, 1);
  m->addWidget(new QLabel(tr("&Vodorovné umístění [mm]:"), pHlavni), r, 0);
  m->addWidget(eX, r, 1);
  m->addWidget(new QLabel(tr("&Svislé umístění [mm]:"), pHlavni), r, 2);
  m->addWidget(eY, r++, 3);
  m->addWidget(eRamecek, r, 0);
  m->addWidget(eBarvaRamecku, r++, 1);
  m->addWidget(eRastr, r, 0);
  m->addWidget(eTisknoutWms, r++, 1);
  m->addWidget(eTisknoutDxf, r, 0);
  m->addWidget(eTisknoutCislovaniRostlin, r++, 1);
  m->addWidget(new QLabel(tr("Pozadí:"), pHlavni), r, 0);
  m->addWidget(ePozadiBarva, r++, 1);
  eVrstvy =
      Volby(pHlavni, m, r, 0, tr("Vrstvy:"),
            {tr("použít podle rozvržení nebo projektu"), tr("nastavit viditelnost vrstev pro tuto oblast tisku")});
  auto* bVrstvy = new QToolButton(pHlavni);
  bVrstvy->setDefaultAction(aVrstvy);
  eSrafovani =
      Volby(pHlavni, m, r++, 2, tr("Šrafování:"), {tr("použít podle projektu"), tr("nastavit pro tuto oblast tisku")});
  m->addWidget(bVrstvy, r, 0);
  m->addWidget(eSrafovaniIndividualniHodnota, r++, 2, 1, 2);

  // This signal also comes while Nastav fills the list, since a combo box selects the first item
  // added to it. eRamecChange must therefore cope with a half-filled form.
  connect(eRamec, &QComboBox::currentIndexChanged, this, [this] { eRamecChange(); });
  // textEdited reports just the user's typing, so the setText calls in Nastav do not start a
  // recalculation for each field.
  for (QLineEdit* e : {eMeritko, eSirkaMm, eVyskaMm}) connect(e, &QLineEdit::textEdited, this, [this] { eRamecChange(); });
  for (QButtonGroup* g : {eTypMeritka, eVrstvy, eSrafovani})
    connect(g, &QButtonGroup::idClicked, this, [this] {
      // Clicking an option can swap inputs for results, so visibility is settled before the
      // results are filled. idClicked does not come when buttons are checked from code, which is
      // why Nastav calls both methods itself at its end.
      ObnovViditelnost();
      eRamecChange();
    });
  // A colour of 0 means no border, so ticking the box with that colour would save nothing visible.
  // Opaque black is put in instead, and Zmenil is set because OKClick stores the colour only when
  // that flag is on.
  connect(eRamecek, &QCheckBox::clicked, this, [this] {
    if (eRamecek->checkState() == Qt::Checked && eBarvaRamecku->BarvaBgra() == 0) {
      eBarvaRamecku->NastavBarvaBgra(0xFF000000);
      eBarvaRamecku->Zmenil = true;
    }
  });
  // The layer window works on the form's own copy. Cancelling this dialog afterwards leaves the
  // area's layers as they were, since OKClick does the copying back.
  connect(aVrstvy, &QAction::triggered, this, [this] {
    TVrstvyForm f(this);
    f.Nastav(Projekt(), false, false, -1, TempViditelneVrstvy.get());
    f.ShowModal();
  });
}

// Defined here because the header only forward-declares tViditelnostVrstev, and the unique_ptr
// needs the full type to delete it.
TOblastTiskuForm::~TOblastTiskuForm() = default;

namespace {

// The lower edge of a length centred at aStred, moved onto the sheet from -aPulListu to
// aPulListu as far as it fits; a length longer than the sheet starts at aOd.
Double NaList(Double aStred, Double aDelka, Double aPulListu, Double aOd) {
  // Besides choosing the start for an oversized length, this keeps the limits below in order:
  // std::clamp requires the lower one not to exceed the upper.
  if (aDelka >= 2 * aPulListu) return aOd;
  // With half a sheet of 210 and a length of 100 centred at 200, the edge would be 150; the upper
  // limit 210 - 100 = 110 wins and the length ends exactly at the sheet's edge.
  return std::clamp(aStred - aDelka / 2, -aPulListu, aPulListu - aDelka);
}

// A new area the user did not place: centred where it was inserted (the middle of the
// view) and kept on the sheet, or from the sheet's upper left corner when it is larger.
void UmistiNaList(tOblastTiskuVTisku& aOblast, const tRozvrzeniTisku& aRozvrzeni) {
  // X and Y come in as the centre of the area and go out as its left and upper edges. Running this
  // twice on one area would shift it, as the second run would take an edge for the centre.
  Double w = 0, h = 0;
  aOblast.DejRozmeryVRozvrzeniMm(w, h);
  // The sheet's origin is in its middle, so a sheet 420 mm wide reaches from -210 to 210.
  const Double sx = DelkaNaMm(aRozvrzeni.Sirka) / 2, sy = DelkaNaMm(aRozvrzeni.Vyska) / 2;
  // For an oversized area the start is the sheet's left edge, -sx.
  aOblast.X = NaList(aOblast.X, w, sx, -sx);
  // The anchor is the upper edge; the area hangs below it.
  aOblast.Y = NaList(aOblast.Y, h, sy, sy - h) + h;
}

}  // namespace

TModalResult TOblastTiskuForm::Zobraz() {
  // Relies on Nastav having collected the frames. An existing area still opens without any frame
  // in the plan, because its other values can be edited.
  if (Novy && fRamce.empty()) {
    ZobrazZpravu(tr("V půdorysu zatím není žádná oblast pro tisk. Nejprve do půdorysu umístěte prvek "
                    "\"Oblast pro tisk\" (obdélníkovou nebo nepravidelnou) a vymezte jím, co chcete tisknout; "
                    "potom ji sem přidejte."));
    return mrCancel;
  }
  return TVecForm::Zobraz();
}

tOblastTiskuVTisku* TOblastTiskuForm::Oblast(Integer aIndex) const {
  // Gives null for an element that is not a print area; OKClick passes over such elements.
  return dynamic_cast<tOblastTiskuVTisku*>(Prvek(aIndex));
}

// Works in three steps: collects the plan's frames, fills each control with the common value or
// its "differs" state, and then refreshes visibility and results. The colour flags are cleared
// after the filling so that they tell of the user's changes alone.
void TOblastTiskuForm::Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) {
  TVecForm::Nastav(av, aOkno, aNovy);
  fRamce.clear();
  eRamec->clear();
  if (tProjekt* p = Projekt())
    for (Integer i = 0; i < p->VsechnyPrvky->GetCount(); ++i) {
      tObjektTV* prvek = p->VsechnyPrvky->GetItem(i);
      if (IRamecProTisk* r = DejRamecProTisk(prvek)) {
        // The id must be stored before the item is added. Adding the first item selects it and
        // runs eRamecChange, which reads fRamce at that index.
        fRamce.push_back(prvek->IdPrvku());
        eRamec->addItem(r->DejNazevRamce() + Format(tr(" (%s %.2n m x %.2n m)"),
                                                    {r->DejDruhRamce(), r->DejSirkuRamce(), r->DejVyskuRamce()}));
      }
    }
  const tOblastTiskuVTisku* a = Oblast(0);
  if (!a) return;
  // Taken from the first area. The copy is editable and written back only when a single area is
  // open.
  TempViditelneVrstvy->Assign(&a->ViditelneVrstvy);
  // Compares each further area with the first. A single area has nothing to compare and so counts
  // as agreeing, which means that its values are shown in full.
  auto shodne = [this](auto aPole) {
    for (Integer i = 1; i < Pocet(); ++i)
      if (aPole(*Oblast(i)) != aPole(*Oblast(0))) return false;
    return true;
  };
  const Boolean vice = Pocet() > 1;
  Programove = true;
  // The index is set even when nothing matches, because the list has selected its first item by
  // itself. With -1, when the frames differ or the stored id is no longer in the plan, OKClick
  // leaves CisloRamce alone.
  const auto ramec = std::find(fRamce.begin(), fRamce.end(), a->CisloRamce);
  eRamec->setCurrentIndex(shodne([](auto& o) { return o.CisloRamce; }) && ramec != fRamce.end()
                              ? static_cast<int>(ramec - fRamce.begin())
                              : -1);
  // An empty field is the sign for differing values, and OKClick does not write empty fields.
  auto cislo = [&](QLineEdit* e, auto aPole, const QString& aVzor) {
    e->setText(shodne(aPole) ? Format(aVzor, {aPole(*a)}) : QString());
  };
  cislo(eX, [](auto& o) { return o.X; }, QStringLiteral("%.3n"));
  cislo(eY, [](auto& o) { return o.Y; }, QStringLiteral("%.3n"));
  // The texts are kept, not the numbers: the display rounds to three decimals, so comparing
  // numbers could take an untouched position for an edited one.
  fPuvodniX = eX->text();
  fPuvodniY = eY->text();
  cislo(eSirkaMm, [](auto& o) { return o.SirkaMm; }, QStringLiteral("%.3n"));
  cislo(eVyskaMm, [](auto& o) { return o.VyskaMm; }, QStringLiteral("%.3n"));
  cislo(eMeritko, [](auto& o) { return o.Meritko; }, QStringLiteral("%g"));
  VyberVolbu(eTypMeritka, a->TypMeritka, shodne([](auto& o) { return o.TypMeritka; }));
  VyberVolbu(eObsah, a->Obsah, shodne([](auto& o) { return o.Obsah; }));
  VyberVolbu(eVrstvy, a->ViditelneVrstvyPouzit, shodne([](auto& o) { return o.ViditelneVrstvyPouzit; }));
  VyberVolbu(eSrafovani, a->TisknoutSrafovaniVlastni, shodne([](auto& o) { return o.TisknoutSrafovaniVlastni; }));
  const Boolean barvyShodne = shodne([](auto& o) { return o.BarvaRameckuBgra; });
  eBarvaRamecku->NastavBarvaBgra(barvyShodne ? a->BarvaRameckuBgra : 0);
  NastavZaskrtnuti(eRamecek, a->BarvaRameckuBgra != 0, barvyShodne, vice);
  NastavZaskrtnuti(eRastr, a->TisknoutRastr, shodne([](auto& o) { return o.TisknoutRastr; }), vice);
  NastavZaskrtnuti(eTisknoutWms, a->TisknoutWms, shodne([](auto& o) { return o.TisknoutWms; }), vice);
  NastavZaskrtnuti(eTisknoutDxf, a->TisknoutDxf, shodne([](auto& o) { return o.TisknoutDxf; }), vice);
  NastavZaskrtnuti(eTisknoutCislovaniRostlin, a->TisknoutCislovaniRostlin,
                   shodne([](auto& o) { return o.TisknoutCislovaniRostlin; }), vice);
  // The stored number is reduced to a tick: zero and above is on, a negative value is off. The
  // comparison between areas still uses the number itself.
  NastavZaskrtnuti(eSrafovaniIndividualniHodnota, a->TisknoutSrafovani >= 0,
                   shodne([](auto& o) { return o.TisknoutSrafovani; }), vice);
  ePozadiBarva->NastavBarvaBgra(shodne([](auto& o) { return o.PozadiBarvaBgra; }) ? a->PozadiBarvaBgra : 0);
  // Has to follow the filling of both colours; a flag left on would make OKClick write the shown
  // colour to all the areas.
  eBarvaRamecku->Zmenil = ePozadiBarva->Zmenil = false;
  Programove = false;
  ObnovViditelnost();
  eRamecChange();
}

// When the areas differ in the way of scaling, typ is -1 and both conditions below hold, so scale
// and size inputs show together. For one area exactly one of them is in use and the other place
// shows the computed result.
void TOblastTiskuForm::ObnovViditelnost() {
  const Integer typ = eTypMeritka->checkedId();
  const Boolean meritko = typ != tmAutomatickyZaokrouhlene && typ != tmAutomatickyMaximalni;
  const Boolean velikost = typ != tmZadane;
  // Results are computed for one area alone, so with several their fields would stay empty and are
  // hidden.
  const Boolean jedna = Pocet() == 1;
  eMeritko->setVisible(meritko);
  eMeritko->setEnabled(meritko);
  lMeritko->setVisible(meritko);
  for (QAction* a : aMeritka) a->setEnabled(meritko);
  eSirkaMm->setVisible(velikost);
  eVyskaMm->setVisible(velikost);
  eVysledneMeritko->setVisible(jedna && !meritko);
  lVysledneMeritko->setVisible(jedna && !meritko);
  eVyslednaSirkaMm->setVisible(jedna && !velikost);
  eVyslednaVyskaMm->setVisible(jedna && !velikost);
  // A size row keeps its label while either its input or its result shows.
  lSirkaMm->setVisible(velikost || jedna);
  lVyskaMm->setVisible(velikost || jedna);
  // Editing layers needs both the area's own visibility setting and a single area, matching the
  // condition under which OKClick copies the layers back.
  aVrstvy->setEnabled(eVrstvy->checkedId() == 1 && jedna);
}

void TOblastTiskuForm::eRamecChange() {
  // The results are cleared first, so that each early return below leaves blanks and not numbers
  // of the previous frame.
  for (QLineEdit* e : {eSirka, eVyska, eVysledneMeritko, eVyslednaSirkaMm, eVyslednaVyskaMm}) e->clear();
  const Integer i = eRamec->currentIndex();
  tProjekt* p = Projekt();
  IRamecProTisk* ramec = i >= 0 && p ? DejRamecProTisk(p->VsechnyPrvky->NajdiPrvek(fRamce[static_cast<size_t>(i)])) : nullptr;
  if (!ramec) return;
  const Double W = ramec->DejSirkuRamce(), H = ramec->DejVyskuRamce();
  eSirka->setText(Format(QStringLiteral("%.3n"), {W}));
  eVyska->setText(Format(QStringLiteral("%.3n"), {H}));
  // The frame's size is shown for several areas too, but a resulting scale or size would depend on
  // values that may differ between them.
  if (Pocet() != 1) return;
  const Integer typ = eTypMeritka->checkedId();
  if (typ == tmZadane) {
    // Runs on each keystroke, so the text may be unfinished. The test for a positive number keeps
    // the division valid and leaves the results blank.
    const Double n = TextNaCisloBezChyby(eMeritko->text());
    if (n > 0) {
      // Metres of the plan become millimetres on paper: a frame 30 m wide at 1:200 gives 30 * 1000
      // / 200 = 150 mm.
      eVyslednaSirkaMm->setText(Format(QStringLiteral("%.1n"), {W * 1000 / n}));
      eVyslednaVyskaMm->setText(Format(QStringLiteral("%.1n"), {H * 1000 / n}));
    }
  } else if (typ >= 0) {
    // The same call serves both automatic ways; the last argument asks for the rounded scale. The
    // result is shown with two decimals only in the way without rounding.
    const Double m = tOblastTiskuVTisku::DejMaximalniMeritko(W, H, TextNaCisloBezChyby(eSirkaMm->text()),
                                                             TextNaCisloBezChyby(eVyskaMm->text()),
                                                             typ == tmAutomatickyZaokrouhlene);
    if (m > 0)
      eVysledneMeritko->setText(
          Format(typ == tmAutomatickyZaokrouhlene ? QStringLiteral("%n") : QStringLiteral("%.2n"), {m}));
  }
}

void TOblastTiskuForm::OKClick() {
  // Only a new area must have a frame. When existing areas are edited, no selection means that
  // each keeps its own. Returning here leaves the dialog open with nothing written.
  if (Novy && eRamec->currentIndex() < 0) {
    NastavFokusBezChyby(eRamec);
    ZobrazZpravu(tr("Oblast pro tisk musí být vybrána."));
    return;
  }
  const Integer typ = eTypMeritka->checkedId();
  // These conditions match ObnovViditelnost, so a hidden input is neither read nor stored, and the
  // area keeps its earlier value for it.
  const Boolean meritkoPouzito = typ != tmAutomatickyZaokrouhlene && typ != tmAutomatickyMaximalni;
  const Boolean velikostPouzita = typ != tmZadane;
  // Everything is read before anything is written.
  const Double x = DesetinneCisloZEditu(eX), y = DesetinneCisloZEditu(eY);
  // A scale below 1 is raised to 1, so 0.5 is stored as 1:1.
  const Double meritko = meritkoPouzito ? std::max(1.0, DesetinneCisloZEditu(eMeritko)) : 0;
  const Double sirkaMm = velikostPouzita ? DesetinneCisloZEditu(eSirkaMm) : 0;
  const Double vyskaMm = velikostPouzita ? DesetinneCisloZEditu(eVyskaMm) : 0;
  // A partially checked box leaves the field of each area untouched.
  auto zapisBox = [](QCheckBox* aBox, Boolean& aPole) {
    if (aBox->checkState() != Qt::PartiallyChecked) aPole = aBox->checkState() == Qt::Checked;
  };
  for (Integer i = 0; i < Pocet(); ++i) {
    tOblastTiskuVTisku* o = Oblast(i);
    if (!o) continue;
    // The field is tested for being empty here because x holds a number either way; without the
    // test, areas in different places would all move to one.
    if (!eX->text().trimmed().isEmpty()) o->X = x;
    if (!eY->text().trimmed().isEmpty()) o->Y = y;
    if (eRamec->currentIndex() >= 0) o->CisloRamce = fRamce[static_cast<size_t>(eRamec->currentIndex())];
    if (typ >= 0) o->TypMeritka = static_cast<tTypMeritka>(typ);
    if (meritkoPouzito && !eMeritko->text().trimmed().isEmpty()) o->Meritko = meritko;
    if (velikostPouzita && !eSirkaMm->text().trimmed().isEmpty()) o->SirkaMm = sirkaMm;
    if (velikostPouzita && !eVyskaMm->text().trimmed().isEmpty()) o->VyskaMm = vyskaMm;
    // There are three outcomes: ticked with a changed colour stores the colour, unticked stores 0,
    // and everything else keeps what the area has. Ticked without a change therefore does not
    // overwrite the colour.
    if (eRamecek->checkState() == Qt::Checked && eBarvaRamecku->Zmenil)
      o->BarvaRameckuBgra = eBarvaRamecku->BarvaBgra();
    else if (eRamecek->checkState() == Qt::Unchecked)
      o->BarvaRameckuBgra = 0;
    zapisBox(eRastr, o->TisknoutRastr);
    zapisBox(eTisknoutWms, o->TisknoutWms);
    zapisBox(eTisknoutDxf, o->TisknoutDxf);
    zapisBox(eTisknoutCislovaniRostlin, o->TisknoutCislovaniRostlin);
    if (eObsah->checkedId() >= 0) o->Obsah = static_cast<Byte>(eObsah->checkedId());
    if (eVrstvy->checkedId() >= 0) o->ViditelneVrstvyPouzit = eVrstvy->checkedId() == 1;
    if (eSrafovani->checkedId() >= 0) o->TisknoutSrafovaniVlastni = eSrafovani->checkedId() == 1;
    // Stores 0 for on and -1 for off, which Nastav reads back with its test for zero and above.
    if (eSrafovaniIndividualniHodnota->checkState() != Qt::PartiallyChecked)
      o->TisknoutSrafovani = eSrafovaniIndividualniHodnota->checkState() == Qt::Checked ? 0 : -1;
    if (ePozadiBarva->Zmenil) o->PozadiBarvaBgra = ePozadiBarva->BarvaBgra();
    if (Pocet() == 1) o->ViditelneVrstvy.Assign(TempViditelneVrstvy.get());
  }
  // The pointer is null when the window's canvas does not show a print layout; the new area then
  // stays where it was inserted.
  const auto* rozvrzeni = Okno && Okno->Platno() ? dynamic_cast<const tRozvrzeniTisku*>(Okno->Platno()->AktRT) : nullptr;
  // Placing comes after the loop, when the chosen frame, scale and size are already stored in the
  // area. An edit to either coordinate counts as the user's own placement and switches it off.
  if (Novy && Pocet() == 1 && Oblast(0) && rozvrzeni && eX->text() == fPuvodniX && eY->text() == fPuvodniY)
    UmistiNaList(*Oblast(0), *rozvrzeni);
  Zmenil();
  UkonciOK();
}
