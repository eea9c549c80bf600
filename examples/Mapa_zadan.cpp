#include "Mapa_zadan.h"

#include <new>

#include "Format_zadania.h"
#include "format_tekstu/Format_kolekcji.h"
#include "format_tekstu/Format_tablicy_obiektow.h"
#include "trwalosc/Tablica_obiektow.h"

Mapa_zadan::Mapa_zadan(TKol3<TZadanie>& _plan) : plan(_plan) {
    // In ascending class code from 0; a format that cannot be made ends the list, and the table
    // then refuses a save or load that would need it.
    Dodaj_format(PDC_Obiekt::KOD_TABLICY, new (std::nothrow) Format_tablicy_obiektow) &&
        Dodaj_format(PDC_Obiekt::KOD_KOLEKCJI, new (std::nothrow) Format_kolekcji) &&
        Dodaj_format(TZadanie::KOD_KLASY, new (std::nothrow) Format_zadania);
}

Mapa_zadan::~Mapa_zadan() { Usun_formaty(); }

void Mapa_zadan::Odtworz_obiekt(std::int16_t ID_obiektu, std::int16_t kod_klasy, Tablica_obiektow* _tablica_obiektow) {
    if (_tablica_obiektow == nullptr) {
        return;
    }
    if (kod_klasy == PDC_Obiekt::KOD_KOLEKCJI) {
        // The plan is the file's one collection; its elements follow it in the table section.
        if (!plan_zwiazany && Przyjmij(plan, ID_obiektu, _tablica_obiektow)) {
            plan_zwiazany = true;
        }
        return;
    }
    if (kod_klasy != TZadanie::KOD_KLASY) {
        return;  // the table's own code and unknown codes create nothing
    }
    // Appended at the end, so the plan keeps the order of the file; the definition read in the
    // second pass fills the name, the priority and the link. A task that cannot be placed, or
    // that the table refuses (its id already held, the table full), is destroyed: it would stay
    // empty in the plan, as the table skips the definition of its entry.
    Umiesc_lub_cofnij(plan, plan.Podaj_ile(), new (std::nothrow) TZadanie("", 0, nullptr), ID_obiektu,
                      _tablica_obiektow);
}
