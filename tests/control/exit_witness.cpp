// The program as main() builds it, beside an object made before it whose destructor says
// so: when the display goes away, the process ends with no destructor run, since what they
// would call is half gone.
#include "control/Program.h"

#include <QApplication>

#include <cstdio>

namespace {
struct Witness {
    Witness() = default;
    Witness(const Witness&) = delete;
    Witness& operator=(const Witness&) = delete;
    ~Witness() { std::fputs("exit_witness: a destructor ran\n", stderr); }
};
} // namespace

int main(int argc, char** argv) {
    static const Witness witness; // its destructor is due after the program's exit handler
    QApplication app(argc, argv);
    const vimbrel::Program program;
    return QApplication::exec();
}
