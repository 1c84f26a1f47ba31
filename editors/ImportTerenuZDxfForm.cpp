#include "editors/ImportTerenuZDxfForm.h"

#include "canvas/CastiObrazu.h"
#include "core/Format.h"
#include "core/Vyrazy.h"
#include "core/Zpravy.h"
#include "editors/PrikazyTerenu.h"
#include "elements/Vykres.h"
#include "exchange/Dxf.h"
#include "exchange/DxfCary.h"
#include "exchange/DxfSeznam.h"
#include "platform/Vyjimky.h"
#include "project/Projekt.h"
#include "terrain3d/ImportBodu.h"
#include "terrain3d/Teren.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>

#include <algorithm>
#include <cmath>

namespace {

constexpr Double MezVysky = 0.0001;

const QString PoznamkaKNule = QStringLiteral(
    "Jako \"nula\" se zpravidla zadává nadmořská výška přízemí hlavní budovy (přesně) nebo např. nadmořská výška "
    "nejnižšího místa na pozemku (někdy zaokrouhlená na jednotky nebo desítky směrem dolů).");

}  // namespace

Boolean tBodDxfProTeren::MaVysku() const { return std::abs(z) > MezVysky; }

std::vector<tBodDxfProTeren> BodyDxfProTeren(tDxf& aDxf) {
  aDxf.NeedLoadedFile();
  const tDxfMatrix m = aDxf.CreateMatrix();
  std::vector<tBodDxfProTeren> body;
  for (const tDxfEntity* e : aDxf.Entities) {
    const auto* bod = dynamic_cast<const tDxfPoint*>(e);
    if (!bod) continue;
    const tDxfVector p = TransformPoint(bod->Center, bod->GetExtrudedMatrix(m, bod->Elevation));
    body.push_back({p.x, p.y, p.z});
  }
  return body;
}

TImportTerenuZDxfForm::TImportTerenuZDxfForm(QWidget* aParent) : TVzorBezPaneluOkForm(aParent) {
  setWindowTitle(QStringLiteral("Import terénních modelací z DXF podkladu"));
  auto popisek = [this](const char* aText) { return new QLabel(QString::fromUtf8(aText), pHlavni); };
  auto hodnota = [this](const char* aJmeno) {
    auto* l = new QLabel(QStringLiteral("-"), pHlavni);
    l->setObjectName(QString::fromLatin1(aJmeno));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
  };
  eDxf = new QComboBox(pHlavni);
  eDxf->setObjectName(QStringLiteral("eDxf"));
  eTeren = new QLabel(QStringLiteral("-"), pHlavni);
  eTeren->setObjectName(QStringLiteral("eTeren"));
  eNadmorskaVyskaNuly = new QLineEdit(pHlavni);
  eNadmorskaVyskaNuly->setObjectName(QStringLiteral("eNadmorskaVyskaNuly"));
  eNadmorskaVyskaNuly->setToolTip(PoznamkaKNule);
  auto* poznamka = new QLabel(
      QStringLiteral("Jako \"nula\" se zpravidla zadává nadmořská výška přízemí hlavní budovy (přesně) nebo např. "
                     "nadmořská výška nejnižšího místa na pozemku (někdy zaokrouhledná na jednotky nebo desítky směrem "
                     "dolů). Jestliže budete zadávat více terénních modelací, je nastavení \"nuly\" pro všechny "
                     "modelace společné!"),
      pHlavni);
  poznamka->setWordWrap(true);
  ePocetBoduSVyskou = hodnota("ePocetBoduSVyskou");
  ePocetBoduBezVysky = hodnota("ePocetBoduBezVysky");
  eAbsVyskaMin = hodnota("eAbsVyskaMin");
  eAbsVyskaMax = hodnota("eAbsVyskaMax");
  eRelVyskaMin = hodnota("eRelVyskaMin");
  eRelVyskaMax = hodnota("eRelVyskaMax");
  eNuloveJenPomocne = new QCheckBox(
      QStringLiteral("Body s výškou 0 importovat jako pomocné body (hodnota 0 obvykle znamená, že bod má zaměřenou "
                     "polohu, ale nemá výšku)"),
      pHlavni);
  eNuloveJenPomocne->setObjectName(QStringLiteral("eNuloveJenPomocne"));
  eNuloveJenPomocne->setChecked(true);
  eVsechnyJenPomocne = new QCheckBox(
      QStringLiteral("Importovat všechny body jen jako pomocné body (vhodné tehdy, když nechcete, aby nové body "
                     "\"rozbily\" Váš model terénu)"),
      pHlavni);
  eVsechnyJenPomocne->setObjectName(QStringLiteral("eVsechnyJenPomocne"));

  auto* m = new QGridLayout(pHlavni);
  int r = 0;
  m->addWidget(popisek("Importovat z podkladu:"), r, 0);
  m->addWidget(eDxf, r++, 1, 1, 2);
  m->addWidget(popisek("Importovat do terénu:"), r, 0);
  m->addWidget(eTeren, r++, 1, 1, 2);
  m->addWidget(popisek("Nadmořská výška \"nuly\" [m n. m.]:"), r, 0);
  m->addWidget(eNadmorskaVyskaNuly, r++, 1);
  m->addWidget(poznamka, r++, 0, 1, 3);
  m->addWidget(popisek("Počet bodů se zadanou výškou:"), r, 0);
  m->addWidget(ePocetBoduSVyskou, r++, 1);
  m->addWidget(popisek("Počet bodů bez zadané výšky:"), r, 0);
  m->addWidget(ePocetBoduBezVysky, r++, 1);
  for (const auto& [text, sloupec] : {std::pair{"Nejmenší:", 1}, std::pair{"Největší:", 2}}) {
    QLabel* l = popisek(text);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m->addWidget(l, r, sloupec);
  }
  ++r;
  m->addWidget(popisek("Výšky v podkladu:"), r, 0);
  m->addWidget(eAbsVyskaMin, r, 1);
  m->addWidget(eAbsVyskaMax, r++, 2);
  m->addWidget(popisek("Relativní výšky po importu:"), r, 0);
  m->addWidget(eRelVyskaMin, r, 1);
  m->addWidget(eRelVyskaMax, r++, 2);
  m->addWidget(eNuloveJenPomocne, r++, 0, 1, 3);
  m->addWidget(eVsechnyJenPomocne, r++, 0, 1, 3);

  eSpustitZTerenu =
      new QLabel(QStringLiteral("Import terénních modelací prosím spusťte z okna příslušného terénu."), pDolni);
  eSpustitZTerenu->setObjectName(QStringLiteral("eSpustitZTerenu"));
  if (auto* d = qobject_cast<QBoxLayout*>(pDolni->layout())) d->insertWidget(0, eSpustitZTerenu);
  btnOk->setText(QStringLiteral("Importovat"));
  btnOk->setToolTip(QStringLiteral("Importovat (F9)"));
  new QShortcut(QKeySequence(Qt::Key_F9), this, [this] {
    if (btnOk->isEnabled()) btnOk->click();
  });

  connect(eDxf, &QComboBox::currentIndexChanged, this, [this] {
    if (Programove) return;
    SpocitejStatistiku();
    ZobrazStatistiku();
  });
  connect(eNuloveJenPomocne, &QCheckBox::toggled, this, [this] {
    if (Programove) return;
    SpocitejStatistiku();
    ZobrazStatistiku();
  });
  connect(eNadmorskaVyskaNuly, &QLineEdit::textChanged, this, [this] {
    if (!Programove) ZobrazStatistiku();
  });
}

void TImportTerenuZDxfForm::Nastav(tProjekt* aProjekt, tOkno* aOkno, tDxf* aVychozi) {
  Projekt = aProjekt;
  Okno = aOkno;
  Teren = aProjekt ? TerenOkna(*aProjekt, aOkno) : nullptr;
  eTeren->setText(Teren ? Teren->Nazev : QStringLiteral("-"));
  eSpustitZTerenu->setVisible(!Teren);
  btnOk->setEnabled(Teren != nullptr);
  Programove = true;
  eDxf->clear();
  fPodklady.clear();
  if (const auto* seznam = aProjekt ? dynamic_cast<const tDxfList*>(aProjekt->PripojeneDXF.get()) : nullptr)
    for (Integer i = 0; i < seznam->Count(); ++i) {
      tDxf* d = seznam->GetItem(i);
      fPodklady.push_back(d);
      eDxf->addItem(d->pFile.Komentar + QStringLiteral(" (") + d->pFile.Soubor + u')');
    }
  const auto vychozi = std::find(fPodklady.begin(), fPodklady.end(), aVychozi);
  eDxf->setCurrentIndex(aVychozi && vychozi != fPodklady.end() ? static_cast<int>(vychozi - fPodklady.begin()) : -1);
  const Double nula = aProjekt ? aProjekt->Vykres->NadmorskaVyskaNuly : 0;
  eNadmorskaVyskaNuly->setText(nula > 0 ? FloatToStr(nula) : QString());
  Programove = false;
}

tDxf* TImportTerenuZDxfForm::VybranyDxf() const {
  const int i = eDxf->currentIndex();
  return i >= 0 && static_cast<size_t>(i) < fPodklady.size() ? fPodklady[static_cast<size_t>(i)] : nullptr;
}

void TImportTerenuZDxfForm::showEvent(QShowEvent* aUdalost) {
  TVzorBezPaneluOkForm::showEvent(aUdalost);
  if (eNadmorskaVyskaNuly->text().isEmpty())
    eNadmorskaVyskaNuly->setFocus();
  else if (btnOk->isEnabled())
    btnOk->setFocus();
  SpocitejStatistiku();
  ZobrazStatistiku();
}

void TImportTerenuZDxfForm::SpocitejStatistiku() {
  AbsVyskaMin = 1e20;
  AbsVyskaMax = -1e20;
  PocetBoduSVyskou = PocetBoduBezVysky = 0;
  tDxf* d = VybranyDxf();
  if (!d) return;
  std::vector<tBodDxfProTeren> body;
  try {
    body = BodyDxfProTeren(*d);
  } catch (const Exception& e) {
    ZobrazZpravu(e.Message);
  }
  for (const tBodDxfProTeren& b : body) {
    if (eNuloveJenPomocne->isChecked() && !b.MaVysku()) {
      ++PocetBoduBezVysky;
      continue;
    }
    ++PocetBoduSVyskou;
    AbsVyskaMin = std::min(AbsVyskaMin, b.z);
    AbsVyskaMax = std::max(AbsVyskaMax, b.z);
  }
}

void TImportTerenuZDxfForm::ZobrazStatistiku() {
  ePocetBoduSVyskou->setText(QString::number(PocetBoduSVyskou));
  ePocetBoduBezVysky->setText(QString::number(PocetBoduBezVysky));
  for (QLabel* l : {eAbsVyskaMin, eAbsVyskaMax, eRelVyskaMin, eRelVyskaMax}) l->setText(QStringLiteral("-"));
  if (PocetBoduSVyskou == 0) return;
  const Double nula = TextNaCisloBezChyby(eNadmorskaVyskaNuly->text());
  auto ukaz = [nula](Double aVyska, QLabel* aAbs, QLabel* aRel) {
    if (std::abs(aVyska) >= 1000000) return;
    aAbs->setText(Format(QStringLiteral("%.3n"), {aVyska}));
    aRel->setText(Format(QStringLiteral("%.3n"), {aVyska - nula}));
  };
  ukaz(AbsVyskaMin, eAbsVyskaMin, eRelVyskaMin);
  ukaz(AbsVyskaMax, eAbsVyskaMax, eRelVyskaMax);
}

void TImportTerenuZDxfForm::aOkExecute() {
  Double nula = 0;
  try {
    nula = VyhodnotVyraz(eNadmorskaVyskaNuly->text().trimmed());
  } catch (const Exception&) {
    eNadmorskaVyskaNuly->selectAll();
    eNadmorskaVyskaNuly->setFocus();
    ZobrazZpravu(QStringLiteral("Hodnota (desetinné číslo) je chybně zadána."));
    return;
  }
  if (nula <= 0) {
    eNadmorskaVyskaNuly->selectAll();
    eNadmorskaVyskaNuly->setFocus();
    ZobrazZpravu(QStringLiteral("Prosím zadejte nadmořskou výšku \"nuly\"."));
    return;
  }
  if (!Teren) return;
  Projekt->Vykres->NadmorskaVyskaNuly = nula;
  tDxf* d = VybranyDxf();
  if (!d) {
    ZobrazZpravu(QStringLiteral("Nejprve je třeba vybrat, ze kterého DXF podkladu se má import provést."));
    return;
  }
  const TKurzor kurzor = ZobrazPresypaciHodiny();
  std::vector<tJtskBodObj> body;
  for (const tBodDxfProTeren& b : BodyDxfProTeren(*d)) body.push_back({0, b.x, b.y, b.MaVysku() ? b.z : 0, {}});
  tVolbyImportuBodu volby;
  volby.VsechnyJenPomocne = eVsechnyJenPomocne->isChecked();
  volby.NuloveJenPomocne = eNuloveJenPomocne->isChecked();
  volby.ImportovatUsecky = false;
  volby.PosunVyska = nula;
  volby.BezVyskyNaNule = true;
  Projekt->Deselect(Okno);
  Integer pomocnych = 0;
  const Integer pridano = ImportujBody(*Projekt, Okno, *Teren, body, {}, volby,
                                       [](const tJtskBodObj& b, Double& x, Double& y) {
                                         x = b.x;
                                         y = b.y;
                                         return true;
                                       },
                                       &pomocnych);
  Projekt->VyvolejPrekresleniVsech(coPrazdnaPlocha);
  NastavKurzorObrazovky(kurzor);
  ZobrazZpravu(Format(QStringLiteral("Přidávání bodů do terénu \"%0:s\" dokončeno. Počet přidaných normálních bodů: "
                                     "%1:d, počet přidaných pomocných bodů: %2:d."),
                      {Teren->Nazev, pridano - pomocnych, pomocnych}));
  NastavModalResult(mrOk);
}
