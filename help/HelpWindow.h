#pragma once
#include <QWidget>

class QFrame;
class QLabel;
class QPushButton;

namespace vimbrel {

/// The help window: a static page of instructions, shown by F1 and hidden by its button.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    HelpWindow();

    void closeClicked(QObject* sender);

private:
    friend struct TestAccess; // the tests' one way in to the controls

    QFrame* instructions = nullptr; ///< the instructions
    QPushButton* closeButton = nullptr;
    QFrame* aboutPanel = nullptr; ///< about the program

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void placeAboutBox();
    QFrame* aboutBox = nullptr; // aboutPanel's lowered inner bevel
    QLabel* aboutLabel = nullptr;
};

} // namespace vimbrel
