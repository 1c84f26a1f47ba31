/*
 * Exports the ticked views of a project as pictures, once for each chosen month, under names put
 * together from the options. Nastav fills the list and the vector Pohledy side by side, and the
 * rest relies on row i belonging to Pohledy[i]. A change in the controls leads to Obnov, which
 * recomputes the sample name, the warning and the OK button; Programove holds it back during bulk
 * changes. The sample and the export share NazevSouboru. The export works by switching the
 * project's current month, which it puts back at the end. Pohledy holds plain pointers to the
 * project's elements, so Nastav must run again when the views change.
 */
#include "editors/HromadnyExportPohleduForm.h"

#include "core/Format.h"
#include "core/NazvyMesicu.h"
#include "core/Slozky.h"
#include "core/Soubory.h"
#include "core/Texty.h"
#include "editors/ExportObrazku.h"
#include "elements/Vykres.h"
#include "platform/KontextNapovedy.h"
#include "project/Projekt.h"
#include "project/VlastnenePrvky.h"
#include "terrain3d/Pohled.h"
#include "terrain3d/VelkyObraz3D.h"
#include "widgets/AkceFormulare.h"
#include "widgets/OvladaciPrvky.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

THromadnyExportPohleduForm::THromadnyExportPohleduForm(QWidget* aParent) : TVzorBezPaneluOkForm(aParent) {
  setWindowTitle(tr("Hromadný export pohledů"));
  NastavKontextNapovedy(*this, 411);
  btnOk->setText(tr("Exportovat všechny označené pohledy"));
  btnStorno->setText(tr("Zavřít"));
  ePohledy = new QListWidget(pHlavni);
  ePohledy->setObjectName(QStringLiteral("ePohledy"));
  ePridatProjekt = PojmenovanyBox(QStringLiteral("ePridatProjekt"), tr("názvu projektu, popř. dodatku:"));
  ePridatProjekt->setChecked(true);
  eTextProjekt = PojmenovanyEdit(QStringLiteral("eTextProjekt"));
  ePridatPohled = PojmenovanyBox(QStringLiteral("ePridatPohled"), tr("názvu exportovaného pohledu"));
  ePridatPohled->setChecked(true);
  ePridatMesic = PojmenovanyBox(QStringLiteral("ePridatMesic"), tr("měsíce, ve kterém je výsadba zobrazena"));
  ePridatStari = PojmenovanyBox(QStringLiteral("ePridatStari"), tr("stáří výsadby"));
  eUkazka = new QLabel(pHlavni);
  eUkazka->setObjectName(QStringLiteral("eUkazka"));
  ePtatPrepsani = PojmenovanyBox(QStringLiteral("ePtatPrepsani"), tr("Ptát se na přepsání existujících souborů"),
                                 tr("Zvolte, zda se v případě, že soubor již existuje, má zobrazit dotaz, "
                                    "jestli smí být přepsán"));
  ePtatNazevJednou =
      PojmenovanyBox(QStringLiteral("ePtatNazevJednou"), tr("Na název souboru a složku se ptát jen jednou"));
  ePtatNazevJednou->setChecked(true);
  ePtatVelikostJednou =
      PojmenovanyBox(QStringLiteral("ePtatVelikostJednou"), tr("Na velikost obrázku se ptát jen jednou"));
  ePtatVelikostJednou->setChecked(true);
  // The names run from eMesic01 to eMesic12. The texts stay empty until PopisMesicu, which needs
  // ePridatCisloMesice and so comes later.
  for (size_t i = 0; i < eMesice.size(); ++i)
    eMesice[i] = PojmenovanyBox(QStringLiteral("eMesic%1").arg(i + 1, 2, 10, QLatin1Char('0')), QString());
  eAktualniMesic = new QLabel(pHlavni);
  eAktualniMesic->setObjectName(QStringLiteral("eAktualniMesic"));
  eNazevMesiceNaZacatku =
      PojmenovanyBox(QStringLiteral("eNazevMesiceNaZacatku"), tr("Název měsíce na začátku názvu souboru"));
  ePridatCisloMesice = PojmenovanyBox(QStringLiteral("ePridatCisloMesice"), tr("Před název měsíce dát číslo měsíce"));
  ePridatCisloMesice->setChecked(true);
  pVarovaniMesice = new QLabel(tr("Aby se jednotlivé měsíce nepřepsaly, zapněte některou volbu pro přidání "
                                  "názvu měsíce do názvu souboru."),
                               pHlavni);
  pVarovaniMesice->setObjectName(QStringLiteral("pVarovaniMesice"));
  pVarovaniMesice->setStyleSheet(QStringLiteral("color: red"));
  pVarovaniMesice->setWordWrap(true);
  pVarovaniMesice->hide();
  pPanelExport = new QWidget(pHlavni);
  eExPohled = new QLabel(pPanelExport);
  eExProgress = new QProgressBar(pPanelExport);
  auto* export_ = new QHBoxLayout(pPanelExport);
  export_->addWidget(new QLabel(tr("Exportuji:"), pPanelExport));
  export_->addWidget(eExPohled, 1);
  export_->addWidget(eExProgress, 2);
  pPanelExport->hide();

  aVse = VytvorAkci(this, "aVse", tr("Vše"), tr("Označit vše"));
  aNic = VytvorAkci(this, "aNic", tr("Nic"), tr("Zrušit všechna označení"));
  aInverze = VytvorAkci(this, "aInverze", tr("Inverze"), tr("Přepnout označené / neoznačené"));
  // OznacVse takes a plain function pointer, so these inner lambdas must not capture anything.
  connect(aVse, &QAction::triggered, this, [this] { OznacVse([](Qt::CheckState) { return Qt::Checked; }); });
  connect(aNic, &QAction::triggered, this, [this] { OznacVse([](Qt::CheckState) { return Qt::Unchecked; }); });
  connect(aInverze, &QAction::triggered, this, [this] {
    OznacVse([](Qt::CheckState s) { return s == Qt::Checked ? Qt::Unchecked : Qt::Checked; });
  });
  auto* aExportovat = VytvorAkci(this, "aExportovat", btnOk->text());
  // The menu item presses the button instead of exporting itself, so it does nothing while the
  // button is disabled.
  connect(aExportovat, &QAction::triggered, btnOk, &QPushButton::click);
  ePohledy->setContextMenuPolicy(Qt::ActionsContextMenu);
  ePohledy->addActions({aVse, aNic, aInverze, aExportovat});

  auto* m = new QGridLayout(pHlavni);
  auto* vlevo = new QVBoxLayout;
  vlevo->addWidget(new QLabel(tr("Označte pohledy, které chcete exportovat:"), pHlavni));
  vlevo->addWidget(ePohledy, 1);
  auto* tlacitka = new QHBoxLayout;
  // The buttons trigger the same actions as the context menu, which keeps the behaviour of both in
  // one place.
  for (QAction* a : {aVse, aNic, aInverze}) {
    auto* b = new QPushButton(a->text(), pHlavni);
    b->setToolTip(a->toolTip());
    connect(b, &QPushButton::clicked, a, &QAction::trigger);
    tlacitka->addWidget(b);
  }
  vlevo->addLayout(tlacitka);
  m->addLayout(vlevo, 0, 0, 2, 1);
  auto* nazev = new QGroupBox(tr("Název souboru sestavit z:"), pHlavni);
  auto* n = new QGridLayout(nazev);
  n->addWidget(ePridatProjekt, 0, 0);
  n->addWidget(eTextProjekt, 0, 1);
  n->addWidget(ePridatPohled, 1, 0, 1, 2);
  n->addWidget(ePridatMesic, 2, 0, 1, 2);
  n->addWidget(ePridatStari, 3, 0, 1, 2);
  n->addWidget(new QLabel(tr("Ukázka názvu souboru:"), nazev), 4, 0);
  n->addWidget(eUkazka, 4, 1);
  n->addWidget(ePtatPrepsani, 5, 0, 1, 2);
  n->addWidget(ePtatNazevJednou, 6, 0, 1, 2);
  n->addWidget(ePtatVelikostJednou, 7, 0, 1, 2);
  m->addWidget(nazev, 0, 1);
  auto* mesice = new QGroupBox(tr("Měsíce:"), pHlavni);
  auto* mm = new QGridLayout(mesice);
  auto* poznamka = new QLabel(tr("Vyberte, ve kterých měsících exportovat, nebo ponechte bez výběru, "
                                 "chcete-li exportovat jen aktuální měsíc:"),
                              mesice);
  poznamka->setWordWrap(true);
  mm->addWidget(poznamka, 0, 0, 1, 3);
  // Fills three columns of four downwards: i = 5, June, lands in row 2, column 1.
  for (int i = 0; i < 12; ++i) mm->addWidget(eMesice[size_t(i)], 1 + i % 4, i / 4);
  mm->addWidget(eAktualniMesic, 5, 0, 1, 3);
  mm->addWidget(eNazevMesiceNaZacatku, 6, 0, 1, 3);
  mm->addWidget(ePridatCisloMesice, 7, 0, 1, 3);
  mm->addWidget(pVarovaniMesice, 8, 0, 1, 3);
  m->addWidget(mesice, 1, 1);
  m->addWidget(pPanelExport, 2, 0, 1, 2);

  PopisMesicu();
  // Without this guard, ticking all rows would run Obnov once per changed row, and refilling the
  // list would run it while rows and Pohledy do not match yet.
  const auto obnov = [this] {
    if (!Programove) Obnov();
  };
  for (QCheckBox* b : {ePridatProjekt, ePridatPohled, ePridatMesic, ePridatStari, eNazevMesiceNaZacatku})
    connect(b, &QCheckBox::toggled, this, obnov);
  for (QCheckBox* b : eMesice) connect(b, &QCheckBox::toggled, this, obnov);
  // This option also changes the captions of the month boxes, so they are rewritten before the
  // sample name.
  connect(ePridatCisloMesice, &QCheckBox::toggled, this, [this, obnov] {
    PopisMesicu();
    obnov();
  });
  connect(eTextProjekt, &QLineEdit::textChanged, this, obnov);
  connect(ePohledy, &QListWidget::itemChanged, this, obnov);
  connect(ePohledy, &QListWidget::currentRowChanged, this, obnov);
}

// Month 3 gives "03 " and the month's name, or just the name without the number option. A month
// outside 1 to 12 gives an empty text, which Obnov relies on when it has no project and passes 0.
QString THromadnyExportPohleduForm::PopisMesice(Integer aMesic) const {
  if (aMesic < 1 || aMesic > 12) return {};
  const QString nazev = NazevMesice(aMesic);
  return ePridatCisloMesice->isChecked() ? QString::asprintf("%.2d ", aMesic) + nazev : nazev;
}

void THromadnyExportPohleduForm::PopisMesicu() {
  for (size_t i = 0; i < eMesice.size(); ++i) eMesice[i]->setText(PopisMesice(Integer(i) + 1));
}

void THromadnyExportPohleduForm::Nastav(tProjekt& aProjekt) {
  Pr = &aProjekt;
  // Clearing the list, adding rows and setting the text all emit signals, so refreshing is held
  // back until both lists are complete; the one Obnov at the end does the work.
  Programove = true;
  Pohledy.clear();
  ePohledy->clear();
  for (Integer i = 0; i < aProjekt.VsechnyPrvky->GetCount(); ++i)
    if (auto* p = dynamic_cast<tPohled*>(aProjekt.VsechnyPrvky->GetItem(i))) {
      // The view is stored and its row added in the same pass, which keeps the indexes equal.
      // Sorting or filtering the list widget would break that.
      Pohledy.push_back(p);
      // The item inserts itself into the list, which then owns it. Both texts go into one arg
      // call, so a view's name containing %2 is not taken for a placeholder.
      auto* polozka = new QListWidgetItem(
          QStringLiteral("%1 (%2)").arg(p->Jmeno, p->JePerspektiva() ? tr("Persp.") : tr("Axon")), ePohledy);
      polozka->setCheckState(Qt::Unchecked);
    }
  if (!Pohledy.empty()) ePohledy->setCurrentRow(0);
  // Drops the folder and the last extension: "zahrada.v2.abc" gives "zahrada.v2".
  eTextProjekt->setText(QFileInfo(aProjekt.NazevSouboru).completeBaseName());
  Programove = false;
  Obnov();
}

// aStav gets each row's present state and returns the new one, so the same loop serves setting,
// clearing and inverting.
void THromadnyExportPohleduForm::OznacVse(Qt::CheckState (*aStav)(Qt::CheckState)) {
  Programove = true;
  for (int i = 0; i < ePohledy->count(); ++i) ePohledy->item(i)->setCheckState(aStav(ePohledy->item(i)->checkState()));
  Programove = false;
  Obnov();
}

// Joins the chosen parts, with a separator only where something already stands before it. Project
// text "Zahrada" and view "Vchod" give "Zahrada - Vchod"; ticking the month adds ", " and
// PopisMesice. The name has neither folder nor extension.
QString THromadnyExportPohleduForm::NazevSouboru(const tPohled& aPohled, Integer aMesic) const {
  QString n;
  if (ePridatProjekt->isChecked()) n += eTextProjekt->text().trimmed();
  if (ePridatPohled->isChecked()) {
    if (!n.isEmpty()) n += QStringLiteral(" - ");
    n += aPohled.Jmeno;
  }
  if (ePridatMesic->isChecked()) {
    if (!n.isEmpty()) n += QStringLiteral(", ");
    n += PopisMesice(aMesic);
  }
  // The age is added just for projects with Realna set; otherwise the option has no effect on the
  // name.
  if (ePridatStari->isChecked() && Pr && Pr->Vykres->Realna) {
    if (!n.isEmpty()) n += QStringLiteral(", ");
    n += PocetLetText(static_cast<SmallInt>(Pr->Vykres->Stari));
  }
  // Done last, because the month has to precede whatever the other options produced.
  if (eNazevMesiceNaZacatku->isChecked()) n = PopisMesice(aMesic) + QStringLiteral(" - ") + n;
  return n;
}

void THromadnyExportPohleduForm::Obnov() {
  const Integer mesic = Pr ? Pr->Vykres->AktMesic : 0;
  eAktualniMesic->setText(Format(tr("Nastavený aktuální měsíc: %s"), {PopisMesice(mesic)}));
  const int radek = ePohledy->currentRow();
  // The sample follows the current row, not the ticked ones. No current row is -1 and gives an
  // empty sample.
  eUkazka->setText(radek >= 0 && size_t(radek) < Pohledy.size() ? NazevSouboru(*Pohledy[size_t(radek)], mesic)
                                                                 : QString());
  int mesicu = 0;
  for (QCheckBox* b : eMesice) mesicu += b->isChecked();
  // Two or more months would give one view the same name each time unless the month is part of it.
  // A single month cannot collide this way, so there is no warning.
  pVarovaniMesice->setVisible(mesicu >= 2 && !eNazevMesiceNaZacatku->isChecked() && !ePridatMesic->isChecked());
  // One ticked view is enough for OK. Months are not required, since the export falls back to the
  // current one.
  bool oznaceny = false;
  for (int i = 0; i < ePohledy->count(); ++i) oznaceny |= ePohledy->item(i)->checkState() == Qt::Checked;
  btnOk->setEnabled(oznaceny);
}

// Goes through the months and, within each, the ticked views: three months and two views make six
// pictures. ExportObrazku shares the record info across the whole batch, so answers given for one
// picture can serve the next.
void THromadnyExportPohleduForm::ExportujOznacene() {
  if (!Pr) return;
  tProjekt& pr = *Pr;
  Boolean nejakyMesic = false;
  // Stores each box in ExportovatMesice and at the same time notes whether at least one was
  // ticked.
  for (size_t i = 0; i < eMesice.size(); ++i) nejakyMesic |= ExportovatMesice[i] = eMesice[i]->isChecked();
  // With no month ticked the current one is exported. The clamp keeps the index within the array:
  // a month of 0 becomes January, index 0.
  if (!nejakyMesic) ExportovatMesice[size_t(std::clamp<Integer>(pr.Vykres->AktMesic, 1, 12) - 1)] = true;

  eExPohled->setText(QStringLiteral("-"));
  eExProgress->setValue(0);
  tExportovanyObrazekInfo info;
  // Starting values for the first picture: the screen's size and the project's folder, or an empty
  // path where the project has not been given a file name yet.
  info.SizeX = VelikostObrazovky().width();
  info.SizeY = VelikostObrazovky().height();
  info.Cesta = UplnaCestaKeSlozce(pr.ZadalNazevSouboru ? QFileInfo(pr.NazevSouboru).path() : QString(),
                                  SlozkaProjektu);
  const Word puvodniMesic = pr.Vykres->AktMesic;
  // The month, the dialog's texts and the panel come back however the batch ends.
  struct tObnova {
    THromadnyExportPohleduForm& f;
    tProjekt& pr;
    Word mesic;
    ~tObnova() {
      // The month goes back before Obnov, which reads it for the label and the sample name. Being
      // in a destructor, this also runs on the return after a cancel and on an exception.
      pr.Vykres->AktMesic = mesic;
      f.pPanelExport->hide();
      f.Obnov();
    }
  } obnova{*this, pr, puvodniMesic};
  pPanelExport->show();
  for (Integer m = 1; m <= 12; ++m) {
    if (!ExportovatMesice[size_t(m - 1)]) continue;
    // Must precede the work on the views: Obnov takes the month for the sample from the project,
    // so the sample changes along with the batch.
    pr.Vykres->AktMesic = static_cast<Word>(m);
    for (int i = 0; i < ePohledy->count() && size_t(i) < Pohledy.size(); ++i) {
      if (ePohledy->item(i)->checkState() != Qt::Checked) continue;
      tPohled& pohled = *Pohledy[size_t(i)];
      Obnov();
      const std::unique_ptr<tPar3D0Obj> par = pohled.VytvorParametry();
      eExPohled->setText(pohled.Jmeno);
      // Read afresh for each picture, because ExportObrazku gets a pointer to info and may have
      // put another folder there.
      const QString slozka = info.Cesta;
      QDir().mkpath(slozka);
      // Just the name passes through UpravNazevSouboru; the folder is put before it unchanged, so
      // info.Cesta has to end with a separator.
      const QString soubor = slozka + UpravNazevSouboru(NazevSouboru(pohled, m));
      // Nothing in this loop sets Nastaveno, so it can change only through the pointer given to
      // ExportObrazku. Until it does, name and size are both asked for, whatever the boxes say.
      const Boolean prvni = !info.Nastaveno;
      // After the first picture the name and the size are asked for again only where the matching
      // "just once" box is clear. A cancel ends the whole batch, including the remaining months,
      // not just this picture.
      if (ExportObrazku(pr, *par, pohled.JePerspektiva(), pohled.SirkaObrazku(), info.SizeX, info.SizeY, soubor,
                        pohled.Jmeno, prvni || !ePtatNazevJednou->isChecked(),
                        prvni || !ePtatVelikostJednou->isChecked(), ePtatPrepsani->isChecked(), &info,
                        eExProgress) == tVysledekExportu::Zruseno)
        return;
    }
    pr.Vykres->AktMesic = puvodniMesic;
  }
}
