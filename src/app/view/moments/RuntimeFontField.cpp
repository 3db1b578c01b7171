/*
 * Keeps one row of glyph images built from the current id, copy and color, and replaces the whole
 * row when one of them changes. The setters return early on an equal value, so repeated updates
 * rebuild nothing.
 */
#include "app/view/moments/RuntimeFontField.h"

#include "framework/display/components/RuntimeFont.h"

using namespace platform;

RuntimeFontField::RuntimeFontField(QString id, QString copy, quint32 color)
    : id_(std::move(id))
    , copy_(std::move(copy))
    , color_(color)
{ }

void RuntimeFontField::construct()
{
    Container::construct();
    draw();
}

void RuntimeFontField::setId(const QString& id)
{
    if (id == id_)
        return;
    id_ = id;
    draw();
}

void RuntimeFontField::setCopy(const QString& copy)
{
    if (copy == copy_)
        return;
    copy_ = copy;
    draw();
}

void RuntimeFontField::setColor(quint32 color)
{
    if (color == color_)
        return;
    color_ = color;
    draw();
}

void RuntimeFontField::draw()
{
    // The old row goes first, so a lookup that returns no row leaves the field empty.
    removeChildren();
    // A font or character that is missing shows nothing rather than a part of the text.
    if (auto row = RuntimeFont::getTextField(id_, copy_, color_))
        addChild(row);
}
