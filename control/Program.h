#pragma once

namespace vimbrel {

class TForm1;
class TForm2;
class TFForm;

// The program's windows, one of each, from startProgram to shutDownProgram; null outside.
extern TForm1* Form1; ///< the control window, the main window; it owns the view
extern TFForm* FForm; ///< the 3D view
extern TForm2* Form2; ///< the help window

/// Start-up after the toolkit: the title, the control window (which makes the view), the
/// hidden help window, the control window shown.
void startProgram();
/// Shutdown after the loop: windows hidden, then the help and the control window destroyed.
void shutDownProgram();

} // namespace vimbrel
