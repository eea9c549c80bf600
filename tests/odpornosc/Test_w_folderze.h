// A test with a temporary folder of its own (Folder_tymczasowy), whose pieces run in a child
// process with that folder as the working folder, where the programs write and read their files.
// Everyone may write in the folder, so that a child that drops root's rights still works in it.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "wspolne/Folder_tymczasowy.h"
#include "wspolne/Proces.h"

class Test_w_folderze : public Folder_tymczasowy {
protected:
    void SetUp() override {
        Folder_tymczasowy::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        ASSERT_EQ(chmod(folder.c_str(), 0777), 0);
    }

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
};
