/*
 * Builds the strip of picture buttons for one plant and opens what a button stands for.
 * UkazObrazky creates the strip, has Nastav collect the records and make the buttons, then runs it
 * modally. A click arrives in ToolButtonClick, which closes the strip, goes to OtevriAtlas or
 * shows the photo in the viewer. A photo button's tag is its index in SeznamFotekZRuznychAlb, so
 * the list and the buttons must be rebuilt together, as Nastav does.
 */
#include "inventory/ListaFotografiiForm.h"

#include "core/Format.h"
#include "core/Konfigurace.h"
#include "core/Slozky.h"
#include "core/SystemoveSluzby.h"
#include "core/Zpravy.h"
#include "databanks/Dreviny.h"
#include "databanks/PripojeneFotky.h"
#include "inventory/IkonyFotek.h"
#include "inventory/ProhlizecObrazkuForm.h"
#include "platform/Aplikace.h"
#include "platform/ModalniBeh.h"
#include "platform/Vyjimky.h"
#include "project/Projekt.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// The owning collection is recognised by its address; a photo of neither global collection counts
// as afVlastni. The atlas values never come from here, Nastav adds them itself.
tAlbumFotek AlbumFotky(const tFotka* aFotka) {
  if (aFotka->Fotky() == FotkyJehlicnany.get()) return afJehlicnany;
  if (aFotka->Fotky() == FotkyProgramu.get()) return afProgramu;
  return afVlastni;
}

// Every album but afAtlasJavoru gives the Lesvir atlas. The result is null while that collection
// does not exist, so the caller has to check it.
const tFotkyIE* AtlasAlba(tAlbumFotek aAlbum) {
  return aAlbum == afAtlasJavoru ? FotkyAtlasJavoru.get() : FotkyAtlasLesvir.get();
}

QString UrlSouboru(const QString& aCesta) { return QUrl::fromLocalFile(aCesta).toString(); }

}  // namespace

QString ZapisRamyLesviru(const QString& aAdresarAtlasu, const QString& aStranka) {
  // A fixed name in the shared temporary folder could be planted by another user.
  QString slozka = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (slozka.isEmpty()) slozka = SlozkaUzivateleMistni;
  QDir().mkpath(slozka);
  const QString soubor = QDir(slozka).filePath(QStringLiteral("Tvl2Lesvir.html"));
  QString koren = UrlSouboru(QDir(aAdresarAtlasu).absolutePath());
  // The template puts "css/..." and "obsah/..." straight after the root, so without the slash the
  // last folder would run into them.
  if (!koren.endsWith(u'/')) koren += u'/';
  // All three texts go into one arg call, which replaces in a single pass: a percent sequence
  // inside a URL is not taken for another place marker.
  const QString text =
      QStringLiteral(
          "<html><head><meta charset=\"utf-8\"><link rel=\"stylesheet\" href=\"%1css/klice.css\" "
          "type=\"text/css\"><title>$TITLE$</title></head><frameset border=\"0\" rows=\"93,*\" "
          "frameborder=\"0\" framespacing=\"0\"><frame name=\"up\" scrolling=\"no\" "
          "src=\"%1obsah/up_obsah.html\"><frame name=\"dn\" src=\"%2\"></frameset><noframes><body><p>"
          "%3</p></body></noframes></html>")
          .arg(koren, UrlSouboru(aStranka),
               QCoreApplication::translate("TListaFotografiiForm", "Váš prohlížeč nepodporuje zobrazení rámů"));
  QFile f(soubor);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(text.toUtf8()) < 0)
    throw EWriteError(Format(QCoreApplication::translate("TListaFotografiiForm", "Soubor %s nelze zapsat."), {soubor}));
  return soubor;
}

TListaFotografiiForm::TListaFotografiiForm(QWidget* aParent) : QDialog(aParent) {
  setObjectName(QStringLiteral("ListaFotografiiForm"));
  setWindowTitle(tr("Obrázky"));
  setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  // Nastav builds each title from this kept text, so plant names do not pile up when the strip is
  // filled again.
  OrigCaption = windowTitle();
  ToolBar = new QToolBar(this);
  ToolBar->setObjectName(QStringLiteral("ToolBar"));
  ToolBar->setIconSize(QSize(16, 16));
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(3, 3, 3, 3);
  l->addWidget(ToolBar);
}

// Defined here because the header only declares TProhlizecObrazkuForm, and unique_ptr needs the
// full type to delete f1. As a member, f1 goes before the QDialog base and leaves its parent's
// child list, so it is not deleted twice.
TListaFotografiiForm::~TListaFotografiiForm() = default;

// Icon number and tag travel with the button as dynamic properties, from which ToolButtonClick
// learns what to do.
QToolButton* TListaFotografiiForm::PridejTlacitko(int aIkona, int aTag, const QString& aNapoveda) {
  auto* b = new QToolButton(ToolBar);
  b->setIcon(IkonaFotky(aIkona));
  b->setToolTip(aNapoveda);
  b->setProperty("ikona", aIkona);
  b->setProperty("tag", aTag);
  b->setAutoRaise(true);
  connect(b, &QToolButton::clicked, this, SHlasenimChyb([this, b] { ToolButtonClick(b); }));
  ToolBar->addWidget(b);
  // The strip shows its first picture at once; closing it is never that picture.
  if (!PrvniTlacitko && aIkona != ifZavrit) PrvniTlacitko = b;
  return b;
}

void TListaFotografiiForm::Nastav(const tProjekt* aProjekt, SmallInt aRostlina, bool aHnedUkazat,
                                  tFotka* aVychoziFotka) {
  HnedUkazat = aHnedUkazat;
  // Both pointers belong to the previous filling. PridejTlacitko sets PrvniTlacitko only while it
  // is null, so a stale one would stay.
  PrvniTlacitko = nullptr;
  PrvniTlacitkoVychozi = nullptr;
  if (Dreviny) Dreviny->RStrom(aRostlina, Dr, aProjekt ? aProjekt->DejDrevinyMale() : nullptr);
  setWindowTitle(OrigCaption + QStringLiteral(" - ") + Dr.DejNazevVedecky() + QStringLiteral(" (") +
                 Dr.DejNazevCesky() + u')');

  SeznamFotekZRuznychAlb.clear();
  for (tFotka* f : DejFotografieRostliny(Dr)) SeznamFotekZRuznychAlb.push_back({AlbumFotky(f), f});
  const tConfig& k = Konfigurace();
  const QString nazev = Dr.DejNazevVedecky();
  // The collection is tested before it is asked for a page; an empty answer means no button. Atlas
  // records follow the photos and carry no photo pointer.
  if (k.Propojeni_AtlasJavoru && FotkyAtlasJavoru && !FotkyAtlasJavoru->DejHtmlSouborProDrevinu(nazev, true).isEmpty())
    SeznamFotekZRuznychAlb.push_back({afAtlasJavoru, nullptr});
  if (k.Propojeni_Lesvir && FotkyAtlasLesvir && !FotkyAtlasLesvir->DejHtmlSouborProDrevinu(nazev, true).isEmpty())
    SeznamFotekZRuznychAlb.push_back({afAtlasLesvir, nullptr});

  ToolBar->clear();
  bool odOddelovace = false;
  for (size_t i = 0; i < SeznamFotekZRuznychAlb.size(); ++i) {
    const tZaznamOFotce& z = SeznamFotekZRuznychAlb[i];
    // A separator stands where the album changes between neighbours: two photos of one album and
    // one of another give two buttons, a separator, one button.
    if (i > 0 && z.Album != SeznamFotekZRuznychAlb[i - 1].Album && odOddelovace) {
      ToolBar->addSeparator();
      odOddelovace = false;
    }
    const int tag = static_cast<int>(i);
    if (z.Album == afAtlasJavoru) {
      PridejTlacitko(ifAtlasJavoru, tag, tr("Informace z atlasu javorů"));
    } else if (z.Album == afAtlasLesvir) {
      PridejTlacitko(ifAtlasLesvir, tag, tr("Informace z CD-ROM Lesvir"));
    } else {
      QToolButton* b =
          PridejTlacitko(z.Fotka->fTyp, tag, z.Fotka->Fotky()->Jmeno() + QStringLiteral(" - ") + NazevTypuFotky(z.Fotka->fTyp));
      // Matched by address. If the wanted photo is not among the plant's photos, showEvent falls
      // back to PrvniTlacitko.
      if (z.Fotka == aVychoziFotka) PrvniTlacitkoVychozi = b;
    }
    odOddelovace = true;
  }
  // With no records at all the flag is still false, and the closing button stands alone.
  if (odOddelovace) ToolBar->addSeparator();
  PridejTlacitko(ifZavrit, ifZavrit, tr("Zavřít lištu s obrázky"));
  // The width must be final before centring: a strip 400 wide on a screen of 1920 starts 760 from
  // the left.
  adjustSize();
  const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
  if (s) move(s->availableGeometry().left() + (s->availableGeometry().width() - frameGeometry().width()) / 2,
              s->availableGeometry().top());
}

void TListaFotografiiForm::showEvent(QShowEvent* aUdalost) {
  QDialog::showEvent(aUdalost);
  if (!HnedUkazat) return;
  HnedUkazat = false;
  // Queued, so the click runs after the show event has been handled; the viewer takes its position
  // from the strip's frame. HnedUkazat is already cleared, so a later showing does not click
  // again.
  QMetaObject::invokeMethod(
      this,
      [this] {
        QToolButton* b = PrvniTlacitkoVychozi ? PrvniTlacitkoVychozi : PrvniTlacitko;
        if (b) b->click();
      },
      Qt::QueuedConnection);
}

void TListaFotografiiForm::OtevriAtlas(tAlbumFotek aAlbum) {
  const tFotkyIE* atlas = AtlasAlba(aAlbum);
  if (!atlas) return;
  const QString stranka = atlas->DejHtmlSouborProDrevinu(Dr.DejNazevVedecky(), false);
  if (!QFileInfo(stranka).isFile()) {
    ZobrazZpravu(Format(tr("Soubor %s nebyl nalezen."), {stranka}));
    return;
  }
  // The Lesvir page is opened inside a freshly written frameset, the other atlas page directly.
  const QString otevrit = aAlbum == afAtlasLesvir ? ZapisRamyLesviru(atlas->Adresar, stranka) : stranka;
  SpousteniProgramu().OtevriUrl(QUrl::fromLocalFile(otevrit));
}

void TListaFotografiiForm::ToolButtonClick(QToolButton* aTlacitko) {
  const int ikona = aTlacitko->property("ikona").toInt();
  const int tag = aTlacitko->property("tag").toInt();
  // The icon is tested before the tag, because the closing button's tag is an icon number and not
  // an index. A photo's fTyp must therefore differ from these three icon numbers.
  if (ikona == ifZavrit) {
    accept();
  } else if (ikona == ifAtlasJavoru) {
    OtevriAtlas(afAtlasJavoru);
  } else if (ikona == ifAtlasLesvir) {
    OtevriAtlas(afAtlasLesvir);
  } else if (tag >= 0 && tag < static_cast<int>(SeznamFotekZRuznychAlb.size())) {
    const tFotka* f = SeznamFotekZRuznychAlb[static_cast<size_t>(tag)].Fotka;
    if (!f) return;
    // One viewer is made at the first photo and reused for the following ones.
    if (!f1) f1 = std::make_unique<TProhlizecObrazkuForm>(this);
    const QString popis = f->fPopis.isEmpty() ? f->Fotky()->Jmeno() : f->Fotky()->Jmeno() + QStringLiteral(" - ") + f->PopisProZobrazeni();
    // QRect's bottom() is the last row inside, so a frame 60 high at the top edge 0 puts the
    // viewer at 60. Passing the strip makes it close together with the viewer.
    f1->Nastav(frameGeometry().bottom() + 1, f->Soubor(), popis, this);
    f1->show();
    f1->raise();
  }
}

void UkazObrazky(const tProjekt* aProjekt, SmallInt aRostlina, tFotka* aVychoziFotka) {
  TListaFotografiiForm f(QApplication::activeWindow());
  f.Nastav(aProjekt, aRostlina, true, aVychoziFotka);
  SpustModalne(f);
}
