// The topic of the help that F1 opens: each window, page or control may carry a help
// context number. A widget without one (0) asks what holds it, up to its window, so a
// control on a page opens the page's topic; in a window with pages any other control (its
// tabs, its buttons below them) opens the topic of the page in front, elsewhere the window's.
#pragma once

#include <initializer_list>

class QTabWidget;
class QWidget;

void NastavKontextNapovedy(QWidget& aPrvek, int aKontext);
// The pages of a tabbed dialog in their order, 0 for a page that has the dialog's topic.
void NastavKontextyStranek(QTabWidget& aStranky, std::initializer_list<int> aKontexty);
// Its own context, 0 when it has none.
int KontextNapovedy(const QWidget& aPrvek);
// The topic F1 on the widget opens: its own or the nearest non-zero context of the widgets
// that hold it, up to its window; 0 when none has one. -1 is "no topic of its own". On the
// tabs of a tabbed dialog, and outside its pages, the page in front is the one meant.
int KontextNapovedyPro(const QWidget* aPrvek);

// Shows the topic for F1 pressed on aOdkud (0 and -1: the help's contents).
using tZobrazeniNapovedy = void (*)(int aKontext, QWidget* aOdkud);
// From now on F1 anywhere in the program (menus aside) asks aZobrazeni; nullptr lets F1
// pass to the widgets again.
void NastavZobrazeniNapovedy(tZobrazeniNapovedy aZobrazeni);
