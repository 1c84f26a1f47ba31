/*
 * Builds a one-sheet workbook with libxlsxwriter and puts it in place in one step. Pripoj must
 * come first: it creates a temporary file, the workbook and the header, and until then the row and
 * cell writers do nothing. Rows and single cells then pass through tStav, which tracks the current
 * row, the longest content of each column and the formats made so far. Odpoj fits the widths,
 * closes the workbook and renames the temporary file over the target, or hands it to the desktop
 * when no target was named. Destroying the object without Odpoj leaves the target untouched.
 */
#include "core/XlsxExport.h"

#include "core/Format.h"
#include "core/SystemoveSluzby.h"
#include "platform/ChybySouboru.h"
#include "platform/ModalniBeh.h"
#include "platform/Vyjimky.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QUrl>

#include <xlsxwriter.h>

#include <algorithm>
#include <map>
#include <cerrno>
#include <cstdio>
#include <sys/stat.h>
#include <QCoreApplication>

namespace {

// Widths in the spreadsheet's character units.
constexpr double NejmensiSirka = 6, NejvetsiSirka = 60;

// The bytes live only as long as the returned array, so callers take constData() within the same
// expression.
QByteArray Utf8(const QString& aText) { return aText.toUtf8(); }

// The length the cell shows.
int DelkaBunky(const tBunkaTabulky& aBunka) {
  if (const auto* t = std::get_if<QString>(&aBunka)) return static_cast<int>(t->size());
  if (const auto* c = std::get_if<double>(&aBunka)) return static_cast<int>(FloatToStr(*c).size());
  // A formula counts by its value, since that is what the cell displays.
  if (const auto* v = std::get_if<tVzorecBunky>(&aBunka)) return static_cast<int>(FloatToStr(v->Vysledek).size());
  return 0;
}

// Texts break their lines where a spreadsheet does: at "\n", in a cell that wraps.
bool ZalomitText(QString& aText) {
  const qsizetype n = aText.size();
  // The pair goes first: with the single "\r" replaced before it, "a\r\nb" would become "a\n\nb"
  // and gain an empty line.
  aText.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
      .replace(u'\r', u'\n')
      .replace(QChar::LineSeparator, u'\n')
      .replace(QChar::ParagraphSeparator, u'\n');
  return aText.size() != n || aText.contains(u'\n');
}

// What a cell's format is made of: the look asked for, on a text column's or the
// header's base, wrapping or not.
enum tZakladFormatu : uint8_t { zfZadny, zfText, zfZahlavi };
// Serves as the key of the format cache, so two cells of the same kind share one lxw_format. The
// defaulted comparison gives both the order the map needs and the equality that recognises the
// plain kind.
struct tDruhFormatu {
  tFormatBunky Bunka;
  tZakladFormatu Zaklad = zfZadny;
  bool Zalomit = false;
  auto operator<=>(const tDruhFormatu&) const = default;
};

// Asks where to save a workbook the desktop cannot open; empty when the user declines.
QString SouborProTabulku() {
  QFileDialog dialog(QApplication::activeWindow(),
                     QCoreApplication::translate("XlsxExport", "Uložení tabulky (tabulkový program není k dispozici)"),
                     QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
  dialog.setObjectName(QStringLiteral("SaveTabulka"));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setNameFilter(QCoreApplication::translate("XlsxExport", "Sešit MS Excel (*.xlsx)"));
  dialog.setDefaultSuffix(QStringLiteral("xlsx"));
  // Cancelling and accepting without a file both come back as an empty name, which Odpoj takes as
  // a refusal.
  if (SpustModalne(dialog) != mrOk || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().constFirst();
}

QString SlozkaNezapisu(const QString& aSlozka) {
  return Format(QCoreApplication::translate("XlsxExport", "Do složky %s nelze zapsat tabulku."), {QDir::toNativeSeparators(aSlozka)});
}

// A temporary copy of the file in the folder.
std::unique_ptr<QTemporaryFile> KopieVeSlozce(const QString& aSoubor, const QString& aSlozka) {
  // QTemporaryFile replaces the X's with unique letters. The caller owns the copy, which is
  // deleted with the returned object unless auto-removal is turned off.
  auto kopie = std::make_unique<QTemporaryFile>(aSlozka + QStringLiteral("/Tarvolin-XXXXXX.xlsx"));
  QFile zdroj(aSoubor);
  if (!kopie->open() || !zdroj.open(QIODevice::ReadOnly)) throw EWriteError(SlozkaNezapisu(aSlozka));
  const QByteArray obsah = zdroj.readAll();
  // A full disk can show up as a short write or only at the flush; either must stop here, before
  // an incomplete copy could be renamed over the user's file.
  if (kopie->write(obsah) != obsah.size() || !kopie->flush()) throw EWriteError(SlozkaNezapisu(aSlozka));
  kopie->close();
  return kopie;
}

}  // namespace

struct tXlsxExport::tStav {
  QString Soubor;
  int PocetPoli = 0;
  // One upper-case letter for each column, padded with spaces, so any column index below PocetPoli
  // can be looked up.
  QString TypyPoli;
  tRadekBunek Zahlavi;
  // The sheet is written to a temporary file beside the target, renamed when complete.
  std::unique_ptr<QTemporaryFile> Docasny;
  // Null before Pripoj and again once closing begins; Odpoj and the destructor test it so that the
  // workbook is closed exactly once.
  lxw_workbook* Sesit = nullptr;
  // Belongs to the workbook and is freed with it.
  lxw_worksheet* List = nullptr;
  // Zero-based row that the next cell goes to.
  int Radek = 0;
  // The longest content of each column, for fitting the widths.
  std::vector<int> Delky;
  // The formats belong to Sesit; the map only remembers them, so a long sheet adds one format for
  // each distinct kind instead of one for each cell.
  std::map<tDruhFormatu, lxw_format*> Formaty;

  lxw_format* Format(const tDruhFormatu& aDruh) {
    // The plain kind needs no format object; null means the library's default.
    if (aDruh == tDruhFormatu{}) return nullptr;
    // A new key yields a null entry, and the reference lets the format created below be stored
    // straight into the map.
    lxw_format*& f = Formaty[aDruh];
    if (f) return f;
    f = workbook_add_format(Sesit);
    const tFormatBunky& aFormat = aDruh.Bunka;
    // "@" is the spreadsheet's text format: it keeps entries such as 007 from turning into
    // numbers. Header cells get it too.
    if (aDruh.Zaklad != zfZadny) format_set_num_format(f, "@");
    if (aDruh.Zaklad == zfZahlavi) {
      format_set_bg_color(f, LXW_COLOR_YELLOW);
      format_set_pattern(f, LXW_PATTERN_SOLID);
    }
    if (aDruh.Zalomit) format_set_text_wrap(f);
    // Drops the alpha byte, leaving the 0xRRGGBB the library expects: 0xFFFF3300 becomes 0xFF3300.
    const auto barva = [](TAlphaColor c) { return static_cast<lxw_color_t>(c & 0xFFFFFF); };
    // Comes after the header's yellow, so a background given for the cell replaces it.
    if (aFormat.Pozadi != 0) {
      format_set_bg_color(f, barva(aFormat.Pozadi));
      format_set_pattern(f, LXW_PATTERN_SOLID);
    }
    // Without a border colour the four line widths are ignored.
    if (aFormat.BarvaOhraniceni != 0) {
      const auto cara = [](uint8_t t) { return t == 0 ? LXW_BORDER_NONE : t == 1 ? LXW_BORDER_THIN : LXW_BORDER_MEDIUM; };
      format_set_top(f, cara(aFormat.Nahore));
      format_set_bottom(f, cara(aFormat.Dole));
      format_set_left(f, cara(aFormat.Vlevo));
      format_set_right(f, cara(aFormat.Vpravo));
      const lxw_color_t c = barva(aFormat.BarvaOhraniceni);
      format_set_top_color(f, c);
      format_set_bottom_color(f, c);
      format_set_left_color(f, c);
      format_set_right_color(f, c);
    }
    if (aFormat.NaStred) format_set_align(f, LXW_ALIGN_CENTER);
    if (aFormat.Tucne) format_set_bold(f);
    return f;
  }
  // The column s is zero-based and must lie below PocetPoli, because it indexes Delky unchecked;
  // both callers see to that. The current row stays where it is.
  void ZapisBunku(int s, const tBunkaTabulky& b, tDruhFormatu aDruh) {
    lxw_format* format = Format(aDruh);
    if (const auto* t = std::get_if<QString>(&b)) {
      QString text = *t;
      if (ZalomitText(text)) {
        // A line break shows only in a wrapping cell. Wrapping is part of the key, so this fetches
        // a separate format and leaves the one shared by unwrapped cells unchanged.
        aDruh.Zalomit = true;
        format = Format(aDruh);
      }
      worksheet_write_string(List, static_cast<lxw_row_t>(Radek), static_cast<lxw_col_t>(s), Utf8(text).constData(), format);
    } else if (const auto* c = std::get_if<double>(&b))
      worksheet_write_number(List, static_cast<lxw_row_t>(Radek), static_cast<lxw_col_t>(s), *c, format);
    else if (const auto* v = std::get_if<tVzorecBunky>(&b))
      worksheet_write_formula_num(List, static_cast<lxw_row_t>(Radek), static_cast<lxw_col_t>(s),
                                  Utf8(v->Vzorec).constData(), format, v->Vysledek);
    else if (format)
      worksheet_write_blank(List, static_cast<lxw_row_t>(Radek), static_cast<lxw_col_t>(s), format);
    // Only ever grows, header included, so the later fitting sees the longest content of the whole
    // column.
    Delky[static_cast<size_t>(s)] = std::max(Delky[static_cast<size_t>(s)], DelkaBunky(b));
  }
  lxw_format* FormatSloupce(int aSloupec) { return TextovySloupec(aSloupec) ? Format({.Zaklad = zfText}) : nullptr; }

  bool TextovySloupec(int aSloupec) const {
    const QChar t = TypyPoli.at(aSloupec);
    return t == u'T' || t == u'C';
  }
  void Zapis(const tRadekBunek& aBunky, bool aZahlavi) {
    for (int s = 0; s < PocetPoli && s < static_cast<int>(aBunky.size()); ++s)
      ZapisBunku(s, aBunky[static_cast<size_t>(s)],
                 {.Zaklad = aZahlavi ? zfZahlavi : TextovySloupec(s) ? zfText : zfZadny});
    // Moves on even when the row had no cells, which leaves a blank line in the sheet.
    ++Radek;
  }
};

// Only stores the settings; no file is touched before Pripoj.
tXlsxExport::tXlsxExport(QString aSoubor, int aPocetPoli, const QString& aTypyPoli, tRadekBunek aZahlavi)
    : f(std::make_unique<tStav>()) {
  f->Soubor = std::move(aSoubor);
  f->PocetPoli = std::max(aPocetPoli, 0);
  // Cut or padded to exactly one letter a column: "tn" for three columns becomes "TN ", and the
  // missing third is no text column.
  f->TypyPoli = aTypyPoli.left(f->PocetPoli).leftJustified(f->PocetPoli, u' ').toUpper();
  f->Zahlavi = std::move(aZahlavi);
  f->Delky.assign(static_cast<size_t>(f->PocetPoli), 0);
}

tXlsxExport::~tXlsxExport() {
  // An export left unfinished writes nothing.
  if (f->Sesit) {
    // Closing is what frees the workbook. The file it writes is the temporary one, which Docasny
    // deletes when the state is destroyed after this body.
    lxw_workbook* sesit = f->Sesit;
    f->Sesit = nullptr;
    workbook_close(sesit);
  }
}

void tXlsxExport::Pripoj() {
  // A named target gets its temporary file in its own folder, because a rename cannot cross file
  // systems.
  const QString slozka = f->Soubor.isEmpty() ? QDir::tempPath() : QFileInfo(f->Soubor).absolutePath();
  f->Docasny = std::make_unique<QTemporaryFile>(slozka + QStringLiteral("/Tarvolin-XXXXXX.xlsx"));
  if (!f->Docasny->open()) throw EWriteError(SlozkaNezapisu(slozka));
  // Opening reserved a unique name; closing keeps the file but lets the library write to it by
  // that name.
  f->Docasny->close();
  f->Sesit = workbook_new(Utf8(f->Docasny->fileName()).constData());
  if (!f->Sesit) throw EWriteError(QCoreApplication::translate("XlsxExport", "Tabulku nelze vytvořit."));
  f->List = workbook_add_worksheet(f->Sesit, nullptr);
  for (int s = 0; s < f->PocetPoli; ++s)
    if (f->TextovySloupec(s))
      worksheet_set_column(f->List, static_cast<lxw_col_t>(s), static_cast<lxw_col_t>(s), LXW_DEF_COL_WIDTH,
                           f->FormatSloupce(s));
  // Without a header nothing is frozen or repeated, and the data starts in the first row.
  if (f->Zahlavi.empty()) return;
  f->Zapis(f->Zahlavi, true);
  worksheet_repeat_rows(f->List, 0, 0);
  // The arguments name the first cell that scrolls: row 1, column 0, so one row and no column
  // stays in view.
  worksheet_freeze_panes(f->List, 1, 0);
}

void tXlsxExport::ZapisRadek(const tRadekBunek& aBunky) {
  if (f->List) f->Zapis(aBunky, false);
}

void tXlsxExport::ZapisBunku(int aSloupec, const tBunkaTabulky& aHodnota, const tFormatBunky& aFormat) {
  // Columns come in from 1 and are stored from 0; a column outside the table is ignored.
  if (f->List && aSloupec >= 1 && aSloupec <= f->PocetPoli) f->ZapisBunku(aSloupec - 1, aHodnota, {.Bunka = aFormat});
}

// Needed only after single cells; ZapisRadek moves on by itself.
void tXlsxExport::DalsiRadek() { ++f->Radek; }

void tXlsxExport::SjednotSirkySloupcu(int aOd, int aDo) {
  int nejdelsi = 0;
  for (int s = std::max(aOd, 1); s <= std::min(aDo, f->PocetPoli); ++s)
    nejdelsi = std::max(nejdelsi, f->Delky[static_cast<size_t>(s - 1)]);
  // The common length is stored, not just applied, so that the fitting in Odpoj arrives at the
  // same width again. Lengths 4 and 9 both become 9.
  for (int s = std::max(aOd, 1); s <= std::min(aDo, f->PocetPoli); ++s) f->Delky[static_cast<size_t>(s - 1)] = nejdelsi;
  AutoSirkySloupcu(aOd, aDo);
}

void tXlsxExport::AutoSirkySloupcu(int aOd, int aDo) {
  if (!f->List) return;
  for (int s = std::max(aOd, 1); s <= std::min(aDo, f->PocetPoli); ++s) {
    // Length 10 gives 10 * 1.1 + 2 = 13; an empty column would get 2 and is raised to 6, while
    // length 100 would get 112 and is held at 60.
    const double sirka = std::clamp(f->Delky[static_cast<size_t>(s - 1)] * 1.1 + 2, NejmensiSirka, NejvetsiSirka);
    // Setting a column replaces its format as well as its width, so the text format from Pripoj
    // has to be passed again.
    worksheet_set_column(f->List, static_cast<lxw_col_t>(s - 1), static_cast<lxw_col_t>(s - 1), sirka,
                         f->FormatSloupce(s - 1));
  }
}

QString tXlsxExport::Odpoj() {
  if (!f->Sesit) return {};
  // Has to run before the workbook is closed, as it still writes to the sheet.
  if (PriZavreniAutoSirkySloupcu) AutoSirkySloupcu(1, f->PocetPoli);
  lxw_workbook* sesit = f->Sesit;
  // Cleared before closing, so that an exception below does not make the destructor close the
  // workbook a second time.
  f->Sesit = nullptr;
  QString docasny = f->Docasny->fileName();
  if (const lxw_error chyba = workbook_close(sesit); chyba != LXW_NO_ERROR)
    throw EWriteError(Format(QCoreApplication::translate("XlsxExport", "Tabulku nelze zapsat: %s"), {QString::fromUtf8(lxw_strerror(chyba))}));
  if (f->Soubor.isEmpty()) {
    // Both a known program and a successful launch are required; if either fails, the user is
    // asked for a file instead.
    if (SpousteniProgramu().MaProgramPro(docasny) && SpousteniProgramu().OtevriUrl(QUrl::fromLocalFile(docasny))) {
      // The desktop's program reads the file after we are gone; it stays in the temporary folder.
      f->Docasny->setAutoRemove(false);
      return docasny;
    }
    // No spreadsheet program here: the table is offered as a file instead, moved beside
    // it first so that the rename below stays within one file system.
    f->Soubor = SouborProTabulku();
    // The temporary file is still set to remove itself, so a refusal leaves nothing behind.
    if (f->Soubor.isEmpty()) return {};
    // The copy is complete before the assignment destroys the old temporary file, which is its
    // source.
    f->Docasny = KopieVeSlozce(docasny, QFileInfo(f->Soubor).absolutePath());
    docasny = f->Docasny->fileName();
  }
  // The temporary file is the user's alone; the workbook gets the mode of any file the
  // user saves, as the umask leaves it.
  const mode_t maska = ::umask(0);
  ::umask(maska);
  ::chmod(QFile::encodeName(docasny).constData(), 0666 & ~maska);
  // Renaming over the old file replaces it in one step: it is never lost half-way.
  if (std::rename(QFile::encodeName(docasny).constData(), QFile::encodeName(f->Soubor).constData()) != 0)
    throw EWriteError(Format(QCoreApplication::translate("XlsxExport", "Soubor %s nelze zapsat: %s"),
                             {QDir::toNativeSeparators(f->Soubor), PopisChybySystemu(errno)}));
  // The temporary name no longer exists after the rename, so the object gives up removing it.
  f->Docasny->setAutoRemove(false);
  return f->Soubor;
}
