// A resize of a slot array that fails, at every call along the whole build-and-save script and
// along the load of the saved file: once at the n-th call, and at every call from the n-th on.
// Each n runs in a fresh process. The program must go on to its end; a refused insertion must
// leave its collection exactly as it was and destroy the object made for it before anything else
// happens; the registers stay consistent at every key wait; no object outlives the program's
// clearing but the class map and its formats; and the file saved in the end loads consistently.
// Writes past a slot array are caught by the sanitized build of this test.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <unordered_map>
#include <vector>

#include "Spojnosc.h"
#include "Test_w_folderze.h"
#include "kolekcje/TKol_baza.h"
#include "konsola/Konsola.h"
#include "programy/Rejestry.h"
#include "programy/Skrypt_zapisu.h"
#include "wspolne/Proces.h"
#include "wspolne/Przydzialy.h"
#include "wspolne/Strumienie.h"

namespace {

// The five registers as they stand: count, capacity and elements of each.
struct Migawka {
    std::vector<std::int16_t> liczby;
    std::vector<const void*> elementy;

    template <class T>
    void Dodaj(const TKol3<T>& rejestr) {
        liczby.push_back(rejestr.Podaj_ile());
        liczby.push_back(rejestr.Podaj_pojemnosc());
        for (std::int16_t i = 0; i < rejestr.Podaj_ile(); ++i) {
            elementy.push_back(rejestr.Element(i));
        }
    }
    static Migawka Teraz() {
        Migawka m;
        m.Dodaj(Zasoby);
        m.Dodaj(Pozycje);
        m.Dodaj(Klienci);
        m.Dodaj(Wypozyczenia);
        m.Dodaj(Rezerwacje);
        return m;
    }
    bool operator==(const Migawka&) const = default;
};

// State of one child run.
long wywolania = 0;
long odmowa_od = 0;
bool odmowa_kazdej_dalszej = false;
// Bytes of each slot array handed out, by address (an integer: a released block's address is
// not used as a pointer again).
std::unordered_map<std::uintptr_t, std::size_t> rozmiary;
long numer_przy_poprzednim = 0;  // the last tracked allocation before the previous resize
const void* kandydat = nullptr;  // the object made for an insertion that was refused
long kandydat_przy = 0;          // the call that refused it
Migawka przed_odmowa;
long odmowy_wstawien = 0;
std::string blad;

void Zglos(const std::string& opis) {
    if (blad.empty()) {
        blad = opis;
    }
}

// The object made for a refused insertion must be destroyed before the next resize, key wait
// or end of the run, with every register as it was when the insertion was refused.
void Przy_zwolnieniu(const void* obiekt) {
    if (obiekt != nullptr && obiekt == kandydat) {
        if (!(Migawka::Teraz() == przed_odmowa)) {
            Zglos("call " + std::to_string(kandydat_przy) + ": a register changed by a refused insertion");
        }
        kandydat = nullptr;
    }
}

void Sprawdz_kandydata(const char* gdzie) {
    if (kandydat != nullptr) {
        Zglos("call " + std::to_string(kandydat_przy) + ": the object of a refused insertion still lives at " + gdzie);
        kandydat = nullptr;
    }
}

void Przy_czekaniu() {
    Sprawdz_kandydata("a key wait");
    const std::string niespojnosc = Niespojnosc_rejestrow();
    if (!niespojnosc.empty()) {
        Zglos("at a key wait: " + niespojnosc);
    }
}

void* Realokator(void* blok, std::size_t bajty) {
    Sprawdz_kandydata("the next resize");
    ++wywolania;
    const bool odmowa = odmowa_od != 0 && (odmowa_kazdej_dalszej ? wywolania >= odmowa_od : wywolania == odmowa_od);
    const auto adres = reinterpret_cast<std::uintptr_t>(blok);
    const std::size_t dawne = blok != nullptr ? rozmiary[adres] : 0;
    const long numer_poprzedni = numer_przy_poprzednim;
    numer_przy_poprzednim = przydzialy::Ostatni_numer();
    if (odmowa) {
        // A growing resize is an insertion; the object made for it, if any, is the tracked one
        // allocated last, after the previous resize.
        long numer = 0;
        const void* najmlodszy = przydzialy::Najmlodszy(&numer);
        if (bajty > dawne && najmlodszy != nullptr && numer > numer_poprzedni) {
            kandydat = najmlodszy;
            kandydat_przy = wywolania;
            przed_odmowa = Migawka::Teraz();
            ++odmowy_wstawien;
        }
        return nullptr;
    }
    void* nowy = std::realloc(blok, bajty);
    if (nowy != nullptr) {
        rozmiary.erase(adres);
        rozmiary[reinterpret_cast<std::uintptr_t>(nowy)] = bajty;
    }
    return nowy;
}

void Przygotuj(long od, bool kazdej_dalszej) {
    odmowa_od = od;
    odmowa_kazdej_dalszej = kazdej_dalszej;
    konsola::Nadaj_czekanie(Przy_czekaniu);
    przydzialy::Nadaj_obserwatora(Przy_zwolnieniu);
    TKol_baza::Nadaj_realokator(Realokator);
}

void Zakoncz() {
    Sprawdz_kandydata("the end");
    TKol_baza::Nadaj_realokator(nullptr);
    przydzialy::Nadaj_obserwatora(nullptr);
}

// The child: runs the script with the given refusals in the current folder, then reports
// "calls N insertions N alive N" or the first fault.
std::string Skrypt_z_odmowami(long od, bool kazdej_dalszej) {
    unlink("prob1.txt");
    Przygotuj(od, kazdej_dalszej);
    Skrypt_zapisu();
    Zakoncz();
    if (!blad.empty()) {
        return blad;
    }
    const std::size_t zywe = przydzialy::Zywe();
    std::string wynik = "calls " + std::to_string(wywolania) + " insertions " + std::to_string(odmowy_wstawien) +
                        " alive " + std::to_string(zywe);
    if (access("prob1.txt", F_OK) == 0) {
        const std::string niespojnosc = Wczytaj_jak_demo_odczyt();
        if (!niespojnosc.empty()) {
            return "the file saved loads inconsistently: " + niespojnosc;
        }
    }
    return wynik;
}

long Liczba(const std::string& opis, const std::string& po) {
    const auto p = opis.find(po + " ");
    return p == std::string::npos ? -1 : std::stol(opis.substr(p + po.size() + 1));
}

class OdmowaRealokacji : public Test_w_folderze {};

TEST_F(OdmowaRealokacji, PrzyKazdymWywolaniuSkryptuZapisu) {
    const Wynik_dziecka bez_odmow = W_folderze([] { return Skrypt_z_odmowami(0, false); });
    ASSERT_TRUE(bez_odmow.zakonczony) << bez_odmow.opis;
    const long wszystkie = Liczba(bez_odmow.opis, "calls");
    const long zywe = Liczba(bez_odmow.opis, "alive");
    ASSERT_GT(wszystkie, 20) << bez_odmow.opis;
    ASSERT_EQ(zywe, 8) << "the class map and its seven formats: " << bez_odmow.opis;

    long wstawienia = 0;
    for (const bool kazdej_dalszej : {false, true}) {
        for (long n = 1; n <= wszystkie; ++n) {
            const Wynik_dziecka w = W_folderze([&] { return Skrypt_z_odmowami(n, kazdej_dalszej); });
            const std::string przy = (kazdej_dalszej ? "from call " : "at call ") + std::to_string(n) + ": ";
            ASSERT_TRUE(w.zakonczony) << przy << w.opis;
            ASSERT_GE(Liczba(w.opis, "alive"), 0) << przy << w.opis;
            EXPECT_LE(Liczba(w.opis, "alive"), zywe) << przy << "objects outlive the clearing";
            wstawienia += Liczba(w.opis, "insertions");
        }
    }
    // Most resizes of the script are insertions, each of an object made for it.
    EXPECT_GT(wstawienia, wszystkie);
}

TEST_F(OdmowaRealokacji, PrzyKazdymWywolaniuOdczytu) {
    Pisz_plik(folder + "/prob1.txt", Czytaj_plik(std::string(ZIARNA) + "/demo_zapis.txt"));
    auto Wczytaj_z_odmowami = [](long od, bool kazdej_dalszej) -> std::string {
        Przygotuj(od, kazdej_dalszej);
        std::string niespojnosc = Wczytaj_jak_demo_odczyt();
        Zakoncz();
        if (!niespojnosc.empty()) {
            return niespojnosc;
        }
        return blad.empty() ? "calls " + std::to_string(wywolania) : blad;
    };
    const Wynik_dziecka bez_odmow = W_folderze([&] { return Wczytaj_z_odmowami(0, false); });
    ASSERT_TRUE(bez_odmow.zakonczony) << bez_odmow.opis;
    const long wszystkie = Liczba(bez_odmow.opis, "calls");
    ASSERT_GT(wszystkie, 14) << bez_odmow.opis;
    for (const bool kazdej_dalszej : {false, true}) {
        for (long n = 1; n <= wszystkie; ++n) {
            const Wynik_dziecka w = W_folderze([&] { return Wczytaj_z_odmowami(n, kazdej_dalszej); });
            EXPECT_TRUE(w.zakonczony && Liczba(w.opis, "calls") >= 0)
                << (kazdej_dalszej ? "from call " : "at call ") << n << ": " << w.opis;
        }
    }
}

}  // namespace
