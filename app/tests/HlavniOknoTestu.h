// The main window with a new project and its plan window, for the tests of the view
// commands; dialogs nobody scripted close as by Esc.
#pragma once

#include "app/MainForm.h"
#include "app/ZobrazeniForm.h"
#include "platform/ModalniBeh.h"

#include <gtest/gtest.h>

#include <memory>

class tHlavniOknoSPlanem : public ::testing::Test {
protected:
  void SetUp() override {
    ZrusModalniKroky();
    NastavVychoziModalniKrok([](QDialog& d) { StiskniEsc(d); });
    Hlavni = std::make_unique<TMainForm>();
    Hlavni->NovyProjekt();
    Plan = dynamic_cast<TZobrazeniForm*>(Hlavni->SeznamOken.at(0));
    ASSERT_NE(Plan, nullptr);
  }
  void TearDown() override {
    Hlavni.reset();
    ZrusModalniKroky();
    NastavVychoziModalniKrok(nullptr);
  }

  std::unique_ptr<TMainForm> Hlavni;
  TZobrazeniForm* Plan = nullptr;
};
