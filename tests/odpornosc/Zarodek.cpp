/*
 * Keeps a forked helper process that runs numbered tasks on request, joined to the test by one
 * pipe for requests and one for answers. Uruchom writes a number and blocks until the answer is
 * back, so one request is under way at a time and answers need no label. Closing the request pipe
 * is the signal to quit.
 */
#include "Zarodek.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>

#include "wspolne/Deskryptory.h"

namespace {

// A request is the task's number in 4 bytes; an answer is 1 byte (1 when the child ended
// normally), the length of its text in 4 bytes, and the text.
constexpr std::size_t DL_LICZBY = 4;

// Lowest byte first: 300 becomes 2C 01 00 00. Bits above the 32nd are dropped.
void Dopisz_liczbe(std::string& bajty, std::size_t n) {
    for (std::size_t i = 0; i < DL_LICZBY; ++i) {
        bajty.push_back(static_cast<char>((n >> (8 * i)) & 0xFF));
    }
}

std::size_t Liczba_z(const std::string& bajty, std::size_t od) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < DL_LICZBY; ++i) {
        // The cast through unsigned char keeps a byte of 0x80 or more from being sign-extended
        // over the higher bytes.
        n |= static_cast<std::size_t>(static_cast<unsigned char>(bajty[od + i])) << (8 * i);
    }
    return n;
}

bool Pisz_wszystko(int fd, const std::string& bajty) {
    std::size_t zapisane = 0;
    while (zapisane < bajty.size()) {
        const ssize_t n = write(fd, bajty.data() + zapisane, bajty.size() - zapisane);
        if (n <= 0) {
            return false;
        }
        zapisane += static_cast<std::size_t>(n);
    }
    return true;
}

bool Czytaj_wszystko(int fd, std::string& bajty, std::size_t ile) {
    bajty.resize(ile);
    std::size_t przeczytane = 0;
    while (przeczytane < ile) {
        const ssize_t n = read(fd, bajty.data() + przeczytane, ile - przeczytane);
        // Zero means every write end is closed; in Obsluguj that ends the loop.
        if (n <= 0) {
            return false;
        }
        przeczytane += static_cast<std::size_t>(n);
    }
    return true;
}

// The small process: answers every request until the test closes its end of the pipe.
[[noreturn]] void Obsluguj(int prosby, int odpowiedzi, const std::vector<Zarodek::Zadanie>& zadania) {
    std::string prosba;
    while (Czytaj_wszystko(prosby, prosba, DL_LICZBY)) {
        const std::size_t ktore = Liczba_z(prosba, 0);
        // A number past the end of the list gets a failed result, and the helper keeps serving.
        const Wynik_dziecka wynik =
            ktore < zadania.size() ? W_osobnym_procesie(zadania[ktore]) : Wynik_dziecka{false, "no such task"};
        std::string odpowiedz(1, wynik.zakonczony ? 1 : 0);
        Dopisz_liczbe(odpowiedz, wynik.opis.size());
        if (!Pisz_wszystko(odpowiedzi, odpowiedz + wynik.opis)) {
            break;
        }
    }
    _exit(0);
}

}  // namespace

Zarodek::Zarodek(const std::string& folder, const std::vector<Zadanie>& zadania) {
    int do_zarodka[2], od_zarodka[2];
    if (pipe(do_zarodka) != 0) {
        return;
    }
    if (pipe(od_zarodka) != 0) {
        close(do_zarodka[0]);
        close(do_zarodka[1]);
        return;
    }
    Oproznij_strumienie();
    pid = fork();
    if (pid == 0) {
        // If the helper kept this write end, its read would never see the end of the pipe and the
        // destructor's waitpid would hang.
        close(do_zarodka[1]);
        close(od_zarodka[0]);
        if (chdir(folder.c_str()) != 0) {
            _exit(1);
        }
        Obsluguj(do_zarodka[0], od_zarodka[1], zadania);
    }
    close(do_zarodka[0]);
    close(od_zarodka[1]);
    prosby = do_zarodka[1];
    odpowiedzi = od_zarodka[0];
}

Zarodek::~Zarodek() {
    // Must come before waitpid, since the helper leaves its loop only once this end is closed.
    close(prosby);
    close(odpowiedzi);
    if (pid > 0) {
        int status = 0;
        waitpid(pid, &status, 0);
    }
}

Wynik_dziecka Zarodek::Uruchom(std::size_t ktore) {
    std::string prosba;
    Dopisz_liczbe(prosba, ktore);
    std::string naglowek;
    std::string opis;
    // The order matters: the header has to be read before bytes 1 to 4 can give the text's length.
    // A length of 0 succeeds without a read.
    if (!Dziala() || !Pisz_wszystko(prosby, prosba) || !Czytaj_wszystko(odpowiedzi, naglowek, 1 + DL_LICZBY) ||
        !Czytaj_wszystko(odpowiedzi, opis, Liczba_z(naglowek, 1))) {
        return {false, "the process that forks the children does not answer"};
    }
    return {naglowek[0] == 1, opis};
}
