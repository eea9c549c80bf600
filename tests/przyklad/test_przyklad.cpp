// The example program saves a plan of three linked tasks, loads it into new objects and saves it
// again. Run in an empty folder, it must end with status 0, write the file text below, write the
// same text a second time from the loaded objects, and show every link restored.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "wspolne/Folder_tymczasowy.h"
#include "wspolne/Strumienie.h"

namespace {

class Przyklad : public Folder_tymczasowy {
protected:
    // Runs the example in the folder with its output to wyjscie.txt; its exit status, or -1.
    int Uruchom() const {
        const std::string wyjscie = Sciezka("wyjscie.txt");
        const pid_t pid = fork();
        if (pid == 0) {
            const int fd = open(wyjscie.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (fd < 0 || dup2(fd, STDOUT_FILENO) < 0 || chdir(folder.c_str()) != 0) {
                _exit(127);
            }
            execl(PRZYKLAD_PROGRAM, PRZYKLAD_PROGRAM, static_cast<char*>(nullptr));
            _exit(127);
        }
        int status = 0;
        if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) {
            return -1;
        }
        return WEXITSTATUS(status);
    }
};

TEST_F(Przyklad, ZapisujeWczytujeIZapisujePonownieTenSamGraf) {
    ASSERT_EQ(Uruchom(), 0) << Czytaj_plik(Sciezka("wyjscie.txt"));

    // The plan (id 1) and its tasks 2, 3, 4; each task links to the one before it, the first to
    // none (-1).
    const std::string oczekiwany =
        "<Definicja_obiektu>\n<Nazwa_klasy>Tablica_obiektow\n<Tablica_obiektow>\n"
        "<Kod_klasy>1\n<Obiekt_ID><id>1\n"
        "<Kod_klasy>2\n<Obiekt_ID><id>2\n"
        "<Kod_klasy>2\n<Obiekt_ID><id>3\n"
        "<Kod_klasy>2\n<Obiekt_ID><id>4\n"
        "<\\Tablica_obiektow>\n<\\Definicja_obiektu>\n"
        "<Definicja_obiektu>\n<Nazwa_klasy>TKol1\n<Obiekt_ID><id>1\n<3\n<\\Definicja_obiektu>\n"
        "<Definicja_obiektu>\n<Nazwa_klasy>TZadanie\n<Obiekt_ID><id>2\n<Projekt\n1\n<TZadanie><id>-1\n"
        "<\\Definicja_obiektu>\n"
        "<Definicja_obiektu>\n<Nazwa_klasy>TZadanie\n<Obiekt_ID><id>3\n<Budowa\n2\n<TZadanie><id>2\n"
        "<\\Definicja_obiektu>\n"
        "<Definicja_obiektu>\n<Nazwa_klasy>TZadanie\n<Obiekt_ID><id>4\n<Odbior\n3\n<TZadanie><id>3\n"
        "<\\Definicja_obiektu>\n";
    EXPECT_EQ(Czytaj_plik(Sciezka("zadania.txt")), oczekiwany);
    EXPECT_EQ(Czytaj_plik(Sciezka("zadania_ponownie.txt")), oczekiwany);

    // What the program printed about the loaded objects: names, priorities and links restored.
    EXPECT_EQ(Czytaj_plik(Sciezka("wyjscie.txt")),
              "Zapisano plan do zadania.txt\n"
              "Wczytano z zadania.txt:\n"
              "Projekt (id 2, priorytet 1)\n"
              "Budowa (id 3, priorytet 2) po: Projekt\n"
              "Odbior (id 4, priorytet 3) po: Budowa\n"
              "Wczytany plan jest taki sam jak zapisany\n"
              "zadania_ponownie.txt ma ten sam tekst co zadania.txt\n");
}

TEST_F(Przyklad, BezMozliwosciZapisuKonczySieBledem) {
    // A folder named like the file cannot be replaced by the save: the example reports failure.
    std::filesystem::create_directory(Sciezka("zadania.txt"));
    EXPECT_EQ(Uruchom(), 1);
    EXPECT_NE(Czytaj_plik(Sciezka("wyjscie.txt")).find("Nie zapisano planu do zadania.txt"), std::string::npos);
}

}  // namespace
