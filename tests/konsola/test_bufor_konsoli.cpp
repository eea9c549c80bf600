// The console's stream buffer: what is printed reaches the descriptor at each flush, whole and in
// order, also when it is larger than the buffer's room; a write the descriptor refuses makes the
// stream bad. The console's two streams print through such buffers on standard output and
// standard error: each line as it is ended, standard output before a message, and whatever is
// still held when the program ends.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "konsola/Bufor_konsoli.h"
#include "konsola/Strumienie_konsoli.h"
#include "konsola/Wiersz.h"
#include "wspolne/Deskryptory.h"
#include "wspolne/Proces.h"

namespace {

// A pipe whose read end is ready at once (nothing waits on it).
struct Potok {
    Potok() {
        if (pipe(konce) == 0) {
            fcntl(konce[0], F_SETFL, O_NONBLOCK);
        }
    }
    ~Potok() {
        for (const int koniec : konce) {
            if (koniec >= 0) {
                close(koniec);
            }
        }
    }
    // What the pipe holds now.
    std::string Zawartosc() const {
        std::string wynik;
        char bufor[4096];
        ssize_t n = 0;
        while ((n = read(konce[0], bufor, sizeof bufor)) > 0) {
            wynik.append(bufor, static_cast<std::size_t>(n));
        }
        return wynik;
    }
    int konce[2] = {-1, -1};
};

TEST(BuforKonsoli, TekstDochodziPrzyKazdymOproznieniuCalyIWKolejnosci) {
    Potok potok;
    ASSERT_GE(potok.konce[1], 0);
    std::string wszystko;
    {
        konsola::Bufor_konsoli bufor(potok.konce[1]);
        std::ostream wy(&bufor);
        wy << "Tytul: "
           << "Tytul1";
        EXPECT_EQ(potok.Zawartosc(), "");  // held until the flush
        wy << std::endl;
        EXPECT_EQ(potok.Zawartosc(), "Tytul: Tytul1\n");

        const std::string dlugi(3000, 'x');  // more than the room of the buffer
        wy << 'a' << dlugi;
        wy.put('b');
        wy.flush();
        EXPECT_EQ(potok.Zawartosc(), 'a' + dlugi + 'b');
        wy << "reszta";
        EXPECT_TRUE(wy.good());
    }
    EXPECT_EQ(potok.Zawartosc(), "reszta");  // what is still held is written at the end
}

// A line printed in one piece goes into the buffer's room after what it holds and is flushed with
// it; a line for which the room left is too small goes through the stream, in the same order.
TEST(BuforKonsoli, WierszWJednymKawalkuDochodziZaTymCoBuforTrzyma) {
    Potok potok;
    ASSERT_GE(potok.konce[1], 0);
    konsola::Bufor_konsoli bufor(potok.konce[1]);
    std::ostream wy(&bufor);
    wy << "\nZasoby\n";
    konsola::Wypisz_wiersz(wy, "Tytul: ", "Tytul1");
    EXPECT_EQ(potok.Zawartosc(), "\nZasoby\nTytul: Tytul1\n");
    const std::string prawie_pelny(1020, 'x');
    wy << prawie_pelny;
    konsola::Wypisz_wiersz(wy, "numer: ", std::int16_t{-12});
    EXPECT_EQ(potok.Zawartosc(), prawie_pelny + "numer: -12\n");
    EXPECT_TRUE(wy.good());
}

TEST(BuforKonsoli, OdrzuconyZapisPsujeStrumien) {
    const int tylko_do_czytania = open("/dev/null", O_RDONLY);
    ASSERT_GE(tylko_do_czytania, 0);
    {
        konsola::Bufor_konsoli bufor(tylko_do_czytania);
        std::ostream wy(&bufor);
        wy << "Numer: 1" << std::endl;
        EXPECT_TRUE(wy.bad());
        std::ostream drugi(&bufor);
        konsola::Wypisz_wiersz(drugi, "Numer: ", std::int16_t{1});
        EXPECT_TRUE(drugi.bad());
    }
    close(tylko_do_czytania);
}

// Standard output goes through a console buffer (so that the line writers put whole lines
// straight into it) and reaches descriptor 1 at every end of line, not before.
TEST(StrumienieKonsoli, WyjscieDochodziNaDeskryptorJedenPrzyKazdymKoncuWiersza) {
    std::ostream& wyjscie = konsola::Wyjscie();
    EXPECT_EQ(&konsola::Wyjscie(), &wyjscie);
    EXPECT_NE(konsola::Bufor_konsoli::Z_bufora(wyjscie.rdbuf()), nullptr);
    Potok potok;
    ASSERT_GE(potok.konce[1], 0);
    const Przekierowanie na_potok(STDOUT_FILENO, potok.konce[1]);
    ASSERT_TRUE(na_potok.Udane());
    wyjscie << "Klienci" << std::endl;
    EXPECT_EQ(potok.Zawartosc(), "Klienci\n");
    wyjscie << "\nZasoby\n";
    EXPECT_EQ(potok.Zawartosc(), "");
    konsola::Wypisz_wiersz(wyjscie, "Tytul: ", "Tytul1");
    EXPECT_EQ(potok.Zawartosc(), "\nZasoby\nTytul: Tytul1\n");
    EXPECT_TRUE(wyjscie.good());
}

// A message reaches descriptor 2 whole when it is ended; before its first character, what
// standard output holds is written, so that on one terminal the two keep their order.
TEST(StrumienieKonsoli, KomunikatDochodziCalyPoTymCoTrzymaWyjscie) {
    Potok wyjscie;
    Potok bledy;
    ASSERT_GE(wyjscie.konce[1], 0);
    ASSERT_GE(bledy.konce[1], 0);
    const Przekierowanie na_wyjscie(STDOUT_FILENO, wyjscie.konce[1]);
    const Przekierowanie na_bledy(STDERR_FILENO, bledy.konce[1]);
    ASSERT_TRUE(na_wyjscie.Udane() && na_bledy.Udane());
    konsola::Wyjscie() << "\nZasoby\n";
    konsola::Bledy() << "demo_odczyt: "
                     << "prob1.txt: ";
    EXPECT_EQ(wyjscie.Zawartosc(), "\nZasoby\n");
    konsola::Bledy() << std::int16_t{17} << " of " << std::int16_t{19} << " entries loaded" << std::endl;
    EXPECT_EQ(bledy.Zawartosc(), "demo_odczyt: prob1.txt: 17 of 19 entries loaded\n");
    EXPECT_TRUE(konsola::Bledy().good());
}

// What either stream still holds when the program ends is written then.
TEST(StrumienieKonsoli, CoStrumienieTrzymajaDochodziNaKoncuProgramu) {
    Potok wyjscie;
    Potok bledy;
    ASSERT_GE(wyjscie.konce[1], 0);
    ASSERT_GE(bledy.konce[1], 0);
    const Wynik_dziecka wynik = W_osobnym_procesie(
        [&]() -> std::string {
            if (dup2(wyjscie.konce[1], STDOUT_FILENO) < 0 || dup2(bledy.konce[1], STDERR_FILENO) < 0) {
                return "dup2 failed";
            }
            // The message first: printing it writes what standard output holds.
            konsola::Bledy() << "komunikat bez konca";
            konsola::Wyjscie() << "bez konca linii";
            return {};
        },
        60, Koniec_dziecka::jak_program);
    EXPECT_TRUE(wynik.Poprawny()) << wynik.opis;
    EXPECT_EQ(wyjscie.Zawartosc(), "bez konca linii");
    EXPECT_EQ(bledy.Zawartosc(), "komunikat bez konca");
}

}  // namespace
