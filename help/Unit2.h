#pragma once
#include <QWidget>

class QFrame;
class QLabel;
class QPushButton;

namespace vimbrel {

/// The help window: a static page of instructions, shown by F1 and hidden by its button.
class TForm2 : public QWidget {
    Q_OBJECT
public:
    TForm2();

    void Button1Click(QObject* sender);

private:
    friend struct TestAccess; // the tests' one way in to the controls

    QFrame* Panel2 = nullptr; ///< the instructions
    QPushButton* Button1 = nullptr;
    QFrame* Panel1 = nullptr; ///< about the program

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void placeAboutBox();
    QFrame* aboutBox = nullptr; // Panel1's lowered inner bevel
    QLabel* aboutLabel = nullptr;
};

} // namespace vimbrel
