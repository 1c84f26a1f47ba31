// Tests of number entry run in Czech settings: a decimal comma and a no-break space.
#pragma once

#include <QLocale>
#include <gtest/gtest.h>

#include "core/Format.h"

class CeskeNastaveni : public ::testing::Test {
protected:
  void SetUp() override {
    fPuvodni = FormatSettings();
    FormatSettings() = TFormatSettings::ZLokalu(QLocale(QStringLiteral("cs_CZ")));
  }
  void TearDown() override { FormatSettings() = fPuvodni; }

private:
  TFormatSettings fPuvodni;
};
