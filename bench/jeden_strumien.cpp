// Linked into the C floor, this makes the bound of the whole-process comparison: the C floor's
// system calls plus what the first C++ stream of any program costs (it builds the classic locale,
// and the static image holds the C++ library). Nothing else changes in the floor; a program that
// prints or saves through a std::ostream can be no faster than this.
#include <ostream>

namespace {

struct Jeden_strumien {
    Jeden_strumien() {
        const std::ostream strumien(nullptr);  // no buffer: the stream is bad, but it has its locale
        static_cast<void>(strumien);
    }
} jeden_strumien;

}  // namespace
