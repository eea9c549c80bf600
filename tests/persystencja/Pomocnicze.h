// Helpers of the library persistence tests: texts of definitions written line by line, a format
// bound to one object writing it or reading into it, a fixture whose temporary folder the test's
// child processes share, and W_nowym_procesie, which runs a test body in a fresh process of this
// program (the registers, the id counter and the class map's counters are program-wide and start
// from zero only in a new process).
#pragma once

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <iostream>
#include <sstream>
#include <string>

#include "kolekcje/PDC_Obiekt.h"
#include "trwalosc/Tablica_obiektow.h"
#include "wspolne/Folder_tymczasowy.h"
#include "wspolne/Strumienie.h"

// The lines joined, each ended with a newline, as the formats write them.
inline std::string Linie(std::initializer_list<std::string> linie) {
    std::string tekst;
    for (const std::string& linia : linie) {
        tekst += linia;
        tekst += '\n';
    }
    return tekst;
}

// The first three lines of a definition: begin, class name, object id.
inline std::string Naglowek(const std::string& klasa, int id) {
    return Linie({"<Definicja_obiektu>", "<Nazwa_klasy>" + klasa, "<Obiekt_ID><id>" + std::to_string(id)});
}

inline const std::string KONIEC_DEF = "<\\Definicja_obiektu>\n";
// What follows a definition in the test inputs; a read that stays in step leaves exactly it.
inline const std::string NASTEPNA_DEF = "<Definicja_obiektu>\n";

// The definition that format F writes for obiekt.
template <class F, class T>
std::string Zapis(T& obiekt) {
    F format;
    format.Nadaj_obiekt(static_cast<PDC_Obiekt*>(&obiekt));
    std::ostringstream wy;
    format.Zachowaj(wy);
    return wy.str();
}

// Reads tekst into obiekt through format F, resolving links through tablica; returns the text
// left unread.
template <class F, class T>
std::string Odczyt(T& obiekt, const std::string& tekst, Tablica_obiektow* tablica) {
    F format;
    format.Nadaj_obiekt(static_cast<PDC_Obiekt*>(&obiekt));
    std::istringstream we(tekst);
    format.Odtworz(we, tablica);
    return Reszta(we);
}

// Runs cialo in a fresh process of this test program and expects it to end without a failed
// check. The threadsafe style starts the program anew, so the child begins with empty registers,
// the id counter at zero and the class map's counters at zero, whatever ran before it in this
// process. The child writes its failed checks to its error output, which the parent shows, and
// ends with status 1 when there was one.
// The child's side: runs cialo, reports its failed checks and ends the process.
template <class Cialo>
[[noreturn]] void Dziecko(Cialo& cialo) {
    ::testing::TestPartResultArray wyniki;
    {
        const ::testing::ScopedFakeTestPartResultReporter przechwyt(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ALL_THREADS, &wyniki);
        cialo();
    }
    bool porazka = false;
    for (int i = 0; i < wyniki.size(); ++i) {
        const ::testing::TestPartResult& wynik = wyniki.GetTestPartResult(i);
        if (wynik.failed()) {
            porazka = true;
            std::cerr << (wynik.file_name() != nullptr ? wynik.file_name() : "?") << ':' << wynik.line_number()
                      << ": " << wynik.message() << std::endl;
        }
    }
    std::exit(porazka ? 1 : 0);
}

template <class Cialo>
void W_nowym_procesie(Cialo cialo) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(Dziecko(cialo), ::testing::ExitedWithCode(0), "");
}

// Folder_tymczasowy whose folder the test's child processes (W_nowym_procesie) find too: its path
// passes to them in an environment variable, so a file that one child writes can be read by the
// next. Only the parent creates and removes the folder.
class Folder_wspolny : public Folder_tymczasowy {
protected:
    static constexpr const char* ZMIENNA = "PERSYSTENCJA_FOLDER";

    void SetUp() override {
        if (const char* dany = std::getenv(ZMIENNA)) {
            folder = dany;  // a child process: the parent owns the folder
            return;
        }
        Folder_tymczasowy::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        wlasny = true;
        ASSERT_EQ(setenv(ZMIENNA, folder.c_str(), 1), 0);
    }
    void TearDown() override {
        if (wlasny) {
            unsetenv(ZMIENNA);
            Folder_tymczasowy::TearDown();
        }
    }

    bool wlasny = false;
};
