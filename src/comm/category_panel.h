#pragma once
#include <QWidget>

namespace cs {

// A captioned panel of a vertical category group: clicking its header collapses or expands it. The
// controls live in body(), whose origin is just below the header; the owner sets the body's height.
class CategoryPanel : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeaderHeight = 24;

    explicit CategoryPanel(QWidget* parent = nullptr);

    QWidget* body() const { return body_; }
    void setCaption(const QString& caption);
    QString caption() const { return caption_; }

    void setBodyHeight(int height);
    int bodyHeight() const { return bodyHeight_; }
    bool isCollapsed() const { return collapsed_; }
    void setCollapsed(bool collapsed);

signals:
    // The panel's height changed: the group stacks its panels again.
    void heightChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Apply_Height();

    QWidget* body_;
    QString caption_;
    int bodyHeight_ = 0;
    bool collapsed_ = false;
};

}  // namespace cs
