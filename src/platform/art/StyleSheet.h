// Styles for HTML text fields, written as CSS with unitless sizes:
//   "p { fontSize: 42; color: #969696; } .Title { fontFamily: Quicksand; }"
// Selectors are tags or class names, matched in any case. Property names may be camel
// case (fontSize) or CSS (font-size). A plain value held by whoever styles a field.
#pragma once

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

namespace platform {

class StyleSheet
{
public:
    using Style = QMap<QString, QString>;

    // Adds the rules of a CSS text; later rules for a selector add to and override earlier.
    void parseCSS(const QString& css);
    void setStyle(const QString& selector, const Style& style);
    Style style(const QString& selector) const;
    QStringList styleNames() const;
    void clear() { styles_.clear(); }
    bool isEmpty() const { return styles_.isEmpty(); }

    // The rules in the form the text engine reads: lower-case selectors, sizes in
    // pixels, families mapped onto the embedded fonts.
    QString toDocumentCss() const;

private:
    QList<QPair<QString, Style>> styles_;
};

} // namespace platform
