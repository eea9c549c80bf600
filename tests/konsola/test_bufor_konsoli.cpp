// The console's stream buffer: what is printed reaches the descriptor at each flush, whole and in
// order, also when it is larger than the buffer's room; a write the descriptor refuses makes the
// stream bad. Wyjscie_konsoli puts such a buffer on std::cout for its own life.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cstdint>
#include <iostream>
#include <string>

#include "konsola/Bufor_konsoli.h"
#include "konsola/Wiersz.h"
#include "wspolne/Deskryptory.h"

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
        wy << "Tytul: " << "Tytul1";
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

TEST(WyjscieKonsoli, StandardoweWyjscieIdziePrzezWlasnyBuforIWraca) {
    Potok potok;
    ASSERT_GE(potok.konce[1], 0);
    std::streambuf* przed = std::cout.rdbuf();
    {
        const Przekierowanie na_potok(STDOUT_FILENO, potok.konce[1]);
        ASSERT_TRUE(na_potok.Udane());
        {
            const konsola::Wyjscie_konsoli wyjscie;
            EXPECT_NE(std::cout.rdbuf(), przed);
            std::cout << "Klienci" << std::endl;
            EXPECT_EQ(potok.Zawartosc(), "Klienci\n");
            std::cout << "bez konca linii";
        }
        EXPECT_EQ(std::cout.rdbuf(), przed);
        EXPECT_EQ(potok.Zawartosc(), "bez konca linii");
    }
}

}  // namespace
