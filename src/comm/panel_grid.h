#pragma once
#include <QString>
#include <array>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace cs {

class LongTextEdit;

// The grid every panel of the communication window follows: labels at x 14, fields at x 191, rows
// 28 pixels apart (first field row at y 9, its label at y 12).
namespace panel_grid {

inline constexpr int kLabelX = 14;
inline constexpr int kFieldX = 191;
inline constexpr int kRowStep = 28;
inline constexpr int kFieldWidth = 238;
inline constexpr int kFieldHeight = 21;
inline constexpr int kLongTextHeight = 23;
inline constexpr int kOctetWidth = 55;
inline constexpr int kOctetStep = 61;  // octets at x 191, 252, 313 and 374
inline constexpr int kCheckWidth = 415;
inline constexpr int kGatewayCheckWidth = 175;
// Space below the lowest control of a panel.
inline constexpr int kBottomMargin = 12;

int Field_Y(int row);

QLabel* Add_Label(QWidget* body, int row, const QString& name);
QLineEdit* Add_Edit(QWidget* body, int row, const QString& name);
LongTextEdit* Add_Long_Text(QWidget* body, int row, const QString& name);
QCheckBox* Add_Check(QWidget* body, int row, const QString& name, int width = kCheckWidth);
// Four fields named prefix1 to prefix4 with a "." label between each pair.
std::array<QLineEdit*, 4> Add_Octets(QWidget* body, int row, const QString& prefix);

// Bottom edge of the lowest control of the body that is not hidden.
int Lowest_Bottom(const QWidget* body);

// How much wider than the caption column the widest caption of these bodies is (0 when all fit): the
// labels and check boxes in front of a field, as the language just applied words them.
int Caption_Overflow(const std::vector<QWidget*>& bodies);
// Moves the field column of the bodies `extra` pixels to the right of where the grid puts it, widening the
// captions in front of it by as much; check boxes that stand alone grow to their text.
void Widen_Caption_Column(const std::vector<QWidget*>& bodies, int extra);

}  // namespace panel_grid
}  // namespace cs
