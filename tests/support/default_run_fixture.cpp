// Writes the default run's figures (support/DefaultRun.h) as JSON, for the page's tests.
//   default_run_fixture OUTPUT_FILE
#include "support/DefaultRun.h"

#include <cstdio>
#include <fstream>
#include <string>

using namespace vimbrel::test;

namespace {
std::string quoted(const std::string& s) {
    return '"' + s + '"'; // readouts and box texts: digits, blanks, a point
}
} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: default_run_fixture OUTPUT_FILE\n");
        return 2;
    }
    const DefaultRun& d = defaultRun();
    std::ofstream json(argv[1]);
    json << "{\n  \"camera\": " << d.start.camera << ", \"bounce\": " << d.start.bounce
         << ", \"gravityItem\": " << d.start.gravityItem
         << ", \"heightItem\": " << d.start.heightItem
         << ", \"sound\": " << (d.start.sound ? "true" : "false") << ",\n  \"items\": ["
         << quoted(std::string(vimbrel::gravityItems.at(d.start.gravityItem))) << ", "
         << quoted(std::string(vimbrel::heightItems.at(d.start.heightItem)))
         << "],\n  \"startReadouts\": [" << quoted(d.startHeight) << ", " << quoted(d.startVelocity)
         << "],\n  \"goHeight\": " << quoted(d.goHeight) << ",\n  \"boxTexts\": ["
         << quoted(d.gravityBox) << ", " << quoted(d.heightBox) << "],\n  \"bounceTicks\": [";
    for (std::size_t i = 0; i < d.bounceTicks.size(); ++i)
        json << (i ? ", " : "") << d.bounceTicks[i];
    json << "],\n  \"restTicks\": " << d.restTicks << ",\n  \"restReadouts\": ["
         << quoted(d.restHeight) << ", " << quoted(d.restVelocity) << "]\n}\n";
    return json.good() ? 0 : 1;
}
