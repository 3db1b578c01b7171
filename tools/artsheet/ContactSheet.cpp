/*
 * Places frames one after another in a grid, left to right and then down, and paints each into its
 * cell as it arrives. The running count of placed frames decides both the cell and when a new
 * sheet begins, so painting goes to the newest sheet. Asking for the sheets copies the list and
 * crops only the copy, so more frames can still be added afterwards.
 */
#include "ContactSheet.h"

#include "platform/art/FontTable.h"

#include <QPainter>

namespace artsheet {

namespace {
constexpr int kChecker = 10;
const QColor kCheckerLight(0xFF, 0xFF, 0xFF);
const QColor kCheckerDark(0xE4, 0xE2, 0xEA);
const QColor kSheet(0xF4, 0xF2, 0xF9);
const QColor kCaption(0x27, 0x27, 0x32);
} // namespace

ContactSheet::ContactSheet(SheetLayout layout)
    : layout_(layout)
{ }

QRect ContactSheet::cellRect(int index) const
{
    // With the default layout the pitches are 272 and 306, so index 7 is column 1, row 1 and its
    // cell starts at x = 12 + 272 = 284, y = 12 + 306 = 318.
    const int col = index % layout_.columns, row = index / layout_.columns;
    const int pitchX = layout_.cell + layout_.gap, pitchY = layout_.cell + layout_.caption + layout_.gap;
    return QRect(layout_.gap + col * pitchX, layout_.gap + row * pitchY, layout_.cell, layout_.cell);
}

QImage ContactSheet::newSheet() const
{
    // QRect's right() and bottom() name the last pixel inside, hence the + 1 below. The default
    // layout gives a sheet of 1644 x 2460.
    const QRect last = cellRect(layout_.columns * layout_.rows - 1);
    QImage sheet(last.right() + 1 + layout_.gap, last.bottom() + 1 + layout_.caption + layout_.gap,
        QImage::Format_ARGB32_Premultiplied);
    sheet.fill(kSheet);
    return sheet;
}

std::vector<QImage> ContactSheet::sheets() const
{
    std::vector<QImage> out = sheets_;
    const int perSheet = layout_.columns * layout_.rows;
    // Zero means that the last sheet is full or that nothing was placed; neither needs cropping.
    // With 7 frames on it, the last cell is index 6 in the second row, and the default sheet is
    // cut at 318 + 260 + 34 + 12 = 624.
    const int onLast = placed_ % perSheet;
    if (!out.empty() && onLast != 0) {
        const QRect lastCell = cellRect(onLast - 1);
        const int bottom = lastCell.bottom() + 1 + layout_.caption + layout_.gap;
        out.back() = out.back().copy(0, 0, out.back().width(), bottom);
    }
    return out;
}

void ContactSheet::add(const QImage& frame, const QString& caption)
{
    const int perSheet = layout_.columns * layout_.rows;
    if (placed_ % perSheet == 0)
        sheets_.push_back(newSheet());
    QImage& sheet = sheets_.back();
    const QRect cell = cellRect(placed_ % perSheet);
    ++placed_;

    QPainter p(&sheet);
    // The checkers show what is transparent.
    for (int y = cell.top(); y <= cell.bottom(); y += kChecker)
        for (int x = cell.left(); x <= cell.right(); x += kChecker)
            p.fillRect(QRect(x, y, kChecker, kChecker).intersected(cell),
                ((x - cell.left()) / kChecker + (y - cell.top()) / kChecker) % 2 ? kCheckerDark
                                                                                 : kCheckerLight);
    // A null frame keeps its bare checkered cell and its caption; its zero width must not reach
    // the divisions below.
    if (!frame.isNull()) {
        // A frame of 520 x 260 in a 260 cell gets scale 0.5 and is drawn as 260 x 130, with 65
        // pixels free above and below.
        const double scale
            = std::min({1.0, double(cell.width()) / frame.width(), double(cell.height()) / frame.height()});
        const QSizeF size(frame.width() * scale, frame.height() * scale);
        const QRectF target(cell.left() + (cell.width() - size.width()) / 2,
            cell.top() + (cell.height() - size.height()) / 2, size.width(), size.height());
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(target, frame);
    }
    p.setPen(kCaption);
    p.setFont(platform::artFont(QString(), 20));
    const QRect captionRect(cell.left(), cell.bottom() + 1, cell.width(), layout_.caption);
    // Eliding in the middle keeps both the start of the symbol name and the frame number at the
    // end readable.
    p.drawText(
        captionRect, Qt::AlignCenter, p.fontMetrics().elidedText(caption, Qt::ElideMiddle, cell.width()));
}

} // namespace artsheet
