// The contents and the index of the help, taken from its pages: each page names its
// title, its section of the contents and its index words in its head
// (<title>, <meta name="section">, <meta name="keywords"> with the words split by ";").
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

struct tStrankaNapovedy {
  QString Soubor;  // the file name in the help's folder
  QString Titulek;
  QString Oddil;   // empty: a page of the help itself, above the sections
  QStringList KlicovaSlova;
};

// One page's head; a page without a title takes its file name.
tStrankaNapovedy CtiStrankuNapovedy(const QByteArray& aHtml, const QString& aSoubor);

// The pages of one language's folder: the help's own pages first (the contents page
// leading), then the topics by section in the order of OddilyNapovedy, each section by title.
std::vector<tStrankaNapovedy> NactiStrankyNapovedy(const QString& aSlozka, const QString& aJazyk);

// The sections of the contents in their order, named in the interface's language as the
// pages of that language name them.
QStringList OddilyNapovedy();

// An index word with the pages that explain it, sorted by title.
struct tHesloRejstriku {
  QString Heslo;
  std::vector<const tStrankaNapovedy*> Stranky;
};
// Every index word of the pages once (letter case aside), in the language's alphabetical order.
std::vector<tHesloRejstriku> RejstrikNapovedy(const std::vector<tStrankaNapovedy>& aStranky, const QString& aJazyk);

// The lists that the contents page and the index page show in place of their marks
// "<!-- obsah -->" and "<!-- rejstrik -->".
inline constexpr char ZnackaObsahu[] = "<!-- obsah -->";
inline constexpr char ZnackaRejstriku[] = "<!-- rejstrik -->";
QString HtmlObsahu(const std::vector<tStrankaNapovedy>& aStranky);
QString HtmlRejstriku(const std::vector<tHesloRejstriku>& aRejstrik);
