// The nothrow allocation of the test programs that link testy_przydzial, replaced so that a test
// can make it fail. While no guard is alive it allocates as the ordinary operator new does.
#include <cstddef>
#include <new>

#include "wspolne/Straz_przydzialu.h"

namespace {

bool przydzial_zawodzi = false;

}  // namespace

Straz_przydzialu::Straz_przydzialu() { przydzial_zawodzi = true; }
Straz_przydzialu::~Straz_przydzialu() { przydzial_zawodzi = false; }

void* operator new(std::size_t rozmiar, const std::nothrow_t&) noexcept {
    if (przydzial_zawodzi) {
        return nullptr;
    }
    try {
        return ::operator new(rozmiar);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
