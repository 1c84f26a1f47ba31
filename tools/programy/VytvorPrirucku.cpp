// Typesets the user guide, our own Czech text in Markdown, into the PDF that the help
// menu opens from the program folder:
//   tvl_vytvor_prirucku <guide.md> <tvl.pdf>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>
#include <cstdio>

int main(int argc, char** argv) {
  QGuiApplication aplikace(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <guide.md> <tvl.pdf>\n", argv[0]);
    return 2;
  }
  QFile zdroj(QString::fromLocal8Bit(argv[1]));
  if (!zdroj.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[1]);
    return 1;
  }
  QTextDocument dokument;
  dokument.setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 10));
  dokument.setMarkdown(QString::fromUtf8(zdroj.readAll()));
  QPdfWriter pdf(QString::fromLocal8Bit(argv[2]));
  pdf.setTitle(QStringLiteral("Tarvolin – příručka k programu"));
  pdf.setCreator(QStringLiteral("Tarvolin"));
  pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 20, 20, 20),
                                QPageLayout::Millimeter));
  // The document numbers the pages itself.
  dokument.print(&pdf);
  return QFile::exists(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
}
