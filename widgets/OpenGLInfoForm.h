// "Informace o OpenGL zobrazení": what the OpenGL implementation of a 3D view offers,
// and whether pictures can be drawn off screen for printing and export.
#pragma once

#include "widgets/VzorBezPaneluOkForm.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
struct tOpenGlInfo;

class TOpenGLInfoForm : public TVzorBezPaneluOkForm {
  Q_OBJECT
public:
  explicit TOpenGLInfoForm(QWidget* aParent = nullptr);

  // The 3D views fill the form with their context's information before showing it;
  // other views show it without, and it shows a note instead.
  void Nastav(const tOpenGlInfo& Info);
  bool Nastaveno = false;

  QLabel* ChybaGL;
  QGroupBox* gVseobecne;
  QLabel *eVerze, *eVendor, *eRenderer;
  QComboBox* eZpusob;
  QCheckBox *eDoubleBuffer, *eGeneric;
  QLabel *eColorBit, *eDepthBit, *eStencilBit, *eVerzeGLSL, *eSeznamGLSL, *lSeznamGLSL;
  QLabel* ePBuffer;

protected:
  void showEvent(QShowEvent* aUdalost) override;
};
