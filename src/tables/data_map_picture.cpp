/*
 * Draws a DataMap as a grid of 32 byte cells a line, with a row of eight bit slots along the foot
 * of each cell for single-bit variables, and turns points on the picture back into bytes, bits and
 * rows. DataMapGeometry derives every position from the map alone, so painting, sizing and hit
 * tests agree as long as each builds its geometry from the same map. Paint_Data_Map draws the
 * headers, then each byte through Paint_Byte, then the end marker and the legend. Render_Data_Map
 * and Save_Data_Map_Picture reuse it for an image or a file, and Byte_Description and Row_At serve
 * the hint and the click over a cell.
 */
#include "tables/data_map_picture.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>
#include <algorithm>
#include <map>

#include "foundation/atomic_file.h"
#include "foundation/qt/qt_text.h"
#include "foundation/user_error.h"

namespace cs {
namespace {

constexpr int kMargin = 6;
constexpr int kOffsetWidth = 44;   // the line's first offset
constexpr int kHeaderHeight = 16;  // the offsets 0..31 above the cells
constexpr int kLegendHeight = 30;
// The eight bit slots take 8 × 3 = 24 of a cell's 28 pixels of width; the 9-pixel height is also
// kept clear of the row label.
constexpr int kBitSlotWidth = 3;
constexpr int kBitSlotHeight = 9;

const QColor kFreeColour(255, 255, 255);
const QColor kGridColour(200, 200, 200);
const QColor kOverlapColour(220, 30, 30);
const QColor kOverlapHatch(120, 0, 0);
const QColor kSeparatorColour(40, 40, 40);
// Neighbouring variables of one kind take turns through three shades, so their borders show.
const QColor kReadWriteShades[] = {QColor(140, 210, 140), QColor(95, 180, 110), QColor(185, 232, 170)};
const QColor kReadOnlyShades[] = {QColor(140, 180, 235), QColor(100, 145, 220), QColor(185, 210, 248)};

QColor Variable_Colour(const DataMap& map, const MapVariable& var) {
    size_t shade = 0;
    for (size_t i = 0; i < map.variables.size() && &map.variables[i] != &var; ++i)
        if (map.variables[i].readOnly == var.readOnly && map.variables[i].bit.has_value() == var.bit.has_value())
            ++shade;
    const QColor* shades = var.readOnly ? kReadOnlyShades : kReadWriteShades;
    return shades[shade % 3];
}

// Bit slots take the variable's shade darkened, so a slot stands out against the pale byte behind
// it.
QColor Bit_Colour(const DataMap& map, const MapVariable& var) { return Variable_Colour(map, var).darker(160); }

// What one byte holds: the variables with bytes, the bit variables by bit, and whether it is claimed twice.
struct ByteContent {
    std::vector<const MapVariable*> whole;
    // Keyed by bit number, so iteration runs from the lowest bit; each list holds the bit
    // variables naming that bit.
    std::map<int, std::vector<const MapVariable*>> bits;
    bool overrun = false;  // a variable holding this byte runs past the array's end

    // A byte variable sharing the byte with a bit variable is not an overlap here; only two byte
    // variables, or two variables on one bit, count.
    bool Overlapped() const {
        if (whole.size() > 1) return true;
        return std::any_of(bits.begin(), bits.end(), [](const auto& bit) { return bit.second.size() > 1; });
    }
};

// Sorts the byte's holders into byte and bit variables, keeping Holders' row order in each list,
// and flags the byte when any holder's last byte lies at or past map.size.
ByteContent Content_Of(const DataMap& map, int64_t byte) {
    ByteContent content;
    for (const MapVariable* var : map.Holders(byte)) {
        if (var->bit)
            content.bits[*var->bit].push_back(var);
        else
            content.whole.push_back(var);
        if (var->last >= map.size) content.overrun = true;
    }
    return content;
}

void Fill_Hatched(QPainter& painter, const QRect& rect, const QColor& ground, const QColor& hatch) {
    painter.fillRect(rect, ground);
    painter.fillRect(rect, QBrush(hatch, Qt::BDiagPattern));
}

// Paints one cell in layers: ground, bit slots, grid, start separator, label, overrun frame; later
// layers draw over earlier ones, so their order matters.
void Paint_Byte(QPainter& painter, const DataMap& map, const DataMapGeometry& geometry, int64_t byte) {
    const QRect cell = geometry.Cell(byte);
    const ByteContent content = Content_Of(map, byte);
    const bool pastEnd = byte >= map.size;
    // Cells past the end that no variable claims stay blank, leaving the rest of the last line
    // empty.
    if (pastEnd && content.whole.empty() && content.bits.empty()) return;

    // Precedence: a clash or a byte past the end is hatched red whatever it holds; else the first
    // byte variable's shade; else a pale shade of the lowest bit's first variable; else free
    // white.
    if (content.Overlapped() || pastEnd)
        Fill_Hatched(painter, cell, kOverlapColour, kOverlapHatch);
    else if (!content.whole.empty())
        painter.fillRect(cell, Variable_Colour(map, *content.whole.front()));
    else if (!content.bits.empty())  // a byte of bits: a pale shade of its first bit's colour
        painter.fillRect(cell, Variable_Colour(map, *content.bits.begin()->second.front()).lighter(125));
    else
        painter.fillRect(cell, kFreeColour);

    for (const auto& [bit, holders] : content.bits) {
        // Only bits 0..7 have a slot; any other bit number is left undrawn here.
        if (bit < 0 || bit > 7) continue;
        const QRect slot = geometry.Bit_Slot(byte, bit);
        painter.fillRect(slot, holders.size() > 1 ? QColor(Qt::black) : Bit_Colour(map, *holders.front()));
    }

    painter.setPen(kGridColour);
    painter.drawRect(cell.adjusted(0, 0, -1, -1));

    // A variable's row number where it starts (and again at the start of a line); a dark line before it.
    const MapVariable* labelled = nullptr;
    // The first byte variable starting at this byte takes the label; any other starting here makes
    // the byte an overlap, which shows "!!" instead.
    for (const MapVariable* var : content.whole)
        if (var->first == byte) labelled = labelled ? labelled : var;
    // A byte variable carried over from the line before is labelled again at column 0, so a long
    // variable can be told apart on every line it spans.
    if (!labelled && !content.whole.empty() && byte % DataMapGeometry::kBytesPerLine == 0)
        labelled = content.whole.front();
    // A byte of bits gets a label only when it holds exactly one bit variable.
    if (!labelled && content.whole.empty() && content.bits.size() == 1 && content.bits.begin()->second.size() == 1)
        labelled = content.bits.begin()->second.front();
    // The dark separator is drawn only where the labelled variable actually starts, not beside the
    // label repeated at a line's start.
    if (labelled && labelled->first == byte) {
        painter.setPen(QPen(kSeparatorColour, 2));
        painter.drawLine(cell.topLeft() + QPoint(1, 0), cell.bottomLeft() + QPoint(1, 1));
    }
    QFont font = painter.font();
    font.setPixelSize(10);
    font.setBold(content.Overlapped() || pastEnd);
    painter.setFont(font);
    // The label stops kBitSlotHeight pixels above the cell's foot, keeping clear of the bit slots.
    const QRect label = cell.adjusted(3, 1, -1, -kBitSlotHeight);
    if (content.Overlapped() || pastEnd) {
        painter.setPen(Qt::white);
        painter.drawText(label, Qt::AlignCenter, QStringLiteral("!!"));
    } else if (labelled) {
        painter.setPen(Qt::black);
        painter.drawText(label, Qt::AlignLeft | Qt::AlignVCenter, QString::number(labelled->row));
    }
    // A variable running past the end is framed in red wherever its bytes are.
    if (content.overrun) {
        painter.setPen(QPen(kOverlapColour, 2));
        painter.drawRect(cell.adjusted(1, 1, -1, -1));
    }
}

// Lays six swatches with captions left to right in the band below the grid; each item moves x on
// by the swatch, the caption's measured width and a gap, so captions of any length stay apart.
void Paint_Legend(QPainter& painter, const DataMapGeometry& geometry, const DataMapTexts& texts) {
    QFont font = painter.font();
    font.setPixelSize(11);
    font.setBold(false);
    painter.setFont(font);
    int x = kMargin;
    const int y = geometry.Size().height() - kLegendHeight + 8;
    const auto item = [&](const QString& text, auto paintSwatch) {
        const QRect swatch(x, y, 18, 14);
        paintSwatch(swatch);
        painter.setPen(kGridColour);
        painter.drawRect(swatch.adjusted(0, 0, -1, -1));
        painter.setPen(Qt::black);
        const int width = painter.fontMetrics().horizontalAdvance(text);
        painter.drawText(QRect(x + 24, y - 2, width + 2, 18), Qt::AlignLeft | Qt::AlignVCenter, text);
        x += 24 + width + 18;
    };
    item(texts.readWrite, [&](const QRect& r) { painter.fillRect(r, kReadWriteShades[0]); });
    item(texts.readOnly, [&](const QRect& r) { painter.fillRect(r, kReadOnlyShades[0]); });
    item(texts.bitInByte, [&](const QRect& r) {
        painter.fillRect(r, kFreeColour);
        painter.fillRect(QRect(r.left() + 7, r.bottom() - kBitSlotHeight + 1, kBitSlotWidth, kBitSlotHeight),
                         kReadWriteShades[0].darker(160));
    });
    item(texts.overlap, [&](const QRect& r) { Fill_Hatched(painter, r, kOverlapColour, kOverlapHatch); });
    item(texts.overrun, [&](const QRect& r) {
        painter.fillRect(r, kReadWriteShades[0]);
        painter.setPen(QPen(kOverlapColour, 2));
        painter.drawRect(r.adjusted(1, 1, -1, -1));
    });
    item(texts.free, [&](const QRect& r) { painter.fillRect(r, kFreeColour); });
}

// One byte shows as a single number, a range as first–last with an en dash, e.g. 4–7.
QString Range_Text(int64_t first, int64_t last) {
    return first == last ? QString::number(first)
                         : QString::number(first) + QStringLiteral("–") + QString::number(last);
}

}  // namespace

// Each caption is looked up by number in the loaded language, so calling this again after a
// language change refreshes every text.
DataMapTexts Data_Map_Texts(const SharedState& state) {
    DataMapTexts texts;
    texts.readWrite = Text(state, 965);
    texts.readOnly = Text(state, 966);
    texts.bitInByte = Text(state, 992);
    texts.overlap = Text(state, 967);
    texts.overrun = Text(state, 968);
    texts.free = Text(state, 969);
    texts.byte = Text(state, 970);
    texts.row = Text(state, 971);
    texts.bit = Text(state, 972);
    texts.readOnlyWord = Text(state, 984);
    texts.readWriteWord = Text(state, 985);
    texts.freeWord = Text(state, 986);
    return texts;
}

// Draws the whole array and, when any variable with bytes runs past the end, one more byte at
// map.size, which brings in the rest of that line. With size 64: no overrun gives lastDrawn 63 and
// 2 lines; an overrun gives lastDrawn 64 and 3 lines, showing bytes 64..95 however far the
// variable runs. Size 0 still gives one line, as -1 / 32 truncates to 0.
DataMapGeometry::DataMapGeometry(const DataMap& map) {
    int64_t lastDrawn = map.size - 1;
    for (const MapVariable& var : map.variables)
        if (var.Holds_Bytes() && var.last >= map.size) lastDrawn = std::max<int64_t>(lastDrawn, map.size);
    lines_ = static_cast<int>(lastDrawn / kBytesPerLine + 1);
}

// The width is fixed: 6·2 + 44 + 32·28 = 952 pixels; the height grows with the lines, e.g. 6 + 16
// + 2·22 + 30 = 96 for two lines.
QSize DataMapGeometry::Size() const {
    return {kMargin * 2 + kOffsetWidth + kBytesPerLine * kCellWidth,
            kMargin + kHeaderHeight + lines_ * kCellHeight + kLegendHeight};
}

QRect DataMapGeometry::Cell(int64_t byte) const {
    const int line = static_cast<int>(byte / kBytesPerLine);
    const int column = static_cast<int>(byte % kBytesPerLine);
    return {kMargin + kOffsetWidth + column * kCellWidth, kMargin + kHeaderHeight + line * kCellHeight, kCellWidth,
            kCellHeight};
}

QRect DataMapGeometry::Bit_Slot(int64_t byte, int bit) const {
    const QRect cell = Cell(byte);
    // The slots are centred with (28 − 24) / 2 = 2 pixels to spare on each side, bit 7 first: bit
    // 7 starts 2 pixels in, bit 0 at 2 + 7·3 = 23.
    const int left = cell.left() + (kCellWidth - 8 * kBitSlotWidth) / 2 + (7 - bit) * kBitSlotWidth;
    return {left, cell.bottom() - kBitSlotHeight, kBitSlotWidth, kBitSlotHeight};
}

std::optional<int64_t> DataMapGeometry::Byte_At(QPoint point) const {
    const int x = point.x() - kMargin - kOffsetWidth;
    const int y = point.y() - kMargin - kHeaderHeight;
    if (x < 0 || y < 0 || x >= kBytesPerLine * kCellWidth || y >= lines_ * kCellHeight) return std::nullopt;
    return int64_t{y / kCellHeight} * kBytesPerLine + x / kCellWidth;
}

std::optional<int> DataMapGeometry::Bit_At(QPoint point, int64_t byte) const {
    // Each slot is widened 2 pixels up and 1 down for hit testing, so a click just beside a
    // 9-pixel slot still counts.
    for (int bit = 0; bit < 8; ++bit)
        if (Bit_Slot(byte, bit).adjusted(0, -2, 0, 1).contains(point)) return bit;
    return std::nullopt;
}

// save and restore leave the caller's pen and font as they were; the white fill gives a widget, an
// image and an SVG the same ground.
void Paint_Data_Map(QPainter& painter, const DataMap& map, const DataMapTexts& texts) {
    const DataMapGeometry geometry(map);
    painter.save();
    painter.fillRect(QRect(QPoint(0, 0), geometry.Size()), Qt::white);
    QFont font = painter.font();
    font.setPixelSize(10);
    painter.setFont(font);
    painter.setPen(QColor(90, 90, 90));
    for (int column = 0; column < DataMapGeometry::kBytesPerLine; ++column) {
        const QRect cell = geometry.Cell(column);
        painter.drawText(QRect(cell.left(), kMargin, cell.width(), kHeaderHeight), Qt::AlignCenter,
                         QString::number(column));
    }
    for (int line = 0; line < geometry.Lines(); ++line) {
        const QRect cell = geometry.Cell(int64_t{line} * DataMapGeometry::kBytesPerLine);
        painter.setPen(QColor(90, 90, 90));
        painter.drawText(QRect(kMargin, cell.top(), kOffsetWidth - 6, cell.height()), Qt::AlignRight | Qt::AlignVCenter,
                         QString::number(int64_t{line} * DataMapGeometry::kBytesPerLine));
    }
    // Every byte up to the last drawn one, past the end included; Paint_Byte leaves the unclaimed
    // ones blank.
    for (int64_t byte = 0; byte <= geometry.Last_Drawn_Byte(); ++byte) Paint_Byte(painter, map, geometry, byte);
    // The array's end, where the cells past it begin.
    if (geometry.Last_Drawn_Byte() >= map.size) {
        // A 3-pixel red line down the left edge of the cell for byte map.size, where the array
        // ends.
        const QRect end = geometry.Cell(map.size);
        painter.setPen(QPen(kOverlapColour, 3));
        painter.drawLine(end.topLeft(), end.bottomLeft());
    }
    Paint_Legend(painter, geometry, texts);
    painter.restore();
}

QImage Render_Data_Map(const DataMap& map, const DataMapTexts& texts) {
    // RGB32 has no alpha, so the picture is opaque; its size comes from the same geometry
    // Paint_Data_Map builds.
    QImage image(DataMapGeometry(map).Size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    Paint_Data_Map(painter, map, texts);
    return image;
}

// Encodes into memory first and writes the file through Write_File_Atomically only once encoding
// has succeeded. The format follows the name alone: a case-insensitive .svg suffix gives SVG, any
// other name PNG.
QString Save_Data_Map_Picture(const DataMap& map, const DataMapTexts& texts, const QString& file) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (file.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(DataMapGeometry(map).Size());
        svg.setViewBox(QRect(QPoint(0, 0), DataMapGeometry(map).Size()));
        // The painter ends when this block closes, which finishes the SVG into the buffer before
        // the buffer is closed and read.
        QPainter painter(&svg);
        Paint_Data_Map(painter, map, texts);
    } else if (!Render_Data_Map(map, texts).save(&buffer, "PNG")) {
        // A failed PNG encoding gives the format name as its reason.
        return QStringLiteral("PNG");
    }
    buffer.close();
    try {
        Write_File_Atomically(Path_From_QString(file),
                              std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
    } catch (const UserError& error) {
        return QString::fromUtf8(error.what());
    }
    return {};
}

// Builds the hint: a heading with the byte, marked past the end and overlapped where so, or ending
// in the free word when nothing holds it; then a line per holder in Holders' order with row, name,
// bit, type, access and byte range. A variable with no type is shown as Int.
QString Byte_Description(const DataMap& map, int64_t byte, const DataMapTexts& texts) {
    QString text = texts.byte + QString::number(byte);
    const ByteContent content = Content_Of(map, byte);
    if (byte >= map.size) text += QStringLiteral(" — ") + texts.overrun;
    if (content.whole.empty() && content.bits.empty()) return text + QStringLiteral(": ") + texts.freeWord;
    if (content.Overlapped()) text += QStringLiteral(" — ") + texts.overlap;
    for (const MapVariable* var : map.Holders(byte)) {
        text += QStringLiteral("\n") + texts.row + QString::number(var->row) + QStringLiteral("  ") + Q(var->name);
        if (var->bit) text += QStringLiteral(", ") + texts.bit + QString::number(*var->bit);
        text += QStringLiteral("  (") + Q(var->type.empty() ? std::string("Int") : var->type) + QStringLiteral(", ") +
                (var->readOnly ? texts.readOnlyWord : texts.readWriteWord) + QStringLiteral(", ") +
                Range_Text(var->first, var->last) + QStringLiteral(")");
    }
    return text;
}

// Picks the row for a click: the holder whose bit matches the slot clicked; else the first byte
// variable holding the byte; else the first holder, a bit variable. Off the grid, or on a byte no
// variable holds, it returns 0, meaning no row.
int Row_At(const DataMap& map, const DataMapGeometry& geometry, QPoint point) {
    const std::optional<int64_t> byte = geometry.Byte_At(point);
    if (!byte) return 0;
    const std::vector<const MapVariable*> holders = map.Holders(*byte);
    if (holders.empty()) return 0;
    if (const std::optional<int> bit = geometry.Bit_At(point, *byte))
        for (const MapVariable* var : holders)
            if (var->bit == bit) return var->row;
    for (const MapVariable* var : holders)
        if (!var->bit) return var->row;
    return holders.front()->row;
}

}  // namespace cs
