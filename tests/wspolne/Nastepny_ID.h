// The id the next persistent object will get, for tests that check how many objects an
// operation created (part of the support that needs the library domain).
#pragma once

#include <cstdint>

// Creates a probe object, which itself takes that id.
std::int16_t Nastepny_ID();
