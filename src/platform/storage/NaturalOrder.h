// Orders names the way people count: "2_upload.jpg" before "10_upload.jpg".
//
// Runs of digits compare by their value, other text without regard to case; names that
// still tie compare exactly, so an unchanged folder always lists in the same order.
#pragma once

#include <QString>
#include <QStringList>

namespace platform {

// Below 0 when a comes first, 0 when equal, above 0 when b comes first.
int naturalCompare(const QString& a, const QString& b);
void sortNaturally(QStringList& names);

} // namespace platform
