// Lays drawn frames of art out on contact sheets: a grid of equal cells on a checkered
// ground, each with its symbol name and frame number, a new sheet when one is full.
#pragma once

#include <QImage>
#include <QString>
#include <vector>

namespace artsheet {

struct SheetLayout
{
    int columns = 6;
    int rows = 8;
    int cell = 260; // square picture area of a cell, in pixels
    int caption = 34; // height of the caption under it
    int gap = 12;
};

class ContactSheet
{
public:
    explicit ContactSheet(SheetLayout layout = {});

    // Adds one frame, scaled down to fit its cell (never up past the design size).
    void add(const QImage& frame, const QString& caption);
    // The sheets; the last one ends after its last filled row.
    std::vector<QImage> sheets() const;

private:
    QImage newSheet() const;
    QRect cellRect(int index) const;

    SheetLayout layout_;
    std::vector<QImage> sheets_;
    int placed_ = 0;
};

} // namespace artsheet
