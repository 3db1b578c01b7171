// A text field of art: plain text or HTML with a style sheet, laid out in a box that
// wraps or sizes itself, and measurable line by line and character by character. Its
// local (0, 0) is the box's top-left corner. Text from outside loads no resource.
//
// As with the art's other nodes width() reads the box as the parent sees it (scaled),
// but setWidth() and setHeight() change the box itself, unscaled, and re-wrap.
#pragma once

#include "platform/art/ArtNode.h"
#include "platform/art/StyleSheet.h"

#include <QColor>
#include <memory>

class QTextDocument;

namespace platform {

enum class TextAlign
{
    Left,
    Center,
    Right,
    Justify
};
// Which edge stays put when the field sizes itself to its text.
enum class AutoSize
{
    None,
    Left,
    Center,
    Right
};
// The edge an aligned text keeps when it sizes itself: the middle of a centred text, the
// right of a right-aligned one, else the left.
constexpr AutoSize autoSizeFor(TextAlign align)
{
    switch (align) {
    case TextAlign::Right:
        return AutoSize::Right;
    case TextAlign::Center:
        return AutoSize::Center;
    default:
        return AutoSize::Left;
    }
}

struct TextFormat
{
    QString font; // any family name: mapped onto the embedded fonts
    double size = 42; // pixels
    QColor color = QColor(0x27, 0x27, 0x32);
    bool bold = false;
    bool italic = false;
    bool underline = false;
    TextAlign align = TextAlign::Left;
    double leading = 0; // extra pixels between lines
    double letterSpacing = 0;
};

class TextField : public ArtNode
{
public:
    static Ref<TextField> create(double width = 100, double height = 50, const TextFormat& format = {});
    TextField();
    ~TextField() override;

    QString text() const;
    void setText(const QString& text);
    // The HTML as last given (or the plain text, when plain text was set last).
    QString htmlText() const { return source_; }
    void setHtmlText(const QString& html);
    int length() const { return text().size(); }

    const TextFormat& defaultFormat() const { return format_; }
    // Applies to the whole text; HTML styles still win where they say otherwise.
    void setDefaultFormat(const TextFormat& format);
    void setTextColor(QColor color);
    const StyleSheet& styleSheet() const { return sheet_; }
    void setStyleSheet(const StyleSheet& sheet);

    bool wordWrap() const { return wrap_; }
    void setWordWrap(bool wrap);
    AutoSize autoSize() const { return autoSize_; }
    void setAutoSize(AutoSize size);

    double boxWidth() const { return box_.width(); }
    double boxHeight() const { return box_.height(); }
    void setWidth(double w) override;
    void setHeight(double h) override;

    // Measurements in the field's own coordinates.
    double textWidth() const;
    double textHeight() const;
    int numLines() const;
    QString lineText(int line) const;
    int lineOffset(int line) const;
    int lineLength(int line) const;
    int lineIndexOfChar(int index) const;
    // -1 when no character lies at the point.
    int charIndexAtPoint(double x, double y) const;
    // Null when the index has no box (past the end, a line break).
    QRectF charBoundaries(int index) const;

    QRectF localBounds() const override { return box_; }
    void paintContent(ArtPaint& paint, const QTransform& world) const override;

private:
    struct Line;
    void rebuild();
    void relayout();
    void sanitize();
    std::vector<Line> lines() const;

    std::unique_ptr<QTextDocument> doc_;
    QString source_;
    bool html_ = false;
    TextFormat format_;
    StyleSheet sheet_;
    bool wrap_ = true;
    AutoSize autoSize_ = AutoSize::None;
    QRectF box_;
};

} // namespace platform
