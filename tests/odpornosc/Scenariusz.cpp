/*
 * Makes random sequences of library calls, runs them on the global registers, shows them as source
 * text and carries them as bytes. The generators build a scenario from the single character
 * upwards, ending in Losowy_scenariusz. Kroki then turns one operation into steps, resolving its
 * positions into pool values; Wykonaj runs the steps and showValue prints their texts, so both
 * follow the same list. Na_bajty and Z_bajtow form a pair that must name the same fields in the
 * same order.
 */
#include "Scenariusz.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <istream>
#include <ostream>
#include <sstream>
#include <utility>

#include "programy/Operacje_katalogu.h"
#include "programy/Operacje_klientow.h"
#include "programy/Operacje_wypozyczen.h"
#include "programy/Rejestry.h"

std::string Jako_literal(const std::string& tekst) {
    std::string wynik = "\"";
    for (const char z : tekst) {
        const auto bajt = static_cast<unsigned char>(z);
        // The quote and the backslash go to the octal branch too, since they would end the literal
        // or start an escape.
        if (bajt >= 0x20 && bajt < 0x7F && z != '"' && z != '\\') {
            wynik += z;
        } else {
            // A backslash, three digits and the closing zero take five of the eight bytes. The
            // digits are always three because an octal escape in C++ ends after three: the byte
            // 0x1B followed by the character 2 gives \0332, which reads back as those two bytes,
            // while \332 would be a single one.
            char kod[8];
            std::snprintf(kod, sizeof kod, "\\%03o", bajt);
            wynik += kod;
        }
    }
    return wynik + "\"";
}

namespace {

// Any position is valid through the modulo, as long as the pool holds at least one text: position
// 10 in a pool of 3 picks text 1. The suffix is added to every text of the operation, so its
// arguments all grow together.
std::string Tekst(const Scenariusz& s, const Operacja& o, std::size_t ktory) {
    return s.teksty[ktory % s.teksty.size()] + o.dopisek;
}

// The same modulo as in Tekst, with the same need for a pool that is not empty.
std::int16_t Liczba(const Scenariusz& s, std::size_t ktora) { return s.liczby[ktora % s.liczby.size()]; }

// One step of an operation: the call it makes, as text for the scenario's description, and the
// call itself.
struct Krok {
    std::string opis;
    // Holds its own copies of the texts and numbers, because it is called after Kroki has returned
    // and its locals are gone.
    std::function<void()> wykonaj;
};

// The steps of the operation: first the sorts that its searches need (unless it runs without
// them), then the operation itself, run o.powtorzenia times.
std::vector<Krok> Kroki(const Scenariusz& s, const Operacja& o) {
    const std::string t1 = Tekst(s, o, o.tekst);
    const std::string t2 = Tekst(s, o, o.tekst2);
    const std::string t3 = Tekst(s, o, o.tekst3);
    const std::int16_t n1 = Liczba(s, o.liczba);
    const std::int16_t n2 = Liczba(s, o.liczba2);
    const std::int16_t ile = o.powtorzenia;
    std::vector<Krok> kroki;
    // Adds a sort step, or nothing when the operation is to run on the registers in whatever order
    // they stand. The sort is a step of its own, so it appears in the description and is run once,
    // before the repetitions.
    const auto sortuj = [&](const char* co, std::function<void()> wykonaj) {
        if (o.sortuj) {
            kroki.push_back({std::string("Sortuj(") + co + ")", std::move(wykonaj)});
        }
    };
    // The operation; `wywolanie` gets the number of the run, `opis` the text of that number.
    const auto operacja = [&](const std::function<std::string(const std::string&)>& opis,
                              const std::function<void(std::int16_t)>& wywolanie) {
        // A single run is described with the number "0", which plus_tekst leaves out, so the call
        // reads as plain code without a loop.
        if (ile == 1) {
            kroki.push_back({opis("0"), [wywolanie] { wywolanie(0); }});
            return;
        }
        // All the repetitions make one step, shown as a loop over i. A count of zero or less still
        // gives the step, but its loop body is not entered. Both lambdas take `wywolanie` by
        // value, as it is only a reference to the caller's argument.
        kroki.push_back({"for (int16_t i = 0; i < " + std::to_string(ile) + "; ++i) " + opis("i"), [wywolanie, ile] {
                             for (std::int16_t i = 0; i < ile; ++i) {
                                 wywolanie(i);
                             }
                         }});
    };
    // The sum is made as int and then cut to 16 bits, so it wraps round at the limit: 32766 + 3 =
    // 32769 becomes -32767.
    const auto plus = [](std::int16_t n, std::int16_t i) { return static_cast<std::int16_t>(n + i); };
    // The text that matches `plus`: for the number 7 it gives "7" in a single run and "7 + i" in a
    // loop.
    const auto plus_tekst = [](std::int16_t n, const std::string& i) {
        return i == "0" ? std::to_string(n) : std::to_string(n) + " + " + i;
    };
    // The sorts name the global registers and capture nothing. Klienci has two orders, by number
    // and by surname, and each sort replaces the other's, so an operation asks for the one it
    // needs every time.
    const std::function<void()> zasoby = [] { Zasoby.Sortuj(Porownaj_wg_Tytulu); };
    const std::function<void()> pozycje = [] { Pozycje.Sortuj(Porownaj_wg_Numeru); };
    const std::function<void()> klienci_wg_numeru = [] { Klienci.Sortuj(Porownaj_wg_Numeru); };
    const std::function<void()> klienci_wg_nazwiska = [] { Klienci.Sortuj(Porownaj_wg_Nazwiska); };
    // The description lambdas may capture by reference, because `operacja` calls them at once; the
    // calls capture by value, because they are kept. A kind outside the enumeration matches no
    // case and gives an empty list of steps.
    switch (o.rodzaj) {
        case Rodzaj_operacji::Wstaw_tytul:
            operacja(
                [&](const std::string&) {
                    return "Wstaw_tytul(" + Jako_literal(t1) + ", " + Jako_literal(t2) + ", " + Jako_literal(t3) + ")";
                },
                [=](std::int16_t) { Wstaw_tytul(t1.c_str(), t2.c_str(), t3.c_str()); });
            break;
        case Rodzaj_operacji::Zwieksz_zasob:
            sortuj("Zasoby", zasoby);
            operacja(
                [&](const std::string& i) {
                    return "Zwieksz_zasob(" + Jako_literal(t1) + ", " + plus_tekst(n1, i) + ")";
                },
                [=](std::int16_t i) { Zwieksz_zasob(t1.c_str(), plus(n1, i)); });
            break;
        case Rodzaj_operacji::Zmniejsz_zasob:
            // Two registers are sorted here, the titles and then the copies by number, where
            // Zwieksz_zasob sorts the titles alone.
            sortuj("Zasoby", zasoby);
            sortuj("Pozycje", pozycje);
            operacja(
                [&](const std::string& i) {
                    return "Zmniejsz_zasob(" + Jako_literal(t1) + ", " + plus_tekst(n1, i) + ")";
                },
                [=](std::int16_t i) { Zmniejsz_zasob(t1.c_str(), plus(n1, i)); });
            break;
        case Rodzaj_operacji::Szukaj_wyswietl_zasob:
            sortuj("Zasoby", zasoby);
            operacja([&](const std::string&) { return "Szukaj_wyswietl_zasob(" + Jako_literal(t1) + ")"; },
                     [=](std::int16_t) { Szukaj_wyswietl_zasob(t1.c_str()); });
            break;
        case Rodzaj_operacji::Wstaw_klienta:
            operacja(
                [&](const std::string& i) {
                    // The second text serves twice, as the second and the fourth argument, so an
                    // operation needs only three positions for four texts. The call below must
                    // repeat the same order.
                    return "Wstaw_klienta(" + Jako_literal(t1) + ", " + Jako_literal(t2) + ", " + Jako_literal(t3) +
                           ", " + Jako_literal(t2) + ", " + plus_tekst(n1, i) + ")";
                },
                [=](std::int16_t i) { Wstaw_klienta(t1.c_str(), t2.c_str(), t3.c_str(), t2.c_str(), plus(n1, i)); });
            break;
        case Rodzaj_operacji::Szukaj_klienta_wg_numeru:
            sortuj("Klienci wg numeru", klienci_wg_numeru);
            operacja([&](const std::string& i) { return "Szukaj_wyswietl(" + plus_tekst(n1, i) + ")"; },
                     [=](std::int16_t i) { Szukaj_wyswietl(plus(n1, i)); });
            break;
        case Rodzaj_operacji::Szukaj_klienta_wg_nazwiska:
            sortuj("Klienci wg nazwiska", klienci_wg_nazwiska);
            operacja([&](const std::string&) { return "Szukaj_wyswietl(" + Jako_literal(t1) + ")"; },
                     [=](std::int16_t) { Szukaj_wyswietl(t1.c_str()); });
            break;
        case Rodzaj_operacji::Wypozycz_zasob:
            sortuj("Zasoby", zasoby);
            sortuj("Klienci wg numeru", klienci_wg_numeru);
            operacja(
                [&](const std::string&) {
                    return "Wypozycz_zasob(" + std::to_string(n1) + ", " + Jako_literal(t1) + ")";
                },
                [=](std::int16_t) { Wypozycz_zasob(n1, t1.c_str()); });
            break;
        case Rodzaj_operacji::Zwroc_zasob:
            sortuj("Klienci wg numeru", klienci_wg_numeru);
            operacja(
                [&](const std::string& i) {
                    // Only the second number moves with the run; the first stays. With n1 = 5, n2
                    // = 7 and three runs the calls get (5, 7), (5, 8) and (5, 9).
                    return "Zwroc_zasob(" + std::to_string(n1) + ", " + plus_tekst(n2, i) + ")";
                },
                [=](std::int16_t i) { Zwroc_zasob(n1, plus(n2, i)); });
            break;
        case Rodzaj_operacji::Wypozycz_zasob_lub_zarezerwuj:
            sortuj("Zasoby", zasoby);
            sortuj("Klienci wg numeru", klienci_wg_numeru);
            operacja(
                [&](const std::string&) {
                    return "Wypozycz_zasob_lub_zarezerwuj(" + std::to_string(n1) + ", " + Jako_literal(t1) + ")";
                },
                [=](std::int16_t) { Wypozycz_zasob_lub_zarezerwuj(n1, t1.c_str()); });
            break;
        case Rodzaj_operacji::Wypozycz_zarezerwowany_zasob:
            sortuj("Zasoby", zasoby);
            sortuj("Klienci wg numeru", klienci_wg_numeru);
            operacja(
                [&](const std::string&) {
                    return "Wypozycz_zarezerwowany_zasob(" + std::to_string(n1) + ", " + Jako_literal(t1) + ")";
                },
                [=](std::int16_t) { Wypozycz_zarezerwowany_zasob(n1, t1.c_str()); });
            break;
        case Rodzaj_operacji::Sortuj_pozycje:
            // Here the sort is the operation itself, so it ignores both `sortuj` and the
            // repetition count and is always one step.
            kroki.push_back({"Sortuj(Pozycje)", pozycje});
            break;
        case Rodzaj_operacji::Sortuj_klientow_wg_nazwiska:
            kroki.push_back({"Sortuj(Klienci wg nazwiska)", klienci_wg_nazwiska});
            break;
    }
    return kroki;
}

// About six characters in seven come from the short list. The wide range starts at 1 because a
// zero byte would end the text early when a step passes it as c_str(); the filter drops the space
// and the bytes 9 to 13. Values above 127 are kept as bytes of the char.
rc::Gen<char> Znak() {
    // Mostly letters and digits, so that names repeat; now and then any byte but white space.
    return rc::gen::weightedOneOf<char>({
        {6, rc::gen::elementOf(std::string("ABCabc0123_xyz"))},
        {1, rc::gen::map(
                rc::gen::suchThat(rc::gen::inRange(1, 256), [](int b) { return b != ' ' && (b < '\t' || b > '\r'); }),
                [](int b) { return static_cast<char>(b); })},
    });
}

// Picks the length first and then that many characters. The upper bounds are exclusive, so the
// lengths are 1 to 7, 17 to 22 and 23 to 40, weighted 3, 2 and 1; the middle group lies around the
// 19 bytes that matter to a text field.
rc::Gen<std::string> Slowo() {
    return rc::gen::mapcat(
        rc::gen::weightedOneOf<int>(
            {{3, rc::gen::inRange(1, 8)}, {2, rc::gen::inRange(17, 23)}, {1, rc::gen::inRange(23, 41)}}),
        [](int dlugosc) { return rc::gen::container<std::string>(dlugosc, Znak()); });
}

// Mixes the 16-bit limits and their neighbours with narrow ranges. The narrow ones, at most -2 to
// 11 and -100 to 999, make equal numbers likely, so that a removal or a return can meet a number
// inserted earlier; the arbitrary ones would seldom do so.
rc::Gen<std::int16_t> Losowa_liczba() {
    return rc::gen::weightedOneOf<std::int16_t>({
        {2, rc::gen::elementOf(std::vector<std::int16_t>{-32768, -32767, -1, 0, 1, 32766, 32767})},
        {2, rc::gen::inRange<std::int16_t>(-2, 12)},
        {3, rc::gen::inRange<std::int16_t>(-100, 1000)},
        {1, rc::gen::arbitrary<std::int16_t>()},
    });
}

// Draws each field on its own and joins them in the order of the lambda's parameters, so the five
// uses of `pozycja` stand for three texts and two numbers. Positions run from 0 to 63 whatever the
// size of the pools, which keeps an operation valid when a pool shrinks. A suffix comes about once
// in 7, a missing sort once in 10 and a run of 2 to 59 repetitions once in 17.
rc::Gen<Operacja> Losowa_operacja() {
    const auto pozycja = rc::gen::inRange<std::size_t>(0, 64);
    return rc::gen::apply(
        [](Rodzaj_operacji rodzaj, std::size_t t1, std::size_t t2, std::size_t t3, std::size_t n1, std::size_t n2,
           std::string dopisek, bool sortuj, std::int16_t powtorzenia) {
            return Operacja{rodzaj, t1, t2, t3, n1, n2, std::move(dopisek), sortuj, powtorzenia};
        },
        rc::gen::weightedElement<Rodzaj_operacji>({
            {5, Rodzaj_operacji::Wstaw_tytul},
            {8, Rodzaj_operacji::Zwieksz_zasob},
            {3, Rodzaj_operacji::Zmniejsz_zasob},
            {1, Rodzaj_operacji::Szukaj_wyswietl_zasob},
            {5, Rodzaj_operacji::Wstaw_klienta},
            {1, Rodzaj_operacji::Szukaj_klienta_wg_numeru},
            {1, Rodzaj_operacji::Szukaj_klienta_wg_nazwiska},
            {6, Rodzaj_operacji::Wypozycz_zasob},
            {4, Rodzaj_operacji::Zwroc_zasob},
            {4, Rodzaj_operacji::Wypozycz_zasob_lub_zarezerwuj},
            {3, Rodzaj_operacji::Wypozycz_zarezerwowany_zasob},
            {1, Rodzaj_operacji::Sortuj_pozycje},
            {1, Rodzaj_operacji::Sortuj_klientow_wg_nazwiska},
        }),
        pozycja, pozycja, pozycja, pozycja, pozycja,
        rc::gen::weightedOneOf<std::string>({{6, rc::gen::just(std::string())}, {1, Slowo()}}),
        rc::gen::weightedElement<bool>({{9, true}, {1, false}}),
        rc::gen::weightedOneOf<std::int16_t>(
            {{16, rc::gen::just(std::int16_t{1})}, {1, rc::gen::inRange<std::int16_t>(2, 60)}}));
}

}  // namespace

rc::Gen<Scenariusz> Losowy_scenariusz() {
    return rc::gen::apply(
        [](std::vector<std::string> teksty, std::vector<std::int16_t> liczby, std::vector<Operacja> operacje) {
            return Scenariusz{std::move(teksty), std::move(liczby), std::move(operacje)};
        },
        // The pools grow with the size, so that the larger scenarios build larger libraries.
        rc::gen::withSize([](int rozmiar) {
            // The lower bound 1 keeps the pool from being empty, which the modulo in Tekst relies
            // on. At size 100 the upper bound is 3 + 16 = 19, exclusive, so there are at most 18
            // texts.
            return rc::gen::mapcat(rc::gen::inRange(1, 3 + rozmiar / 6), [](int ile) {
                return rc::gen::container<std::vector<std::string>>(static_cast<std::size_t>(ile), Slowo());
            });
        }),
        rc::gen::withSize([](int rozmiar) {
            // Grows faster than the pool of texts: at size 100 the bound is 3 + 50 = 53, so at
            // most 52 numbers.
            return rc::gen::mapcat(rc::gen::inRange(1, 3 + rozmiar / 2), [](int ile) {
                return rc::gen::container<std::vector<std::int16_t>>(static_cast<std::size_t>(ile), Losowa_liczba());
            });
        }),
        // Up to about 200 operations.
        rc::gen::scale(2.0, rc::gen::container<std::vector<Operacja>>(Losowa_operacja())));
}

// The steps of an operation are built just before they run, and building them touches no register.
// The sorts are made again for each operation, because the one before it may have added elements
// or changed the order.
void Wykonaj(const Scenariusz& s) {
    for (const Operacja& o : s.operacje) {
        for (const Krok& k : Kroki(s, o)) {
            k.wykonaj();
        }
    }
}

// Found by RapidCheck through the type of its argument. It runs nothing, and puts each operation
// on its own line, such as Sortuj(Zasoby); Zwieksz_zasob("ABC", 7);
void showValue(const Scenariusz& s, std::ostream& os) {
    for (const Operacja& o : s.operacje) {
        os << "\n   ";
        for (const Krok& k : Kroki(s, o)) {
            os << " " << k.opis << ";";
        }
    }
}

namespace {

// A text as its length, a colon and its bytes.
void Pisz_tekst(std::ostream& wy, const std::string& tekst) { wy << ' ' << tekst.size() << ':' << tekst; }

// The length, not a separator, tells where the text ends, so it may hold spaces, digits or colons:
// 3:a:b gives a:b. The extraction skips the space before the length, and the ignored character is
// the colon. Where no number can be read the length is 0 and the text empty.
std::string Czytaj_tekst(std::istream& we) {
    std::size_t dlugosc = 0;
    we >> dlugosc;
    we.ignore(1);
    std::string tekst(dlugosc, '\0');
    we.read(tekst.data(), static_cast<std::streamsize>(dlugosc));
    return tekst;
}

}  // namespace

// The pools and the operations, each preceded by its count: numbers in decimal, texts as
// Pisz_tekst writes them.
std::string Na_bajty(const Scenariusz& s) {
    // A scenario with the text ab, the number 7 and one default operation becomes 1 2:ab 1 7 1 0 0
    // 0 0 0 0 1 1 0: with the suffix as an empty text at the end.
    std::ostringstream wy;
    wy << s.teksty.size();
    for (const std::string& t : s.teksty) {
        Pisz_tekst(wy, t);
    }
    wy << ' ' << s.liczby.size();
    for (const std::int16_t n : s.liczby) {
        wy << ' ' << n;
    }
    wy << ' ' << s.operacje.size();
    for (const Operacja& o : s.operacje) {
        // The kind is written as its position in the enumeration, so bytes kept across a change of
        // that order would name other operations. The flag is written as 0 or 1.
        wy << ' ' << static_cast<int>(o.rodzaj) << ' ' << o.tekst << ' ' << o.tekst2 << ' ' << o.tekst3 << ' '
           << o.liczba << ' ' << o.liczba2 << ' ' << o.sortuj << ' ' << o.powtorzenia;
        Pisz_tekst(wy, o.dopisek);
    }
    return wy.str();
}

// Reads with a single stream whose state carries any failure forward: once it fails, the loops
// over texts and operations stop and the scenario holds what was read until then.
Scenariusz Z_bajtow(const std::string& bajty) {
    std::istringstream we(bajty);
    Scenariusz s;
    std::size_t ile = 0;
    we >> ile;
    for (std::size_t i = 0; i < ile && we; ++i) {
        s.teksty.push_back(Czytaj_tekst(we));
    }
    we >> ile;
    // An extraction from a stream that has already failed leaves `ile` as it was, here the count
    // of texts, so the state decides and not the number.
    s.liczby.resize(we ? ile : 0);
    for (std::int16_t& n : s.liczby) {
        we >> n;
    }
    we >> ile;
    for (std::size_t i = 0; i < ile && we; ++i) {
        Operacja o;
        int rodzaj = 0;
        // The fields come in the order in which Na_bajty writes them; a field added to Operacja
        // has to be added in both places.
        we >> rodzaj >> o.tekst >> o.tekst2 >> o.tekst3 >> o.liczba >> o.liczba2 >> o.sortuj >> o.powtorzenia;
        o.rodzaj = static_cast<Rodzaj_operacji>(rodzaj);
        o.dopisek = Czytaj_tekst(we);
        s.operacje.push_back(std::move(o));
    }
    return s;
}
