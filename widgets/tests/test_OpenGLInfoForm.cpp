#include "widgets/OpenGLInfoForm.h"

#include "gl3d/KontextGl.h"
#include "gl3d/OpenGlInfo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

TEST(OpenGLInfoForm, AgreesWithGlxinfo) {
  tOpenGlInfo info;
  {
    tObjektOpengl gl(16, 16);
    ZjistiOpenGlInfo(info);
  }
  TOpenGLInfoForm f;
  f.Nastav(info);
  f.show();
  EXPECT_TRUE(f.gVseobecne->isVisible());
  EXPECT_FALSE(f.ChybaGL->isVisible());
  EXPECT_EQ(f.ePBuffer->text(), QStringLiteral("Ano"));
  // Mesa's software rasteriser under the test display.
  EXPECT_TRUE(f.eGeneric->isChecked());
  EXPECT_EQ(f.eZpusob->currentText(), QStringLiteral("softwarově (pomalejší)"));
  EXPECT_EQ(f.eDepthBit->text(), QStringLiteral("%1 b").arg(info.UsedPfd.HloubkaBitu));
  f.close();

  const QString glxinfo = QStandardPaths::findExecutable(QStringLiteral("glxinfo"));
  if (glxinfo.isEmpty()) GTEST_SKIP() << "glxinfo is not installed";
  QProcess proces;
  proces.start(glxinfo, {QStringLiteral("-B")});
  ASSERT_TRUE(proces.waitForFinished(30000));
  const QString vystup = QString::fromUtf8(proces.readAllStandardOutput());
  EXPECT_TRUE(vystup.contains(QStringLiteral("OpenGL vendor string: ") + f.eVendor->text())) << qPrintable(vystup);
  EXPECT_TRUE(vystup.contains(QStringLiteral("OpenGL renderer string: ") + f.eRenderer->text())) << qPrintable(vystup);
  EXPECT_TRUE(vystup.contains(QStringLiteral("OpenGL version string: ") + f.eVerze->text())) << qPrintable(vystup);
}

TEST(OpenGLInfoForm, WithoutAViewItShowsTheNote) {
  TOpenGLInfoForm f;
  f.show();
  EXPECT_TRUE(f.ChybaGL->isVisible());
  EXPECT_FALSE(f.gVseobecne->isVisible());
  f.close();
}
