// Filling a dialog from several elements of one class: a value shows only when every
// element agrees with the first, else its control shows the mixed state (empty box, no
// item, grey check box); and writing back only what the user filled in.
#pragma once

#include "core/Format.h"
#include "editors/VecForm.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>
#include <vector>

template <class T>
class tSmiseneHodnoty {
public:
  explicit tSmiseneHodnoty(const TVecForm& aForm) {
    for (Integer i = 0; i < aForm.Pocet(); ++i)
      if (T* p = dynamic_cast<T*>(aForm.Prvek(i))) Prvky.push_back(p);
  }

  const T* Prvni() const { return Prvky.empty() ? nullptr : Prvky.front(); }
  // Exact comparison, as the dialogs compare stored values.
  template <class F>
  bool Shodne(F aPole) const {
    for (const T* p : Prvky)
      if (aPole(*p) != aPole(*Prvky.front())) return false;
    return true;
  }
  // aVzor: a Format pattern; empty for the shortest general form.
  template <class F>
  void Cislo(QLineEdit* e, F aPole, const QString& aVzor = QString()) const {
    if (!Shodne(aPole) || Prvky.empty())
      e->clear();
    else
      e->setText(aVzor.isEmpty() ? FloatToStr(aPole(*Prvky.front())) : Format(aVzor, {aPole(*Prvky.front())}));
  }
  template <class F>
  void Text(QLineEdit* e, F aPole) const {
    e->setText(Shodne(aPole) && !Prvky.empty() ? aPole(*Prvky.front()) : QString());
  }
  // The common name in the box, and its item selected when the list has it.
  template <class F>
  void TextCombo(QComboBox* c, F aPole) const {
    const QString t = Shodne(aPole) && !Prvky.empty() ? aPole(*Prvky.front()) : QString();
    c->setCurrentIndex(c->findText(t));
    c->setEditText(t);
  }
  template <class F>
  void Polozka(QComboBox* c, F aPole) const {
    c->setCurrentIndex(Shodne(aPole) && !Prvky.empty() ? static_cast<int>(aPole(*Prvky.front())) : -1);
  }
  // Grey only with several elements.
  template <class F>
  void Zaskrtni(QCheckBox* c, F aPole) const {
    c->setTristate(Prvky.size() > 1);
    c->setCheckState(!Shodne(aPole) || Prvky.empty() ? Qt::PartiallyChecked
                                                      : aPole(*Prvky.front()) ? Qt::Checked : Qt::Unchecked);
  }

  std::vector<T*> Prvky;
};

inline bool JeZadano(const QLineEdit* e) { return !e->text().trimmed().isEmpty(); }
// A grey box leaves the field as it is.
inline void PrevezmiZaskrtnuti(const QCheckBox* c, Boolean& aPole) {
  if (c->checkState() != Qt::PartiallyChecked) aPole = c->checkState() == Qt::Checked;
}

// Radio buttons in a captioned box, ids from 0, named aJmeno with the id appended.
inline QGroupBox* VytvorVolby(QWidget* aRodic, const QString& aNadpis, const QStringList& aVolby,
                              const char* aJmeno, bool aVodorovne, QButtonGroup*& aSkupina) {
  auto* g = new QGroupBox(aNadpis, aRodic);
  QBoxLayout* l = aVodorovne ? static_cast<QBoxLayout*>(new QHBoxLayout(g)) : new QVBoxLayout(g);
  aSkupina = new QButtonGroup(aRodic);
  int i = 0;
  for (const QString& v : aVolby) {
    auto* r = new QRadioButton(v, g);
    r->setObjectName(QStringLiteral("%1%2").arg(QString::fromLatin1(aJmeno)).arg(i));
    aSkupina->addButton(r, i++);
    l->addWidget(r);
  }
  return g;
}

// Checks the button of aId; -1 (values that differ) checks none.
inline void VyberVolbu(QButtonGroup* aSkupina, int aId) {
  aSkupina->setExclusive(false);
  for (QAbstractButton* b : aSkupina->buttons()) b->setChecked(aSkupina->id(b) == aId);
  aSkupina->setExclusive(true);
}
