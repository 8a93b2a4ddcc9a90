#pragma once
#include <QDialog>
#include <QWidget>
#include <vector>

#include "foundation/shared_state.h"
#include "tables/data_map.h"
#include "tables/data_map_picture.h"

class QLabel;
class QPushButton;
class QScrollArea;

namespace cs {

// The 1438 bytes as cells: hovering a cell names what it holds, a click asks for that row.
class DataMapView : public QWidget {
    Q_OBJECT
public:
    explicit DataMapView(QWidget* parent = nullptr);

    void Set_Map(DataMap map, DataMapTexts texts);
    const DataMap& Map() const { return map_; }
    // Where a byte's cell is, in the view's coordinates.
    QRect Cell(int64_t byte) const { return DataMapGeometry(map_).Cell(byte); }
    QSize sizeHint() const override;

signals:
    void Row_Clicked(int row);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    DataMap map_;
    DataMapTexts texts_;
};

// The variables window's data map: the findings in words, the map, and the picture export. It lives
// beside the grid and is given the new map after each edit.
class TFData_Map : public QDialog {
    Q_OBJECT
public:
    TFData_Map(SharedState& state, QWidget* parent = nullptr);

    void Set_Map(const DataMap& map);
    void Set_Lang();
    DataMapView& View() { return *view_; }
    QString Findings_Text() const;
    // Asks for a file name (PNG or SVG) and writes the picture there.
    void Btn_SavePictureClick();
    // Writes the picture; shows the reason when it fails. True on success.
    bool Save_Picture(const QString& file);

signals:
    void Row_Clicked(int row);

private:
    struct FindingLine {
        QString text;
        bool fault;  // an overlap or overrun, shown in red
    };
    std::vector<FindingLine> Finding_Lines() const;

    SharedState& state_;
    DataMapView* view_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QLabel* L_Findings = nullptr;
    QPushButton* Btn_SavePicture = nullptr;
    QPushButton* Btn_Close = nullptr;
};

}  // namespace cs
