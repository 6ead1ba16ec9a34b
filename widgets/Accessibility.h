#pragma once

class QMenuBar;
class QObject;
class QWidget;

namespace vimbrel {

// What the screen reader is told of our controls beyond Qt's own: roles, names and which
// changes it hears.

/// Keeps the screen reader from hearing of every change of a text the program rewrites many
/// times a second (a readout): its text is read when asked for, and its changes send nothing.
void keepChangesQuiet(QObject* text);

/// Shows WINDOW's focus ring from the moment the window is active, for a user who has only the
/// keyboard: Qt's style draws it only after a Tab.
void showFocusRing(QWidget* window);

/// Exposes LABEL to the screen reader as a heading, which its reading commands jump between.
void markAsHeading(QWidget* label);
/// Exposes PAGE, a panel of labels, to the screen reader as one document whose text is theirs.
void markAsDocument(QWidget* page);

/// Exposes to the screen reader only BAR's items with a caption, once they are all added: its
/// blank slots are no objects of the reader's, and no stops, Alt's included.
void hideBlankItems(QMenuBar* bar);

} // namespace vimbrel
