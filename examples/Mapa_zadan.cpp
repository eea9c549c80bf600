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

Mapa_zadan::~Mapa_zadan() {
    for (std::int16_t kod = 0; kod < Podaj_liczbe_formatow(); ++kod) {
        delete Podaj_format_wg_kod(kod);
    }
}

void Mapa_zadan::Odtworz_obiekt(std::int16_t ID_obiektu, std::int16_t kod_klasy, Tablica_obiektow* _tablica_obiektow) {
    if (_tablica_obiektow == nullptr) {
        return;
    }
    if (kod_klasy == PDC_Obiekt::KOD_KOLEKCJI) {
        // The plan is the file's one collection; its elements follow it in the table section.
        if (!plan_zwiazany && _tablica_obiektow->Zarejestruj_obiekt(ID_obiektu, &plan) == 1) {
            plan_zwiazany = true;
            plan.Nadaj_obiekt_ID(ID_obiektu);
        }
        return;
    }
    if (kod_klasy != TZadanie::KOD_KLASY) {
        return;  // the table's own code and unknown codes create nothing
    }
    // Appended at the end, so the plan keeps the order of the file; the definition read in the
    // second pass fills the name, the priority and the link.
    TZadanie* zadanie = new (std::nothrow) TZadanie("", 0, nullptr);
    if (plan.Wstaw_nowy(zadanie, plan.Podaj_ile()) == 0) {
        return;
    }
    zadanie->Nadaj_obiekt_ID(ID_obiektu);
    // A task the table refuses (its id already held, the table full) would stay empty in the
    // plan: the table skips the definition of its entry. It is taken out and destroyed.
    if (_tablica_obiektow->Zarejestruj_obiekt(ID_obiektu, zadanie) == 0) {
        plan.Usun(static_cast<std::int16_t>(plan.Podaj_ile() - 1));
    }
}
