// A program that prints through std::cout: the one whose standard streams the check of the
// programs' symbols must find.
#include <iostream>

int main() {
    std::cout << "tekst" << std::endl;
    return 0;
}
