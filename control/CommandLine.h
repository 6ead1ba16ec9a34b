#pragma once

#include <optional>

namespace vimbrel {

/// What the command line decided before the toolkit starts.
struct CommandLine {
    /// Set when the program ends here (the help, the version, a wrong argument): its status.
    std::optional<int> exitStatus;
    /// The toolkit's platform was named with -platform, which stands for a display.
    bool platformGiven = false;
};

/// Reads the arguments with no toolkit object yet, so that --help and --version print and end
/// with no display. They print in the desktop's language, on standard output, status 0; an
/// argument that is no option of the program or of the toolkit is named on standard error,
/// status 2. The toolkit's own options (-platform, -style, -reverse...) are let through for
/// it to read. On Windows, whose GUI programs have no console, the words go to the output the
/// caller gave, else to the console of the caller, else into a message box.
CommandLine readCommandLine(int argc, char** argv);

} // namespace vimbrel
