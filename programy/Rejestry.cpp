#include "programy/Rejestry.h"

// The order of these definitions is the order of construction, and so of the ids 1 to 5.
TKol3<TDane_klienta> Klienci;
TKol3<TTytul> Zasoby;
TKol3<TPozycja> Pozycje;
TKol3<TWypozyczenie> Wypozyczenia;
TKol3<TRezerwacja> Rezerwacje;

void Wyczysc_rejestry() {
    Rezerwacje.Usun_kolekcje();
    Wypozyczenia.Usun_kolekcje();
    Pozycje.Usun_kolekcje();
    Klienci.Usun_kolekcje();
    Zasoby.Usun_kolekcje();
}

Mapa_bibl::Rejestry Podaj_rejestry() {
    return {.zasoby = Zasoby,
            .pozycje = Pozycje,
            .klienci = Klienci,
            .wypozyczenia = Wypozyczenia,
            .rezerwacje = Rezerwacje};
}
