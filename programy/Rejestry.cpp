#include "programy/Rejestry.h"

// The order of these definitions is the order of construction, and so of the ids 1 to 5.
TKol3<TDane_klienta> Klienci;
TKol3<TTytul> Zasoby;
TKol3<TPozycja> Pozycje;
TKol3<TWypozyczenie> Wypozyczenia;
TKol3<TRezerwacja> Rezerwacje;
