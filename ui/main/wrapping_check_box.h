#pragma once

#include <QCheckBox>

// A check box whose caption wraps onto further lines when it is wider than
// the box, as check boxes of fixed-size dialog layouts always did. text()
// stays the caption as given; only the painting breaks it.
class WrappingCheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit WrappingCheckBox(const QString& text, QWidget* parent = nullptr);

    // Where the caption is painted: the wrapped text's bounding box.
    QRect captionRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    // The whole box takes the click, caption lines included.
    bool hitButton(const QPoint& pos) const override;

private:
    QRect indicatorRect() const;
    QRect captionArea() const;
    static constexpr int captionFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
};
