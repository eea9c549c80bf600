// The least that any program of the C++ streams does, timed in the whole-process comparison
// beside the C floor: it makes one output stream, which builds the classic locale as the first
// stream of every program does, and ends. Its wall time is the bound below which no program that
// prints or saves through a std::ostream can go.
#include <ostream>

int main() {
    std::ostream strumien(nullptr);  // no buffer: the stream is bad, but it has its locale
    return strumien.bad() ? 0 : 1;
}
