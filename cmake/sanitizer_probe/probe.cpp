// Commits one fault of the kind named on the command line, for the sanitizers to catch.
#include <climits>
#include <cstdio>
#include <cstring>

namespace {

// Volatile, so that the optimiser can neither see through nor drop the faults.
void* volatile kept;
volatile int largest = INT_MAX;

} // namespace

int main(int argc, char** argv) {
    if (argc != 2)
        return 2;
    if (std::strcmp(argv[1], "leak") == 0) {
        kept = new char[64];
        kept = nullptr;
        // Leaks are only counted at exit, so this line is expected here.
        std::puts("leaked");
        return 0;
    }
    if (std::strcmp(argv[1], "overflow") == 0) {
        char* bytes = new char[8];
        // No terminating zero, so the count runs past the end.
        std::memset(bytes, 'x', 8);
        std::printf("%zu\n", std::strlen(bytes));
        delete[] bytes;
    } else if (std::strcmp(argv[1], "undefined") == 0) {
        std::printf("%d\n", largest + 1);
    } else {
        return 2;
    }
    std::puts("went on");
    return 0;
}
