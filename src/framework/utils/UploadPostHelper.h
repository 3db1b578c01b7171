// The body of a photo upload in multipart/form-data: the text fields, then one file, then
// the closing delimiter. Every body of the process shares one boundary, so a content type
// built once fits every body.
//
//   const QByteArray body = UploadPostHelper::getPostData("image.jpg", bytes,
//       QJsonObject{{"component_id", id}}, "value", UploadPostHelper::getMIMEType("jpg"));
//   contentType = "multipart/form-data; boundary=" + UploadPostHelper::getBoundary();
#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

class UploadPostHelper
{
public:
    static constexpr int kBoundaryLength = 32;

    // 32 letters from "a" to "y", made on first use and kept for the process.
    static QString getBoundary();

    // The fields in the order the object lists them, each value as text in UTF-8; then the
    // file under imageFormKey with its name and type; then the closing delimiter, with no
    // line break after it.
    static QByteArray getPostData(const QString& fileName, const QByteArray& bytes,
        const QJsonObject& parameters = {}, const QString& imageFormKey = QStringLiteral("image"),
        const QString& mime_type = QStringLiteral("application/octet-stream"));

    // By extension in any letter case, with or without its leading point;
    // "application/octet-stream" for one the table lacks.
    static QString getMIMEType(const QString& extension);
};
