// One link of a rich text field that is drawn into a picture: its address and target, its
// label, where the label's characters lie in the field's text, and the field's transform
// and size when the links were found, so that a tap on the picture can be put back onto the
// field's characters. Found by HyperlinkUtils; held by the view that shows the field.
//
// The field is held weakly: the view's art owns it, and a link never keeps it alive.
#pragma once

#include <QPointF>
#include <QString>
#include <QTransform>
#include <optional>

#include "framework/utils/OutsideLinks.h"
#include "platform/base/FieldTable.h"
#include "platform/base/Object.h"

namespace platform {
class TextField;
}

class HyperlinkData
{
public:
    QString url;
    // None when the opening tag has no target attribute.
    std::optional<QString> target;
    // As written in the HTML: tags left out, entities not decoded.
    QString label;
    platform::Weak<platform::TextField> textfield;
    // One past the last character; a label that was not placed keeps 0 to 0.
    int start_index = 0;
    int end_index = 0;
    QTransform matrix;
    double text_width = 0;
    double text_height = 0;

    // Whether a point on the picture made from the field's clip (its parent, drawn at the
    // clip's scale) lies on a character of the label. Puts the field back into the state
    // it was in when the links were found.
    bool checkTrigger(const QPointF& point) const;
    // Whether the link opens in the app's web view: only a web address, and only when its
    // target asks for the same window; iOS further keeps plain http out of the web view.
    bool opensInWebView() const;
    // Where the link opens; every caller opens links through this.
    LinkDestination destination() const;
    LinkDestination open() const;

    QString toString() const;

    static const platform::FieldTable<HyperlinkData> fields;

private:
    LinkPreference preference() const;
};
