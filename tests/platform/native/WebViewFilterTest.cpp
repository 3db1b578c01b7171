/*
 * Checks NativeWebView::allowsNavigation() on its own, address by address, with no window or page
 * engine.
 */
#include <gtest/gtest.h>

#include "support/QtPrinters.h"

#include "platform/native/NativeWebView.h"

using namespace platform;

TEST(WebViewFilter, OnlyWebAddressesAreEverLoaded)
{
    const std::vector<std::pair<const char*, bool>> table{
        {"https://example.test/page?token=x", true},
        {"HTTP://127.0.0.1:8080/", true},
        {"about:blank", true},
        {"file:///etc/passwd", false},
        {"FILE:///home/user/.ssh/id_rsa", false},
        {"file://localhost/etc/hosts", false},
        {"qrc:/quillory/native/application.xml", false},
        {"data:text/html,<script>alert(1)</script>", false},
        {"javascript:alert(1)", false},
        {"ftp://example.test/", false},
        {"chrome://settings", false},
        {"about:config", false},
        {"/etc/passwd", false},
        {"http:///no-host", false},
        {"", false},
    };
    for (const auto& [text, allowed] : table)
        EXPECT_EQ(NativeWebView::allowsNavigation(QUrl(QString::fromUtf8(text))), allowed) << text;
}
