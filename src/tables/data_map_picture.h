#pragma once
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <optional>

#include "foundation/shared_state.h"
#include "tables/data_map.h"

class QPainter;

namespace cs {

// The texts a data map picture shows, in the loaded language.
struct DataMapTexts {
    QString readWrite, readOnly, bitInByte, overlap, overrun, free;
    QString byte, row, bit, readOnlyWord, readWriteWord, freeWord;
};
DataMapTexts Data_Map_Texts(const SharedState& state);

// Where things are in the picture: 32 bytes a line, the line's first offset at the left, the offsets
// 0..31 on top, the legend below. Bytes past the array's end that a variable claims are drawn after the
// last byte, on the last line.
class DataMapGeometry {
public:
    static constexpr int kBytesPerLine = 32;
    static constexpr int kCellWidth = 28;
    static constexpr int kCellHeight = 22;

    explicit DataMapGeometry(const DataMap& map);

    QSize Size() const;
    int Lines() const { return lines_; }
    QRect Cell(int64_t byte) const;
    // The bit slot of a bit within its byte's cell (bit 7 at the left, as the byte is written).
    QRect Bit_Slot(int64_t byte, int bit) const;
    // The byte under a point: inside the array or among the cells drawn past its end.
    std::optional<int64_t> Byte_At(QPoint point) const;
    // The bit slot under a point, if any.
    std::optional<int> Bit_At(QPoint point, int64_t byte) const;
    int64_t Last_Drawn_Byte() const { return int64_t{lines_} * kBytesPerLine - 1; }

private:
    int lines_ = 0;
};

// Paints the whole map (grid, offsets, legend) from the painter's origin, on a white ground.
void Paint_Data_Map(QPainter& painter, const DataMap& map, const DataMapTexts& texts);
// The map as a picture, e.g. for the commissioning papers.
QImage Render_Data_Map(const DataMap& map, const DataMapTexts& texts);
// Writes the picture as PNG, or as SVG when the name ends in ".svg". Empty on success, else the reason.
QString Save_Data_Map_Picture(const DataMap& map, const DataMapTexts& texts, const QString& file);

// What a byte holds, for the hint over its cell: the byte, then one line per variable, overlaps named.
QString Byte_Description(const DataMap& map, int64_t byte, const DataMapTexts& texts);
// The row a click on this point selects: the bit variable of the slot clicked, else the first variable
// holding the byte; 0 when none.
int Row_At(const DataMap& map, const DataMapGeometry& geometry, QPoint point);

}  // namespace cs
