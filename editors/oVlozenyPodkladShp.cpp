/*
 * Edits the settings of one or more attached shapefile backgrounds at once. Nastav fills the
 * controls from the selection, and OKClick writes back only what is entered, so a control left
 * without a value changes nothing when several elements are edited. The extremes and the offered
 * shift come from a tEsriShp model: the one loaded by the single edited element, or the one read
 * from a file chosen here, which takes precedence. Changes of the shift run RozpoznejJtsk, whose
 * result drives the recommended rotation, the enabled actions and the question asked before OK.
 */
#include "editors/oVlozenyPodkladShp.h"

#include "core/CislaZEditu.h"
#include "core/Format.h"
#include "core/Zpravy.h"
#include "editors/SmiseneHodnoty.h"
#include "elements/Vykres.h"
#include "exchange/EsriShp.h"
#include "exchange/VlozenyPodkladShp.h"
#include "platform/KontextNapovedy.h"
#include "platform/ModalniBeh.h"
#include "platform/Vyjimky.h"
#include "project/Projekt.h"
#include "project/Prvky.h"
#include "widgets/AkceFormulare.h"
#include "widgets/BarevnyVzorek.h"

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <cmath>

namespace {

// The symbol's picture in the colour of the list's text.
QIcon IkonaSymbolu(int aSymbol, const QColor& aBarva) {
  // With the centre at 7.5 and a reach of 5 the shapes span 2.5 to 12.5, which leaves room inside
  // the 15 pixels for the width of the pen.
  QPixmap obraz(15, 15);
  obraz.fill(Qt::transparent);
  QPainter p(&obraz);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(aBarva, 1.2));
  const QPointF s(7.5, 7.5);
  const double r = 5;
  switch (aSymbol) {
    case 0: p.setBrush(aBarva); p.drawEllipse(s, 1.5, 1.5); break;
    case 1: p.drawEllipse(s, r, r); break;
    case 2: p.drawLine(QPointF(s.x() - r, s.y()), QPointF(s.x() + r, s.y())); p.drawLine(QPointF(s.x(), s.y() - r), QPointF(s.x(), s.y() + r)); break;
    case 3: p.drawLine(s - QPointF(r, r), s + QPointF(r, r)); p.drawLine(s + QPointF(-r, r), s + QPointF(r, -r)); break;
    // The corners lie on a circle of radius 5, 0.866 and 0.5 being the cosine and sine of 30
    // degrees: (7.5, 2.5), (11.83, 10) and (3.17, 10).
    case 4: p.drawPolygon(QPolygonF({s + QPointF(0, -r), s + QPointF(0.866 * r, 0.5 * r), s + QPointF(-0.866 * r, 0.5 * r)})); break;
    // Takes the last symbol of the picker, number 5, and also any number outside the list.
    default: p.drawRect(QRectF(s - QPointF(r, r), s + QPointF(r, r))); break;
  }
  return QIcon(obraz);
}

// The asterisk stands for an unknown value until ZobrazExtremy writes a number.
QLabel* Popisek(QWidget* aRodic, const char* aJmeno) {
  auto* l = new QLabel(QStringLiteral("*"), aRodic);
  l->setObjectName(QString::fromLatin1(aJmeno));
  l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return l;
}

// Serves labels and edit boxes alike: the cast that does not fit gives null and is skipped. The
// tooltip repeats the text, so a number too long for its box can still be read whole.
void NastavText(QWidget* aPrvek, const QString& aText) {
  if (auto* l = qobject_cast<QLabel*>(aPrvek)) l->setText(aText);
  if (auto* e = qobject_cast<QLineEdit*>(aPrvek)) e->setText(aText);
  aPrvek->setToolTip(aText);
}

}  // namespace

// The position in this list is the symbol's number: it selects the drawing in IkonaSymbolu and is
// what the form stores in SymbolBodu. Reordering the names would change the meaning of stored
// values. The icons take the palette's text colour once, at construction.
TfrZobrazeniBoduFrame::TfrZobrazeniBoduFrame(QWidget* aParent) : QWidget(aParent) {
  eSymbol = new QComboBox(this);
  eSymbol->setObjectName(QStringLiteral("eSymbol"));
  eSymbol->setToolTip(tr("Symbol pro zobrazení bodů"));
  eSymbol->setMaxVisibleItems(20);
  const QColor barva = palette().color(QPalette::Text);
  int i = 0;
  for (const QString& nazev :
       {tr("tečka"), tr("kolečko"), tr("rovný křížek"), tr("šikmý křížek"), tr("trojúhelník"), tr("čtverec")})
    eSymbol->addItem(IkonaSymbolu(i++, barva), nazev);
  auto* l = new QHBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  l->addWidget(eSymbol);
}

Integer TfrZobrazeniBoduFrame::Hodnota() const { return eSymbol->currentIndex(); }
// Passing -1 clears the selection, which the form uses when the edited elements have different
// symbols.
void TfrZobrazeniBoduFrame::SetHodnota(Integer aHodnota) { eSymbol->setCurrentIndex(aHodnota); }

// Builds the controls first, then the actions, the layout and the connections. The layout loops
// copy the control pointers into tuples, so each control must exist before its loop is reached.
TVlozenyPodkladShpForm::TVlozenyPodkladShpForm(QWidget* aParent)
    : TVecForm(tr("Připojený podklad SHP (shape file)"), aParent) {
  NastavKontextNapovedy(*this, 440);
  // Read-only boxes refuse the focus, so the Tab key passes over them.
  const auto edit = [this](const char* aJmeno, const QString& aNapoveda = {}, Boolean aJenCteni = false) {
    auto* e = new QLineEdit(pHlavni);
    e->setObjectName(QString::fromLatin1(aJmeno));
    e->setToolTip(aNapoveda);
    e->setReadOnly(aJenCteni);
    if (aJenCteni) e->setFocusPolicy(Qt::NoFocus);
    return e;
  };
  eSoubor = edit("eSoubor");
  ePoznamkaKPodkladu = edit("ePoznamkaKPodkladu");
  eShapeType = edit("eShapeType", {}, true);
  ePosunX = edit("ePosunX");
  ePosunY = edit("ePosunY");
  ePosunZ = edit("ePosunZ");
  eRotace = edit("eRotace", tr("Zadejte úhel [°] otočení podkladu. Kladná čísla otáčejí ve směru hodinových "
                               "ručiček."));
  eRotaceDoporucena = edit("eRotaceDoporucena",
                           tr("Doporučené otočení je vypočítáno podle posunu počátku - pokud je podklad v "
                              "souřadném systému JTSK,  nemá totiž sever nahoře. Tím, že použijete "
                              "doporučené otočení, podklad srovnáte tak, aby sever nahoře byl a mohli jste "
                              "použít webové mapové služby."),
                           true);
  eRotaceDoporucena->setText(QStringLiteral("0"));
  eSymbolBodu2DVelikostPx = edit("eSymbolBodu2DVelikostPx", tr("Velikost symbolu v pixelech (nepodléhá "
                                                               "změně měřítka)"));
  eSymbolBodu3DVelikostM = edit("eSymbolBodu3DVelikostM", tr("Velikost symbolu v metrech"));
  eX1 = Popisek(pHlavni, "eX1");
  eX2 = Popisek(pHlavni, "eX2");
  eY1 = Popisek(pHlavni, "eY1");
  eY2 = Popisek(pHlavni, "eY2");
  eZ1 = Popisek(pHlavni, "eZ1");
  eZ2 = Popisek(pHlavni, "eZ2");
  eStredX = Popisek(pHlavni, "eStredX");
  eStredY = Popisek(pHlavni, "eStredY");
  eStredZ = Popisek(pHlavni, "eStredZ");
  frSymbolBodu = new TfrZobrazeniBoduFrame(pHlavni);
  frSymbolBodu->setObjectName(QStringLiteral("frSymbolBodu"));
  eKodovaniZnakuVDbf = new QComboBox(pHlavni);
  eKodovaniZnakuVDbf->setObjectName(QStringLiteral("eKodovaniZnakuVDbf"));
  // The index is stored in KodovaniZnakuVDbf, 0 for Windows-1250 and 1 for UTF-8, so the order
  // must not change.
  eKodovaniZnakuVDbf->addItems({QStringLiteral("Windows-1250"), QStringLiteral("UTF-8")});  // NOI18N
  eZobrazit2D = new QCheckBox(tr("Zobrazit v půdorysu"), pHlavni);
  eZobrazit2D->setObjectName(QStringLiteral("eZobrazit2D"));
  eZobrazit3D = new QCheckBox(tr("Zobrazit ve 3D"), pHlavni);
  eZobrazit3D->setObjectName(QStringLiteral("eZobrazit3D"));
  eBarva2D = new tBarva(pHlavni);
  eBarva2D->setObjectName(QStringLiteral("eBarva2D"));
  eBarva2D->NastavCaption(tr("Barva v půdorysu"));
  eBarva3D = new tBarva(pHlavni);
  eBarva3D->setObjectName(QStringLiteral("eBarva3D"));
  eBarva3D->NastavCaption(tr("Barva ve 3D"));

  aNajitSoubor = VytvorAkci(this, "aNajitSoubor", QStringLiteral("..."), tr("Připojit podklad v souboru..."),
                            QKeySequence(Qt::Key_F3));
  aPosunPodleExtremu = VytvorAkci(this, "aPosunPodleExtremu", tr("Nastavit posun"),
                                  tr("Nastavit posun počátku souřadnic automaticky podle extrémních hodnot "
                                     "souřadnic. Posun se nastaví jako průměr z minima a maxima."));
  aPosunPodleGpsPozice =
      VytvorAkci(this, "aPosunPodleGpsPozice", tr("Posun dle GPS"), tr("Nastavit posun podle GPS pozice pozemku"));
  aPrevzitDoporuceneOtoceni = VytvorAkci(this, "aPrevzitDoporuceneOtoceni", tr("Použít doporučené otočení"));

  auto* m = new QGridLayout(pHlavni);
  // The next free row; it is raised by the last widget placed in each row.
  int r = 0;
  const auto popisek = [this](const QString& aText, QWidget* aBuddy) {
    auto* l = new QLabel(aText, pHlavni);
    l->setBuddy(aBuddy);
    return l;
  };
  m->addWidget(popisek(tr("&Soubor s podkladem:"), eSoubor), r, 0);
  m->addWidget(eSoubor, r, 1, 1, 4);
  m->addWidget(TlacitkoAkce(aNajitSoubor, pHlavni), r++, 5);
  m->addWidget(popisek(tr("&Poznámka k podkladu:"), ePoznamkaKPodkladu), r, 0);
  m->addWidget(ePoznamkaKPodkladu, r++, 1, 1, 5);
  m->addWidget(new QLabel(tr("Symbol pro zobrazení jednotlivých bodů:"), pHlavni), r, 0);
  m->addWidget(frSymbolBodu, r++, 1, 1, 2);
  m->addWidget(new QLabel(tr("Kódování znaků v připojené tabulce .dbf:"), pHlavni), r, 0);
  m->addWidget(eKodovaniZnakuVDbf, r++, 1, 1, 2);
  m->addWidget(new QLabel(tr("Typ:"), pHlavni), r, 0);
  m->addWidget(eShapeType, r++, 1, 1, 5);

  auto* gPosun = new QGroupBox(tr("Posun počátku:"), pHlavni);
  auto* p = new QGridLayout(gPosun);
  p->addWidget(new QLabel(tr("Extrémy (min. a max.):"), gPosun), 0, 1, 1, 2);
  p->addWidget(new QLabel(tr("Střed:"), gPosun), 0, 3);
  // Row 0 holds the headings, so the axes take rows 1 to 3. After the loop i is 4, the row of the
  // two buttons.
  int i = 1;
  for (const auto& [osa, e, min, max, stred] : {std::tuple{tr("&X ="), ePosunX, eX1, eX2, eStredX},
                                                {tr("&Y ="), ePosunY, eY1, eY2, eStredY},
                                                {tr("&Z ="), ePosunZ, eZ1, eZ2, eStredZ}}) {
    auto* l = new QLabel(osa, gPosun);
    l->setBuddy(e);
    p->addWidget(l, i, 4);
    p->addWidget(min, i, 1);
    p->addWidget(max, i, 2);
    p->addWidget(stred, i, 3);
    p->addWidget(e, i++, 5);
  }
  p->addWidget(TlacitkoAkce(aPosunPodleExtremu, gPosun), i, 1, 1, 3);
  p->addWidget(TlacitkoAkce(aPosunPodleGpsPozice, gPosun), i, 5);
  m->addWidget(gPosun, r++, 0, 1, 6);

  auto* gRotace = new QGroupBox(tr("Otočení podkladu [°]:"), pHlavni);
  auto* o = new QGridLayout(gRotace);
  o->addWidget(eRotace, 0, 0);
  o->addWidget(new QLabel(tr("Doporučené otočení [°]:"), gRotace), 0, 1);
  o->addWidget(eRotaceDoporucena, 0, 2);
  o->addWidget(TlacitkoAkce(aPrevzitDoporuceneOtoceni, gRotace), 0, 3);
  o->addWidget(new QLabel(tr("Kladná čísla otočí podklad ve směru hodinových ručiček, záporná proti směru "
                             "hodinových ručiček."),
                          gRotace),
               1, 0, 1, 4);
  o->addWidget(new QLabel(tr("U podkladů v JTSK je vhodné použít doporučené otočení, aby byl sever nahoře."), gRotace),
               2, 0, 1, 4);
  m->addWidget(gRotace, r++, 0, 1, 6);

  // Both groups share row r, which is not raised here: the plan takes columns 0 to 2 and the 3D
  // view columns 3 to 5.
  for (const auto& [nadpis, zobrazit, barva, velikost, popis] :
       {std::tuple{tr("Půdorys:"), eZobrazit2D, eBarva2D, eSymbolBodu2DVelikostPx, tr("Velikost symbolu bodů [px]:")},
        {tr("3D zobrazení:"), eZobrazit3D, eBarva3D, eSymbolBodu3DVelikostM, tr("Velikost symbolu bodů [m]:")}}) {
    auto* g = new QGroupBox(nadpis, pHlavni);
    auto* l = new QGridLayout(g);
    l->addWidget(zobrazit, 0, 0, 1, 2);
    barva->setMinimumHeight(24);
    l->addWidget(barva, 1, 0, 1, 2);
    l->addWidget(new QLabel(popis, g), 2, 0);
    l->addWidget(velikost, 2, 1);
    m->addWidget(g, r, zobrazit == eZobrazit2D ? 0 : 3, 1, 3);
  }

  connect(aNajitSoubor, &QAction::triggered, this, [this] { NajitSoubor(); });
  connect(aPosunPodleExtremu, &QAction::triggered, this, [this] { PosunPodleExtremu(); });
  // Pr is tested at the click, because it is null until Nastav has run.
  connect(aPosunPodleGpsPozice, &QAction::triggered, this, [this] {
    if (Pr) NastavPosunDleGps(*Pr->Vykres, ePosunX, ePosunY);
  });
  // Changes only the text of the box; the elements take the rotation in OKClick.
  connect(aPrevzitDoporuceneOtoceni, &QAction::triggered, this, [this] {
    if (aPrevzitDoporuceneOtoceni->isEnabled()) eRotace->setText(eRotaceDoporucena->text());
  });
  // The signal fires for typed text and for setText alike, so the shift actions refresh the
  // recognition too. The box that RozpoznejJtsk writes, eRotaceDoporucena, is not in this list;
  // adding it would make the handler trigger itself.
  for (QLineEdit* e : {ePosunX, ePosunY, eShapeType, eSymbolBodu2DVelikostPx, eSymbolBodu3DVelikostM})
    connect(e, &QLineEdit::textChanged, this, [this] { RozpoznejJtsk(); });
  // Pr is still null, so the GPS action starts disabled.
  PovolAkceJtsk();
}

// Defined here, where tEsriShp is a complete type; the header only declares it, and the unique_ptr
// needs the full type to delete the model.
TVlozenyPodkladShpForm::~TVlozenyPodkladShpForm() = default;

// Wraps the element in a selection held by InterniVyber, because the form still works with the
// selection in OKClick, long after this call has returned. A repeated call destroys the previous
// selection before Nastav hands over the new one.
void TVlozenyPodkladShpForm::Nastav1(tVlozenyPodkladShp* aPrvek, tOkno* aOkno, Boolean aNovy) {
  auto vyber = std::make_unique<tPrvky>(dynamic_cast<tProjekt*>(aPrvek->DejProjekt()));
  vyber->Add(aPrvek, false);
  InterniVyber = std::move(vyber);
  Nastav(InterniVyber.get(), aOkno, aNovy);
}

// The base call comes first, since the helper h is built from the form. With no element to read,
// the controls stay as they are.
void TVlozenyPodkladShpForm::Nastav(tPrvky* av, tOkno* aOkno, Boolean aNovy) {
  TVecForm::Nastav(av, aOkno, aNovy);
  // Falls back to the selection's project when the form has none, and may stay null; the users of
  // Pr test it.
  Pr = Projekt() ? Projekt() : av ? av->Projekt() : nullptr;
  const tSmiseneHodnoty<tVlozenyPodkladShp> h(*this);
  if (!h.Prvni()) return;
  h.Text(eSoubor, [](auto& p) { return p.Soubor; });
  h.Text(ePoznamkaKPodkladu, [](auto& p) { return p.PoznamkaKPodkladu; });
  // Differing symbols give -1, which OKClick recognises and leaves each element its own.
  frSymbolBodu->SetHodnota(h.Shodne([](auto& p) { return p.SymbolBodu; }) ? h.Prvni()->SymbolBodu : -1);
  h.Polozka(eKodovaniZnakuVDbf, [](auto& p) { return p.KodovaniZnakuVDbf; });
  h.Cislo(ePosunX, [](auto& p) { return p.PosunX; });
  h.Cislo(ePosunY, [](auto& p) { return p.PosunY; });
  h.Cislo(ePosunZ, [](auto& p) { return p.PosunZ; });
  h.Cislo(eRotace, [](auto& p) { return p.Rotace; });
  h.Zaskrtni(eZobrazit2D, [](auto& p) { return p.Zobrazit2D; });
  h.Zaskrtni(eZobrazit3D, [](auto& p) { return p.Zobrazit3D; });
  for (const auto& [barva, clen] : {std::pair{eBarva2D, &tVlozenyPodkladShp::Barva2DBgra},
                                    {eBarva3D, &tVlozenyPodkladShp::Barva3DBgra}}) {
    barva->SmiBezBarvy = true;
    // A copy, since clang before 16 cannot capture a structured binding.
    const auto pole = clen;
    // 0 stands for colours that differ. OKClick skips a colour of 0, so confirming the dialog does
    // not unify them.
    barva->NastavBarvaBgra(h.Shodne([pole](auto& p) { return p.*pole; }) ? h.Prvni()->*pole : 0);
  }
  h.Cislo(eSymbolBodu2DVelikostPx, [](auto& p) { return static_cast<Double>(p.SymbolBodu2DVelikostPx); });
  h.Cislo(eSymbolBodu3DVelikostM, [](auto& p) { return p.SymbolBodu3DVelikostM; });
  // Several backgrounds have no common extremes, so a model is used only for a single element. The
  // load must come before EsriShp() is asked for the model. Otherwise the pointer stays null and
  // ZobrazExtremy shows asterisks.
  VstupEsri = nullptr;
  if (h.Prvky.size() == 1) {
    h.Prvni()->ZajistiNacteniPodkladu();
    VstupEsri = h.Prvni()->EsriShp();
  }
  ZobrazExtremy(VstupEsri);
  // Called directly, because textChanged does not fire when the new text equals the old one, and
  // because the GPS action depends on Pr, which may have changed above.
  RozpoznejJtsk();
}

// Offers the chooser once: NajitSoubor sets NeniPrvne even when the user cancels.
void TVlozenyPodkladShpForm::AkceNovehoPrvku() {
  if (!NeniPrvne) NajitSoubor();
}

Boolean TVlozenyPodkladShpForm::NajitSoubor() {
  // Must be read before the flag is set on the next line; the cancel branch needs to know whether
  // this was the first opening.
  const Boolean prvni = !NeniPrvne;
  NeniPrvne = true;
  const QFileInfo puvodni(eSoubor->text());
  QFileDialog dialog(this, tr("Soubor s podkladem"), puvodni.absolutePath(), tr("Podklady SHP (shape file) (*.shp)"));
  dialog.setObjectName(QStringLiteral("OpenDialog"));
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setDefaultSuffix(QStringLiteral("shp"));
  if (!eSoubor->text().isEmpty()) dialog.selectFile(eSoubor->text());
  // The closing is queued through a zero timer, so done() runs from the event loop after this
  // method has returned, not in the middle of the call that opened the chooser.
  if (SpustModalne(dialog) != mrOk || dialog.selectedFiles().isEmpty()) {
    // A new background starts with its file: without one there is nothing to attach.
    if (prvni && Novy) QTimer::singleShot(0, this, [this] { done(mrCancel); });
    return false;
  }
  const TKurzor kurzor = ZobrazPresypaciHodiny();
  // The path goes into the box before the reading, because NactiTmpEsri takes it from there.
  eSoubor->setText(dialog.selectedFiles().constFirst());
  // An existing note is kept. Only the last extension is cut off: "plan.v2.shp" suggests
  // "plan.v2".
  if (ePoznamkaKPodkladu->text().isEmpty())
    ePoznamkaKPodkladu->setText(QFileInfo(eSoubor->text()).completeBaseName());
  // The previous cursor has to come back on failure too; the error then goes on to the caller.
  try {
    NactiTmpEsri();
  } catch (...) {
    NastavKurzorObrazovky(kurzor);
    throw;
  }
  NastavKurzorObrazovky(kurzor);
  // The suggested note is selected whole, so typing replaces it at once.
  ePoznamkaKPodkladu->setFocus();
  ePoznamkaKPodkladu->selectAll();
  return true;
}

// The model is filled in a local variable and moved to TmpEsri only after a successful read, so an
// error leaves TmpEsri empty and not half filled. No element is touched; the path reaches it in
// OKClick.
void TVlozenyPodkladShpForm::NactiTmpEsri() {
  TmpEsri.reset();
  auto model = std::make_unique<tEsriShp>();
  model->NactiZeSouboru(eSoubor->text());
  TmpEsri = std::move(model);
  ZobrazExtremy(TmpEsri.get());
}

// Without a model all nine labels show asterisks and the type is cleared.
void TVlozenyPodkladShpForm::ZobrazExtremy(const tEsriShp* aModel) {
  const struct {
    QLabel *Min, *Max, *Stred;
  } osy[] = {{eX1, eX2, eStredX}, {eY1, eY2, eStredY}, {eZ1, eZ2, eStredZ}};
  for (int i = 0; i < 3; ++i) {
    QString min = QStringLiteral("*"), max = min, stred = min;
    if (aModel) {
      const Double a = std::array{aModel->XMin, aModel->YMin, aModel->ZMin}[i];
      const Double b = std::array{aModel->XMax, aModel->YMax, aModel->ZMax}[i];
      // Minimum and maximum appear only when they really differ in the right order, while the
      // middle is shown for every model. A flat file with Z from 0 to 0 shows two asterisks and a
      // middle of zero.
      if (a < b) {
        min = Format(QStringLiteral("%.2n"), {a});
        max = Format(QStringLiteral("%.2n"), {b});
      }
      stred = Format(QStringLiteral("%.2n"), {(a + b) / 2});
    }
    NastavText(osy[i].Min, min);
    NastavText(osy[i].Max, max);
    NastavText(osy[i].Stred, stred);
  }
  NastavText(eShapeType, aModel ? DejNazevTypuEsri(aModel->ShapeType) : QString());
}

// A file just read in the dialog wins over the model loaded by the element. The results only go
// into the boxes.
void TVlozenyPodkladShpForm::PosunPodleExtremu() {
  const tEsriShp* m = TmpEsri ? TmpEsri.get() : VstupEsri;
  if (!m) return;
  // The fraction is cut towards zero: X from -750100.4 to -749900.1 has its middle at -750000.25
  // and gives -750000.
  const auto zapis = [](QLineEdit* e, Double v) { e->setText(FloatToStr(std::trunc(v))); };
  // Equal limits are accepted, so a file with a single point is shifted by its own coordinate.
  // Reversed limits leave the box unchanged.
  if (m->XMax >= m->XMin) zapis(ePosunX, (m->XMin + m->XMax) / 2);
  if (m->YMax >= m->YMin) zapis(ePosunY, (m->YMin + m->YMax) / 2);
  // Heights use the minimum when it is zero or below, otherwise the middle: 200 to 300 gives 250,
  // while -3.5 to 20 gives -3.
  if (m->ZMax >= m->ZMin) zapis(ePosunZ, m->ZMin <= 0 ? m->ZMin : (m->ZMin + m->ZMax) / 2);
}

// Works from the texts of the boxes as they stand. The result is kept in Jtsk, because OKClick
// passes it to the confirmation.
void TVlozenyPodkladShpForm::RozpoznejJtsk() {
  Jtsk = RozpoznejPosunJtsk(ePosunX->text(), ePosunY->text());
  eRotaceDoporucena->setText(Jtsk.DoporuceneOtoceni);
  PovolAkceJtsk();
}

// The recommended rotation can be taken over, and is highlighted, only while the shift is
// recognised. An empty style sheet returns the box to its normal look. The GPS shift needs both a
// project and a position entered in its drawing.
void TVlozenyPodkladShpForm::PovolAkceJtsk() {
  aPrevzitDoporuceneOtoceni->setEnabled(Jtsk.Odhadnut);
  eRotaceDoporucena->setStyleSheet(Jtsk.Odhadnut ? QStringLiteral("background: lime") : QString());
  aPosunPodleGpsPozice->setEnabled(Pr && Pr->Vykres->JeGpsPoziceZadana());
}

// Confirms, then reads the numbers, then writes the elements, in that order.
void TVlozenyPodkladShpForm::OKClick() {
  // Taking the focus away ends the editing of the box the user was in before its text is read.
  OK->setFocus();
  // A refusal keeps the dialog open with nothing written. The rotation box is handed over here, so
  // its number must be read only after this call.
  if (!PotvrdPosunJtsk(Jtsk, eRotace, Pr ? Pr->Vykres.get() : nullptr)) return;
  // All numbers are read before the loop, so an error raised by the reading leaves every element
  // unchanged. The 0 given for an empty box is never stored: the loop tests JeZadano again.
  const auto cislo = [](QLineEdit* e) { return JeZadano(e) ? DesetinneCisloZEdituSUpravou(e, true) : 0.0; };
  const Double posunX = cislo(ePosunX), posunY = cislo(ePosunY), posunZ = cislo(ePosunZ), rotace = cislo(eRotace),
               velikost3D = cislo(eSymbolBodu3DVelikostM);
  const Integer velikost2D = JeZadano(eSymbolBodu2DVelikostPx) ? CeleCisloZEditu(eSymbolBodu2DVelikostPx, true) : 0;
  const tSmiseneHodnoty<tVlozenyPodkladShp> h(*this);
  // For a single element an emptied file or note is a real value and is written. For several, an
  // empty box may only mean that they differ, so it is skipped.
  const Boolean jeden = h.Prvky.size() == 1;
  try {
    for (tVlozenyPodkladShp* p : h.Prvky) {
      // The loaded data belong to the old path, so they are dropped before the new one is set. An
      // unchanged path keeps them and saves a new read.
      if ((JeZadano(eSoubor) || jeden) && p->Soubor != eSoubor->text()) {
        p->OdstranNactenyPodklad();
        p->Soubor = eSoubor->text();
      }
      if (JeZadano(ePoznamkaKPodkladu) || jeden) p->PoznamkaKPodkladu = ePoznamkaKPodkladu->text();
      PrevezmiZaskrtnuti(eZobrazit2D, p->Zobrazit2D);
      PrevezmiZaskrtnuti(eZobrazit3D, p->Zobrazit3D);
      if (JeZadano(ePosunX)) p->PosunX = posunX;
      if (JeZadano(ePosunY)) p->PosunY = posunY;
      if (JeZadano(ePosunZ)) p->PosunZ = posunZ;
      if (JeZadano(eRotace)) p->Rotace = rotace;
      if (JeZadano(eSymbolBodu2DVelikostPx)) p->SymbolBodu2DVelikostPx = velikost2D;
      if (JeZadano(eSymbolBodu3DVelikostM)) p->SymbolBodu3DVelikostM = velikost3D;
      if (eBarva2D->BarvaBgra() != 0) p->Barva2DBgra = eBarva2D->BarvaBgra();
      if (eBarva3D->BarvaBgra() != 0) p->Barva3DBgra = eBarva3D->BarvaBgra();
      // Without the test, -1 for no selection would turn into 255 in the cast to Byte.
      if (frSymbolBodu->Hodnota() >= 0) p->SymbolBodu = static_cast<Byte>(frSymbolBodu->Hodnota());
      if (eKodovaniZnakuVDbf->currentIndex() >= 0) p->KodovaniZnakuVDbf = static_cast<Byte>(eKodovaniZnakuVDbf->currentIndex());
    }
  } catch (...) {
    // Elements earlier in the loop may already be changed when an error comes, so the change is
    // announced before the error goes on.
    Zmenil();
    throw;
  }
  Zmenil();
  UkonciOK();
}
