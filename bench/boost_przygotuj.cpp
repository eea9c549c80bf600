// Writes the input of the peer program (boost_odczyt): loads the file demo_zapis writes with the
// object table into the benchmark registers, copies that graph into the peer's structs and saves
// it with the peer's own saver, so that the peer reads what it would have written itself.
//
// Usage: boost_przygotuj [LIBRARY_FILE [PEER_FILE]]   (defaults: prob1.txt boost1.txt)
// Exit status 0 when the file was written, 1 otherwise (with a line on standard error).
#include <cstdio>
#include <sstream>

#include "Biblioteka_pomiarowa.h"
#include "Graf_boost.h"
#include "Graf_z_biblioteki.h"
#include "Zapis_trwaly.h"

int main(int argc, char** argv) {
    const char* const plik_biblioteki = argc > 1 ? argv[1] : "prob1.txt";
    const char* const plik_boost = argc > 2 ? argv[2] : "boost1.txt";

    Rejestry_pomiarowe rejestry;
    Mapa_pomiarowa mapa(rejestry);
    Tablica_obiektow tablica;
    tablica.Nadaj_mape_klas(&mapa);
    if (tablica.Odczytaj(plik_biblioteki) != 1 || tablica.Podaj_ile() != rejestry.Liczba_obiektow()) {
        std::fprintf(stderr, "boost_przygotuj: %s does not load\n", plik_biblioteki);
        return 1;
    }
    graf_boost::Rejestry graf;
    Przepisz_graf(rejestry, graf);
    std::ostringstream tekst;
    if (graf_boost::Zapisz_do(tekst, graf) != 1 || Zapisz_trwale(plik_boost, tekst.view()) != 1) {
        std::fprintf(stderr, "boost_przygotuj: %s cannot be written\n", plik_boost);
        return 1;
    }
    return 0;
}
