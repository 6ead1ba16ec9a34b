#pragma once

class QMenuBar;

namespace vimbrel {

/// Shows a menu bar's blank items (an empty caption) as empty slots as wide as the style's
/// margins around a caption, the room an item of no text takes; some styles (Windows') give
/// them no room at all, and the items they space apart close up.
void keepBlankSlots(QMenuBar* bar);

} // namespace vimbrel
