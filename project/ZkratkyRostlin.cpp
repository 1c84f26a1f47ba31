#include "project/ZkratkyRostlin.h"

#include "databanks/CislovaniRostlin.h"

#include <QCollator>

#include <algorithm>
#include <numeric>
#include <optional>
#include <vector>

namespace {

using tCasti = std::vector<std::optional<QString>>;

QString NormalniTvar(QString n, Boolean aBezApostrofu) {
  if (const qsizetype z = n.indexOf(QLatin1Char('(')); z >= 0) n = n.left(z).trimmed();
  n.replace(QChar(0x00B4), QLatin1Char('\''));
  for (const char* s : {"var.", "ssp.", "sp."}) n.remove(QLatin1String(s), Qt::CaseInsensitive);
  n.replace(QLatin1String(" x "), QLatin1String(" "), Qt::CaseInsensitive);
  if (aBezApostrofu) n.replace(QLatin1Char('\''), QLatin1Char(' '));
  while (n.contains(QLatin1String("  "))) n.replace(QLatin1String("  "), QLatin1String(" "));
  return n.trimmed();
}

QStringList Slova(const QString& aNazev) {
  QStringList slova;
  for (const QString& s : aNazev.split(QLatin1Char(' '), Qt::SkipEmptyParts)) slova << s.trimmed().left(255);
  return slova;
}

QString ZacatekSlova(const QString& aSlovo, qsizetype aDelka, Boolean aBezApostrofu) {
  if (!aSlovo.startsWith(QLatin1Char('\''))) return aSlovo.left(aDelka);
  const QString cast = aSlovo.left(aDelka + 1);
  return aBezApostrofu ? cast.mid(1) : cast;
}

Boolean StejneCasti(const tCasti& a, const tCasti& b, size_t aDoK) {
  for (size_t k = 0; k <= aDoK; ++k) {
    const std::optional<QString> x = k < a.size() ? a[k] : std::nullopt;
    const std::optional<QString> y = k < b.size() ? b[k] : std::nullopt;
    if (x != y) return false;
  }
  return true;
}

Boolean MaCast(const tCasti& a, size_t k) { return k < a.size() && a[k].has_value(); }

QString SlovaBezApostrofu(const QStringList& w, size_t aDoK) {
  return w.mid(0, static_cast<qsizetype>(aDoK) + 1).join(QLatin1Char(' ')).remove(QLatin1Char('\''));
}

// A name after an earlier one of the run whose part k it would repeat: the part keeps
// its first characters and takes, in turn, a later letter of the word as its last one;
// the first result that no earlier name of the run uses wins.
void Rozlis(std::vector<tCasti>& A, const std::vector<QStringList>& W, size_t i, size_t r, size_t k) {
  QString a = *A[i][k];
  QString f = W[i].value(static_cast<qsizetype>(k));
  for (size_t t = i + 1; t <= r; ++t) {
    const QString slovo = W[t].value(static_cast<qsizetype>(k));
    if (slovo == f) {
      A[t][k] = a;
      continue;
    }
    QString bez = slovo;
    if (bez.endsWith(QLatin1Char('\''))) bez.chop(1);
    const QString cast = *A[t][k];
    for (qsizetype q = cast.size() + 1; q <= bez.size(); ++q) {
      const QString kandidat = cast.left(cast.size() - 1) + bez[q - 1];
      Boolean volny = true;
      for (size_t s = i; s < t && volny; ++s) volny = !(MaCast(A[s], k) && *A[s][k] == kandidat);
      if (volny) {
        A[t][k] = kandidat;
        a = kandidat;
        break;
      }
    }
    f = slovo;
  }
}

}  // namespace

QStringList ZkratkyNazvu(const QStringList& aNazvy, const tCislovaniRostlin& c) {
  const Boolean bezApostrofu = c.ZkratkyPotlacitApostrofy;
  const size_t n = static_cast<size_t>(aNazvy.size());
  QStringList normalni;
  for (const QString& s : aNazvy) normalni << NormalniTvar(s, bezApostrofu);
  std::vector<size_t> poradi(n);
  std::iota(poradi.begin(), poradi.end(), 0);
  QCollator razeni;
  razeni.setCaseSensitivity(Qt::CaseInsensitive);
  std::stable_sort(poradi.begin(), poradi.end(),
                   [&](size_t x, size_t y) { return razeni.compare(normalni[x], normalni[y]) < 0; });

  std::vector<QStringList> W(n);
  std::vector<tCasti> A(n);
  size_t w = 0;
  for (size_t j = 0; j < n; ++j) {
    W[j] = Slova(normalni[poradi[j]]);
    w = std::max(w, static_cast<size_t>(W[j].size()));
    for (qsizetype p = 0; p < W[j].size(); ++p) {
      const Integer delka = p == 0 ? c.ZkratkyDelka1 : p == 1 ? c.ZkratkyDelka2 : c.ZkratkyDelkaDalsi;
      A[j].push_back(delka == 0 ? std::nullopt : std::optional(ZacatekSlova(W[j][p], delka, bezApostrofu)));
    }
  }

  for (size_t k = 0; k < w; ++k) {
    size_t i = 0;
    while (i + 1 < n) {
      if (!MaCast(A[i], k)) {
        ++i;
        continue;
      }
      Integer e = c.ZkratkyPridatZnaku;
      size_t r = i;
      Boolean posledni = false;
      do {
        posledni = e < 1;
        Boolean lisiSe = false;
        size_t m = i + 1;
        while (m < n && MaCast(A[m], k) && StejneCasti(A[m], A[i], k)) {
          if (SlovaBezApostrofu(W[m - 1], k) != SlovaBezApostrofu(W[m], k)) lisiSe = true;
          ++m;
        }
        r = m - 1;
        if (lisiSe && r > i) {
          if (e >= 1) {
            --e;
            for (size_t t = i; t <= r; ++t)
              if (k < static_cast<size_t>(W[t].size()) && MaCast(A[t], k))
                A[t][k] = W[t][static_cast<qsizetype>(k)].left(A[t][k]->size() + 1);
          } else {
            Rozlis(A, W, i, r, k);
          }
        } else if (!lisiSe) {
          e = 0;
        }
      } while (r > i && !posledni);
      i = r + 1;
    }
  }

  QStringList zkratky;
  for (size_t j = 0; j < n; ++j) zkratky << QString();
  for (size_t j = 0; j < n; ++j) {
    QStringList casti;
    for (const std::optional<QString>& cast : A[j]) {
      if (!cast) continue;
      QString t = cast->trimmed();
      if (t.isEmpty()) continue;
      if (c.ZkratkyPotlacitMezery) {
        t = t.toLower();
        const qsizetype velke = t.startsWith(QLatin1Char('\'')) ? 1 : 0;
        if (velke < t.size()) t[velke] = t[velke].toUpper();
      }
      casti << t;
    }
    QString z = casti.join(c.ZkratkyPotlacitMezery ? QString() : QStringLiteral(" "));
    if (!bezApostrofu && !W[j].isEmpty() && W[j].last().endsWith(QLatin1Char('\'')) && z.contains(QLatin1Char('\'')) &&
        !z.endsWith(QLatin1Char('\'')))
      z += QLatin1Char('\'');
    zkratky[static_cast<qsizetype>(poradi[j])] = z;
  }
  return zkratky;
}
