// A part that a record owns and that is copied with it: kept behind a pointer, so that
// the record's header needs only a declaration of T, yet copied as a value, each copy
// with a part of its own. The record's constructor, copy and destructor are defined
// where T is complete.
#pragma once

#include <memory>

template <class T>
class tSoucast {
public:
  tSoucast() : fCast(std::make_unique<T>()) {}
  tSoucast(const tSoucast& aZdroj) : fCast(std::make_unique<T>(*aZdroj.fCast)) {}
  tSoucast& operator=(const tSoucast& aZdroj) {
    *fCast = *aZdroj.fCast;
    return *this;
  }

  T* operator->() const { return fCast.get(); }
  T& operator*() const { return *fCast; }
  T* get() const { return fCast.get(); }

private:
  std::unique_ptr<T> fCast;
};
