#include "trwalosc/Zapis_pliku.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/random.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <new>

namespace {

// Failures that are no errno value of a call.
constexpr int NIE_ZWYKLY_PLIK = -1;  // the name leads to something else than a regular file
constexpr int PLIK_ZMIENIONY = -2;   // the file was renamed, removed or replaced during the save
// Not a failure: the temporary file cannot replace the file, which is written in place instead.
constexpr int W_MIEJSCU = -4;

// The calls of the saves: the system's own unless a test has put in others.
Wywolania_zapisu wywolania = {write, fdatasync, fsync};

// A file descriptor, closed when it goes.
class Deskryptor {
public:
    Deskryptor() = default;
    Deskryptor(const Deskryptor&) = delete;
    Deskryptor& operator=(const Deskryptor&) = delete;
    ~Deskryptor() { Zamknij(); }

    // Takes the result of an open call, closing the descriptor held before; errno stays that of
    // the open call, for the caller.
    void Nadaj(int _fd) {
        const int blad = errno;
        Zamknij();
        errno = blad;
        fd = _fd;
    }
    bool Otwarty() const { return fd >= 0; }
    int Podaj() const { return fd; }
    // 0, or -1 with errno when closing reported an error (a write that did not reach the file).
    int Zamknij() {
        const int wynik = fd >= 0 ? close(fd) : 0;
        fd = -1;
        return wynik;
    }

private:
    int fd = -1;
};

// Where the file lives and what it is.
struct Cel {
    Deskryptor folder;              // the folder that holds the file's own name (opened as a path)
    char nazwa[NAME_MAX + 1] = {};  // that name
    bool istnieje = false;          // the file exists; opis and plik describe it
    bool utworzony = false;         // this save made the file, so a failure removes it again
    struct stat opis {};
    Deskryptor plik;  // the file, open for writing
};

bool Ten_sam(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// The folder at the path (a relative one from the folder `wzgledem`), opened as a path only; -1
// with errno on failure.
int Otworz_jako_folder(int wzgledem, const char* folder) {
    return openat(wzgledem, folder, O_PATH | O_DIRECTORY | O_CLOEXEC);
}

// The folder named by the first `dlugosc` characters of the path, opened as a path only. (Out of
// line, as is every path buffer here: a buffer of PATH_MAX characters on the stack of the common
// way would cost every save a page of memory.)
[[gnu::noinline]] int Otworz_folder_sciezki(int wzgledem, const char* sciezka, std::size_t dlugosc) {
    char folder[PATH_MAX];
    if (dlugosc >= sizeof folder) {
        errno = ENAMETOOLONG;
        return -1;
    }
    std::memcpy(folder, sciezka, dlugosc);
    folder[dlugosc] = '\0';
    return Otworz_jako_folder(wzgledem, folder);
}

// Splits the path into its folder, which is opened (a relative one from the folder `wzgledem`),
// and the last name, copied into cel.nazwa.
int Otworz_folder(int wzgledem, const char* sciezka, Cel& cel) {
    const char* ukosnik = std::strrchr(sciezka, '/');
    const char* nazwa = ukosnik != nullptr ? ukosnik + 1 : sciezka;
    const std::size_t dlugosc = std::strlen(nazwa);
    if (dlugosc == 0) {
        return EISDIR;  // "name/" can only be a folder
    }
    if (dlugosc > NAME_MAX) {
        return ENAMETOOLONG;
    }
    if (ukosnik == nullptr) {
        cel.folder.Nadaj(Otworz_jako_folder(wzgledem, "."));
    } else if (ukosnik == sciezka) {
        cel.folder.Nadaj(Otworz_jako_folder(wzgledem, "/"));
    } else {
        cel.folder.Nadaj(Otworz_folder_sciezki(wzgledem, sciezka, static_cast<std::size_t>(ukosnik - sciezka)));
    }
    std::memcpy(cel.nazwa, nazwa, dlugosc + 1);
    return cel.folder.Otwarty() ? 0 : errno;
}

// One step along a chain of links: cel.folder and cel.nazwa, a link, become the folder and the
// name that the link names, read from the link's own folder and opened from there, as the kernel
// resolves it. (Out of line: the buffer of the link's text is needed only for a link.)
[[gnu::noinline]] int Za_dowiazaniem(Cel& cel) {
    char sciezka[PATH_MAX];
    const ssize_t dlugosc = readlinkat(cel.folder.Podaj(), cel.nazwa, sciezka, sizeof sciezka);
    if (dlugosc < 0) {
        return errno;
    }
    if (dlugosc == 0 || static_cast<std::size_t>(dlugosc) >= sizeof sciezka) {
        return ENAMETOOLONG;
    }
    sciezka[dlugosc] = '\0';
    return Otworz_folder(cel.folder.Podaj(), sciezka, cel);
}

// Finds the file's own name, the one that is no link: from the path's last name along the links,
// each step taken from the folder of the link (no whole path is ever built, so neither /proc nor
// the depth of the folders matters). cel.folder and cel.nazwa then hold that name, which must be
// the file of cel.opis.
int Znajdz_wpis(const char* nazwa, Cel& cel) {
    int wynik = Otworz_folder(AT_FDCWD, nazwa, cel);
    for (int krok = 0; wynik == 0; ++krok) {
        struct stat wpis {};
        if (fstatat(cel.folder.Podaj(), cel.nazwa, &wpis, AT_SYMLINK_NOFOLLOW) != 0) {
            return errno == ENOENT ? PLIK_ZMIENIONY : errno;
        }
        if (!S_ISLNK(wpis.st_mode)) {
            return Ten_sam(wpis, cel.opis) ? 0 : PLIK_ZMIENIONY;
        }
        if (krok == 40) {
            return ELOOP;  // as many links as the kernel follows
        }
        wynik = Za_dowiazaniem(cel);
    }
    return wynik;
}

// Finds the file that `nazwa` leads to, letting the kernel resolve every link on the way (with
// its protections), and opens it for writing; a free name gives its folder and name alone.
int Znajdz_cel(const char* nazwa, Cel& cel) {
    Deskryptor sciezka;
    sciezka.Nadaj(open(nazwa, O_PATH | O_CLOEXEC));
    if (!sciezka.Otwarty()) {
        if (errno != ENOENT) {
            return errno;
        }
        struct stat wpis {};
        if (fstatat(AT_FDCWD, nazwa, &wpis, AT_SYMLINK_NOFOLLOW) != 0) {
            return errno == ENOENT ? Otworz_folder(AT_FDCWD, nazwa, cel) : errno;  // a free name in its folder
        }
        // A link to a name that does not exist: opening it to create follows the link where the
        // kernel allows that, and makes the file there.
        sciezka.Nadaj(open(nazwa, O_WRONLY | O_CREAT | O_NOCTTY | O_NONBLOCK | O_CLOEXEC, 0666));
        if (!sciezka.Otwarty()) {
            return errno;
        }
        cel.utworzony = true;
    }
    if (fstat(sciezka.Podaj(), &cel.opis) != 0) {
        return errno;
    }
    if (S_ISDIR(cel.opis.st_mode)) {
        return EISDIR;
    }
    if (!S_ISREG(cel.opis.st_mode)) {
        return NIE_ZWYKLY_PLIK;
    }
    cel.istnieje = true;
    const int wpis = Znajdz_wpis(nazwa, cel);
    if (wpis != 0) {
        return wpis;
    }
    // Opened by its own name, no link followed: also the check that the user may write it. For
    // reading too where the user may, so that a save in place can hold a copy of the old text.
    constexpr int FLAGI = O_NOFOLLOW | O_NOCTTY | O_NONBLOCK | O_CLOEXEC;
    cel.plik.Nadaj(openat(cel.folder.Podaj(), cel.nazwa, O_RDWR | FLAGI));
    if (!cel.plik.Otwarty() && errno == EACCES) {
        cel.plik.Nadaj(openat(cel.folder.Podaj(), cel.nazwa, O_WRONLY | FLAGI));
    }
    if (!cel.plik.Otwarty()) {
        return errno;
    }
    struct stat otwarty {};
    if (fstat(cel.plik.Podaj(), &otwarty) != 0) {
        return errno;
    }
    return Ten_sam(otwarty, cel.opis) ? 0 : PLIK_ZMIENIONY;
}

// A name for a temporary file beside `nazwa`: the name, a dot and six random letters or digits.
// False when that would be longer than a name may be.
bool Nazwa_tymczasowa(const char* nazwa, char (&tymczasowa)[NAME_MAX + 1]) {
    static constexpr char ZNAKI[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    constexpr std::size_t LOSOWE = 6;
    const std::size_t dlugosc = std::strlen(nazwa);
    if (dlugosc + 1 + LOSOWE > NAME_MAX) {
        return false;
    }
    unsigned char losowe[LOSOWE] = {};
    if (getrandom(losowe, sizeof losowe, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof losowe)) {
        // Without the kernel's random numbers: the process, the time and a count of the tries.
        static unsigned long long proby = 0;
        timespec teraz{};
        clock_gettime(CLOCK_REALTIME, &teraz);
        unsigned long long ziarno = static_cast<unsigned long long>(getpid()) ^
                                    static_cast<unsigned long long>(teraz.tv_nsec) ^
                                    (static_cast<unsigned long long>(teraz.tv_sec) << 20) ^ (++proby << 40);
        for (unsigned char& znak : losowe) {
            ziarno = ziarno * 6364136223846793005ULL + 1442695040888963407ULL;
            znak = static_cast<unsigned char>(ziarno >> 56);
        }
    }
    std::memcpy(tymczasowa, nazwa, dlugosc);
    tymczasowa[dlugosc] = '.';
    for (std::size_t i = 0; i < LOSOWE; ++i) {
        tymczasowa[dlugosc + 1 + i] = ZNAKI[losowe[i] % (sizeof ZNAKI - 1)];
    }
    tymczasowa[dlugosc + 1 + LOSOWE] = '\0';
    return true;
}

// Gives the temporary file the owner, group and permissions of the file; false when it cannot
// have all three (only root may give a file away, a group is given only to its members).
bool Nadaj_wlasciciela(int plik, const struct stat& opis) {
    struct stat tymczasowy {};
    if (fstat(plik, &tymczasowy) != 0) {
        return false;
    }
    if ((tymczasowy.st_uid != opis.st_uid || tymczasowy.st_gid != opis.st_gid) &&
        fchown(plik, opis.st_uid, opis.st_gid) != 0) {
        return false;
    }
    // After the owner: a change of owner clears the set-id bits.
    if (fchmod(plik, opis.st_mode & 07777) != 0 || fstat(plik, &tymczasowy) != 0) {
        return false;
    }
    return tymczasowy.st_uid == opis.st_uid && tymczasowy.st_gid == opis.st_gid &&
           (tymczasowy.st_mode & 07777) == (opis.st_mode & 07777);
}

// The list of the names of a file's extended attributes (each ended by a zero) in `lista`, of the
// length given; false when it cannot be had, or has grown since the length was taken.
bool Lista_atrybutow(int plik, ssize_t dlugosc, std::unique_ptr<char[]>& lista) {
    lista.reset(new (std::nothrow) char[static_cast<std::size_t>(dlugosc)]);
    return lista != nullptr && flistxattr(plik, lista.get(), static_cast<std::size_t>(dlugosc)) == dlugosc;
}

// True when the name is in the list of `dlugosc` bytes.
bool Na_liscie(const char* lista, ssize_t dlugosc, const char* nazwa) {
    for (const char* n = lista; n < lista + dlugosc; n += std::strlen(n) + 1) {
        if (std::strcmp(n, nazwa) == 0) {
            return true;
        }
    }
    return false;
}

// Copies the attribute `nazwa` of plik to tymczasowy. One that cannot be set is no obstacle when
// the temporary file has it already with the same value (a security label given by the system).
bool Kopiuj_atrybut(int plik, int tymczasowy, const char* nazwa) {
    const ssize_t dlugosc = fgetxattr(plik, nazwa, nullptr, 0);
    if (dlugosc < 0) {
        return false;
    }
    const auto rozmiar = static_cast<std::size_t>(dlugosc);
    const std::unique_ptr<char[]> wartosc(new (std::nothrow) char[rozmiar + 1]);
    const std::unique_ptr<char[]> obecna(new (std::nothrow) char[rozmiar + 1]);
    if (wartosc == nullptr || obecna == nullptr || fgetxattr(plik, nazwa, wartosc.get(), rozmiar) != dlugosc) {
        return false;
    }
    return fsetxattr(tymczasowy, nazwa, wartosc.get(), rozmiar, 0) == 0 ||
           (fgetxattr(tymczasowy, nazwa, obecna.get(), rozmiar + 1) == dlugosc &&
            std::memcmp(wartosc.get(), obecna.get(), rozmiar) == 0);
}

// The extended attributes of the temporary file made those of the file, given the lengths of both
// lists: each of the file's copied, each that the temporary file has and the file has not (an ACL
// that a new file takes from its folder) removed. (Out of line: most files have none.)
[[gnu::noinline]] bool Uzgodnij_atrybuty(int plik, ssize_t dlugosc_pliku, int tymczasowy,
                                         ssize_t dlugosc_tymczasowego) {
    std::unique_ptr<char[]> lista_pliku;
    std::unique_ptr<char[]> lista_tymczasowego;
    if (!Lista_atrybutow(plik, dlugosc_pliku, lista_pliku) ||
        !Lista_atrybutow(tymczasowy, dlugosc_tymczasowego, lista_tymczasowego)) {
        return false;
    }
    for (const char* n = lista_tymczasowego.get(); n < lista_tymczasowego.get() + dlugosc_tymczasowego;
         n += std::strlen(n) + 1) {
        if (!Na_liscie(lista_pliku.get(), dlugosc_pliku, n) && fremovexattr(tymczasowy, n) != 0) {
            return false;
        }
    }
    for (const char* n = lista_pliku.get(); n < lista_pliku.get() + dlugosc_pliku; n += std::strlen(n) + 1) {
        if (!Kopiuj_atrybut(plik, tymczasowy, n)) {
            return false;
        }
    }
    return true;
}

// Gives the temporary file the extended attributes of the file, its ACL among them (the attribute
// system.posix_acl_access), so that nobody gains or loses access by the save; false when that
// cannot be done whole.
bool Nadaj_atrybuty(int plik, int tymczasowy) {
    // A file system without extended attributes gives both files none.
    const auto Dlugosc = [](int fd) {
        const ssize_t dlugosc = flistxattr(fd, nullptr, 0);
        return dlugosc < 0 && (errno == ENOTSUP || errno == EOPNOTSUPP) ? 0 : dlugosc;
    };
    const ssize_t dlugosc_pliku = Dlugosc(plik);
    const ssize_t dlugosc_tymczasowego = Dlugosc(tymczasowy);
    if (dlugosc_pliku < 0 || dlugosc_tymczasowego < 0) {
        return false;
    }
    return (dlugosc_pliku == 0 && dlugosc_tymczasowego == 0) ||
           Uzgodnij_atrybuty(plik, dlugosc_pliku, tymczasowy, dlugosc_tymczasowego);
}

// Writes the whole text from the file's current position, in as few write calls as the kernel
// allows (one for a file of the usual size).
int Pisz_calosc(int plik, const char* tekst, std::size_t dlugosc) {
    while (dlugosc > 0) {
        const ssize_t zapisane = wywolania.pisz(plik, tekst, dlugosc);
        if (zapisane < 0 && errno == EINTR) {
            continue;
        }
        if (zapisane <= 0) {
            return zapisane < 0 ? errno : EIO;
        }
        tekst += zapisane;
        dlugosc -= static_cast<std::size_t>(zapisane);
    }
    return 0;
}

// Flushes the folder to the disk, so that a name that the save gave it (by the rename, or by
// making the file) survives a crash. A folder that may not be opened for reading, or one that
// its file system cannot flush, is no failure: the file's own data are on the disk already.
int Utrwal_folder(int folder) {
    Deskryptor otwarty;
    otwarty.Nadaj(openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!otwarty.Otwarty()) {
        return errno == EACCES || errno == EPERM ? 0 : errno;
    }
    if (wywolania.utrwal_folder(otwarty.Podaj()) == 0) {
        return 0;
    }
    switch (errno) {
        case EINVAL:
        case EROFS:
        case EBADF:
        case ENOTSUP:
#if EOPNOTSUPP != ENOTSUP
        case EOPNOTSUPP:
#endif
            return 0;
        default:
            return errno;
    }
}

// The text into a temporary file beside the file, to the disk, renamed over the file. W_MIEJSCU
// when the file has more than one name, when the folder refuses the temporary file or the rename,
// or the temporary file cannot take the file's owner, group, permissions and extended attributes;
// an errno value when writing it failed.
int Przez_tymczasowy(Cel& cel, const char* tekst, std::size_t dlugosc) {
    if (cel.istnieje && cel.opis.st_nlink > 1) {
        return W_MIEJSCU;  // every name of the file is to show the new text
    }
    const int folder = cel.folder.Podaj();
    char tymczasowa[NAME_MAX + 1];
    Deskryptor plik;
    for (int proba = 0; proba < 100 && !plik.Otwarty(); ++proba) {
        if (!Nazwa_tymczasowa(cel.nazwa, tymczasowa)) {
            return W_MIEJSCU;  // too long a name for the suffix
        }
        // A new file is made with the usual permissions under the umask; one that replaces a
        // file is private until it has that file's owner, group and permissions.
        plik.Nadaj(openat(folder, tymczasowa, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                          cel.istnieje ? 0600 : 0666));
        if (!plik.Otwarty() && errno != EEXIST) {
            break;
        }
    }
    if (!plik.Otwarty()) {
        return cel.istnieje ? W_MIEJSCU : errno;
    }
    const bool jak_plik =
        !cel.istnieje || (Nadaj_wlasciciela(plik.Podaj(), cel.opis) && Nadaj_atrybuty(cel.plik.Podaj(), plik.Podaj()));
    int wynik = jak_plik ? Pisz_calosc(plik.Podaj(), tekst, dlugosc) : W_MIEJSCU;
    // The text reaches the disk before the rename makes it the file: a crash in between leaves
    // the previous file, never a part of the new one.
    if (wynik == 0 && wywolania.utrwal(plik.Podaj()) != 0) {
        wynik = errno;
    }
    if (plik.Zamknij() != 0 && wynik == 0) {
        wynik = errno;
    }
    if (wynik == 0 && renameat(folder, tymczasowa, folder, cel.nazwa) != 0) {
        wynik = cel.istnieje ? W_MIEJSCU : errno;
    }
    if (wynik != 0) {
        unlinkat(folder, tymczasowa, 0);
        return wynik;
    }
    return Utrwal_folder(folder);
}

// Writes the whole text at `pozycja` of the file.
int Pisz_od(int plik, off_t pozycja, const char* tekst, std::size_t dlugosc) {
    if (lseek(plik, pozycja, SEEK_SET) != pozycja) {
        return errno;
    }
    return Pisz_calosc(plik, tekst, dlugosc);
}

// Reads `dlugosc` bytes from the start of the file into `kopia`.
int Czytaj_poczatek(int plik, char* kopia, std::size_t dlugosc) {
    std::size_t przeczytane = 0;
    while (przeczytane < dlugosc) {
        const ssize_t n = pread(plik, kopia + przeczytane, dlugosc - przeczytane, static_cast<off_t>(przeczytane));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            // A file open for writing alone cannot be read: no copy, so no save in place.
            return n == 0 ? PLIK_ZMIENIONY : errno == EBADF ? EACCES : errno;
        }
        przeczytane += static_cast<std::size_t>(n);
    }
    return 0;
}

// The text written into the file itself, the file cut to the text's length and flushed to the
// disk, so that no failure it can see loses the previous text: the file-size limit is checked
// first; the part of the text beyond the old end is written first, past that end, so that a full
// disk or the limit shows before a byte of the old text changes (and what was written of it is cut
// off again); only then is the old text overwritten, with a copy of it held in memory and put back
// when that write fails (a disk error, a write that writes nothing).
int W_miejscu(Cel& cel, const char* tekst, std::size_t dlugosc) {
    if (!cel.plik.Otwarty()) {
        // A new name that leaves no room for a temporary file's suffix: made here, under the
        // usual permissions, and removed again when it cannot be written whole.
        cel.plik.Nadaj(openat(cel.folder.Podaj(), cel.nazwa,
                              O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0666));
        if (!cel.plik.Otwarty() || fstat(cel.plik.Podaj(), &cel.opis) != 0) {
            return errno;
        }
        cel.utworzony = true;
    }
    const int plik = cel.plik.Podaj();
    rlimit limit{};
    if (getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY && dlugosc > limit.rlim_cur) {
        return EFBIG;
    }
    struct stat teraz {};
    if (fstat(plik, &teraz) != 0) {
        return errno;
    }
    const auto stara = static_cast<std::size_t>(teraz.st_size);
    const std::size_t wspolna = stara < dlugosc ? stara : dlugosc;
    std::unique_ptr<char[]> kopia(wspolna > 0 ? new (std::nothrow) char[wspolna] : nullptr);
    if (wspolna > 0 && kopia == nullptr) {
        return ENOMEM;
    }
    int wynik = Czytaj_poczatek(plik, kopia.get(), wspolna);
    if (wynik != 0) {
        return wynik;
    }
    if (dlugosc > stara) {
        wynik = Pisz_od(plik, teraz.st_size, tekst + stara, dlugosc - stara);
        if (wynik != 0) {
            static_cast<void>(ftruncate(plik, teraz.st_size));
            return wynik;
        }
    }
    wynik = Pisz_od(plik, 0, tekst, wspolna);
    if (wynik != 0) {
        static_cast<void>(Pisz_od(plik, 0, kopia.get(), wspolna));
        static_cast<void>(ftruncate(plik, teraz.st_size));
        return wynik;
    }
    if (dlugosc < stara && ftruncate(plik, static_cast<off_t>(dlugosc)) != 0) {
        wynik = errno;
    }
    if (wynik == 0 && wywolania.utrwal(plik) != 0) {
        wynik = errno;
    }
    if (cel.plik.Zamknij() != 0 && wynik == 0) {
        wynik = errno;
    }
    // A name that this save made (here, or through a link) is a change of its folder too. The
    // file is whole by then: it stays, whatever the flush of the folder says.
    if (wynik == 0 && cel.utworzony) {
        wynik = Utrwal_folder(cel.folder.Podaj());
        cel.utworzony = false;
    }
    return wynik;
}

// Holds the signals that end a program at a key press or at a word of the system (SIGINT,
// SIGQUIT, SIGTERM, SIGHUP) for its own life: one that arrives meanwhile waits and takes effect
// when the object ends, so that a save is never cut off half way (a temporary file left behind, a
// file in place part written).
class Wstrzymane_sygnaly {
public:
    Wstrzymane_sygnaly() {
        sigset_t sygnaly;
        sigemptyset(&sygnaly);
        for (const int sygnal : {SIGINT, SIGQUIT, SIGTERM, SIGHUP}) {
            sigaddset(&sygnaly, sygnal);
        }
        wstrzymane = pthread_sigmask(SIG_BLOCK, &sygnaly, &poprzednie) == 0;
    }
    ~Wstrzymane_sygnaly() {
        if (wstrzymane) {
            pthread_sigmask(SIG_SETMASK, &poprzednie, nullptr);
        }
    }
    Wstrzymane_sygnaly(const Wstrzymane_sygnaly&) = delete;
    Wstrzymane_sygnaly& operator=(const Wstrzymane_sygnaly&) = delete;

private:
    sigset_t poprzednie{};
    bool wstrzymane = false;
};

// Removes a file that the failed save made, if its name still holds it.
void Usun_utworzony(const Cel& cel) {
    struct stat wpis {};
    if (cel.utworzony && cel.folder.Otwarty() &&
        fstatat(cel.folder.Podaj(), cel.nazwa, &wpis, AT_SYMLINK_NOFOLLOW) == 0 && Ten_sam(wpis, cel.opis)) {
        unlinkat(cel.folder.Podaj(), cel.nazwa, 0);
    }
}

}  // namespace

Wywolania_zapisu Zapis_pliku::Nadaj_wywolania(const Wywolania_zapisu& _wywolania) {
    const Wywolania_zapisu poprzednie = wywolania;
    wywolania = _wywolania;
    return poprzednie;
}

Wywolania_zapisu Zapis_pliku::Wywolania_systemu() { return {write, fdatasync, fsync}; }

std::int16_t Zapis_pliku::Zapisz(const char* nazwa, const char* tekst, std::size_t dlugosc) noexcept {
    blad = 0;
    opis = "";
    if (nazwa == nullptr || nazwa[0] == '\0' || (tekst == nullptr && dlugosc > 0)) {
        blad = EINVAL;
        return 0;
    }
    const Wstrzymane_sygnaly wstrzymane;  // ends last: after the clean-up of a failure
    Cel cel;
    int wynik = Znajdz_cel(nazwa, cel);
    if (wynik == 0) {
        wynik = Przez_tymczasowy(cel, tekst, dlugosc);
    }
    if (wynik == W_MIEJSCU) {
        wynik = W_miejscu(cel, tekst, dlugosc);
    }
    if (wynik == 0) {
        return 1;
    }
    Usun_utworzony(cel);
    switch (wynik) {
        case NIE_ZWYKLY_PLIK:
            opis = "not a regular file";
            break;
        case PLIK_ZMIENIONY:
            opis = "the file changed during the save";
            break;
        default:
            blad = wynik;
            break;
    }
    return 0;
}
