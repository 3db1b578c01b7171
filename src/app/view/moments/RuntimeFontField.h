// A one-line text drawn with a run-time bitmap font (a point count, a share count): a row
// of glyph images that can change its text or colour without drawing or uploading anything.
// The font must be registered while the field shows; its owner unregisters it.
#pragma once

#include <QString>

#include "platform/scene/Container.h"

class RuntimeFontField : public platform::Container
{
public:
    explicit RuntimeFontField(QString id, QString copy, quint32 color = 0xFFFFFF);
    void construct() override;

    const QString& id() const { return id_; }
    void setId(const QString& id);
    const QString& copy() const { return copy_; }
    void setCopy(const QString& copy);
    quint32 color() const { return color_; }
    void setColor(quint32 color);

private:
    void draw();

    QString id_;
    QString copy_;
    quint32 color_;
};
