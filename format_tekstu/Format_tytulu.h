// The file format of a title: the attribute block "<" name, author, ISBN, one value a line; no
// links (the collections a title points to are set when it is created). Each text is read back
// as one word; a longer word is consumed whole and its first 19 characters are kept. A text that
// is empty or holds white space would not come back: writing it fails the stream (failbit).
#pragma once

#include <iosfwd>

#include "biblioteka/TTytul.h"
#include "format_tekstu/Format_PDC_obiektow.h"

class Format_tytulu : public Format_PDC_obiektow<TTytul> {
public:
    Format_tytulu() = default;

    void Zachowaj_nazwe_klasy(std::ostream& plik_wy) override;
    void Zachowaj_atrybuty(std::ostream& plik_wy) override;
    void Odtworz_atrybuty(std::istream& plik_we) override;
};
