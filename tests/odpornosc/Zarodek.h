// A small process that forks the children of a test on request. The test makes it early, before
// it has allocated much: a fork costs in proportion to the memory of the process forked, and a
// test that runs thousands of children (a property test) grows with every case, under
// AddressSanitizer by far. Every child starts from the state of the program at the moment the
// Zarodek was made, in the folder given, and runs one of the tasks given, as W_osobnym_procesie
// runs it (its output to /dev/null, a text back by convention empty when all is well). The tasks
// are plain functions: what they need and what they leave passes through files in the folder.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>
#include <vector>

#include "wspolne/Proces.h"

class Zarodek {
public:
    using Zadanie = std::string (*)();

    // Starts the small process in `folder`, ready to run any of `zadania` in a child.
    Zarodek(const std::string& folder, const std::vector<Zadanie>& zadania);
    // Ends the small process and waits for it.
    ~Zarodek();
    Zarodek(const Zarodek&) = delete;
    Zarodek& operator=(const Zarodek&) = delete;

    // Whether the small process was made.
    bool Dziala() const { return pid > 0; }
    // Runs task `ktore` in a fresh child and reports how the child ended.
    Wynik_dziecka Uruchom(std::size_t ktore);

private:
    pid_t pid = -1;
    int prosby = -1;
    int odpowiedzi = -1;
};
