#pragma once
#include <QPushButton>

namespace cs {

// A button of the main window, painted by itself: a step button (picture and caption on a framed face)
// or an icon button (picture only). Painting it here instead of through a style sheet keeps the start
// of the program quick.
class StepButton : public QPushButton {
    Q_OBJECT
public:
    StepButton(bool framed, QWidget* parent);
    bool Framed() const { return framed_; }
    // The focus is drawn once the keyboard has moved it in this window, as the style does for other buttons.
    bool Shows_Focus() const;
    // The width that shows the picture and the whole caption.
    int Width_For_Text() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool framed_;
};

}  // namespace cs
