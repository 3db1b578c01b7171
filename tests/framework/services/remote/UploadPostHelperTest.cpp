#include <gtest/gtest.h>

#include "support/QtPrinters.h"

#include <QJsonObject>
#include <QRegularExpression>

#include "framework/utils/UploadPostHelper.h"

TEST(UploadPostHelper, TheBodyIsFieldsThenTheFileThenTheClosingDelimiter)
{
    const QByteArray b = UploadPostHelper::getBoundary().toLatin1();
    const QByteArray body = UploadPostHelper::getPostData("image.jpg", QByteArray("\x01\x02\r\n", 4),
        QJsonObject{{"component_id", 12}, {"network", "fb é"}}, "value", "image/jpeg");

    const QByteArray expected = "--" + b
        + "\r\nContent-Disposition: form-data; name=\"component_id\"\r\n\r\n12\r\n" + "--" + b
        + "\r\nContent-Disposition: form-data; name=\"network\"\r\n\r\nfb \xC3\xA9\r\n" + "--" + b
        + "\r\nContent-Disposition: form-data; name=\"value\"; filename=\"image.jpg\"\r\n"
        + "Content-Type: image/jpeg\r\n\r\n\x01\x02\r\n\r\n--" + b + "--";
    EXPECT_EQ(body, expected);

    const QByteArray bare = UploadPostHelper::getPostData("a.png", "x");
    EXPECT_TRUE(bare.startsWith(
        QByteArray("--" + b + "\r\nContent-Disposition: form-data; name=\"image\"; filename=\"a.png\"")));
    EXPECT_TRUE(bare.contains("Content-Type: application/octet-stream\r\n"));
    EXPECT_TRUE(bare.endsWith(QByteArray("x\r\n--" + b + "--")));
}

TEST(UploadPostHelper, OneBoundaryOfThirtyTwoLettersBeforeZ)
{
    const QString boundary = UploadPostHelper::getBoundary();
    EXPECT_TRUE(QRegularExpression("^[a-y]{32}$").match(boundary).hasMatch()) << boundary.toStdString();
    EXPECT_EQ(UploadPostHelper::getBoundary(), boundary);
}

TEST(UploadPostHelper, MimeTypesByExtensionInAnyCase)
{
    const std::pair<const char*, const char*> cases[] = {
        {"jpg", "image/jpeg"},
        {"JPG", "image/jpeg"},
        {"Jpeg", "image/jpeg"},
        {".png", "image/png"},
        {"mp3", "audio/mpeg3"},
        {"mp4", "video/mp4"},
        {"mpg", "video/mpeg"},
        {"mpeg", "video/mpeg"},
        {"pdf", "application/pdf"},
        {"MOV", "video/quicktime"},
        {"qt", "video/quicktime"},
        {"zip", "application/x-compressed"},
        {"3gpp", "video/3gpp"},
        {"3gp", "application/octet-stream"},
        {"", "application/octet-stream"},
    };
    for (const auto& [extension, type] : cases)
        EXPECT_EQ(UploadPostHelper::getMIMEType(extension), type) << extension;
}
