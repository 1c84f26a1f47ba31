// The 3D view windows: view windows that render their project through OpenGL off
// screen and show the picture, the axonometric and the perspective kind with their
// keys, wheel and mouse tools, and the main window's way of opening them.
#pragma once

#include "app/ZobrazeniForm.h"
#include "gl3d/OpenGlInfo.h"

#include <QCoreApplication>
#include <QImage>
#include <functional>

class QPainter;
class tParAxonometrie0Obj;
class tParAxonometrieObj;
class tParPerspektiva0Obj;
class tParPerspektivaObj;

class TZobrazeniForm3D : public TZobrazeniForm {
  Q_DECLARE_TR_FUNCTIONS(TZobrazeniForm3D)
public:
  explicit TZobrazeniForm3D(tProjekt& aProjekt, QWidget* aParent = nullptr);

  // One frame into the picture; after a failed frame the window draws no more and the
  // main window's layer panel says so until the window is closed.
  Boolean Vykresli() override;
  const QImage& Obraz() const override { return fObraz; }
  QImage ObrazNaObrazovce() const override;
  // A mouse tool's glyph, drawn in XOR over the picture without drawing the view anew:
  // the same drawing a second time erases it.
  void KresliXor(const std::function<void(QPainter&)>& aKresba);
  // Takes away whatever glyph is left.
  void SmazXor();
  // The drawing context follows the view: its 3D parameters and the terrain.
  void PrepocitejPlatno(Boolean aPrekreslit) override;
  // The window's colour is the drawing's ground of the season.
  void NastavBarvuPozadi() override;
  // The OpenGL information dialog with this window's context.
  void OpenGl_Info() override;
  // Another 3D window than the active one waits for its activation when the settings
  // say so (DalsiOkna3D 0).
  void VyvolejPrekresleni(tCastiObrazu aOdCasti) override;
  // Elements changed since the last whole picture (in the plan, in a terrain): the
  // picture follows, after the operation or at the window's activation as the settings
  // say, whichever window the operation was done in.
  void PoOperaciProjektu() override;

  tOpenGlInfo OpenGlInfo;
  Boolean ChybaPriKresleni = false;
  // "0.125 s (hotovo), tex: 100 %, 3@1" of the last frame.
  QString Statistika;

protected:
  // Renders the view over aRect into the current context.
  virtual void VykresliGl(const QRect& aRect, Boolean& aPrerusil) = 0;
  // The tool a press of aTlacitko starts; none: the window's default tool.
  virtual tTridaObsluhy ObsluhaTlacitka(Qt::MouseButton aTlacitko) const = 0;
  bool eventFilter(QObject* aObjekt, QEvent* aUdalost) override;
  void ObnovPoAktivaci() override;
  // The window's own keys; false for keys the view window handles.
  virtual Boolean KlavesaOkna(const QKeyEvent& aUdalost) = 0;
  void keyPressEvent(QKeyEvent* aUdalost) override;
  void closeEvent(QCloseEvent* aUdalost) override;
  // The project's last view of this kind becomes this window's.
  virtual void PredejPohledProjektu(tProjekt& aProjekt) const = 0;

private:
  void UkazStatistiku(const QString& aText);
  // Mouse input in project coordinates when the tool asks for them, else in pixels.
  void PredejMysi(QMouseEvent& aUdalost);

  QImage fObraz;
  Boolean PrvkySeZmenily() const;

  // A redraw was asked for while the window waited for its activation.
  Boolean fPrekreslitPriAktivaci = false;
  // Where the record of changed elements ended when the last whole picture was drawn.
  uint64_t fZmenyVObraze = 0;
  // The glyphs XORed together; black leaves the picture as it is.
  QImage fXor;
};

class TZobrazeniAxonForm : public TZobrazeniForm3D {
public:
  explicit TZobrazeniAxonForm(tProjekt& aProjekt, QWidget* aParent = nullptr);

  // An axonometry of the project with aPar, or the project's last one for nullptr.
  void NastavOkno_Axon(const tParAxonometrie0Obj* aPar);
  tParAxonometrieObj& Axon() const;
  // Turns the view by x degrees, or to x, about the plan's origin, keeping the picture's
  // centre on the same plan point; the section goes off.
  void OtocAxonometrii(Double x, Boolean Relativne);
  // Elevation by aKrok degrees within 0..90; nothing, not even a redraw, at a limit.
  void Naklop(Double aKrok);
  void PosunZobrazeni(Double dx, Double dy) override;
  void CentrClick() override;
  void PrepocitejPlatno(Boolean aPrekreslit) override;
  // The left button's tool the settings choose for axonometries.
  void NastavVychoziObsluhu();

protected:
  void VykresliGl(const QRect& aRect, Boolean& aPrerusil) override;
  tTridaObsluhy ObsluhaTlacitka(Qt::MouseButton aTlacitko) const override;
  Boolean KlavesaOkna(const QKeyEvent& aUdalost) override;
  void PredejPohledProjektu(tProjekt& aProjekt) const override;
};

class TZobrazeniPerspForm : public TZobrazeniForm3D {
public:
  explicit TZobrazeniPerspForm(tProjekt& aProjekt, QWidget* aParent = nullptr);

  // A perspective of the project with aPar, or the project's last one for nullptr.
  void NastavOkno_Persp(const tParPerspektiva0Obj* aPar);
  tParPerspektivaObj& Persp() const;
  // Turns the direction of view, brought into 0..360.
  void ProvedOtoceni(Double aZmena);
  // Raises the observer within 0..200 m; nothing, not even a redraw, at a limit.
  void ZmenVyskuPozorovatele(Double x);
  void ZmenHorizont(Double x);
  void ZmenSklonPohledu(Double x);
  void ZmenZornyUhel(Double x);
  void PosunZobrazeni(Double dx, Double dy) override;
  void CentrClick() override;

protected:
  void VykresliGl(const QRect& aRect, Boolean& aPrerusil) override;
  tTridaObsluhy ObsluhaTlacitka(Qt::MouseButton aTlacitko) const override;
  Boolean KlavesaOkna(const QKeyEvent& aUdalost) override;
  bool eventFilter(QObject* aObjekt, QEvent* aUdalost) override;
  void PredejPohledProjektu(tProjekt& aProjekt) const override;

private:
  void Kolecko(const QWheelEvent& aUdalost);
};
