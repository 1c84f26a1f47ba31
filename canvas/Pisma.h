// Fonts of the painter canvas: a font object that builds its QFont on demand, and a
// cache of design metrics for every font of the system, listed once from fontconfig.
#pragma once

#include <QFont>
#include <QHash>
#include <QString>
#include <mutex>
#include <optional>
#include <unordered_map>

#include "core/Typy.h"

class QPaintDevice;

// Weight 100..900, stretch 1..9 (5 normal), style 0 normal, 1 oblique, 2 italic.
struct tPainterFontProperties {
  QString Name;      // upper case
  QString NameOrig;  // as the caller wrote it
  Integer Weight = 400;
  Integer Stretch = 5;
  Integer Style = 0;

  static tPainterFontProperties Create(const QString& aName, Integer aWeight, Integer aStretch,
                                       Integer aStyle);
  static tPainterFontProperties Create(const QString& aName, Integer aWeight, Integer aStyle) {
    return Create(aName, aWeight, 5, aStyle);
  }
  void Clear();
};

// Names compare ignoring case; the hash is lookup3 over the UTF-16 of the upper-case
// name, chained through weight, stretch and style.
struct tPainterFontPropertiesComparer {
  static bool Equals(const tPainterFontProperties& a, const tPainterFontProperties& b);
  static uint32_t GetHashCode(const tPainterFontProperties& a);
  bool operator()(const tPainterFontProperties& a, const tPainterFontProperties& b) const {
    return Equals(a, b);
  }
  size_t operator()(const tPainterFontProperties& a) const { return GetHashCode(a); }
};

// Bob Jenkins' lookup3 hashlittle.
uint32_t HashLittle(const void* aData, size_t aDelka, uint32_t aPocatek);

// Design-unit metrics of a font and the ratios drawing needs from them.
struct tPainterFontMetrics {
  Integer RealWeight = 400, RealStretch = 5, RealStyle = 0;
  Word designUnitsPerEm = 0;
  SmallInt lineGap = 0;
  Word ascent = 0, descent = 0, capHeight = 0, xHeight = 0;
  Integer TotalDesignUnits = 0;
  Single TotalHeight = 0, CoefficientForCapHeight = 0, OffsetForCapHeight = 0,
         OffsetForBaseline = 0, OffsetForMiddle = 0;
  QString FileName;

  void Clear();
  void ComputeOtherData();
  static tPainterFontMetrics Create(Word aUnitsPerEm, Word aAscent, Word aDescent, SmallInt aLineGap,
                                    Word aCapHeight, Word aXHeight, Integer aWeight, Integer aStretch,
                                    Integer aStyle);
  bool RealIsBold() const { return RealWeight >= 500; }
  bool RealIsItalic() const { return RealStyle != 0; }
};

// Fonts of the system by family, weight, stretch and style.
class tPainterFontData {
public:
  tPainterFontData();  // runs FillData

  void FillData();
  void ClearData();
  bool FontExists(const QString& aName) const;
  // The family the system substitutes for a name it may not know.
  bool FontExistsInGdi(const QString& aName, QString& aUseName) const;
  bool GetMetrics(const QString& aName, Integer aWeight, Integer aStretch, Integer aStyle,
                  tPainterFontMetrics& aMetrics);
  // The font fontconfig matches for a name with bold and italic: its family, weight,
  // stretch and style. Without a match: "Arial" with the asked weight and style, false.
  // Each question goes to fontconfig once.
  void GetGdiFontData(const QString& aName, bool aBold, bool aItalic, QString& aFamily,
                      Integer& aWeight, Integer& aStretch, Integer& aStyle, bool& aFound) const;
  // Upper-case font file name without folder to family name; the first font of a file wins.
  void PrepareFontFilesMapping(QHash<QString, QString>& aDest) const;

  bool HasCollection() const { return fHasCollection; }
  qsizetype Count() const { return fData.size(); }

private:
  struct tShoda {
    QString Family;
    Integer Weight, Stretch, Style;
    bool Found;
  };
  // A face of the system. Its metrics are read from its file the first time they are
  // asked for: reading every face of the system would cost the first text painted more
  // than the text itself.
  struct tRez {
    tPainterFontMetrics Metriky;
    bool Precteno = false;
  };
  // The metrics of aRez, read now if they are not yet (under fDataZamek).
  static const tPainterFontMetrics& Metriky(tRez& aRez);

  // Name (as fontconfig gets it), bold and italic to the match.
  mutable QHash<QString, tShoda> fShody;
  mutable std::mutex fShodyZamek;
  bool fHasCollection = false;
  QHash<QString, QString> fFamilies;  // upper-case family to its name
  // Texts are laid out on several threads at once.
  mutable std::mutex fDataZamek;
  std::unordered_map<tPainterFontProperties, tRez, tPainterFontPropertiesComparer, tPainterFontPropertiesComparer>
      fData;
};

// The device texts are laid out against: 72 dpi, so the point sizes of fonts made
// here are pixels of any target.
QPaintDevice* PainterTextDevice();
// aPismo asked for at the whole number of pixels Qt draws it at (its size rounded as Qt
// rounds it): it draws the same, but texts of near sizes ask for one font, which Qt then
// finds once instead of once a text. Below one pixel as it is.
QFont PismoVCelychPixelech(const QFont& aPismo);

class tPainterFontFilesMapping : public QHash<QString, QString> {};

// A font in drawing units: line height, name and bold/italic.
class tPainterFont {
public:
  tPainterFont();  // the application's default font
  // A font of that name, line height and style, without asking for the default one.
  tPainterFont(const QString& aName, Single aHeight, bool aBold, bool aItalic)
      : FHeight(aHeight), FName(aName), FBold(aBold), FItalic(aItalic) {}

  // The QFont to draw with, built on first use with the pixel size that gives a line
  // of Height.
  const QFont& Handle();
  // The same face with a line of aHeight, without looking it up again.
  QFont HandleOfHeight(Single aHeight);
  bool HasHandle() const { return FHandle.has_value(); }

  Single Height() const { return FHeight; }
  void SetHeight(Single aHeight);
  const QString& Name() const { return FName; }
  void SetName(const QString& aName);
  bool Bold() const { return FBold; }
  bool Italic() const { return FItalic; }
  void SetStyle(bool aBold, bool aItalic);
  // Baseline as a fraction of the line height from the top.
  Single Baseline() { Handle(); return FBaseline; }
  const tPainterFontMetrics& Metrics() { Handle(); return FMetrics; }

  // Copies height, name and style without dropping the font built.
  void Assign(const tPainterFont& aSource);

private:
  Single FHeight = 0;
  QString FName;
  bool FBold = false, FItalic = false;
  std::optional<QFont> FHandle;
  Single FBaseline = 0.8f;
  tPainterFontMetrics FMetrics;
  // The line height of an em of the face found, 0 where its metrics are not known.
  Single FEmHeight = 0;
  // The font size on the reference device that gives a line of aHeight.
  double EmSize(Single aHeight) const { return FEmHeight > 0 ? aHeight / FEmHeight : aHeight; }
};
