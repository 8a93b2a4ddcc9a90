#pragma once
#include <QColor>
#include <QFont>

class QLabel;
class QWidget;

namespace cs {

// The look every window shares.
inline const QColor kWindowBackground(248, 247, 237);
inline const QColor kPressedColour(255, 128, 0);
inline const QColor kHeadingGrey(128, 128, 128);

// Verdana 8 pt where installed; the system's sans-serif otherwise.
QFont Program_Font(int pointSize = 8, bool bold = false);

// The program background and font, and Enter pressing the focused push button.
void Apply_Window_Style(QWidget* window);

// The colour of a widget's own text. Through its palette rather than a style sheet, which would give the
// widget a style of its own to build and to paint through.
void Set_Text_Colour(QWidget* widget, const QColor& colour);

// The width a label, check box or button needs to show its whole text.
int Width_For_Text(const QWidget* widget);

// Labels, check boxes and buttons placed by hand grow to their texts after a change of language; the
// width they were given is their smallest. Call at the end of a window's Set_Lang.
void Fit_Texts(QWidget* window);

// The heading band at the top of a dialog: L_SW_Code (software code, large grey) and L_SW_Desc
// (one-line description, set by the window's Set_Lang). Returns the band, `height` pixels high and as
// wide as the window.
QWidget* Make_Title_Panel(QWidget* window, int height, QLabel*& L_SW_Code, QLabel*& L_SW_Desc);

}  // namespace cs
