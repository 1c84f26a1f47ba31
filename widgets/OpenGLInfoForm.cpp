#include "widgets/OpenGLInfoForm.h"

#include "core/Texty.h"
#include "gl3d/KontextGl.h"
#include "gl3d/OpenGlInfo.h"
#include "platform/KontextNapovedy.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TOpenGLInfoForm::TOpenGLInfoForm(QWidget* aParent) : TVzorBezPaneluOkForm(aParent) {
  setWindowTitle(tr("Informace o OpenGL zobrazení"));
  NastavKontextNapovedy(*this, 393);
  auto* hlavni = new QVBoxLayout(pHlavni);
  ChybaGL = new QLabel(tr("Informace o OpenGL nejsou nyní k dispozici - nejprve se přepněte do okna, kde "
                                      "bude OpenGL použito (axonometrie, perspektiva apod.), a\u00A0poté použijte tento "
                                      "příkaz znovu."),
                       pHlavni);
  ChybaGL->setWordWrap(true);
  ChybaGL->hide();
  hlavni->addWidget(ChybaGL);

  gVseobecne = new QGroupBox(tr("Všeobecné informace o implementaci OpenGL použité pro aktuální okno:"), pHlavni);
  auto* m = new QGridLayout(gVseobecne);
  auto popisek = [&](const QString& aText, int aRadek) {
    m->addWidget(new QLabel(aText, gVseobecne), aRadek, 0);
  };
  auto hodnota = [&](const char* aJmeno, int aRadek) {
    auto* l = new QLabel(gVseobecne);
    l->setObjectName(QLatin1String(aJmeno));
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m->addWidget(l, aRadek, 1);
    return l;
  };
  popisek(tr("Verze:"), 0);
  eVerze = hodnota("eVerze", 0);
  popisek(tr("Poskytovatel:"), 1);
  eVendor = hodnota("eVendor", 1);
  eRenderer = hodnota("eRenderer", 2);
  popisek(tr("Způsob zobrazení:"), 3);
  eZpusob = new QComboBox(gVseobecne);
  eZpusob->setObjectName(QStringLiteral("eZpusob"));
  eZpusob->addItems({tr("hardwarově (rychlejší)"), tr("softwarově (pomalejší)")});
  eZpusob->setEnabled(false);
  m->addWidget(eZpusob, 3, 1);
  eDoubleBuffer = new QCheckBox(tr("Zdvojená obrazová paměť (umožňuje přepínání obrazu bez problikávání)"), gVseobecne);
  eGeneric = new QCheckBox(tr("Generic"), gVseobecne);
  for (QCheckBox* c : {eDoubleBuffer, eGeneric}) c->setEnabled(false);
  m->addWidget(eDoubleBuffer, 4, 0, 1, 2);
  m->addWidget(eGeneric, 5, 0, 1, 2);
  popisek(tr("Velikost paměti pro barvy pro jeden obrazový bod:"), 6);
  eColorBit = hodnota("eColorBit", 6);
  popisek(tr("Velikost paměti pro hloubku scény pro jeden obrazový bod:"), 7);
  eDepthBit = hodnota("eDepthBit", 7);
  popisek(tr("Velikost paměti pro šablony pro jeden obrazový bod:"), 8);
  eStencilBit = hodnota("eStencilBit", 8);
  popisek(tr("Verze GLSL:"), 9);
  eVerzeGLSL = hodnota("eVerzeGLSL", 9);
  lSeznamGLSL = new QLabel(gVseobecne);
  m->addWidget(lSeznamGLSL, 10, 0);
  eSeznamGLSL = hodnota("eSeznamGLSL", 10);
  eSeznamGLSL->setWordWrap(true);
  hlavni->addWidget(gVseobecne);

  auto* gPBuffer = new QGroupBox(tr("Podpora funkce PBuffer:"), pHlavni);
  auto* p = new QGridLayout(gPBuffer);
  p->addWidget(new QLabel(tr("Grafická karta podporuje PBuffer (využitelný při tisku/exportu):"), gPBuffer), 0, 0);
  ePBuffer = new QLabel(gPBuffer);
  ePBuffer->setObjectName(QStringLiteral("ePBuffer"));
  p->addWidget(ePBuffer, 0, 1);
  hlavni->addWidget(gPBuffer);

  btnOk->setText(tr("&Zavřít"));
  btnStorno->hide();
}

void TOpenGLInfoForm::Nastav(const tOpenGlInfo& Info) {
  eVerze->setText(Info.Verze);
  eVendor->setText(Info.Vendor);
  eRenderer->setText(Info.Renderer);
  eVerzeGLSL->setText(Info.GlslVerze);
  eSeznamGLSL->setText(Info.GlslSeznam);
  lSeznamGLSL->setToolTip(Info.GlslSeznam);
  eGeneric->setChecked(Info.UsedPfd.Generic);
  eDoubleBuffer->setChecked(Info.UsedPfd.DvojityBuffer);
  eZpusob->setCurrentIndex(eGeneric->isChecked() ? 1 : 0);
  eColorBit->setText(tr("%1 b").arg(Info.UsedPfd.BarvaBitu));
  eDepthBit->setText(tr("%1 b").arg(Info.UsedPfd.HloubkaBitu));
  eStencilBit->setText(tr("%1 b").arg(Info.UsedPfd.StencilBitu));
  Nastaveno = true;
}

void TOpenGLInfoForm::showEvent(QShowEvent* aUdalost) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  gVseobecne->setVisible(Nastaveno);
  ChybaGL->setVisible(!Nastaveno);
  // Printing and export draw off screen into a framebuffer object.
  bool mimoObrazovku = false;
  {
    tObjektOpengl zkouska(16, 16);
    mimoObrazovku = zkouska.Pripraveno();
  }
  ePBuffer->setText(AnoNeText(mimoObrazovku));
  QApplication::restoreOverrideCursor();
  TVzorBezPaneluOkForm::showEvent(aUdalost);
}
