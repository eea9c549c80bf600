// A test with a temporary folder of its own, whose pieces run in a fresh child process with that
// folder as the working folder (where the programs write and read their files).
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "Proces.h"
#include "Spojnosc.h"

class Test_w_folderze : public ::testing::Test {
protected:
    void SetUp() override {
        folder = Nowy_folder();
        ASSERT_FALSE(folder.empty());
    }
    void TearDown() override { Usun_folder(folder); }

    // Runs the task in a child process whose working folder is the test's folder.
    template <class Zadanie>
    Wynik_dziecka W_folderze(Zadanie zadanie) {
        return W_osobnym_procesie([&]() -> std::string {
            if (chdir(folder.c_str()) != 0) {
                return "chdir failed";
            }
            return zadanie();
        });
    }

    std::string folder;
};
